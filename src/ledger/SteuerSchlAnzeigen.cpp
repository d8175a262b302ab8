#include "ledger/SteuerSchlAnzeigen.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "ledger/StammdatenListen.h"
#include "ledger/StammdatenSpeichern.h"
#include "ledger/SteuerSchlBearbeiten.h"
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

std::unique_ptr<SteuerSchlAnzeigen>& Einzige() {
    static std::unique_ptr<SteuerSchlAnzeigen> fenster;
    return fenster;
}

bool Leser() {
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBerechtigungLeser();
}

enum { kEinfuegen, kAendern, kKopieren, kDoppelklick };

} // namespace

SteuerSchlAnzeigen& SteuerSchlAnzeigen::Instance() {
    auto& f = Einzige();
    if (!f)
        f = std::make_unique<SteuerSchlAnzeigen>();
    return *f;
}

bool SteuerSchlAnzeigen::Exists() {
    return Einzige() != nullptr;
}

void SteuerSchlAnzeigen::Release() {
    Einzige().reset();
}

SteuerSchlAnzeigen::SteuerSchlAnzeigen() : gui::Window(gui::Window::Kind::Document, 630, 350) {
    CreateControls();
}

SteuerSchlAnzeigen::~SteuerSchlAnzeigen() {
    ui::DialogParts::LoeseHandler(*this);
}

void SteuerSchlAnzeigen::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(true);
    SetMinimumSize(550, 128);
    if (auto* app = gui::Application::Instance())
        SetMenuBar(app->MenuBar());

    hauptListe_ = &Add<gui::ListBox>("HauptListe", {20, 20, 590, 270}, gui::LockAll);
    hauptListe_->SetHasHeading(true);
    hauptListe_->SetSelectionType(gui::ListBox::SelectionType::Multiple);
    hauptListe_->SetColumnsResizable(true);
    hauptListe_->SetGridLines(false);
    hauptListe_->SetTabIndex(-1);
    hauptListe_->OnChange = [this] { DimButtons(); };
    hauptListe_->OnDoubleClick = [this] { HauptListe_DoubleClick(); };
    hauptListe_->OnCellClick = [this](int row, int column) { return HauptListe_CellClick(row, column); };
    hauptListe_->OnKeyDown = [this](const gui::KeyEvent& key) { return HauptListe_KeyDown(key); };
    hauptListe_->OnMouseDown = [this](int x, int y, bool context) { return HauptListe_MouseDown(x, y, context); };
    hauptListe_->OnCompareRows = [this](int a, int b, int column) { return HauptListe_CompareRows(a, b, column); };
    hauptListe_->OnDragRow = [this](int row) -> std::optional<std::string> { return hauptListe_->Cell(row, 0); };
    hauptListe_->OnCellBackgroundPaint = [](gui::Graphics& g, int row, int) {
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
    schliessen_ = &Add<gui::PushButton>("Schliessen", {525, 310, 85, 20}, gui::LockRight | gui::LockBottom);
    schliessen_->SetCaption(Resourcen::ResSchliessen());
    schliessen_->OnAction = [this] { Close(); };
    SetDefaultButton(schliessen_);
    SetCancelButton(schliessen_);
    int tab = 0;
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{einfuegen_, aendern_, kopieren_, loeschen_, schliessen_})
        c->SetTabIndex(tab++);

    ListCommands::Beschreibung b;
    b.fenster = this;
    b.liste = hauptListe_;
    b.loeschen = loeschen_;
    b.titel = ResFensterTitel();
    b.header = ResHauptliste();
    b.fensterName = kFensterName;
    b.tabellenArt = "SteuerSchluessel";
    // The tax-key list's XML import is offered but does nothing (no XML reader for tax keys).
    b.xmlImport = false;
    b.loesche = [this] { Loesche(); };
    b.leser = Leser;
    befehle_ = std::make_unique<ListCommands::ListenBefehle>(std::move(b));
    befehle_->AddMenuHandlers();
}

void SteuerSchlAnzeigen::Aktualisiere() {
    ErstelleListe();
}

