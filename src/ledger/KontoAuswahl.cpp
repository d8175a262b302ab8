#include "ledger/KontoAuswahl.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/gui/Application.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "ui/DialogHilfsroutinenListen.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

KontoAuswahl::KontoAuswahl() : gui::Window(gui::Window::Kind::MovableModal, 728, 350) {
    CreateControls();
}

KontoAuswahl::~KontoAuswahl() {
    ui::DialogParts::LoeseHandler(*this);
}

void KontoAuswahl::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(true);
    SetMinimumSize(650, 128);
    if (auto* app = gui::Application::Instance())
        SetMenuBar(app->MenuBar());
    hauptliste_ = &Add<gui::ListBox>("Hauptliste", {20, 20, 688, 270}, gui::LockAll);
    hauptliste_->SetColumnCount(6);
    hauptliste_->SetHasHeading(true);
    hauptliste_->SetInitialValue(ResHauptliste());
    hauptliste_->OnChange = [this] { DimButtons(); };
    hauptliste_->OnDoubleClick = [this] { KtoEinfuegen(); };
    hauptliste_->OnCellClick = [this](int row, int column) {
        return Hauptliste_CellClick(row, column, gui::CurrentModifiers().shift);
    };
    hauptliste_->OnCellBackgroundPaint = [this](gui::Graphics& g, int row, int column) {
        return Hauptliste_CellBackgroundPaint(g, row, column);
    };
    hauptliste_->OnKeyDown = [this](const gui::KeyEvent& key) {
        return DialogHilfsroutinen::ListSprung(key.key, *hauptliste_);
    };
    hauptliste_->OnDragRow = [this](int row) -> std::optional<std::string> { return hauptliste_->Cell(row, 0); };
    const unsigned rechtsUnten = gui::LockRight | gui::LockBottom;
    abbrechen_ = &Add<gui::PushButton>("Abbrechen", {493, 310, 90, 20}, rechtsUnten);
    abbrechen_->SetCaption(Resourcen::ResAbbrechen());
    abbrechen_->OnAction = [this] { Abbrechen_Action(); };
    ok_ = &Add<gui::PushButton>("OK", {618, 310, 90, 20}, rechtsUnten);
    ok_->SetCaption(Resourcen::ResAuswaehlwn());
    ok_->OnAction = [this] { KtoEinfuegen(); };
    SetDefaultButton(ok_);
    SetCancelButton(abbrechen_);
    AddMenuHandler("AblageSchliessen", [this] { return _AblageSchliessen_Action(); });
    DimButtons();
}

void KontoAuswahl::SetzeListe(const std::string& plan) {
    DialogHilfsroutinen::SetzeNichtSortieren(*hauptliste_);
    if (auto& vorEin = GlobaleDaten::VorEin) {
        hauptliste_->SetFontName(vorEin->GetSchriftArtBildschirm());
        hauptliste_->SetTextSize(static_cast<double>(vorEin->GetSchriftGroesseBildschirm()));
    }
    for (const auto& k : KontenplanDatei::LeseKontenplan(plan)) {
        // An account the client has is not offered; the insertion checks again, so a failed look-up
        // here only offers a row too many.
        if (DBInterface::DBAvailKontenKonto(k.konto))
            continue;
        const std::string steuer = !k.steuer.empty() && DBInterface::DBAvailSteuerSchluessel(k.steuer) ? k.steuer : "";
        const int row = hauptliste_->AddRow({k.nummer, k.kontenArt, k.auswerteArt, steuer, k.automatik, k.text});
        hauptliste_->SetCellAlignment(row, 0, gui::Alignment::Left);
        hauptliste_->SetCellAlignment(row, 1, gui::Alignment::Center);
        hauptliste_->SetCellAlignment(row, 2, gui::Alignment::Center);
        hauptliste_->SetCellAlignment(row, 3, gui::Alignment::Left);
        hauptliste_->SetCellAlignment(row, 4, gui::Alignment::Center);
        hauptliste_->SetCellAlignment(row, 5, gui::Alignment::Left);
        hauptliste_->SetCell(row, kMarkSpalte, "");
    }
    DimButtons();
}

bool KontoAuswahl::Markiert(int row) const {
    return hauptliste_->Cell(row, kMarkSpalte) == "1";
}

void KontoAuswahl::DimButtons() {
    bool markiert = false;
    for (int row = 0; row < hauptliste_->RowCount() && !markiert; ++row)
        markiert = Markiert(row);
    ok_->SetEnabled(markiert);
}

bool KontoAuswahl::Hauptliste_CellClick(int row, int, bool shift) {
    if (row < 0 || row >= hauptliste_->RowCount())
        return true;
    // A Shift-click before any plain click has no anchor: it marks like a plain click.
    if (shift && LetztPosition >= 0 && LetztPosition < hauptliste_->RowCount()) {
        DialogHilfsroutinen::MarkiereListBereich(*hauptliste_, row, LetztPosition, kMarkSpalte);
    } else {
        hauptliste_->SetEnabled(false);
        hauptliste_->SetCell(row, kMarkSpalte, Markiert(row) ? "" : "1");
        LetztPosition = row;
        hauptliste_->SetEnabled(true);
    }
    DimButtons();
    hauptliste_->Refresh();
    return true; // clicks mark rows; the list's selection stays
}

bool KontoAuswahl::Hauptliste_CellBackgroundPaint(gui::Graphics& g, int row, int) {
    DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
    if (row >= 0 && row < hauptliste_->RowCount() && Markiert(row)) {
        const gui::Color vorher = g.ForeColor();
        g.SetForeColor(ui::DialogParts::HighlightColor());
        g.FillRect(0, 0, g.Width(), g.Height());
        g.SetForeColor(vorher);
    }
    return true;
}

void KontoAuswahl::KtoEinfuegen() {
    std::vector<StammdatenSpeichern::KontoWerte> konten;
    for (int row = 0; row < hauptliste_->RowCount(); ++row) {
        if (!Markiert(row))
            continue;
        StammdatenSpeichern::KontoWerte w;
        w.konto = StringUtils::Val(hauptliste_->Cell(row, 0));
        w.kontenArt = KontenplanDatei::ArtNummer(hauptliste_->Cell(row, 1), GlobaleDaten::KontenArtenAK());
        w.auswerteArt = KontenplanDatei::ArtNummer(hauptliste_->Cell(row, 2), GlobaleDaten::KontenAuswerteArtenAK());
        w.steuervorschlag = hauptliste_->Cell(row, 3);
        w.automatik = KontenplanDatei::ArtNummer(hauptliste_->Cell(row, 4), "A") == 1;
        w.text = hauptliste_->Cell(row, 5);
        konten.push_back(std::move(w));
    }
    const auto antwort = StammdatenSpeichern::FuegeKontenEin(konten);
    if (!antwort.ok()) {
        // Nothing was added; the marks stay for another try.
        gui::MsgBox(StringUtils::ErsetzeText(ResEinfuegeFehler(), antwort.meldung));
        return;
    }
    ui::DialogParts::EndDialog(*this);
}

void KontoAuswahl::Abbrechen_Action() {
    ui::DialogParts::EndDialog(*this);
}

bool KontoAuswahl::_AblageSchliessen_Action() {
    Abbrechen_Action();
    return true;
}

void KontoAuswahl::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    FensterRoutinen::SetzeSpaltenWerte(kFensterName, 1, *hauptliste_);
    LetztPosition = -1;
}

void KontoAuswahl::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(kFensterName, 1, *hauptliste_);
}
