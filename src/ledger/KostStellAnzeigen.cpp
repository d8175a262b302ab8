#include "ledger/KostStellAnzeigen.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "ledger/KostStellBearbeiten.h"
#include "ledger/StammdatenListen.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/ListCommands.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/LoeschMeldung.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

std::unique_ptr<KostStellAnzeigen>& Einzige() {
    static std::unique_ptr<KostStellAnzeigen> fenster;
    return fenster;
}

bool Leser() {
    return GlobaleDaten::VorEin && !GlobaleDaten::VorEin->GetBerechtigungBearbeiter();
}

void Aktualisieren(bool mitStamm, bool auchVorne) {
    if (auto& refresh = Environment::Current().refreshWindows)
        refresh(mitStamm, auchVorne);
}

void Melde(const std::string& text) {
    gui::MsgBox(StringUtils::ErsetzeText(text));
}

// Whether the user lets unsaved input of the open dialog go.
bool Verwerfen(const std::string& nummer) {
    gui::MessageDialog frage;
    frage.icon = gui::MessageIcon::Caution;
    frage.message = StringUtils::ErsetzeText(KostStellAnzeigen::ResVerwerfen(), nummer);
    frage.cancelCaption = Resourcen::ResAbbrechen();
    return frage.ShowModal() == gui::MessageDialog::Result::Action;
}

} // namespace

KostStellAnzeigen& KostStellAnzeigen::Instance() {
    auto& f = Einzige();
    if (!f)
        f = std::make_unique<KostStellAnzeigen>();
    return *f;
}

bool KostStellAnzeigen::Exists() {
    return Einzige() != nullptr;
}

void KostStellAnzeigen::Release() {
    Einzige().reset();
}

KostStellAnzeigen::KostStellAnzeigen() : gui::Window(gui::Window::Kind::Document, 643, 350) {
    CreateControls();
}

KostStellAnzeigen::~KostStellAnzeigen() {
    ui::DialogParts::LoeseHandler(*this);
}

void KostStellAnzeigen::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(true);
    SetMinimumSize(550, 128);
    SetMaximumSize(32000, 32000);
    SetPlacement(gui::Window::Placement::ParentCentre);
    if (auto* app = gui::Application::Instance())
        SetMenuBar(app->MenuBar());

    hauptliste_ = &Add<gui::ListBox>("Hauptliste", {20, 20, 603, 270}, gui::LockAll);
    hauptliste_->SetHasHeading(true);
    hauptliste_->SetColumnCount(2);
    hauptliste_->SetSelectionType(gui::ListBox::SelectionType::Multiple);
    hauptliste_->SetColumnsResizable(true);
    hauptliste_->SetTabIndex(-1);
    hauptliste_->OnChange = [this] { DimButtons(); };
    hauptliste_->OnDoubleClick = [this] { Hauptliste_DoubleClick(); };
    hauptliste_->OnCellClick = [this](int row, int column) { return Hauptliste_CellClick(row, column); };
    hauptliste_->OnKeyDown = [this](const gui::KeyEvent& key) { return Hauptliste_KeyDown(key); };
    hauptliste_->OnMouseDown = [this](int x, int y, bool context) { return Hauptliste_MouseDown(x, y, context); };
    hauptliste_->OnDragRow = [this](int row) -> std::optional<std::string> { return hauptliste_->Cell(row, 0); };
    hauptliste_->OnCellBackgroundPaint = [](gui::Graphics& g, int row, int) {
        DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
        return false;
    };

    const unsigned unten = gui::LockLeft | gui::LockBottom;
    einfuegen_ = &Add<gui::PushButton>("Einfuegen", {20, 310, 80, 20}, unten);
    einfuegen_->SetCaption(Resourcen::ResEinfuegen());
    einfuegen_->OnAction = [this] { Einfuege(); };
    aendern_ = &Add<gui::PushButton>("Aendern", {120, 310, 80, 20}, unten);
    aendern_->SetCaption(Resourcen::ResAendern());
    aendern_->OnAction = [this] { Aendere(); };
    kopieren_ = &Add<gui::PushButton>("Kopieren", {220, 310, 80, 20}, unten);
    kopieren_->SetCaption(Resourcen::ResKopieren());
    kopieren_->OnAction = [this] { Kopiere(); };
    loeschen_ = &Add<gui::PushButton>("Loeschen", {320, 310, 80, 20}, unten);
    loeschen_->SetCaption(Resourcen::ResLoeschen());
    loeschen_->OnAction = [this] { Loesche(); };
    inArbeit_ = &Add<gui::ProgressWheel>("InArbeit", {420, 312, 16, 16}, unten);
    inArbeit_->SetVisible(false);
    schliessen_ = &Add<gui::PushButton>("Schliessen", {538, 310, 85, 20}, gui::LockRight | gui::LockBottom);
    schliessen_->SetCaption(Resourcen::ResSchliessen());
    schliessen_->OnAction = [this] { Close(); };
    SetDefaultButton(schliessen_);
    SetCancelButton(schliessen_);
    int tab = 1;
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{einfuegen_, aendern_, kopieren_, loeschen_, schliessen_})
        c->SetTabIndex(tab++);

    ListCommands::Beschreibung b;
    b.fenster = this;
    b.liste = hauptliste_;
    b.loeschen = loeschen_;
    b.titel = ResFensterTitel();
    b.header = ResHauptliste();
    b.fensterName = kFensterName;
    b.tabellenArt = "KostStell";
    b.spalten = false;
    b.loesche = [this] { Loesche(); };
    b.leser = Leser;
    befehle_ = std::make_unique<ListCommands::ListenBefehle>(std::move(b));
    befehle_->AddMenuHandlers();
}

