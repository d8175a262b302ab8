#include "ledger/PersKtoAnzeigen.h"

#include <algorithm>

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "ledger/PersKtoBearbeiten.h"
#include "ledger/StammdatenListen.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/ListColumns.h"
#include "ui/ListCommands.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/LoeschMeldung.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

std::unique_ptr<PersKtoAnzeigen>& Einzige() {
    static std::unique_ptr<PersKtoAnzeigen> fenster;
    return fenster;
}

bool Leser() {
    // Read-only unless the role is the editor's, so no unknown role can change anything.
    return GlobaleDaten::VorEin && !GlobaleDaten::VorEin->GetBerechtigungBearbeiter();
}

void Aktualisieren(bool mitStamm, bool auchVorne) {
    if (auto& refresh = Environment::Current().refreshWindows)
        refresh(mitStamm, auchVorne);
}

void Melde(const std::string& text) {
    gui::MsgBox(StringUtils::ErsetzeText(text));
}

std::string Titel() {
    return DialogHilfsroutinen::GetSpaltenKontoNutzer(PersKtoAnzeigen::ResFensterTitelKonten(),
                                                      PersKtoAnzeigen::ResFensterTitelNutzer());
}

// Whether the user lets unsaved input of the open editor go.
bool Verwerfen(const std::string& nummer) {
    gui::MessageDialog frage;
    frage.icon = gui::MessageIcon::Caution;
    frage.message = StringUtils::ErsetzeText(PersKtoAnzeigen::ResVerwerfen(), nummer);
    frage.cancelCaption = Resourcen::ResAbbrechen();
    return frage.ShowModal() == gui::MessageDialog::Result::Action;
}

} // namespace

PersKtoAnzeigen& PersKtoAnzeigen::Instance() {
    auto& f = Einzige();
    if (!f)
        f = std::make_unique<PersKtoAnzeigen>();
    return *f;
}

bool PersKtoAnzeigen::Exists() {
    return Einzige() != nullptr;
}

void PersKtoAnzeigen::Release() {
    Einzige().reset();
}

PersKtoAnzeigen::PersKtoAnzeigen() : gui::Window(gui::Window::Kind::Document, 765, 350) {
    CreateControls();
}

PersKtoAnzeigen::~PersKtoAnzeigen() {
    ui::DialogParts::LoeseHandler(*this);
}

std::string PersKtoAnzeigen::Header() {
    return DialogHilfsroutinen::GetSpaltenKontoNutzer(ResHauptlisteKonten(), ResHauptlisteNutzer());
}

void PersKtoAnzeigen::CreateControls() {
    SetTitle(ResFensterTitelKonten());
    SetResizable(true);
    SetMinimumSize(550, 128);
    SetMaximumSize(32000, 32000);
    SetPlacement(gui::Window::Placement::ParentCentre);
    if (auto* app = gui::Application::Instance())
        SetMenuBar(app->MenuBar());

    hauptliste_ = &Add<gui::ListBox>("Hauptliste", {20, 14, 725, 270}, gui::LockAll);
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
    loeschen_->SetHelpTag(HlpLoeschen());
    loeschen_->OnAction = [this] { Loesche(); };
    inArbeit_ = &Add<gui::ProgressWheel>("InArbeit", {413, 312, 16, 16}, unten);
    inArbeit_->SetVisible(false);
    schliessen_ = &Add<gui::PushButton>("Schliessen", {660, 310, 85, 20}, gui::LockRight | gui::LockBottom);
    schliessen_->SetCaption(Resourcen::ResSchliessen());
    schliessen_->OnAction = [this] { Close(); };
    SetDefaultButton(schliessen_);
    SetCancelButton(schliessen_);
    einfuegen_->SetTabIndex(1);
    aendern_->SetTabIndex(2);
    kopieren_->SetTabIndex(3);
    loeschen_->SetTabIndex(4);
    schliessen_->SetTabIndex(7);

    ListCommands::Beschreibung b;
    b.fenster = this;
    b.liste = hauptliste_;
    b.loeschen = loeschen_;
    b.titel = ResFensterTitelKonten();
    b.header = ResHauptlisteKonten();
    b.fensterName = kFensterName;
    b.tabellenArt = "PersKto";
    b.loesche = [this] { Loesche(); };
    b.leser = Leser;
    befehle_ = std::make_unique<ListCommands::ListenBefehle>(std::move(b));
    befehle_->AddMenuHandlers();
}

