#include "ui/ListWindow.h"

#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/db/Database.h"
#include "platform/gui/Application.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/FensterRoutinenSpalten.h"
#include "ui/ListCommands.h"
#include "ui/ListWindowRules.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/LoeschMeldung.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

constexpr int kHoehe = 350;

} // namespace

ListWindow::ListWindow(int breite) : gui::Window(gui::Window::Kind::Document, breite, kHoehe) {}

ListWindow::~ListWindow() {
    ui::DialogParts::LoeseHandler(*this);
}

bool ListWindow::Leser() {
    // Read-only unless the role is the editor's, so no unknown role can change anything.
    return GlobaleDaten::VorEin && !GlobaleDaten::VorEin->GetBerechtigungBearbeiter();
}

bool ListWindow::Buchhaltung() {
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBuchhaltung();
}

// --- The form -------------------------------------------------------------------------------------------

void ListWindow::ErstelleFormular(Form form) {
    form_ = std::move(form);
    SortierArt.assign(form_.spalten, 0);
    const int breite = Width();

    SetTitle(form_.titel());
    SetResizable(true);
    SetMinimumSize(form_.minBreite, 128);
    if (form_.mittig)
        SetPlacement(gui::Window::Placement::ParentCentre);
    if (auto* app = gui::Application::Instance())
        SetMenuBar(app->MenuBar());

    liste_ = &Add<gui::ListBox>(form_.listenName, {20, 20, breite - 40, 270}, gui::LockAll);
    liste_->SetHasHeading(true);
    liste_->SetSelectionType(gui::ListBox::SelectionType::Multiple);
    liste_->SetColumnsResizable(true);
    liste_->SetGridLines(false);
    liste_->SetTabIndex(-1);
    liste_->OnChange = [this] { DimButtons(); };
    liste_->OnDoubleClick = [this] { Hauptliste_DoubleClick(); };
    liste_->OnCellClick = [this](int row, int column) { return Hauptliste_CellClick(row, column); };
    liste_->OnKeyDown = [this](const gui::KeyEvent& key) { return Hauptliste_KeyDown(key); };
    liste_->OnMouseDown = [this](int x, int y, bool context) { return Hauptliste_MouseDown(x, y, context); };
    liste_->OnCompareRows = [this](int a, int b, int column) { return Hauptliste_CompareRows(a, b, column); };
    // A row dragged out of the list carries its first cell (the number, key or name).
    liste_->OnDragRow = [this](int row) -> std::optional<std::string> { return liste_->Cell(row, 0); };
    liste_->OnCellBackgroundPaint = [](gui::Graphics& g, int row, int) {
        DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
        return false;
    };

    const unsigned unten = gui::LockLeft | gui::LockBottom;
    auto knopf = [this, unten](const char* name, int links, const std::string& caption, std::function<void()> aktion) {
        gui::PushButton& b = Add<gui::PushButton>(name, {links, 310, 80, 20}, unten);
        b.SetCaption(caption);
        b.OnAction = std::move(aktion);
        return &b;
    };
    einfuegen_ = knopf("Einfuegen", 20, Resourcen::ResEinfuegen(), [this] { Einfuege(); });
    aendern_ = knopf("Aendern", 120, Resourcen::ResAendern(), [this] { Aendere(); });
    kopieren_ = knopf("Kopieren", 220, Resourcen::ResKopieren(), [this] { Kopiere(); });
    loeschen_ = knopf("Loeschen", 320, Resourcen::ResLoeschen(), [this] { Loesche(); });
    int links = 420;
    for (const Knopf& k : form_.zusatzKnoepfe) {
        zusatz_.push_back(knopf(k.name, links, k.caption, k.aktion));
        links += 100;
    }
    // The wheel sits right of the last button: 20 pixels after Delete, 10 after an extra button.
    const int rad = zusatz_.empty() ? 420 : links - 10;
    inArbeit_ = &Add<gui::ProgressWheel>("InArbeit", {rad, 312, 16, 16}, unten);
    inArbeit_->SetVisible(false);
    inArbeit_->SetTabIndex(-1);
    schliessen_ = &Add<gui::PushButton>("Schliessen", {breite - 105, 310, 85, 20}, gui::LockRight | gui::LockBottom);
    schliessen_->SetCaption(Resourcen::ResSchliessen());
    schliessen_->OnAction = [this] { Close(); };
    SetDefaultButton(schliessen_);
    SetCancelButton(schliessen_);
    int tab = form_.ersterTab;
    for (gui::Control* c : std::initializer_list<gui::Control*>{einfuegen_, aendern_, kopieren_, loeschen_})
        c->SetTabIndex(tab++);
    for (gui::PushButton* b : zusatz_)
        b->SetTabIndex(tab++);
    if (form_.tabLuecke)
        ++tab;
    schliessen_->SetTabIndex(tab);

    ListCommands::Beschreibung b;
    b.fenster = this;
    b.liste = liste_;
    b.loeschen = loeschen_;
    b.titel = form_.titel();
    b.header = form_.header();
    b.fensterName = form_.fensterName;
    b.tabellenArt = form_.tabellenArt;
    b.xmlImport = form_.xmlImport;
    b.spalten = form_.spaltenWahl;
    b.loesche = [this] { Loesche(); };
    b.leser = Leser;
    befehle_ = std::make_unique<ListCommands::ListenBefehle>(std::move(b));
    befehle_->AddMenuHandlers();
}

