#include "property/VerteilSchlAnzeigen.h"

#include "core/DBInterface.h"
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
#include "property/VerteilSchlBearbeiten.h"
#include "property/VerteilSchlSpeichern.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/ListCommands.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/LoeschMeldung.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

std::unique_ptr<VerteilSchlAnzeigen>& Einzige() {
    static std::unique_ptr<VerteilSchlAnzeigen> fenster;
    return fenster;
}

bool Leser() {
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBerechtigungLeser();
}

bool Buchhaltung() {
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBuchhaltung();
}

} // namespace

VerteilSchlAnzeigen& VerteilSchlAnzeigen::Instance() {
    auto& f = Einzige();
    if (!f)
        f = std::make_unique<VerteilSchlAnzeigen>();
    return *f;
}

bool VerteilSchlAnzeigen::Exists() {
    return Einzige() != nullptr;
}

void VerteilSchlAnzeigen::Release() {
    Einzige().reset();
}

VerteilSchlAnzeigen::VerteilSchlAnzeigen() : gui::Window(gui::Window::Kind::Document, 643, 350) {
    CreateControls();
}

VerteilSchlAnzeigen::~VerteilSchlAnzeigen() {
    ui::DialogParts::LoeseHandler(*this);
}

void VerteilSchlAnzeigen::CreateControls() {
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
    hauptliste_->SetGridLines(false);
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
    inArbeit_ = &Add<gui::ProgressWheel>("InArbeit", {420, 312, 16, 16}, unten);
    inArbeit_->SetVisible(false);
    schliessen_ = &Add<gui::PushButton>("Schliessen", {538, 310, 85, 20}, gui::LockRight | gui::LockBottom);
    schliessen_->SetCaption(Resourcen::ResSchliessen());
    schliessen_->OnAction = [this] { Close(); };
    SetDefaultButton(schliessen_);
    SetCancelButton(schliessen_);
    int tab = 1;
    for (gui::Control* c : std::initializer_list<gui::Control*>{einfuegen_, aendern_, kopieren_, loeschen_})
        c->SetTabIndex(tab++);
    schliessen_->SetTabIndex(6);

    ListCommands::Beschreibung b;
    b.fenster = this;
    b.liste = hauptliste_;
    b.loeschen = loeschen_;
    b.titel = ResFensterTitel();
    b.header = ResHauptliste();
    b.fensterName = kFensterName;
    b.tabellenArt = "VerteilSchluessel";
    b.loesche = [this] { Loesche(); };
    b.leser = Leser;
    befehle_ = std::make_unique<ListCommands::ListenBefehle>(std::move(b));
    befehle_->AddMenuHandlers();
}

void VerteilSchlAnzeigen::Aktualisiere() {
    ErstelleListe();
}

void VerteilSchlAnzeigen::DimControls() {
    DimButtons();
}

std::string VerteilSchlAnzeigen::ZeilenID(int row) const {
    return hauptliste_->Cell(row, hauptliste_->ColumnCount());
}

void VerteilSchlAnzeigen::ErstelleListe() {
    // A refresh asked for while the rows are being built (by a handler the build sets off) runs once
    // afterwards, never inside the build.
    if (baut_) {
        nochmal_ = true;
        return;
    }
    baut_ = true;
    do {
        nochmal_ = false;
        Debug::SchreibeDebug("VerteilSchlAnzeigen");
        inArbeit_->SetVisible(true);
        std::int64_t vertikal = -1, horizontal = -1;
        DialogHilfsroutinen::ScrollPositionSave(*hauptliste_, vertikal, horizontal);
        hauptliste_->DeleteAllRows();
        if (auto rs = DBInterface::DBSelVerteilSchluessel()) {
            auto& vorEin = GlobaleDaten::VorEin;
            // Bookkeeping mode as decided when the client became the current one, for headings and cells.
            const bool buchhaltung = Buchhaltung();
            FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, ResHauptliste(),
                                               vorEin ? vorEin->GetSpaltenAktiv(kFensterName) : "", buchhaltung);
            std::vector<bool> gezeigt(VerteilSchlRegeln::kSpalten, true);
            if (vorEin) {
                vorEin->GetSpaltenAktiv(kFensterName, gezeigt);
                hauptliste_->SetFontName(vorEin->GetSchriftArtBildschirm());
                hauptliste_->SetTextSize(static_cast<double>(vorEin->GetSchriftGroesseBildschirm()));
            }
            for (; !rs->AtEnd(); rs->MoveNext()) {
                const auto zeile = VerteilSchlSpeichern::LeseZeile(*rs);
                const auto zellen = VerteilSchlRegeln::ListenZellen(zeile, gezeigt, buchhaltung);
                const int row = hauptliste_->AddRow();
                for (std::size_t p = 0; p < zellen.size(); ++p) {
                    const int spalte = static_cast<int>(p);
                    hauptliste_->SetCell(row, spalte, zellen[p].text);
                    hauptliste_->SetCellAlignment(row, spalte, zellen[p].ausrichtung);
                    SortierArt[p] = zellen[p].sortierArt;
                }
                hauptliste_->SetCell(row, static_cast<int>(zellen.size()), zeile.id);
            }
            rs->Close();
        }
        Debug::SchreibeDebug("VerteilSchlAnzeigen Ende");
        // The rows come in chapter and text order; the heading only marks the first column.
        hauptliste_->SetSortedColumn(0);
        DialogHilfsroutinen::ScrollPositionRestore(*hauptliste_, vertikal, horizontal);
        inArbeit_->SetVisible(false);
        DimButtons();
        Refresh();
    } while (nochmal_);
    baut_ = false;
}