// --- Building the list ----------------------------------------------------------------------------------

void PersKtoAnzeigen::Aktualisiere() {
    ErstelleListe();
}

void PersKtoAnzeigen::DimControls() {
    DimButtons();
}

void PersKtoAnzeigen::ErstelleListe() {
    Debug::SchreibeDebug("PersKtoAnzeigen");
    inArbeit_->SetVisible(true);
    std::int64_t vertikal = -1, horizontal = -1;
    DialogHilfsroutinen::ScrollPositionSave(*hauptliste_, vertikal, horizontal);
    hauptliste_->SetRows({});

    // The view, the headings and the cells follow one reading of the mode and of the shown columns.
    const bool buchhaltung = DBInterface::DBAvailKonten();
    const std::string header = buchhaltung ? ResHauptlisteKonten() : ResHauptlisteNutzer();
    const std::string aktiv = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetSpaltenAktiv(kFensterName) : "";
    FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, header, aktiv, buchhaltung);
    befehle_->SetHeader(header);
    const std::vector<std::size_t> gezeigt = ListColumns::ShownEntries(header, aktiv, buchhaltung);
    for (std::size_t c = 0; c < gezeigt.size(); ++c) {
        const auto& spalte = StammdatenListen::PersKtoSpalten()[gezeigt[c]];
        hauptliste_->SetColumnAlignment(static_cast<int>(c), spalte.ausrichtung);
        SortierArt[c] = spalte.sortierArt;
    }

    if (auto rs = DBInterface::DBSelPersKto(StammdatenListen::PersKtoAbfrage(gezeigt))) {
        if (auto& vorEin = GlobaleDaten::VorEin) {
            hauptliste_->SetFontName(vorEin->GetSchriftArtBildschirm());
            hauptliste_->SetTextSize(static_cast<double>(vorEin->GetSchriftGroesseBildschirm()));
        }
        std::vector<std::vector<std::string>> zeilen;
        zeilen.reserve(static_cast<std::size_t>(rs->RecordCount()));
        for (; !rs->AtEnd(); rs->MoveNext()) {
            std::vector<std::string> zeile;
            zeile.reserve(gezeigt.size() + 1);
            for (auto& zelle : StammdatenListen::PersKtoZeile(*rs, gezeigt))
                zeile.push_back(std::move(zelle.text));
            // The identifier travels in the cell past the last column, so the commands act on the row shown.
            zeile.push_back(rs->StringValue("ID"));
            zeilen.push_back(std::move(zeile));
        }
        rs->Close();
        // The rows go in already in the order of the first column (numbers of five digits, so their text
        // order is their numeric order), in the direction the user last chose for it: the list need not
        // sort them again, which costs more than the whole build on a large client.
        const bool absteigend = hauptliste_->ColumnSortDirection(0) == gui::ListBox::SortDirection::Descending;
        std::stable_sort(zeilen.begin(), zeilen.end(), [absteigend](const auto& a, const auto& b) {
            return absteigend ? b.front() < a.front() : a.front() < b.front();
        });
        // The list is built in one go: no other event is handled while its rows are half there.
        hauptliste_->SetRows(std::move(zeilen));
    }
    Debug::SchreibeDebug("PersKtoAnzeigen Ende");
    hauptliste_->SetSortedColumn(0);
    DialogHilfsroutinen::ScrollPositionRestore(*hauptliste_, vertikal, horizontal);
    inArbeit_->SetVisible(false);
    DimButtons();
    Refresh();
}

// --- Buttons --------------------------------------------------------------------------------------------