void ListWindow::SetzeUeberschriften(bool buchhaltung) {
    if (form_.spaltenNachBuchhaltung) {
        auto& vorEin = GlobaleDaten::VorEin;
        FensterRoutinen::SetzeSpaltenTitel(*liste_, form_.header(),
                                           vorEin ? vorEin->GetSpaltenAktiv(form_.fensterName) : "", buchhaltung);
    } else {
        FensterRoutinen::SetzeSpaltenTitel(*liste_, form_.header(), form_.fensterName);
    }
}

// --- Building the list ----------------------------------------------------------------------------------

void ListWindow::Aktualisiere() {
    ErstelleListe();
}

void ListWindow::DimControls() {
    DimButtons();
}

void ListWindow::ErstelleListe() {
    // A refresh asked for while the rows are being built (by a handler the build sets off) runs once
    // afterwards, never inside the build.
    if (baut_) {
        nochmal_ = true;
        return;
    }
    struct Baut {
        explicit Baut(bool& flag) : flag_(flag) { flag_ = true; }
        ~Baut() { flag_ = false; }
        bool& flag_;
    } baut(baut_);
    do {
        nochmal_ = false;
        Debug::SchreibeDebug(form_.debugName);
        inArbeit_->SetVisible(true);
        std::int64_t vertikal = -1, horizontal = -1;
        DialogHilfsroutinen::ScrollPositionSave(*liste_, vertikal, horizontal);
        liste_->DeleteAllRows();
        if (auto rs = Abfrage()) {
            Aufbau aufbau;
            // Bookkeeping mode as it was decided when the client became the current one, for the headings
            // and the cells alike.
            aufbau.buchhaltung = Buchhaltung();
            aufbau.gezeigt.assign(form_.spalten, true);
            SetzeUeberschriften(aufbau.buchhaltung);
            if (auto& vorEin = GlobaleDaten::VorEin) {
                vorEin->GetSpaltenAktiv(form_.fensterName, aufbau.gezeigt);
                liste_->SetFontName(vorEin->GetSchriftArtBildschirm());
                liste_->SetTextSize(static_cast<double>(vorEin->GetSchriftGroesseBildschirm()));
            }
            // The list is built in one go: no other event is handled while its rows are half there.
            for (; !rs->AtEnd(); rs->MoveNext())
                SchreibeZeile(*rs, aufbau);
            rs->Close();
        }
        Debug::SchreibeDebug(std::string(form_.debugName) + " Ende");
        liste_->SetSortedColumn(0);
        DialogHilfsroutinen::ScrollPositionRestore(*liste_, vertikal, horizontal);
        inArbeit_->SetVisible(false);
        DimButtons();
        Refresh();
    } while (nochmal_);
}

// --- Buttons --------------------------------------------------------------------------------------------

void ListWindow::DimButtons() {
    const bool leser = Leser();
    // Whether the dialog is open is asked of this program's windows, never of a stored flag.
    const auto k = ListWindowRules::ListenKnoepfe(leser, liste_->SelCount(), DialogOffen());
    einfuegen_->SetEnabled(k.einfuegen);
    aendern_->SetEnabled(k.aendern);
    kopieren_->SetEnabled(k.kopieren);
    loeschen_->SetEnabled(k.loeschen);
    for (gui::PushButton* b : zusatz_)
        b->SetEnabled(!leser);
    schliessen_->SetEnabled(true);
}

bool ListWindow::Gesperrt() const {
    return Leser() || !einfuegen_->Enabled();
}

gui::PushButton& ListWindow::KnopfVon(Modus modus) {
    switch (modus) {
    case Modus::Einfuegen:
        return *einfuegen_;
    case Modus::Aendern:
        return *aendern_;
    case Modus::Kopieren:
        break;
    }
    return *kopieren_;
}

