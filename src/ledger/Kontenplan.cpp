#include "ledger/Kontenplan.h"

#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "ledger/KontenPlaene.h"
#include "ledger/KontenplanDownload.h"
#include "ledger/KontoAuswahl.h"
#include "ledger/KontoBearbeiten.h"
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

std::unique_ptr<Kontenplan>& Einzige() {
    static std::unique_ptr<Kontenplan> fenster;
    return fenster;
}

bool Leser() {
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBerechtigungLeser();
}

void Aktualisieren(bool mitStamm, bool auchVorne) {
    if (auto& refresh = Environment::Current().refreshWindows)
        refresh(mitStamm, auchVorne);
}

} // namespace

Kontenplan& Kontenplan::Instance() {
    auto& f = Einzige();
    if (!f)
        f = std::make_unique<Kontenplan>();
    return *f;
}

bool Kontenplan::Exists() {
    return Einzige() != nullptr;
}

void Kontenplan::Release() {
    Einzige().reset();
}

Kontenplan::Kontenplan() : gui::Window(gui::Window::Kind::Document, 819, 350) {
    CreateControls();
}

Kontenplan::~Kontenplan() {
    ui::DialogParts::LoeseHandler(*this);
}

void Kontenplan::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(true);
    SetMinimumSize(650, 128);
    if (auto* app = gui::Application::Instance())
        SetMenuBar(app->MenuBar());

    hauptliste_ = &Add<gui::ListBox>("Hauptliste", {20, 20, 779, 270}, gui::LockAll);
    hauptliste_->SetHasHeading(true);
    hauptliste_->SetSelectionType(gui::ListBox::SelectionType::Multiple);
    hauptliste_->SetColumnsResizable(true);
    hauptliste_->SetTabIndex(-1);
    hauptliste_->OnChange = [this] { DimButtons(); };
    hauptliste_->OnDoubleClick = [this] { Hauptliste_DoubleClick(); };
    hauptliste_->OnCellClick = [this](int row, int column) { return Hauptliste_CellClick(row, column); };
    hauptliste_->OnKeyDown = [this](const gui::KeyEvent& key) { return Hauptliste_KeyDown(key); };
    hauptliste_->OnMouseDown = [this](int x, int y, bool context) { return Hauptliste_MouseDown(x, y, context); };
    hauptliste_->OnCompareRows = [this](int a, int b, int column) { return Hauptliste_CompareRows(a, b, column); };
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
    ergaenzen_ = &Add<gui::PushButton>("Ergaenzen", {420, 310, 80, 20}, unten);
    ergaenzen_->SetCaption(Resourcen::ResErgaenzen());
    ergaenzen_->OnAction = [this] { Ergaenzen_Action(); };
    inArbeit_ = &Add<gui::ProgressWheel>("InArbeit", {510, 312, 16, 16}, unten);
    inArbeit_->SetVisible(false);
    schliessen_ = &Add<gui::PushButton>("Schliessen", {714, 310, 85, 20}, gui::LockRight | gui::LockBottom);
    schliessen_->SetCaption(Resourcen::ResSchliessen());
    schliessen_->OnAction = [this] { Close(); };
    SetDefaultButton(schliessen_);
    SetCancelButton(schliessen_);
    int tab = 0;
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{einfuegen_, aendern_, kopieren_, loeschen_, ergaenzen_, schliessen_})
        c->SetTabIndex(tab++);

    ListCommands::Beschreibung b;
    b.fenster = this;
    b.liste = hauptliste_;
    b.loeschen = loeschen_;
    b.titel = ResFensterTitel();
    b.header = ResHauptliste();
    b.fensterName = kFensterName;
    b.tabellenArt = "Konten";
    b.loesche = [this] { Loesche(); };
    b.leser = Leser;
    befehle_ = std::make_unique<ListCommands::ListenBefehle>(std::move(b));
    befehle_->AddMenuHandlers();

    KontenplanDownload::Schritte schritte;
    schritte.waehlePlan = [](const std::string& index) {
        KontenPlaene auswahl;
        auswahl.SetzeListe(index);
        auswahl.ShowModal();
        return auswahl.GetKtoPlan();
    };
    schritte.waehleKonten = [](const std::string& plan) {
        KontoAuswahl auswahl;
        auswahl.SetzeListe(plan);
        auswahl.ShowModal();
    };
    schritte.fertig = [this] { Aktualisiere(); };
    schritte.fehler = [](const std::string&) { gui::MsgBox(StringUtils::ErsetzeText(ResErgaenzeFehler())); };
    download_ = std::make_unique<KontenplanDownload>(KontenplaeneIndex(), std::move(schritte));
}

