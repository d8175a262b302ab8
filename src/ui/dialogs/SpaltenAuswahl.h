#pragma once
// The column chooser: one row per entry of a list window's column header; a click shows or hides an
// optional column, fixed columns stay shown. OK stores the choice for the window and client and has
// the open windows rebuild their columns; Cancel changes nothing.

#include <string>
#include <vector>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"
#include "ui/dialogs/DialogLogic.h"

namespace platform::gui {
class Graphics;
class ListBox;
class PushButton;
} // namespace platform::gui

class SpaltenAuswahl : public platform::gui::Window {
public:
    static constexpr platform::LocalizedText::Constant ResFensterTitel{"SpaltenAuswahl.ResFensterTitel", "Columns"};

    SpaltenAuswahl();

    platform::gui::PushButton& Abbrechen() { return *abbrechen_; }
    platform::gui::PushButton& OK() { return *ok_; }
    platform::gui::ListBox& Hauptliste() { return *hauptliste_; }

    void Abbrechen_Action();
    void OK_Action();
    bool Hauptliste_CellClick(int row, int column);
    bool Hauptliste_CellBackgroundPaint(platform::gui::Graphics& g, int row, int column);
    bool Hauptliste_KeyDown(const platform::gui::KeyEvent& key);
    bool Hauptliste_MouseDown(int x, int y, bool contextClick);
    void Event_Open() override;

    void Setze(const std::string& header, const std::string& fensterName);

    const std::vector<ui::DialogLogic::ColumnRow>& Rows() const { return rows_; }

private:
    void CreateControls();
    // The three looks of a row: highlighted (will be shown), plain (will be hidden), grey (always shown).
    void PaintRow(int row);

    std::string FensterName;
    std::vector<ui::DialogLogic::ColumnRow> rows_;
    platform::gui::PushButton* abbrechen_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
    platform::gui::ListBox* hauptliste_ = nullptr;
};
