#pragma once
// The account list: the current client's chart of accounts in account order, and the starting point of
// every change to it. Its buttons open the account dialog to insert, change or copy an account, delete
// the selected accounts after the usage check, and add accounts from a predefined chart fetched from the
// chart folder on the web. While the account dialog is open, or for a user who may only read, the list's
// selection is frozen and Insert, Change and Copy are disabled. The menu commands of the list (print,
// export, import, find, columns, delete) are the shared list commands.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Graphics;
class ListBox;
class ProgressWheel;
class PushButton;
} // namespace platform::gui

namespace ListCommands {
class ListenBefehle;
}
class KontenplanDownload;

class Kontenplan : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"Kontenplan.ResFensterTitel", "Account structure"};
    static constexpr Text ResHauptliste{"Kontenplan.ResHauptliste",
                                        "1Account;0Account type;0Reporting type;0Tax;0Cost center;0Datev;1Text"};
    static constexpr Text ResLoeschHazard{"Kontenplan.ResLoeschHazard",
                                          "The Account ^1 is already used.\r\rYou cannot delete this account any "
                                          "longer."};
    static constexpr Text ResPruefFehler{"Kontenplan.ResPruefFehler",
                                         "It could not be checked whether the account ^1 is used, so nothing was "
                                         "deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"Kontenplan.ResLoeschFehler",
                                          "The accounts could not be deleted; nothing was deleted.\r\r^1"};
    // The default of the chart folder, the program-wide setting Voreinstellungen::GetKontenplaeneURL: an
    // absolute http or https address ending in "/"; each language may name its own.
    static constexpr Text KontenplaeneURL{"Kontenplan.KontenplaeneURL", "https://example.org/Media/Kontenplaene/"};
    static constexpr Text KontenplaeneIndex{"Kontenplan.KontenplaeneIndex", "Index.txt"};
    static constexpr Text ResErgaenzeFehler{"Kontenplan.ResErgaenzeFehler",
                                            "Error while connecting account structure.\r\rIt is not possible to "
                                            "connect the online account structure. Please check your network "
                                            "configuration."};

    static constexpr const char* kFensterName = "Kontenplan";

    static Kontenplan& Instance();
    static bool Exists();
    static void Release();

    Kontenplan();
    ~Kontenplan() override;

    void Aktualisiere();
    void DimControls();
    void ErstelleListe();
    void DimButtons();
    void Einfuege();
    void Aendere();
    void Kopiere();
    void Loesche();
    // True when a selected account is used (or its use could not be checked); the message has been shown.
    bool InBenutzung();
    void Ergaenzen_Action();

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
    platform::gui::PushButton& Ergaenzen() { return *ergaenzen_; }
    platform::gui::PushButton& Schliessen() { return *schliessen_; }
    platform::gui::ProgressWheel& InArbeit() { return *inArbeit_; }
    ListCommands::ListenBefehle& Befehle() { return *befehle_; }
    KontenplanDownload& Download() { return *download_; }

    std::vector<std::int64_t> SortierArt = std::vector<std::int64_t>(7, 0);

private:
    void CreateControls();
    bool Gesperrt() const;
    // The account number of a row: its first cell's value.
    std::int64_t KontoDerZeile(int row) const;

    platform::gui::ListBox* hauptliste_ = nullptr;
    platform::gui::PushButton* einfuegen_ = nullptr;
    platform::gui::PushButton* aendern_ = nullptr;
    platform::gui::PushButton* kopieren_ = nullptr;
    platform::gui::PushButton* loeschen_ = nullptr;
    platform::gui::PushButton* ergaenzen_ = nullptr;
    platform::gui::ProgressWheel* inArbeit_ = nullptr;
    platform::gui::PushButton* schliessen_ = nullptr;
    std::unique_ptr<ListCommands::ListenBefehle> befehle_;
    std::unique_ptr<KontenplanDownload> download_;
};