void PersKtoAnzeigen::DimButtons() {
    if (Leser()) {
        for (gui::PushButton* b : {aendern_, loeschen_, kopieren_, einfuegen_})
            b->SetEnabled(false);
        return;
    }
    const int auswahl = hauptliste_->SelCount();
    aendern_->SetEnabled(auswahl == 1);
    loeschen_->SetEnabled(auswahl >= 1);
    kopieren_->SetEnabled(auswahl == 1);
    // Whether the editor is open is asked of this program's windows, never of a stored flag.
    if (PersKtoBearbeiten::Offen()) {
        aendern_->SetEnabled(false);
        einfuegen_->SetEnabled(false);
        kopieren_->SetEnabled(false);
    } else {
        einfuegen_->SetEnabled(true);
    }
}

bool PersKtoAnzeigen::Gesperrt() const {
    return Leser() || !einfuegen_->Enabled();
}

std::int64_t PersKtoAnzeigen::KontoDerZeile(int row) const {
    return StringUtils::Val(hauptliste_->Cell(row, 0));
}

std::string PersKtoAnzeigen::IDDerZeile(int row) const {
    return hauptliste_->Cell(row, hauptliste_->ColumnCount());
}

void PersKtoAnzeigen::MeldeFehlt(std::int64_t konto) {
    const std::string text = StringUtils::PersKto2Text(konto);
    auto* db = GlobaleDaten::Datenbank;
    if (db && db->Error())
        Melde(StringUtils::ErsetzeText(ResLeseFehler(), text, db->ErrorMessage()));
    else
        Melde(StringUtils::ErsetzeText(ResFehlt(), text));
    DimButtons();
}

void PersKtoAnzeigen::Einfuege() {
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    kopieren_->SetEnabled(false);
    PersKtoBearbeiten& editor = PersKtoBearbeiten::Instance();
    editor.Hide();
    editor.SetzeEinfuegen();
    editor.Show();
    if (hauptliste_->ListIndex() >= 0)
        hauptliste_->SetSelected(hauptliste_->ListIndex(), false);
}

void PersKtoAnzeigen::Aendere() {
    const int row = hauptliste_->ListIndex();
    if (row < 0)
        return;
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    kopieren_->SetEnabled(false);
    const std::int64_t konto = KontoDerZeile(row);
    PersKtoBearbeiten& editor = PersKtoBearbeiten::Instance();
    const bool warSichtbar = editor.Visible();
    editor.Hide();
    if (!editor.SetzeAendern(konto)) {
        if (warSichtbar)
            editor.Show();
        MeldeFehlt(konto);
        return;
    }
    editor.Show();
    hauptliste_->SetSelected(row, false);
}

void PersKtoAnzeigen::Kopiere() {
    const int row = hauptliste_->ListIndex();
    if (row < 0)
        return;
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    kopieren_->SetEnabled(false);
    const std::int64_t konto = KontoDerZeile(row);
    const auto da = DBInterface::DBExistsPersKto(konto);
    if (!da || !*da) {
        MeldeFehlt(konto);
        return;
    }
    // The copies are committed at once: the editor shows them while the user fills in the new account,
    // and removes them again when it is closed without saving.
    const std::string neueID = Hilfsroutinen::GetUniqueID();
    const auto antwort = StammdatenSpeichern::KopierePersKtoWerte(IDDerZeile(row), neueID);
    if (!antwort.ok()) {
        Melde(StringUtils::ErsetzeText(ResKopierFehler(), StringUtils::PersKto2Text(konto), antwort.meldung));
        DimButtons();
        return;
    }
    PersKtoBearbeiten& editor = PersKtoBearbeiten::Instance();
    editor.Hide();
    if (!editor.SetzeKopieren(konto, neueID)) {
        StammdatenSpeichern::RaeumePersKtoAuf(neueID);
        MeldeFehlt(konto);
        return;
    }
    editor.Show();
    hauptliste_->SetSelected(row, false);
}

// --- Deleting -------------------------------------------------------------------------------------------