// --- Building the list ----------------------------------------------------------------------------------

void Kontenplan::Aktualisiere() {
    ErstelleListe();
}

void Kontenplan::DimControls() {
    DimButtons();
}

void Kontenplan::ErstelleListe() {
    Debug::SchreibeDebug("Kontenplan");
    inArbeit_->SetVisible(true);
    std::int64_t vertikal = -1, horizontal = -1;
    DialogHilfsroutinen::ScrollPositionSave(*hauptliste_, vertikal, horizontal);
    hauptliste_->DeleteAllRows();
    if (auto rs = DBInterface::DBSelKonten()) {
        FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, ResHauptliste(), kFensterName);
        std::vector<bool> gezeigt(7, true);
        auto& vorEin = GlobaleDaten::VorEin;
        if (vorEin) {
            vorEin->GetSpaltenAktiv(kFensterName, gezeigt);
            hauptliste_->SetFontName(vorEin->GetSchriftArtBildschirm());
            hauptliste_->SetTextSize(static_cast<double>(vorEin->GetSchriftGroesseBildschirm()));
        }
        // The list is built in one go: no other event is handled while its rows are half there.
        for (; !rs->AtEnd(); rs->MoveNext()) {
            const auto zellen = StammdatenListen::KontoZeile(*rs, gezeigt);
            const int row = hauptliste_->AddRow();
            for (std::size_t i = 0; i < zellen.size(); ++i) {
                const int spalte = static_cast<int>(i);
                hauptliste_->SetCell(row, spalte, zellen[i].text);
                hauptliste_->SetCellAlignment(row, spalte, zellen[i].ausrichtung);
                SortierArt[i] = zellen[i].sortierArt;
            }
            // The identifier travels with the row, so a deletion removes exactly the rows shown.
            hauptliste_->SetRowTag(row, rs->StringValue("ID"));
        }
        rs->Close();
    }
    Debug::SchreibeDebug("Kontenplan Ende");
    hauptliste_->SetSortedColumn(0);
    DialogHilfsroutinen::ScrollPositionRestore(*hauptliste_, vertikal, horizontal);
    inArbeit_->SetVisible(false);
    DimButtons();
    Refresh();
}

// --- Buttons --------------------------------------------------------------------------------------------

void Kontenplan::DimButtons() {
    if (Leser()) {
        for (gui::PushButton* b : {aendern_, loeschen_, kopieren_, einfuegen_, ergaenzen_})
            b->SetEnabled(false);
        return;
    }
    const int auswahl = hauptliste_->SelCount();
    aendern_->SetEnabled(auswahl == 1);
    loeschen_->SetEnabled(auswahl >= 1);
    kopieren_->SetEnabled(auswahl == 1);
    ergaenzen_->SetEnabled(true);
    // Whether the dialog is open is asked of this program's windows, never of a stored flag.
    if (KontoBearbeiten::Offen()) {
        aendern_->SetEnabled(false);
        einfuegen_->SetEnabled(false);
        kopieren_->SetEnabled(false);
    } else {
        einfuegen_->SetEnabled(true);
    }
}

bool Kontenplan::Gesperrt() const {
    return Leser() || !einfuegen_->Enabled();
}

std::int64_t Kontenplan::KontoDerZeile(int row) const {
    return StringUtils::Val(hauptliste_->Cell(row, 0));
}

void Kontenplan::Einfuege() {
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    kopieren_->SetEnabled(false);
    KontoBearbeiten& dialog = KontoBearbeiten::Instance();
    dialog.Hide();
    dialog.SetzeEinfuegen();
    dialog.Show();
    if (hauptliste_->ListIndex() >= 0)
        hauptliste_->SetSelected(hauptliste_->ListIndex(), false);
}

void Kontenplan::Aendere() {
    const int row = hauptliste_->ListIndex();
    if (row < 0)
        return; // nothing to open
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    kopieren_->SetEnabled(false);
    KontoBearbeiten& dialog = KontoBearbeiten::Instance();
    dialog.Hide();
    dialog.SetzeAendern(KontoDerZeile(row));
    dialog.Show();
    hauptliste_->SetSelected(row, false);
}