void VerteilSchlAnzeigen::DimButtons() {
    const auto k = VerteilSchlRegeln::ListenKnoepfe(Leser(), hauptliste_->SelCount(), VerteilSchlBearbeiten::Offen());
    einfuegen_->SetEnabled(k.einfuegen);
    aendern_->SetEnabled(k.aendern);
    kopieren_->SetEnabled(k.kopieren);
    loeschen_->SetEnabled(k.loeschen);
    schliessen_->SetEnabled(true);
}

bool VerteilSchlAnzeigen::Gesperrt() const {
    return Leser() || !einfuegen_->Enabled();
}

void VerteilSchlAnzeigen::Oeffne(Modus modus) {
    const int row = hauptliste_->ListIndex();
    if (modus != Modus::Einfuegen && row < 0)
        return;
    const std::string id = row >= 0 ? ZeilenID(row) : std::string();
    // Locked before the editor shows.
    einfuegen_->SetEnabled(false);
    aendern_->SetEnabled(false);
    kopieren_->SetEnabled(false);
    VerteilSchlBearbeiten& editor = VerteilSchlBearbeiten::Instance();
    editor.Hide();
    bool geladen = true;
    switch (modus) {
    case Modus::Einfuegen:
        editor.SetzeEinfuegen();
        break;
    case Modus::Aendern:
        geladen = editor.SetzeAendern(id);
        break;
    case Modus::Kopieren:
        geladen = editor.SetzeKopieren(id);
        break;
    }
    if (!geladen) {
        // The line went away at another workstation: the list shows what is there now.
        ErstelleListe();
        return;
    }
    editor.Show();
    if (row >= 0)
        hauptliste_->SetSelected(row, false);
    DimButtons();
}

void VerteilSchlAnzeigen::Einfuege() {
    Oeffne(Modus::Einfuegen);
}

void VerteilSchlAnzeigen::Aendere() {
    Oeffne(Modus::Aendern);
}

void VerteilSchlAnzeigen::Kopiere() {
    Oeffne(Modus::Kopieren);
}

void VerteilSchlAnzeigen::Loesche() {
    {
        LoeschMeldung frage;
        frage.ShowModal();
        if (!frage.GetOKGedrueckt())
            return;
    }
    // The identifiers are taken before anything is written; the deletion then runs as one action.
    std::vector<std::string> ids;
    for (int row = hauptliste_->RowCount() - 1; row >= 0; --row)
        if (hauptliste_->Selected(row))
            ids.push_back(ZeilenID(row));
    if (ids.empty())
        return;
    const auto antwort = VerteilSchlSpeichern::LoescheZeilen(ids);
    if (!antwort.ok()) {
        gui::MsgBox(StringUtils::ErsetzeText(ResLoeschFehler(), antwort.meldung));
        return;
    }
    if (auto& refresh = Environment::Current().refreshWindows)
        refresh(true, false);
}

void VerteilSchlAnzeigen::Hauptliste_DoubleClick() {
    // Only what the Change button would do: a reader, an open editor or no single row opens nothing.
    if (!aendern_->Enabled() || hauptliste_->ListIndex() < 0)
        return;
    Aendere();
}

bool VerteilSchlAnzeigen::Hauptliste_CellClick(int, int) {
    return Gesperrt();
}

bool VerteilSchlAnzeigen::Hauptliste_KeyDown(const gui::KeyEvent& key) {
    if (Gesperrt() && (key.Is(gui::Keys::Right) || key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down)))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, *hauptliste_);
}

bool VerteilSchlAnzeigen::Hauptliste_MouseDown(int, int, bool contextClick) {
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

std::optional<int> VerteilSchlAnzeigen::Hauptliste_CompareRows(int row1, int row2, int column) {
    std::int64_t ergebnis = 0;
    if (!DialogHilfsroutinen::ZeilenVergleich(*hauptliste_, SortierArt, column, row1, row2, ergebnis))
        return std::nullopt;
    return ergebnis < 0 ? -1 : (ergebnis > 0 ? 1 : 0);
}

void VerteilSchlAnzeigen::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    auto& vorEin = GlobaleDaten::VorEin;
    FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, ResHauptliste(),
                                       vorEin ? vorEin->GetSpaltenAktiv(kFensterName) : "", Buchhaltung());
    FensterRoutinen::SetzeSpaltenWerte(kFensterName, 1, *hauptliste_);
    befehle_->SetFindeInfo("");
}

void VerteilSchlAnzeigen::Event_Activate() {
    DimControls();
}

void VerteilSchlAnzeigen::Event_EnableMenuItems() {
    befehle_->EnableMenuItems();
}

void VerteilSchlAnzeigen::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(kFensterName, 1, *hauptliste_);
}