void SteuerSchlAnzeigen::DimControls() {
    DimButtons();
}

void SteuerSchlAnzeigen::ErstelleListe() {
    Debug::SchreibeDebug("SteuerAnzeigen");
    inArbeit_->SetVisible(true);
    std::int64_t vertikal = -1, horizontal = -1;
    DialogHilfsroutinen::ScrollPositionSave(*hauptListe_, vertikal, horizontal);
    hauptListe_->DeleteAllRows();
    if (auto rs = DBInterface::DBSelSteuer()) {
        std::vector<bool> gezeigt(5, true);
        auto& vorEin = GlobaleDaten::VorEin;
        // Bookkeeping mode as it was decided when the client became the current one, for the headings
        // and the cells alike.
        const bool buchhaltung = vorEin && vorEin->GetBuchhaltung();
        FensterRoutinen::SetzeSpaltenTitel(*hauptListe_, ResHauptliste(),
                                           vorEin ? vorEin->GetSpaltenAktiv(kFensterName) : "", buchhaltung);
        if (vorEin) {
            vorEin->GetSpaltenAktiv(kFensterName, gezeigt);
            hauptListe_->SetFontName(vorEin->GetSchriftArtBildschirm());
            hauptListe_->SetTextSize(static_cast<double>(vorEin->GetSchriftGroesseBildschirm()));
        }
        for (; !rs->AtEnd(); rs->MoveNext()) {
            const auto zellen = StammdatenListen::SteuerZeile(*rs, gezeigt, buchhaltung);
            const int row = hauptListe_->AddRow();
            for (std::size_t i = 0; i < zellen.size(); ++i) {
                const int spalte = static_cast<int>(i);
                hauptListe_->SetCell(row, spalte, zellen[i].text);
                hauptListe_->SetCellAlignment(row, spalte, zellen[i].ausrichtung);
                SortierArt[i] = zellen[i].sortierArt;
            }
            hauptListe_->SetRowTag(row, rs->StringValue("ID"));
        }
        rs->Close();
    }
    Debug::SchreibeDebug("SteuerAnzeigen Ende");
    hauptListe_->SetSortedColumn(0);
    DialogHilfsroutinen::ScrollPositionRestore(*hauptListe_, vertikal, horizontal);
    inArbeit_->SetVisible(false);
    DimButtons();
    Refresh();
}

void SteuerSchlAnzeigen::DimButtons() {
    if (Leser()) {
        for (gui::PushButton* b : {aendern_, loeschen_, kopieren_, einfuegen_})
            b->SetEnabled(false);
        return;
    }
    const int auswahl = hauptListe_->SelCount();
    loeschen_->SetEnabled(auswahl >= 1);
    aendern_->SetEnabled(auswahl == 1);
    kopieren_->SetEnabled(auswahl == 1);
    if (SteuerSchlBearbeiten::Offen()) {
        aendern_->SetEnabled(false);
        kopieren_->SetEnabled(false);
        einfuegen_->SetEnabled(false);
    } else {
        einfuegen_->SetEnabled(true);
    }
}

bool SteuerSchlAnzeigen::Gesperrt() const {
    return Leser() || !einfuegen_->Enabled();
}

void SteuerSchlAnzeigen::Oeffne(int art) {
    const int row = hauptListe_->ListIndex();
    if (art != kEinfuegen && row < 0)
        return; // no key to open
    const std::string schluessel = row >= 0 ? hauptListe_->Cell(row, 0) : std::string();
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    if (art != kDoppelklick)
        kopieren_->SetEnabled(false);
    SteuerSchlBearbeiten& dialog = SteuerSchlBearbeiten::Instance();
    dialog.Hide();
    switch (art) {
    case kEinfuegen:
        dialog.SetzeEinfuegen();
        break;
    case kKopieren:
        dialog.SetzeKopieren(schluessel);
        break;
    default:
        dialog.SetzeAendern(schluessel);
        break;
    }
    dialog.Show();
    if (art != kDoppelklick && row >= 0)
        hauptListe_->SetSelected(row, false);
}