// --- Building the list ----------------------------------------------------------------------------------

void KostStellAnzeigen::Aktualisiere() {
    ErstelleListe();
}

void KostStellAnzeigen::DimControls() {
    DimButtons();
}

void KostStellAnzeigen::ErstelleListe() {
    Debug::SchreibeDebug("KostStellAnzeigen");
    inArbeit_->SetVisible(true);
    std::int64_t vertikal = -1, horizontal = -1;
    DialogHilfsroutinen::ScrollPositionSave(*hauptliste_, vertikal, horizontal);
    hauptliste_->DeleteAllRows();
    if (auto rs = DBInterface::DBSelKostStell()) {
        FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, ResHauptliste(), kFensterName);
        if (auto& vorEin = GlobaleDaten::VorEin) {
            hauptliste_->SetFontName(vorEin->GetSchriftArtBildschirm());
            hauptliste_->SetTextSize(static_cast<double>(vorEin->GetSchriftGroesseBildschirm()));
        }
        // The list is built in one go: no other event is handled while its rows are half there.
        for (; !rs->AtEnd(); rs->MoveNext()) {
            const auto zellen = StammdatenListen::KostStellZeile(*rs);
            // The identifier travels with the row, so a deletion removes exactly the rows shown.
            const int row = hauptliste_->AddRow({zellen[0].text, zellen[1].text, rs->StringValue("ID")});
            for (int c = 0; c < 2; ++c)
                hauptliste_->SetCellAlignment(row, c, zellen[static_cast<std::size_t>(c)].ausrichtung);
        }
        rs->Close();
    }
    Debug::SchreibeDebug("KostStellAnzeigen Ende");
    hauptliste_->SetSortedColumn(0);
    hauptliste_->Sort();
    DialogHilfsroutinen::ScrollPositionRestore(*hauptliste_, vertikal, horizontal);
    inArbeit_->SetVisible(false);
    DimButtons();
    Refresh();
}

// --- Buttons --------------------------------------------------------------------------------------------

void KostStellAnzeigen::DimButtons() {
    if (Leser()) {
        for (gui::PushButton* b : {aendern_, loeschen_, kopieren_, einfuegen_})
            b->SetEnabled(false);
        return;
    }
    const int auswahl = hauptliste_->SelCount();
    aendern_->SetEnabled(auswahl == 1);
    loeschen_->SetEnabled(auswahl >= 1);
    kopieren_->SetEnabled(auswahl == 1);
    // Whether the dialog is open is asked of this program's windows, never of a stored flag.
    if (KostStellBearbeiten::Offen()) {
        aendern_->SetEnabled(false);
        einfuegen_->SetEnabled(false);
        kopieren_->SetEnabled(false);
    } else {
        einfuegen_->SetEnabled(true);
    }
}

bool KostStellAnzeigen::Gesperrt() const {
    return Leser() || !einfuegen_->Enabled();
}

std::int64_t KostStellAnzeigen::NummerDerZeile(int row) const {
    return StringUtils::Val(hauptliste_->Cell(row, 0));
}

bool KostStellAnzeigen::OeffneDialog(std::int64_t nummer, bool kopieren) {
    KostStellBearbeiten& dialog = KostStellBearbeiten::Instance();
    const bool warSichtbar = dialog.Visible();
    dialog.Hide();
    const bool geladen = kopieren ? dialog.SetzeKopieren(nummer) : dialog.SetzeAendern(nummer);
    if (!geladen) {
        // Nothing was changed in the dialog; an open one comes back as it was.
        if (warSichtbar)
            dialog.Show();
        const std::string text = StringUtils::KostStell2Text(nummer);
        auto* db = GlobaleDaten::Datenbank;
        if (db && db->Error())
            Melde(StringUtils::ErsetzeText(ResLeseFehler(), text, db->ErrorMessage()));
        else
            Melde(StringUtils::ErsetzeText(ResFehlt(), text));
        DimButtons();
        return false;
    }
    dialog.Show();
    return true;
}

