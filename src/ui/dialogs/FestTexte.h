#pragma once
// The editor of one fixed-text list: a table of shortcut and text that the user types into, inserts
// and deletes rows of and reorders; OK stores the whole list when something changed.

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

class FestTexte : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"FestTexte.ResFensterTitel", "Texts"};
    static constexpr Text ResHauptliste{"FestTexte.ResHauptliste", "Shortcut\tText"};
    static constexpr Text HlpListe{"FestTexte.HlpListe", "To change a value, click on the cell."};
    static constexpr Text ResSpeicherFehler{"FestTexte.ResSpeicherFehler",
                                            "The texts could not be saved. The list keeps its previous entries."};

    // Place, size and column widths are kept under this name.
    static constexpr const char* kFensterName = "FestTexte";

    FestTexte();

    platform::gui::ListBox& Hauptliste() { return *hauptliste_; }
    platform::gui::PushButton& Loeschen() { return *loeschen_; }
    platform::gui::PushButton& Einfuegen() { return *einfuegen_; }
    platform::gui::PushButton& OK() { return *ok_; }

    void Hauptliste_Change();
    void Hauptliste_CellTextChange(int row, int column);
    bool Hauptliste_DragReorderRows(int from, int to);
    bool Hauptliste_CellBackgroundPaint(platform::gui::Graphics& g, int row, int column);
    void Hauptliste_CellLostFocus(int row, int column);
    void Loeschen_Action();
    void Einfuegen_Action();
    void OK_Action();
    void Event_Close() override;
    void Event_Open() override;

    void Setze(const std::string& textName);

    bool GetGeaendert() const { return Geaendert; }
    // The message of the last failed save, empty when none failed.
    const std::string& SaveError() const { return saveError_; }

private:
    void CreateControls();
    void DimButtons();
    void Einfuege();
    void Loesche();
    std::vector<ui::DialogLogic::FixedTextRow> RowsShown() const;

    std::string TextName;
    bool Geaendert = false;
    std::string saveError_;
    platform::gui::ListBox* hauptliste_ = nullptr;
    platform::gui::PushButton* einfuegen_ = nullptr;
    platform::gui::PushButton* loeschen_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
};
