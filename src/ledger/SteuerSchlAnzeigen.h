#pragma once
// The tax-key list: the current client's tax keys in the order of their key, and the starting point of
// every change to them. Its buttons open the tax-key dialog to insert, change or copy a key, and delete
// the selected keys when nothing of the client refers to them. While the dialog is open, or for a user
// who may only read, the selection is frozen and Insert, Change and Copy are disabled.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class ListBox;
class ProgressWheel;
class PushButton;
} // namespace platform::gui

namespace ListCommands {
class ListenBefehle;
}

class SteuerSchlAnzeigen : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"SteuerSchlAnzeigen.ResFensterTitel", "Tax key"};
    static constexpr Text ResHauptliste{"SteuerSchlAnzeigen.ResHauptliste", "1Key;0Tax;2Type;2Account;1Text"};
    static constexpr Text ResLoeschHazard{"SteuerSchlAnzeigen.ResLoeschHazard",
                                          "The tax key ^1 is already used.\r\rYou cannot delete this tax key any "
                                          "longer."};
    static constexpr Text ResPruefFehler{"SteuerSchlAnzeigen.ResPruefFehler",
                                         "It could not be checked whether the tax key ^1 is used, so nothing was "
                                         "deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"SteuerSchlAnzeigen.ResLoeschFehler",
                                          "The tax keys could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr const char* kFensterName = "SteuerSchlListe";

    static SteuerSchlAnzeigen& Instance();
    static bool Exists();
    static void Release();

    SteuerSchlAnzeigen();
    ~SteuerSchlAnzeigen() override;

    void Aktualisiere();
    void DimControls();
    void ErstelleListe();
    void DimButtons();
    void Einfuege();
    void Aendere();
    void Kopiere();
    void Loesche();
    bool InBenutzung();

    void HauptListe_DoubleClick();
    bool HauptListe_CellClick(int row, int column);
    bool HauptListe_KeyDown(const platform::gui::KeyEvent& key);
    bool HauptListe_MouseDown(int x, int y, bool contextClick);
    std::optional<int> HauptListe_CompareRows(int row1, int row2, int column);

    void Event_Open() override;
    void Event_Close() override;
    void Event_Activate() override;
    void Event_EnableMenuItems() override;

    platform::gui::ListBox& HauptListe() { return *hauptListe_; }
    platform::gui::PushButton& Einfuegen() { return *einfuegen_; }
    platform::gui::PushButton& Aendern() { return *aendern_; }
    platform::gui::PushButton& Kopieren() { return *kopieren_; }
    platform::gui::PushButton& Loeschen() { return *loeschen_; }
    platform::gui::PushButton& Schliessen() { return *schliessen_; }
    ListCommands::ListenBefehle& Befehle() { return *befehle_; }

    std::vector<std::int64_t> SortierArt = std::vector<std::int64_t>(5, 0);

private:
    void CreateControls();
    bool Gesperrt() const;
    void Oeffne(int art);

    platform::gui::ListBox* hauptListe_ = nullptr;
    platform::gui::PushButton* einfuegen_ = nullptr;
    platform::gui::PushButton* aendern_ = nullptr;
    platform::gui::PushButton* kopieren_ = nullptr;
    platform::gui::PushButton* loeschen_ = nullptr;
    platform::gui::ProgressWheel* inArbeit_ = nullptr;
    platform::gui::PushButton* schliessen_ = nullptr;
    std::unique_ptr<ListCommands::ListenBefehle> befehle_;
};