bool PersKtoAnzeigen::InBenutzung() {
    std::vector<StammdatenSpeichern::PersKtoEintrag> eintraege;
    for (int row = 0; row < hauptliste_->RowCount(); ++row)
        if (hauptliste_->Selected(row))
            eintraege.push_back({IDDerZeile(row), KontoDerZeile(row)});
    const auto befund = StammdatenSpeichern::ErsteBenutztePersKto(eintraege);
    if (!befund)
        return false;
    const std::string nummer = StringUtils::PersKto2Text(eintraege[befund->index].konto);
    if (befund->verwendung == StammdatenSpeichern::Verwendung::Benutzt)
        Melde(StringUtils::ErsetzeText(ResLoeschHazard(), nummer));
    else
        Melde(StringUtils::ErsetzeText(ResPruefFehler(), nummer, befund->fehler));
    return true;
}

void PersKtoAnzeigen::Loesche() {
    if (InBenutzung())
        return;
    {
        LoeschMeldung frage;
        frage.ShowModal();
        if (!frage.GetOKGedrueckt())
            return;
    }
    // The rows' identifiers are taken before anything is written; the rows go by identifier.
    std::vector<StammdatenSpeichern::PersKtoEintrag> eintraege;
    for (int row = 0; row < hauptliste_->RowCount(); ++row)
        if (hauptliste_->Selected(row))
            eintraege.push_back({IDDerZeile(row), KontoDerZeile(row)});
    const auto antwort = StammdatenSpeichern::LoeschePersKonten(eintraege);
    if (antwort.ergebnis == StammdatenSpeichern::Ergebnis::Benutzt)
        Melde(StringUtils::ErsetzeText(ResLoeschHazard(), StringUtils::PersKto2Text(eintraege[antwort.anzahl].konto)));
    else if (!antwort.ok())
        Melde(StringUtils::ErsetzeText(ResLoeschFehler(), antwort.meldung));
    if (antwort.ok())
        Aktualisieren(true, false);
}

// --- List events ----------------------------------------------------------------------------------------

void PersKtoAnzeigen::Hauptliste_DoubleClick() {
    const int row = hauptliste_->ListIndex();
    if (Leser() || row < 0)
        return;
    const std::int64_t konto = KontoDerZeile(row);
    if (PersKtoBearbeiten::Offen() && PersKtoBearbeiten::Instance().Ungespeichert() &&
        !Verwerfen(StringUtils::PersKto2Text(konto)))
        return;
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    PersKtoBearbeiten& editor = PersKtoBearbeiten::Instance();
    const bool warSichtbar = editor.Visible();
    editor.Hide();
    if (!editor.SetzeAendern(konto)) {
        if (warSichtbar)
            editor.Show();
        MeldeFehlt(konto);
        return;
    }
    editor.Show();
}

bool PersKtoAnzeigen::Hauptliste_CellClick(int, int) {
    return Gesperrt();
}

bool PersKtoAnzeigen::Hauptliste_KeyDown(const gui::KeyEvent& key) {
    if (Gesperrt() && (key.Is(gui::Keys::Right) || key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down)))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, *hauptliste_);
}

bool PersKtoAnzeigen::Hauptliste_MouseDown(int, int, bool contextClick) {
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

std::optional<int> PersKtoAnzeigen::Hauptliste_CompareRows(int row1, int row2, int column) {
    std::int64_t ergebnis = 0;
    if (!DialogHilfsroutinen::ZeilenVergleich(*hauptliste_, SortierArt, column, row1, row2, ergebnis))
        return std::nullopt;
    return ergebnis < 0 ? -1 : (ergebnis > 0 ? 1 : 0);
}

// --- Lifecycle ------------------------------------------------------------------------------------------

void PersKtoAnzeigen::Event_Open() {
    // The title is the view's, chosen once; the Window menu and the print and export titles take it.
    SetTitle(Titel());
    befehle_->SetTitel(Title());
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    befehle_->SetHeader(Header());
    FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, Header(), kFensterName);
    FensterRoutinen::SetzeSpaltenWerte(kFensterName, 1, *hauptliste_);
    befehle_->SetFindeInfo("");
}

void PersKtoAnzeigen::Event_Activate() {
    DimControls();
}

void PersKtoAnzeigen::Event_EnableMenuItems() {
    befehle_->EnableMenuItems();
}

void PersKtoAnzeigen::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(kFensterName, 1, *hauptliste_);
}
