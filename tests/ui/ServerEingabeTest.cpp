// The server connection dialog under the virtual display: prefilled from the connection globals,
// written back on OK only, the port read as a number, the password masked.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "support/ModalDriver.h"
#include "support/TestEnv.h"
#include "ui/dialogs/ServerEingabe.h"

namespace gui = platform::gui;
using testsupport::RunModal;

namespace {

struct Verbindung {
    std::string name, host;
    std::int64_t port = 0;
    std::string user, passwort;
    bool operator==(const Verbindung&) const = default;
};

Verbindung Globals() {
    return {GlobaleDaten::DatenbankName, GlobaleDaten::DatenbankHost, GlobaleDaten::DatenbankPort,
            GlobaleDaten::DatenbankUserName, GlobaleDaten::DatenbankPassword};
}

void SetGlobals(const Verbindung& v) {
    GlobaleDaten::DatenbankName = v.name;
    GlobaleDaten::DatenbankHost = v.host;
    GlobaleDaten::DatenbankPort = v.port;
    GlobaleDaten::DatenbankUserName = v.user;
    GlobaleDaten::DatenbankPassword = v.passwort;
}

class ServerEingabeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        saved_ = Globals();
        SetGlobals({});
    }
    void TearDown() override { SetGlobals(saved_); }

private:
    Verbindung saved_;
};

TEST_F(ServerEingabeTest, FormAtTheFirstStart) {
    ServerEingabe dialog;
    EXPECT_EQ(dialog.Title(), "Enter Server data");
    EXPECT_EQ(dialog.Width(), 258);
    EXPECT_EQ(dialog.Height(), 223);
    EXPECT_FALSE(dialog.Resizable());
    EXPECT_EQ(dialog.NameText->Text(), "Name:");
    EXPECT_EQ(dialog.HostText->Text(), "Host:");
    EXPECT_EQ(dialog.PortText->Text(), "Port:");
    EXPECT_EQ(dialog.UserText->Text(), "User:");
    EXPECT_EQ(dialog.PasswortText->Text(), "Password:");
    EXPECT_EQ(dialog.Name->Text(), "");
    EXPECT_EQ(dialog.Port->Text(), "0");
    EXPECT_TRUE(dialog.Passwort->Password());
    EXPECT_FALSE(dialog.Name->Password());
    for (auto* feld : {dialog.Name, dialog.Host, dialog.Port, dialog.User, dialog.Passwort})
        EXPECT_EQ(feld->MaximumLength(), 250) << feld->Name();
    EXPECT_EQ(dialog.Abbrechen->Caption(), "Cancel");
    EXPECT_EQ(dialog.OK->Caption(), "OK");
    EXPECT_EQ(dialog.DefaultButton(), dialog.OK);
    EXPECT_EQ(dialog.CancelButton(), dialog.Abbrechen);
    const std::vector<gui::Control*> reihenfolge = {dialog.Name,     dialog.Host,      dialog.Port, dialog.User,
                                                    dialog.Passwort, dialog.Abbrechen, dialog.OK};
    for (std::size_t i = 1; i < reihenfolge.size(); ++i)
        EXPECT_LT(reihenfolge[i - 1]->TabIndex(), reihenfolge[i]->TabIndex()) << reihenfolge[i]->Name();
}

TEST_F(ServerEingabeTest, ReturnWritesTheEntriesAndOkStandsLeft) {
    SetGlobals({"alt", "alt.example", 5433, "alt", "altes-pw"});
    ServerEingabe dialog;
    EXPECT_EQ(dialog.Host->Text(), "alt.example");
    EXPECT_EQ(dialog.Port->Text(), "5433");
    EXPECT_EQ(dialog.Passwort->Text(), "altes-pw");
    ASSERT_TRUE(RunModal(dialog, [&] {
        // The buttons exchange their places: OK first, their right edges swapped.
        EXPECT_EQ(dialog.OK->Left(), 68);
        EXPECT_EQ(dialog.Abbrechen->Left(), 158);
        dialog.Name->SetText(" vexa ");
        dialog.Host->SetText("db.example");
        dialog.Port->SetText("5432.9");
        dialog.User->SetText("anna");
        dialog.Passwort->SetText("neu geheim");
        gui::Simulate::PressKey(dialog, "Return");
    }));
    EXPECT_TRUE(dialog.GetOKGedrueckt());
    EXPECT_EQ(Globals(), (Verbindung{" vexa ", "db.example", 5432, "anna", "neu geheim"}));
    // A dialog opened afterwards shows what was entered.
    ServerEingabe wieder;
    EXPECT_EQ(wieder.Name->Text(), " vexa ");
    EXPECT_EQ(wieder.Port->Text(), "5432");
}

TEST_F(ServerEingabeTest, EscapeWritesNothing) {
    const Verbindung vorher{"vexa", "db", 5432, "anna", "pw"};
    SetGlobals(vorher);
    ServerEingabe dialog;
    ASSERT_TRUE(RunModal(dialog, [&] {
        for (auto* feld : {dialog.Name, dialog.Host, dialog.Port, dialog.User, dialog.Passwort})
            feld->SetText("geändert");
        gui::Simulate::PressKey(dialog, "Escape");
    }));
    EXPECT_FALSE(dialog.GetOKGedrueckt());
    EXPECT_EQ(Globals(), vorher);
}

TEST_F(ServerEingabeTest, PortTexts) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"5432", 5432}, {"5432.9", 5432}, {"abc", 0}, {"", 0}, {" 5432 ", 5432}, {"54x", 54},
    };
    for (const auto& [text, port] : cases)
        EXPECT_EQ(ServerEingabe::PortAusText(text), port) << text;
}

TEST_F(ServerEingabeTest, AFieldTakesNo251stCharacter) {
    ServerEingabe dialog;
    ASSERT_TRUE(RunModal(dialog, [&] {
        dialog.User->SetFocus();
        gui::Simulate::TypeText(dialog, std::string(251, 'u'));
        gui::Simulate::Settle();
        gui::Simulate::PressKey(dialog, "Return");
    }));
    EXPECT_EQ(GlobaleDaten::DatenbankUserName, std::string(250, 'u'));
}

} // namespace