void SteuerSchlAnzeigen::Einfuege() {
    Oeffne(kEinfuegen);
}

void SteuerSchlAnzeigen::Aendere() {
    Oeffne(kAendern);
}

void SteuerSchlAnzeigen::Kopiere() {
    Oeffne(kKopieren);
}

bool SteuerSchlAnzeigen::InBenutzung() {
    std::vector<std::string> schluessel;
    for (int row = 0; row < hauptListe_->RowCount(); ++row)
        if (hauptListe_->Selected(row))
            schluessel.push_back(hauptListe_->Cell(row, 0));
    const auto befund = StammdatenSpeichern::ErsteBenutzteSteuer(schluessel);
    if (!befund)
        return false;
    const std::string& key = schluessel[befund->index];
    if (befund->verwendung == StammdatenSpeichern::Verwendung::Benutzt)
        gui::MsgBox(StringUtils::ErsetzeText(ResLoeschHazard(), key));
    else
        gui::MsgBox(StringUtils::ErsetzeText(ResPruefFehler(), key, befund->fehler));
    return true;
}

void SteuerSchlAnzeigen::Loesche() {
    if (InBenutzung())
        return;
    {
        LoeschMeldung frage;
        frage.ShowModal();
        if (!frage.GetOKGedrueckt())
            return;
    }
    std::vector<StammdatenSpeichern::SteuerEintrag> eintraege;
    for (int row = 0; row < hauptListe_->RowCount(); ++row)
        if (hauptListe_->Selected(row))
            eintraege.push_back({gui::TagText(hauptListe_->RowTag(row)), hauptListe_->Cell(row, 0)});
    const auto antwort = StammdatenSpeichern::LoescheSteuern(eintraege);
    if (antwort.ergebnis == StammdatenSpeichern::Ergebnis::Benutzt)
        gui::MsgBox(StringUtils::ErsetzeText(ResLoeschHazard(), eintraege[antwort.anzahl].schluessel));
    else if (!antwort.ok())
        gui::MsgBox(StringUtils::ErsetzeText(ResLoeschFehler(), antwort.meldung));
    if (antwort.ok())
        if (auto& refresh = Environment::Current().refreshWindows)
            refresh(true, false);
}

void SteuerSchlAnzeigen::HauptListe_DoubleClick() {
    if (Leser() || hauptListe_->ListIndex() < 0)
        return;
    Oeffne(kDoppelklick);
}

bool SteuerSchlAnzeigen::HauptListe_CellClick(int, int) {
    return Gesperrt();
}

bool SteuerSchlAnzeigen::HauptListe_KeyDown(const gui::KeyEvent& key) {
    if (Gesperrt() && (key.Is(gui::Keys::Right) || key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down)))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, *hauptListe_);
}

bool SteuerSchlAnzeigen::HauptListe_MouseDown(int, int, bool contextClick) {
    if (!hauptListe_->Enabled())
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

std::optional<int> SteuerSchlAnzeigen::HauptListe_CompareRows(int row1, int row2, int column) {
    std::int64_t ergebnis = 0;
    if (!DialogHilfsroutinen::ZeilenVergleich(*hauptListe_, SortierArt, column, row1, row2, ergebnis))
        return std::nullopt;
    return ergebnis < 0 ? -1 : (ergebnis > 0 ? 1 : 0);
}

void SteuerSchlAnzeigen::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    auto& vorEin = GlobaleDaten::VorEin;
    FensterRoutinen::SetzeSpaltenTitel(*hauptListe_, ResHauptliste(),
                                       vorEin ? vorEin->GetSpaltenAktiv(kFensterName) : "",
                                       vorEin && vorEin->GetBuchhaltung());
    FensterRoutinen::SetzeSpaltenWerte(kFensterName, 1, *hauptListe_);
    befehle_->SetFindeInfo("");
}

void SteuerSchlAnzeigen::Event_Activate() {
    DimControls();
}

void SteuerSchlAnzeigen::Event_EnableMenuItems() {
    befehle_->EnableMenuItems();
}

void SteuerSchlAnzeigen::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(kFensterName, 1, *hauptListe_);
}