void KostStellAnzeigen::Einfuege() {
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    kopieren_->SetEnabled(false);
    KostStellBearbeiten& dialog = KostStellBearbeiten::Instance();
    dialog.Hide();
    dialog.SetzeEinfuegen();
    dialog.Show();
    if (hauptliste_->ListIndex() >= 0)
        hauptliste_->SetSelected(hauptliste_->ListIndex(), false);
}

void KostStellAnzeigen::Aendere() {
    const int row = hauptliste_->ListIndex();
    if (row < 0)
        return;
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    kopieren_->SetEnabled(false);
    if (OeffneDialog(NummerDerZeile(row), false))
        hauptliste_->SetSelected(row, false);
}

void KostStellAnzeigen::Kopiere() {
    const int row = hauptliste_->ListIndex();
    if (row < 0)
        return;
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    kopieren_->SetEnabled(false);
    if (OeffneDialog(NummerDerZeile(row), true))
        hauptliste_->SetSelected(row, false);
}

// --- Deleting -------------------------------------------------------------------------------------------

bool KostStellAnzeigen::InBenutzung() {
    std::vector<std::int64_t> nummern;
    for (int row = 0; row < hauptliste_->RowCount(); ++row)
        if (hauptliste_->Selected(row))
            nummern.push_back(NummerDerZeile(row));
    const auto befund = StammdatenSpeichern::ErsteBenutzteKostStell(nummern);
    if (!befund)
        return false;
    const std::string nummer = StringUtils::KostStell2Text(nummern[befund->index]);
    if (befund->verwendung == StammdatenSpeichern::Verwendung::Benutzt)
        Melde(StringUtils::ErsetzeText(ResLoeschHazard(), nummer));
    else
        Melde(StringUtils::ErsetzeText(ResPruefFehler(), nummer, befund->fehler));
    return true;
}

void KostStellAnzeigen::Loesche() {
    if (InBenutzung())
        return;
    {
        LoeschMeldung frage;
        frage.ShowModal();
        if (!frage.GetOKGedrueckt())
            return;
    }
    // The rows' identifiers are taken before anything is written; the rows go by identifier.
    std::vector<StammdatenSpeichern::KostStellEintrag> eintraege;
    for (int row = 0; row < hauptliste_->RowCount(); ++row)
        if (hauptliste_->Selected(row))
            eintraege.push_back({hauptliste_->Cell(row, kIDZelle), NummerDerZeile(row)});
    const auto antwort = StammdatenSpeichern::LoescheKostStellen(eintraege);
    if (antwort.ergebnis == StammdatenSpeichern::Ergebnis::Benutzt)
        Melde(StringUtils::ErsetzeText(ResLoeschHazard(),
                                       StringUtils::KostStell2Text(eintraege[antwort.anzahl].kostenstelle)));
    else if (!antwort.ok())
        Melde(StringUtils::ErsetzeText(ResLoeschFehler(), antwort.meldung));
    if (antwort.ok())
        Aktualisieren(true, false);
}

// --- List events ----------------------------------------------------------------------------------------

void KostStellAnzeigen::Hauptliste_DoubleClick() {
    const int row = hauptliste_->ListIndex();
    if (Leser() || row < 0)
        return;
    const std::int64_t nummer = NummerDerZeile(row);
    if (KostStellBearbeiten::Offen() && KostStellBearbeiten::Instance().Ungespeichert() &&
        !Verwerfen(StringUtils::KostStell2Text(nummer)))
        return;
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    OeffneDialog(nummer, false);
}

bool KostStellAnzeigen::Hauptliste_CellClick(int, int) {
    return Gesperrt();
}

bool KostStellAnzeigen::Hauptliste_KeyDown(const gui::KeyEvent& key) {
    if (Gesperrt() && (key.Is(gui::Keys::Right) || key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down)))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, *hauptliste_);
}

bool KostStellAnzeigen::Hauptliste_MouseDown(int, int, bool contextClick) {
    switch (CMRoutinen::CMListe(einfuegen_->Enabled(), aendern_->Enabled(), loeschen_->Enabled(), kopieren_->Enabled(),
                                contextClick)) {
    case 201:
        Einfuege();
        break;
    case 202:
        Aendere();
        break;
    case 203:
        Loesche();
        break;
    case 204:
        Kopiere();
        break;
    default:
        break;
    }
    return false;
}

// --- Lifecycle ------------------------------------------------------------------------------------------

void KostStellAnzeigen::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, ResHauptliste(), kFensterName);
    FensterRoutinen::SetzeSpaltenWerte(kFensterName, 1, *hauptliste_);
    befehle_->SetFindeInfo("");
}

void KostStellAnzeigen::Event_Activate() {
    DimControls();
}

void KostStellAnzeigen::Event_EnableMenuItems() {
    befehle_->EnableMenuItems();
}

void KostStellAnzeigen::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(kFensterName, 1, *hauptliste_);
}
