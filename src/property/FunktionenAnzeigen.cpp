#include "property/FunktionenAnzeigen.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "property/FunktionenBearbeiten.h"
#include "property/FunktionenSpeichern.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/ListCommands.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/LoeschMeldung.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

std::unique_ptr<FunktionenAnzeigen>& Einzige() {
    static std::unique_ptr<FunktionenAnzeigen> fenster;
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

FunktionenAnzeigen& FunktionenAnzeigen::Instance() {
    auto& f = Einzige();
    if (!f)
        f = std::make_unique<FunktionenAnzeigen>();
    return *f;
}

bool FunktionenAnzeigen::Exists() {
    return Einzige() != nullptr;
}

void FunktionenAnzeigen::Release() {
    Einzige().reset();
}

FunktionenAnzeigen::FunktionenAnzeigen() : gui::Window(gui::Window::Kind::Document, 643, 350) {
    CreateControls();
}

FunktionenAnzeigen::~FunktionenAnzeigen() {
    ui::DialogParts::LoeseHandler(*this);
}

void FunktionenAnzeigen::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(true);
    SetMinimumSize(550, 128);
    SetPlacement(gui::Window::Placement::ParentCentre);
    if (auto* app = gui::Application::Instance())
        SetMenuBar(app->MenuBar());

    hauptliste_ = &Add<gui::ListBox>("Hauptliste", {20, 20, 603, 270}, gui::LockAll);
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
    // A row dragged out of the list carries the function's name.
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
    inArbeit_->SetTabIndex(-1);
    schliessen_ = &Add<gui::PushButton>("Schliessen", {538, 310, 85, 20}, gui::LockRight | gui::LockBottom);
    schliessen_->SetCaption(Resourcen::ResSchliessen());
    schliessen_->OnAction = [this] { Close(); };
    SetDefaultButton(schliessen_);
    SetCancelButton(schliessen_);
    int tab = 1;
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{einfuegen_, aendern_, kopieren_, loeschen_, schliessen_}) {
        if (c == schliessen_)
            ++tab; // the busy wheel holds index 5 but takes no focus
        c->SetTabIndex(tab++);
    }

    ListCommands::Beschreibung b;
    b.fenster = this;
    b.liste = hauptliste_;
    b.loeschen = loeschen_;
    b.titel = ResFensterTitel();
    b.header = ResHauptliste();
    b.fensterName = kFensterName;
    b.tabellenArt = "Funktionen";
    b.loesche = [this] { Loesche(); };
    b.leser = Leser;
    befehle_ = std::make_unique<ListCommands::ListenBefehle>(std::move(b));
    befehle_->AddMenuHandlers();
}

// --- Building the list ----------------------------------------------------------------------------------

void FunktionenAnzeigen::Aktualisiere() {
    ErstelleListe();
}

void FunktionenAnzeigen::DimControls() {
    DimButtons();
}

void FunktionenAnzeigen::ErstelleListe() {
    Debug::SchreibeDebug("FunktionenAnzeigen");
    inArbeit_->SetVisible(true);
    std::int64_t vertikal = -1, horizontal = -1;
    DialogHilfsroutinen::ScrollPositionSave(*hauptliste_, vertikal, horizontal);
    hauptliste_->DeleteAllRows();
    if (auto rs = DBInterface::DBSelFunktionen()) {
        FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, ResHauptliste(), kFensterName);
        if (auto& vorEin = GlobaleDaten::VorEin) {
            hauptliste_->SetFontName(vorEin->GetSchriftArtBildschirm());
            hauptliste_->SetTextSize(static_cast<double>(vorEin->GetSchriftGroesseBildschirm()));
        }
        // The list is built in one go: no other event is handled while its rows are half there.
        for (; !rs->AtEnd(); rs->MoveNext()) {
            const int row = hauptliste_->AddRow();
            int spalte = 0;
            for (const char* feld : {"Name", "Formel", "TextFeld"}) {
                hauptliste_->SetCell(row, spalte, rs->StringValue(feld));
                hauptliste_->SetCellAlignment(row, spalte, gui::Alignment::Left);
                SortierArt[static_cast<std::size_t>(spalte)] = 0;
                ++spalte;
            }
            hauptliste_->SetCell(row, kIDSpalte, rs->StringValue("ID"));
        }
        rs->Close();
    }
    Debug::SchreibeDebug("FunktionenAnzeigen Ende");
    hauptliste_->SetSortedColumn(0);
    DialogHilfsroutinen::ScrollPositionRestore(*hauptliste_, vertikal, horizontal);
    inArbeit_->SetVisible(false);
    DimButtons();
    Refresh();
}

// --- Buttons --------------------------------------------------------------------------------------------

void FunktionenAnzeigen::DimButtons() {
    if (Leser()) {
        for (gui::PushButton* b : {aendern_, loeschen_, kopieren_, einfuegen_})
            b->SetEnabled(false);
        return;
    }
    const int auswahl = hauptliste_->SelCount();
    loeschen_->SetEnabled(auswahl >= 1);
    aendern_->SetEnabled(auswahl == 1);
    kopieren_->SetEnabled(auswahl == 1);
    // Whether the dialog is open is asked of this program's windows, never of a stored flag.
    if (FunktionenBearbeiten::Offen()) {
        aendern_->SetEnabled(false);
        kopieren_->SetEnabled(false);
        einfuegen_->SetEnabled(false);
    } else {
        einfuegen_->SetEnabled(true);
    }
}

bool FunktionenAnzeigen::Gesperrt() const {
    return Leser() || !einfuegen_->Enabled();
}

