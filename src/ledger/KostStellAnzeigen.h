#pragma once
// The cost-centre list: the current client's cost centres in number order, and the starting point of
// every change to them. Its buttons open the cost-centre dialog to insert, change or copy one, and
// delete the selected cost centres after the usage check. While the dialog is open, or for a user who
// may only read, the list's selection is frozen and Insert, Change and Copy are disabled. The menu
// commands of the list (print, export, import, find, delete) are the shared list commands; both of its
// columns are always shown, so it offers no choice of columns.

#include <cstdint>
#include <memory>
#include <string>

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

class KostStellAnzeigen : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"KostStellAnzeigen.ResFensterTitel", "Cost center"};
    static constexpr Text ResHauptliste{"KostStellAnzeigen.ResHauptliste", "1Cost center;1Text"};
    static constexpr Text ResLoeschHazard{"KostStellAnzeigen.ResLoeschHazard",
                                          "The cost center ^1 is already used.\r\rYou cannot delete this cost "
                                          "center any longer."};
    static constexpr Text ResPruefFehler{"KostStellAnzeigen.ResPruefFehler",
                                         "It could not be checked whether the cost center ^1 is used, so nothing "
                                         "was deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"KostStellAnzeigen.ResLoeschFehler",
                                          "The cost centers could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr Text ResFehlt{"KostStellAnzeigen.ResFehlt",
                                   "The cost center ^1 no longer exists. It may have been deleted at another "
                                   "workstation."};
    static constexpr Text ResLeseFehler{"KostStellAnzeigen.ResLeseFehler",
                                        "The cost center ^1 could not be read.\r\r^2"};
    static constexpr Text ResVerwerfen{"KostStellAnzeigen.ResVerwerfen",
                                       "The cost center in the dialog has changes that are not saved.\r\rDo you "
                                       "want to discard them and open the cost center ^1?"};

    static constexpr const char* kFensterName = "KostStellListe";
    // The hidden cell of a row that holds the cost centre's identifier, past the two shown columns.
    static constexpr int kIDZelle = 2;

    static KostStellAnzeigen& Instance();
    static bool Exists();
    static void Release();

    KostStellAnzeigen();
    ~KostStellAnzeigen() override;

    void Aktualisiere();
    void DimControls();
    void ErstelleListe();
    void DimButtons();
    void Einfuege();
    void Aendere();
    void Kopiere();
    void Loesche();
    // True when a selected cost centre is used (or its use could not be checked); the message is shown.
    bool InBenutzung();

    void Hauptliste_DoubleClick();
    bool Hauptliste_CellClick(int row, int column);
    bool Hauptliste_KeyDown(const platform::gui::KeyEvent& key);
    bool Hauptliste_MouseDown(int x, int y, bool contextClick);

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

private:
    void CreateControls();
    bool Gesperrt() const;
    // The cost-centre number of a row: its first cell's value, leading zeros ignored.
    std::int64_t NummerDerZeile(int row) const;
    // Prepares the dialog for the number in change or copy mode; false, with the message shown, when the
    // cost centre is gone or could not be read. The dialog is hidden while it is prepared.
    bool OeffneDialog(std::int64_t nummer, bool kopieren);

    platform::gui::ListBox* hauptliste_ = nullptr;
    platform::gui::PushButton* einfuegen_ = nullptr;
    platform::gui::PushButton* aendern_ = nullptr;
    platform::gui::PushButton* kopieren_ = nullptr;
    platform::gui::PushButton* loeschen_ = nullptr;
    platform::gui::ProgressWheel* inArbeit_ = nullptr;
    platform::gui::PushButton* schliessen_ = nullptr;
    std::unique_ptr<ListCommands::ListenBefehle> befehle_;
};