void ListWindow::Oeffne(Modus modus, bool doppelklick) {
    // With nurMitKnopf each command acts only while its button is enabled: preparing an open dialog again
    // would leave it open under the flag of its first mode.
    if (form_.nurMitKnopf && (Leser() || !KnopfVon(modus).Enabled()))
        return;
    const int row = liste_->ListIndex();
    if (modus != Modus::Einfuegen && row < 0)
        return; // no row to open
    // Locked before the dialog shows.
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    if (!doppelklick)
        kopieren_->SetEnabled(false);
    if (!ZeigeDialog(modus, row))
        return;
    if (doppelklick)
        return;
    if (row >= 0)
        liste_->SetSelected(row, false);
    DimButtons();
}

void ListWindow::Einfuege() {
    Oeffne(Modus::Einfuegen, false);
}

void ListWindow::Aendere() {
    Oeffne(Modus::Aendern, false);
}

void ListWindow::Kopiere() {
    Oeffne(Modus::Kopieren, false);
}

// --- Deleting -------------------------------------------------------------------------------------------

std::vector<int> ListWindow::AusgewaehlteZeilen() const {
    std::vector<int> zeilen;
    for (int row = 0; row < liste_->RowCount(); ++row)
        if (liste_->Selected(row))
            zeilen.push_back(row);
    return zeilen;
}

bool ListWindow::MeldeVerwendung(const std::optional<WriteAction::Befund>& befund,
                                 const std::function<std::string(std::size_t)>& schluessel) const {
    if (!befund)
        return false;
    const std::string key = schluessel(befund->index);
    if (befund->verwendung == WriteAction::Verwendung::Benutzt)
        gui::MsgBox(StringUtils::ErsetzeText(form_.loeschHazard(), key));
    else
        gui::MsgBox(StringUtils::ErsetzeText(form_.pruefFehler(), key, befund->fehler));
    return true;
}

bool ListWindow::MeldeLoeschung(bool ok, bool benutzt, const std::string& schluessel,
                                const std::string& meldung) const {
    if (benutzt)
        gui::MsgBox(StringUtils::ErsetzeText(form_.loeschHazard(), schluessel));
    else if (!ok)
        gui::MsgBox(StringUtils::ErsetzeText(form_.loeschFehler(), meldung));
    return ok;
}

void ListWindow::Loesche() {
    if (form_.nurMitKnopf && (Leser() || !loeschen_->Enabled()))
        return;
    if (InBenutzung())
        return;
    {
        LoeschMeldung frage;
        frage.ShowModal();
        if (!frage.GetOKGedrueckt())
            return;
    }
    if (!LoescheAuswahl())
        return;
    if (auto& refresh = Environment::Current().refreshWindows)
        refresh(true, false);
}

// --- List events ----------------------------------------------------------------------------------------

void ListWindow::Hauptliste_DoubleClick() {
    if (Leser() || liste_->ListIndex() < 0)
        return;
    switch (form_.doppelklick) {
    case Doppelklick::Aendern:
        Aendere();
        break;
    case Doppelklick::NurMitAendern:
        // Only what the Change button would do: an open dialog or no single row opens nothing.
        if (aendern_->Enabled())
            Aendere();
        break;
    case Doppelklick::AendernOhneKopieren:
        Oeffne(Modus::Aendern, true);
        break;
    }
}

bool ListWindow::Hauptliste_CellClick(int, int) {
    return Gesperrt();
}

bool ListWindow::Hauptliste_KeyDown(const gui::KeyEvent& key) {
    // The left arrow stays free: it scrolls, it selects nothing.
    if (Gesperrt() && (key.Is(gui::Keys::Right) || key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down)))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, *liste_);
}

bool ListWindow::Hauptliste_MouseDown(int, int, bool contextClick) {
    if (!liste_->Enabled())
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

std::optional<int> ListWindow::Hauptliste_CompareRows(int row1, int row2, int column) {
    std::int64_t ergebnis = 0;
    if (!DialogHilfsroutinen::ZeilenVergleich(*liste_, SortierArt, column, row1, row2, ergebnis))
        return std::nullopt;
    return ergebnis < 0 ? -1 : (ergebnis > 0 ? 1 : 0);
}

// --- Lifecycle ------------------------------------------------------------------------------------------

void ListWindow::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(*this, form_.fensterName);
    SetzeUeberschriften(Buchhaltung());
    FensterRoutinen::SetzeSpaltenWerte(form_.fensterName, 1, *liste_);
    befehle_->SetFindeInfo("");
}

void ListWindow::Event_Activate() {
    DimControls();
}

void ListWindow::Event_EnableMenuItems() {
    befehle_->EnableMenuItems();
}

void ListWindow::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, form_.fensterName);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(form_.fensterName, 1, *liste_);
}
