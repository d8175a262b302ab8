#include "ui/dialogs/SpaltenAuswahl.h"

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

SpaltenAuswahl::SpaltenAuswahl() : gui::Window(gui::Window::Kind::MovableModal, 250, 251) {
    CreateControls();
}

void SpaltenAuswahl::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(true);
    SetMinimumSize(250, 200);
    SetCloseBox(false);
    SetPlacement(Placement::ParentCentre);

    abbrechen_ = &Add<gui::PushButton>("Abbrechen", {50, 211, 90, 20}, gui::LockRight | gui::LockBottom);
    abbrechen_->SetCaption(Resourcen::ResAbbrechen());
    abbrechen_->OnAction = [this] { Abbrechen_Action(); };
    ok_ = &Add<gui::PushButton>("OK", {152, 211, 78, 20}, gui::LockRight | gui::LockBottom);
    ok_->SetCaption(Resourcen::ResAendern());
    ok_->OnAction = [this] { OK_Action(); };
    SetDefaultButton(ok_);
    SetCancelButton(abbrechen_);

    hauptliste_ = &Add<gui::ListBox>("Hauptliste", {20, 20, 210, 173}, gui::LockAll);
    hauptliste_->SetColumnCount(1);
    hauptliste_->SetHasHeading(false);
    hauptliste_->SetGridLines(false);
    hauptliste_->SetSelectionType(gui::ListBox::SelectionType::Single);
    hauptliste_->SetTabIndex(-1);
    // Rows are never selected here: a selected row would look like a highlighted, shown column.
    hauptliste_->OnChange = [this] {
        if (hauptliste_->ListIndex() >= 0)
            hauptliste_->SetListIndex(-1);
    };
    hauptliste_->OnCellClick = [this](int row, int column) { return Hauptliste_CellClick(row, column); };
    hauptliste_->OnCellBackgroundPaint = [this](gui::Graphics& g, int row, int column) {
        return Hauptliste_CellBackgroundPaint(g, row, column);
    };
    hauptliste_->OnKeyDown = [this](const gui::KeyEvent& key) { return Hauptliste_KeyDown(key); };
    hauptliste_->OnMouseDown = [this](int x, int y, bool context) { return Hauptliste_MouseDown(x, y, context); };
    // A row dragged out carries its title; the order of the columns never changes here.
    hauptliste_->OnDragRow = [this](int row) -> std::optional<std::string> {
        if (row < 0 || row >= static_cast<int>(rows_.size()))
            return std::nullopt;
        return rows_[static_cast<std::size_t>(row)].title;
    };
}

void SpaltenAuswahl::Setze(const std::string& header, const std::string& fensterName) {
    FensterName = fensterName;
    const std::string stored = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetSpaltenAktiv(fensterName) : "";
    rows_ = ui::DialogLogic::ColumnRows(header, stored);
    hauptliste_->DeleteAllRows();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        hauptliste_->AddRow(rows_[i].title);
        PaintRow(static_cast<int>(i));
    }
}

void SpaltenAuswahl::PaintRow(int row) {
    const auto& r = rows_[static_cast<std::size_t>(row)];
    const auto& grau = GlobaleDaten::HellGrau;
    hauptliste_->SetCellTextColor(row, 0,
                                  r.fixed ? std::optional(gui::Color{grau.red, grau.green, grau.blue}) : std::nullopt);
    hauptliste_->SetCellBackground(
        row, 0, (r.shown && !r.fixed) ? std::optional(ui::DialogParts::HighlightColor()) : std::nullopt);
}

bool SpaltenAuswahl::Hauptliste_CellClick(int row, int /*column*/) {
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return true;
    hauptliste_->SetEnabled(false);
    ui::DialogLogic::ToggleColumn(rows_, row);
    PaintRow(row);
    hauptliste_->Refresh();
    hauptliste_->SetEnabled(true);
    // Consumed: the click neither selects nor edits the row.
    return true;
}

bool SpaltenAuswahl::Hauptliste_CellBackgroundPaint(gui::Graphics& g, int row, int /*column*/) {
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return false;
    DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
    // The stripe would cover the highlight the list drew first, so a shown column is filled again on top.
    const auto& r = rows_[static_cast<std::size_t>(row)];
    if (r.shown && !r.fixed) {
        const gui::Color vorher = g.ForeColor();
        g.SetForeColor(ui::DialogParts::HighlightColor());
        g.FillRect(0, 0, g.Width(), g.Height());
        g.SetForeColor(vorher);
    }
    return true;
}

bool SpaltenAuswahl::Hauptliste_KeyDown(const gui::KeyEvent& key) {
    if (key.Is(gui::Keys::Right) || key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, *hauptliste_);
}

bool SpaltenAuswahl::Hauptliste_MouseDown(int /*x*/, int /*y*/, bool contextClick) {
    CMRoutinen::CMStandard(contextClick);
    return false;
}

void SpaltenAuswahl::OK_Action() {
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetSpaltenAktiv(FensterName, ui::DialogLogic::VisibilityText(rows_));
    ui::DialogParts::RefreshOpenWindows();
    ui::DialogParts::EndDialog(*this);
}

void SpaltenAuswahl::Abbrechen_Action() {
    ui::DialogParts::EndDialog(*this);
}

void SpaltenAuswahl::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
}
