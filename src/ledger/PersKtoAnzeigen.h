#pragma once
// The personal-account list: the current client's owners, tenants, suppliers and other debtors and
// creditors, one row each, in the accounts view (the client keeps a chart of accounts) or the users
// view, which shows neither type, ledger account, banking nor reminder columns. It opens the personal
// account editor to insert or change an account, copies an account's documents and values for the
// editor's copy mode, and deletes the selected accounts with their values after the usage check.
// While the editor is open, or for a user who may only read, the list's selection is frozen and Insert,
// Change and Copy are disabled. The menu commands are the shared list commands.
//
// Each row keeps the account's identifier in the hidden cell just past its last shown column.

#include <cstdint>
#include <memory>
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

class PersKtoAnzeigen : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitelKonten{"PersKtoAnzeigen.ResFensterTitelKonten", "Personal-Accounts"};
    static constexpr Text ResFensterTitelNutzer{"PersKtoAnzeigen.ResFensterTitelNutzer", "Users (Tenant, Owners)"};
    static constexpr Text ResHauptlisteKonten{
        "PersKtoAnzeigen.ResHauptlisteKonten",
        "1Account;2Type;0Invoice;0Impersonal-account;0Text;0Titel;1Name;0Additional;0Street;0ZIP;0City;0Country;"
        "0Telephone;0Mobile;0Fax;0Mail;0Web;0Online;0Account name;0Owner;0ABA;0Number;0Mandats-ID;0Creation;0Type;"
        "01. Reminder;02. Reminder;03. Reminder"};
    static constexpr Text ResHauptlisteNutzer{
        "PersKtoAnzeigen.ResHauptlisteNutzer",
        "1User;2Type;0Invoice;2Impersonal-account;0Text;0Titel;1Name;0Additional;0Street;0ZIP;0City;0Country;"
        "0Telephone;0Mobile;0Fax;0Mail;0Web;2Online;2Account name;2Owner;2ABA;0Number;2Mandats-ID;2Creation;2Type;"
        "21. Reminder;22. Reminder;23. Reminder"};
    static constexpr Text ResLoeschHazard{"PersKtoAnzeigen.ResLoeschHazard",
                                          "The Personal-Account ^1 is already used.\r\rYou cannot delete this "
                                          "personal-account any longer."};
    static constexpr Text HlpLoeschen{"PersKtoAnzeigen.HlpLoeschen",
                                      "If there are entries for this personal-account, you can't delete it any "
                                      "longer."};
    static constexpr Text ResPruefFehler{"PersKtoAnzeigen.ResPruefFehler",
                                         "It could not be checked whether the personal account ^1 is used, so "
                                         "nothing was deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"PersKtoAnzeigen.ResLoeschFehler",
                                          "The personal accounts could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr Text ResFehlt{"PersKtoAnzeigen.ResFehlt",
                                   "The personal account ^1 no longer exists. It may have been deleted at another "
                                   "workstation."};
    static constexpr Text ResLeseFehler{"PersKtoAnzeigen.ResLeseFehler",
                                        "The personal account ^1 could not be read.\r\r^2"};
    static constexpr Text ResKopierFehler{"PersKtoAnzeigen.ResKopierFehler",
                                          "The documents and values of the personal account ^1 could not be copied; "
                                          "nothing was copied.\r\r^2"};
    static constexpr Text ResVerwerfen{"PersKtoAnzeigen.ResVerwerfen",
                                       "The personal account in the editor has changes that are not saved.\r\rDo "
                                       "you want to discard them and open the personal account ^1?"};

    static constexpr const char* kFensterName = "PersKtoListe";

    static PersKtoAnzeigen& Instance();
    static bool Exists();
    static void Release();

    PersKtoAnzeigen();
    ~PersKtoAnzeigen() override;

    void Aktualisiere();
    void DimControls();
    void ErstelleListe();
    void DimButtons();
    void Einfuege();
    void Aendere();
    void Kopiere();
    void Loesche();
    // True when a selected account is used (or its use could not be checked); the message is shown.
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

    // The header of the view in force: accounts view in bookkeeping mode, users view otherwise.
    static std::string Header();
    // The identifier of a row, from its hidden cell.
    std::string IDDerZeile(int row) const;

    platform::gui::ListBox& Hauptliste() { return *hauptliste_; }
    platform::gui::PushButton& Einfuegen() { return *einfuegen_; }
    platform::gui::PushButton& Aendern() { return *aendern_; }
    platform::gui::PushButton& Kopieren() { return *kopieren_; }
    platform::gui::PushButton& Loeschen() { return *loeschen_; }
    platform::gui::PushButton& Schliessen() { return *schliessen_; }
    platform::gui::ProgressWheel& InArbeit() { return *inArbeit_; }
    ListCommands::ListenBefehle& Befehle() { return *befehle_; }

    // The sort kind of each list column (0 text, 4 whole number), written by the list building.
    std::vector<std::int64_t> SortierArt = std::vector<std::int64_t>(28, 0);

private:
    void CreateControls();
    bool Gesperrt() const;
    std::int64_t KontoDerZeile(int row) const;
    // Shows the editor's message when it could not be prepared for the number.
    void MeldeFehlt(std::int64_t konto);

    platform::gui::ListBox* hauptliste_ = nullptr;
    platform::gui::PushButton* einfuegen_ = nullptr;
    platform::gui::PushButton* aendern_ = nullptr;
    platform::gui::PushButton* kopieren_ = nullptr;
    platform::gui::PushButton* loeschen_ = nullptr;
    platform::gui::ProgressWheel* inArbeit_ = nullptr;
    platform::gui::PushButton* schliessen_ = nullptr;
    std::unique_ptr<ListCommands::ListenBefehle> befehle_;
};
