#pragma once
// The allocation-key list: the current client's allocation-key lines in chapter and text order, and the
// way into the allocation-key editor. Its buttons, its context menu and a double-click open the editor to
// insert a line, change the selected one or insert a copy of it; it deletes the selected lines itself.
// While the editor is open, or for a user who may only read, the selection is frozen and Insert, Change
// and Copy are disabled. Through the menu bar it prints, exports, finds and imports the list and chooses
// its columns.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"
#include "property/VerteilSchlRegeln.h"

namespace platform::gui {
class ListBox;
class ProgressWheel;
class PushButton;
} // namespace platform::gui

namespace ListCommands {
class ListenBefehle;
}

class VerteilSchlAnzeigen : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"VerteilSchlAnzeigen.ResFensterTitel", "Distribution keys"};
    static constexpr Text ResHauptliste{"VerteilSchlAnzeigen.ResHauptliste", VerteilSchlRegeln::kHauptliste};
    static constexpr Text ResLoeschFehler{"VerteilSchlAnzeigen.ResLoeschFehler",
                                          "The distribution keys could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr const char* kFensterName = "VerteilSchlAnzeigen";

    static VerteilSchlAnzeigen& Instance();
    static bool Exists();
    static void Release();

    VerteilSchlAnzeigen();
    ~VerteilSchlAnzeigen() override;

    void Aktualisiere();
    void DimControls();
    void ErstelleListe();
    void DimButtons();
    void Einfuege();
    void Aendere();
    void Kopiere();
    void Loesche();

    void Hauptliste_DoubleClick();
    bool Hauptliste_CellClick(int row, int column);
    bool Hauptliste_KeyDown(const platform::gui::KeyEvent& key);
    bool Hauptliste_MouseDown(int x, int y, bool contextClick);
    std::optional<int> Hauptliste_CompareRows(int row1, int row2, int column);

    void Event_Open() override;
    void Event_Close() override;
    void Event_Activate() override;
    void Event_EnableMenuItems() override;

    platform::gui::ListBox& Hauptliste() { return *hauptliste_; }
    platform::gui::PushButton& Einfuegen() { return *einfuegen_; }
    platform::gui::PushButton& Aendern() { return *aendern_; }
    platform::gui::PushButton& Kopieren() { return *kopieren_; }
    platform::gui::PushButton& Loeschen() { return *loeschen_; }
    platform::gui::ProgressWheel& InArbeit() { return *inArbeit_; }
    platform::gui::PushButton& Schliessen() { return *schliessen_; }
    ListCommands::ListenBefehle& Befehle() { return *befehle_; }

    // The identifier of a row, from the cell after the last shown column.
    std::string ZeilenID(int row) const;

    std::vector<std::int64_t> SortierArt = std::vector<std::int64_t>(VerteilSchlRegeln::kSpalten, 0);

private:
    enum class Modus { Einfuegen, Aendern, Kopieren };
    void CreateControls();
    bool Gesperrt() const;
    void Oeffne(Modus modus);

    bool baut_ = false;
    bool nochmal_ = false;
    platform::gui::ListBox* hauptliste_ = nullptr;
    platform::gui::PushButton* einfuegen_ = nullptr;
    platform::gui::PushButton* aendern_ = nullptr;
    platform::gui::PushButton* kopieren_ = nullptr;
    platform::gui::PushButton* loeschen_ = nullptr;
    platform::gui::ProgressWheel* inArbeit_ = nullptr;
    platform::gui::PushButton* schliessen_ = nullptr;
    std::unique_ptr<ListCommands::ListenBefehle> befehle_;
};
