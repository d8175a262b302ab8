#pragma once
// The formula-function list: the current client's named formulas in the order of their name, and the
// starting point of every change to them. Its buttons open the function dialog to insert, change or copy
// a function, and delete the selected functions when no allocation key and no other function names
// them. While the dialog is open, or for a user who may only read, the list's selection is frozen and
// Insert, Change and Copy are disabled. The menu commands of the list (print, export, import, find,
// columns, delete) are the shared list commands.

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

class FunktionenAnzeigen : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"FunktionenAnzeigen.ResFensterTitel", "Functions"};
    static constexpr Text ResHauptliste{"FunktionenAnzeigen.ResHauptliste", "1Name;1Formula;1Text"};
    static constexpr Text ResLoeschHazard{"FunktionenAnzeigen.ResLoeschHazard",
                                          "The function ^1 is in use.\r\rIt is not possible to delete this "
                                          "function, anymore."};
    static constexpr Text ResPruefFehler{"FunktionenAnzeigen.ResPruefFehler",
                                         "It could not be checked whether the function ^1 is used, so nothing was "
                                         "deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"FunktionenAnzeigen.ResLoeschFehler",
                                          "The functions could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr Text ResNichtMehrDa{"FunktionenAnzeigen.ResNichtMehrDa",
                                         "The function ^1 has been deleted at another workstation in the "
                                         "meantime."};
    static constexpr Text ResLeseFehler{"FunktionenAnzeigen.ResLeseFehler", "The function ^1 could not be read.\r\r^2"};
    static constexpr const char* kFensterName = "FunktionenAnzeigen";
    // The list keeps each row's identifier in the cell after its three shown columns.
    static constexpr int kIDSpalte = 3;

    static FunktionenAnzeigen& Instance();
    static bool Exists();
    static void Release();

    FunktionenAnzeigen();
    ~FunktionenAnzeigen() override;

    void Aktualisiere();
    void DimControls();
    void ErstelleListe();
    void DimButtons();
    void Einfuege();
    void Aendere();
    void Kopiere();
    void Loesche();
    // True when a selected function is used (or its use could not be checked); the message has been shown.
    bool InBenutzung();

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
    platform::gui::PushButton& Schliessen() { return *schliessen_; }
    platform::gui::ProgressWheel& InArbeit() { return *inArbeit_; }
    ListCommands::ListenBefehle& Befehle() { return *befehle_; }

    std::vector<std::int64_t> SortierArt = std::vector<std::int64_t>(5, 0);

private:
    enum class Modus { Einfuegen, Aendern, Kopieren };
    void CreateControls();
    bool Gesperrt() const;
    void Oeffne(Modus modus);

    platform::gui::ListBox* hauptliste_ = nullptr;
    platform::gui::PushButton* einfuegen_ = nullptr;
    platform::gui::PushButton* aendern_ = nullptr;
    platform::gui::PushButton* kopieren_ = nullptr;
    platform::gui::PushButton* loeschen_ = nullptr;
    platform::gui::ProgressWheel* inArbeit_ = nullptr;
    platform::gui::PushButton* schliessen_ = nullptr;
    std::unique_ptr<ListCommands::ListenBefehle> befehle_;
};
