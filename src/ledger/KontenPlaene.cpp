#include "ledger/KontenPlaene.h"

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/Voreinstellungen.h"
#include "ledger/KontenplanDatei.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

KontenPlaene::KontenPlaene() : gui::Window(gui::Window::Kind::MovableModal, 462, 260) {
    CreateControls();
}

KontenPlaene::~KontenPlaene() {
    ui::DialogParts::LoeseHandler(*this);
}

void KontenPlaene::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetCloseBox(false);
    hauptliste_ = &Add<gui::ListBox>("Hauptliste", {20, 20, 422, 177});
    hauptliste_->SetColumnCount(2);
    hauptliste_->SetHasHeading(true);
    hauptliste_->SetInitialValue(ResHauptliste());
    hauptliste_->SetSelectionType(gui::ListBox::SelectionType::Single);
    hauptliste_->OnChange = [this] { DimButtons(); };
    hauptliste_->OnDoubleClick = [this] { Hauptliste_DoubleClick(); };
    hauptliste_->OnKeyDown = [this](const gui::KeyEvent& key) { return Hauptliste_KeyDown(key); };
    hauptliste_->OnDragRow = [this](int row) -> std::optional<std::string> { return hauptliste_->Cell(row, 0); };
    hauptliste_->OnCellBackgroundPaint = [](gui::Graphics& g, int row, int) {
        DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
        return false;
    };
    abbrechen_ = &Add<gui::PushButton>("Abbrechen", {227, 220, 90, 20});
    abbrechen_->SetCaption(Resourcen::ResAbbrechen());
    abbrechen_->OnAction = [this] { Abbrechen_Action(); };
    ok_ = &Add<gui::PushButton>("OK", {352, 220, 90, 20});
    ok_->SetCaption(Resourcen::ResAuswaehlwn());
    ok_->OnAction = [this] { OK_Action(); };
    SetDefaultButton(ok_);
    SetCancelButton(abbrechen_);
    DimButtons();
}

void KontenPlaene::SetzeListe(const std::string& index) {
    if (auto& vorEin = GlobaleDaten::VorEin) {
        hauptliste_->SetFontName(vorEin->GetSchriftArtBildschirm());
        hauptliste_->SetTextSize(static_cast<double>(vorEin->GetSchriftGroesseBildschirm()));
    }
    for (const auto& e : KontenplanDatei::LeseIndex(index)) {
        const int row = hauptliste_->AddRow({e.name, e.text});
        hauptliste_->SetCell(row, 2, e.datei);
    }
    DimButtons();
}

void KontenPlaene::DimButtons() {
    ok_->SetEnabled(hauptliste_->ListIndex() >= 0);
}

void KontenPlaene::OK_Action() {
    const int row = hauptliste_->ListIndex();
    if (row < 0)
        return;
    PlanWahl = hauptliste_->Cell(row, 2);
    ui::DialogParts::EndDialog(*this);
}

void KontenPlaene::Hauptliste_DoubleClick() {
    // Without a selected row there is nothing to choose.
    if (hauptliste_->ListIndex() >= 0)
        OK_Action();
}

void KontenPlaene::Abbrechen_Action() {
    PlanWahl.clear();
    ui::DialogParts::EndDialog(*this);
}

bool KontenPlaene::Hauptliste_KeyDown(const gui::KeyEvent& key) {
    return DialogHilfsroutinen::ListSprung(key.key, *hauptliste_);
}

void KontenPlaene::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeDialogInfo(*this, kFensterName);
    FensterRoutinen::SetzeSpaltenWerte(kFensterName, 1, *hauptliste_);
    DimButtons();
}

void KontenPlaene::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(kFensterName, 1, *hauptliste_);
}