void Kontenplan::Kopiere() {
    const int row = hauptliste_->ListIndex();
    if (row < 0)
        return;
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    kopieren_->SetEnabled(false);
    KontoBearbeiten& dialog = KontoBearbeiten::Instance();
    dialog.Hide();
    dialog.SetzeKopieren(KontoDerZeile(row));
    dialog.Show();
    hauptliste_->SetSelected(row, false);
}

// --- Deleting -------------------------------------------------------------------------------------------

bool Kontenplan::InBenutzung() {
    std::vector<std::int64_t> konten;
    for (int row = 0; row < hauptliste_->RowCount(); ++row)
        if (hauptliste_->Selected(row))
            konten.push_back(KontoDerZeile(row));
    const auto befund = StammdatenSpeichern::ErsteBenutzteKonto(konten);
    if (!befund)
        return false;
    const std::string nummer = StringUtils::Konto2Text(konten[befund->index]);
    if (befund->verwendung == StammdatenSpeichern::Verwendung::Benutzt)
        gui::MsgBox(StringUtils::ErsetzeText(ResLoeschHazard(), nummer));
    else
        gui::MsgBox(StringUtils::ErsetzeText(ResPruefFehler(), nummer, befund->fehler));
    return true;
}

void Kontenplan::Loesche() {
    if (InBenutzung())
        return;
    {
        LoeschMeldung frage;
        frage.ShowModal();
        if (!frage.GetOKGedrueckt())
            return;
    }
    std::vector<StammdatenSpeichern::KontoEintrag> eintraege;
    for (int row = 0; row < hauptliste_->RowCount(); ++row)
        if (hauptliste_->Selected(row))
            eintraege.push_back({gui::TagText(hauptliste_->RowTag(row)), KontoDerZeile(row)});
    const auto antwort = StammdatenSpeichern::LoescheKonten(eintraege);
    if (antwort.ergebnis == StammdatenSpeichern::Ergebnis::Benutzt)
        gui::MsgBox(
            StringUtils::ErsetzeText(ResLoeschHazard(), StringUtils::Konto2Text(eintraege[antwort.anzahl].konto)));
    else if (!antwort.ok())
        gui::MsgBox(StringUtils::ErsetzeText(ResLoeschFehler(), antwort.meldung));
    if (antwort.ok())
        Aktualisieren(true, false);
}

void Kontenplan::Ergaenzen_Action() {
    if (Leser())
        return;
    const std::string vorgabe = KontenplaeneURL();
    download_->Starte(GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetKontenplaeneURL(vorgabe) : vorgabe);
}

// --- List events ----------------------------------------------------------------------------------------

void Kontenplan::Hauptliste_DoubleClick() {
    if (Leser() || hauptliste_->ListIndex() < 0)
        return;
    Aendere();
}

bool Kontenplan::Hauptliste_CellClick(int, int) {
    return Gesperrt();
}

bool Kontenplan::Hauptliste_KeyDown(const gui::KeyEvent& key) {
    if (Gesperrt() && (key.Is(gui::Keys::Right) || key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down)))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, *hauptliste_);
}

bool Kontenplan::Hauptliste_MouseDown(int, int, bool contextClick) {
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

std::optional<int> Kontenplan::Hauptliste_CompareRows(int row1, int row2, int column) {
    std::int64_t ergebnis = 0;
    if (!DialogHilfsroutinen::ZeilenVergleich(*hauptliste_, SortierArt, column, row1, row2, ergebnis))
        return std::nullopt;
    return ergebnis < 0 ? -1 : (ergebnis > 0 ? 1 : 0);
}

// --- Lifecycle ------------------------------------------------------------------------------------------

void Kontenplan::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, ResHauptliste(), kFensterName);
    FensterRoutinen::SetzeSpaltenWerte(kFensterName, 1, *hauptliste_);
    befehle_->SetFindeInfo("");
}

void Kontenplan::Event_Activate() {
    DimControls();
}

void Kontenplan::Event_EnableMenuItems() {
    befehle_->EnableMenuItems();
}

void Kontenplan::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(kFensterName, 1, *hauptliste_);
}