void FunktionenAnzeigen::Oeffne(Modus modus) {
    // Each command acts only while its button is enabled: preparing an open dialog again would leave it
    // open under the flag of its first mode.
    gui::PushButton* knopf = modus == Modus::Einfuegen ? einfuegen_ : modus == Modus::Aendern ? aendern_ : kopieren_;
    if (Leser() || !knopf->Enabled())
        return;
    const int row = hauptliste_->ListIndex();
    if (modus != Modus::Einfuegen && row < 0)
        return; // no function to open
    const std::string name = row >= 0 ? hauptliste_->Cell(row, 0) : std::string();
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    kopieren_->SetEnabled(false);
    FunktionenBearbeiten& dialog = FunktionenBearbeiten::Instance();
    dialog.Hide();
    std::string meldung;
    bool bereit = true;
    switch (modus) {
    case Modus::Einfuegen:
        dialog.SetzeEinfuegen();
        break;
    case Modus::Aendern:
        bereit = dialog.SetzeAendern(name, &meldung);
        break;
    case Modus::Kopieren:
        bereit = dialog.SetzeKopieren(name, &meldung);
        break;
    }
    if (!bereit) {
        // The function is gone or cannot be read: no dialog opens, and the list shows what is there.
        if (meldung.empty())
            gui::MsgBox(StringUtils::ErsetzeText(ResNichtMehrDa(), name));
        else
            gui::MsgBox(StringUtils::ErsetzeText(ResLeseFehler(), name, meldung));
        Aktualisiere();
        return;
    }
    dialog.Show();
    if (row >= 0)
        hauptliste_->SetSelected(row, false);
}

void FunktionenAnzeigen::Einfuege() {
    Oeffne(Modus::Einfuegen);
}

void FunktionenAnzeigen::Aendere() {
    Oeffne(Modus::Aendern);
}

void FunktionenAnzeigen::Kopiere() {
    Oeffne(Modus::Kopieren);
}

// --- Deleting -------------------------------------------------------------------------------------------

namespace {

std::vector<FunktionenSpeichern::Eintrag> Ausgewaehlte(gui::ListBox& liste) {
    std::vector<FunktionenSpeichern::Eintrag> eintraege;
    for (int row = 0; row < liste.RowCount(); ++row)
        if (liste.Selected(row))
            eintraege.push_back({liste.Cell(row, FunktionenAnzeigen::kIDSpalte), liste.Cell(row, 0)});
    return eintraege;
}

} // namespace

bool FunktionenAnzeigen::InBenutzung() {
    const auto eintraege = Ausgewaehlte(*hauptliste_);
    const auto befund = FunktionenSpeichern::ErsteBenutzte(eintraege);
    if (!befund)
        return false;
    const std::string& name = eintraege[befund->index].name;
    if (befund->verwendung == FunktionenSpeichern::Verwendung::Benutzt)
        gui::MsgBox(StringUtils::ErsetzeText(ResLoeschHazard(), name));
    else
        gui::MsgBox(StringUtils::ErsetzeText(ResPruefFehler(), name, befund->fehler));
    return true;
}

void FunktionenAnzeigen::Loesche() {
    if (Leser() || !loeschen_->Enabled())
        return;
    if (InBenutzung())
        return;
    {
        LoeschMeldung frage;
        frage.ShowModal();
        if (!frage.GetOKGedrueckt())
            return;
    }
    const auto eintraege = Ausgewaehlte(*hauptliste_);
    const auto antwort = FunktionenSpeichern::Loesche(eintraege);
    if (antwort.ergebnis == FunktionenSpeichern::Ergebnis::Benutzt)
        gui::MsgBox(StringUtils::ErsetzeText(ResLoeschHazard(), eintraege[antwort.index].name));
    else if (!antwort.ok())
        gui::MsgBox(StringUtils::ErsetzeText(ResLoeschFehler(), antwort.meldung));
    if (antwort.ok())
        Aktualisieren(true, false);
}

// --- List events ----------------------------------------------------------------------------------------

void FunktionenAnzeigen::Hauptliste_DoubleClick() {
    if (hauptliste_->ListIndex() < 0)
        return;
    Aendere();
}

bool FunktionenAnzeigen::Hauptliste_CellClick(int, int) {
    return Gesperrt();
}

bool FunktionenAnzeigen::Hauptliste_KeyDown(const gui::KeyEvent& key) {
    // The left arrow stays free: it scrolls, it selects nothing.
    if (Gesperrt() && (key.Is(gui::Keys::Right) || key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down)))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, *hauptliste_);
}

bool FunktionenAnzeigen::Hauptliste_MouseDown(int, int, bool contextClick) {
    if (!hauptliste_->Enabled())
        return false;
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

std::optional<int> FunktionenAnzeigen::Hauptliste_CompareRows(int row1, int row2, int column) {
    std::int64_t ergebnis = 0;
    if (!DialogHilfsroutinen::ZeilenVergleich(*hauptliste_, SortierArt, column, row1, row2, ergebnis))
        return std::nullopt;
    return ergebnis < 0 ? -1 : (ergebnis > 0 ? 1 : 0);
}

// --- Lifecycle ------------------------------------------------------------------------------------------

void FunktionenAnzeigen::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, ResHauptliste(), kFensterName);
    FensterRoutinen::SetzeSpaltenWerte(kFensterName, 1, *hauptliste_);
    befehle_->SetFindeInfo("");
}

void FunktionenAnzeigen::Event_Activate() {
    DimControls();
}

void FunktionenAnzeigen::Event_EnableMenuItems() {
    befehle_->EnableMenuItems();
}

void FunktionenAnzeigen::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(kFensterName, 1, *hauptliste_);
}
