// The statement editor in the running program: until the statement list is part of the build, the
// statements command and the status window's statements button open the editor for a new statement; a
// second command brings the open one to the front; File > Close closes it.

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/FensterTabelle.h"
#include "app/Status.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "statements/AbrechnungBearbeitenFenster.h"
#include "support/SchemaDatabase.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"

namespace {

using W = AbrechnungBearbeitenFenster;

class AbrechnungAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        REQUIRE_BACKEND(testsupport::Backend::SQLite);
        datenbank = testsupport::TestDatabase::Create(testsupport::Backend::SQLite);
        ASSERT_TRUE(datenbank);
        testsupport::CreateSchema(datenbank->db(), platform::db::Kind::SQLite);
        vorher = GlobaleDaten::Datenbank;
        GlobaleDaten::Datenbank = &datenbank->db();
        prefs = std::make_unique<TestPreferences>();
        GlobaleDaten::SetzeFarben();
        statusSpeichern = GlobaleDaten::FensterStatusSpeichern;
        GlobaleDaten::FensterStatusSpeichern = true;
    }
    void TearDown() override {
        if (W::Offen())
            W::Instance().Close();
        W::Release();
        Status::Release();
        FensterTabelle::EntferneAlle();
        GlobaleDaten::FensterStatusSpeichern = statusSpeichern;
        prefs.reset();
        platform::gui::Application::DoEvents();
        GlobaleDaten::Datenbank = vorher;
        datenbank.reset();
    }
    static AppDienste Dienste() {
        AppDienste d = StandardDienste();
        d.getStatusButtonAktiv = [](const std::string&) { return true; };
        d.getFensterInfo = [](const std::string&, std::int64_t&, std::int64_t&, std::int64_t&, std::int64_t&) {
            return false;
        };
        d.setFensterInfo = [](const std::string&, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {};
        d.getWechselMonat = [] { return std::int64_t{0}; };
        d.langerLauf = [] { return false; };
        return d;
    }

    std::unique_ptr<testsupport::TestDatabase> datenbank;
    platform::db::Connection* vorher = nullptr;
    std::unique_ptr<TestPreferences> prefs;
    bool statusSpeichern = false;
};

TEST_F(AbrechnungAppTest, CommandAndStatusButtonOpenTheEditor) {
    App app(Dienste());
    ASSERT_TRUE(FensterTabelle::IstRegistriert("AbrechnungBearbeiten"));
    Status::Instance().Show();
    platform::gui::Application::DoEvents();

    app.Befehl("BearbeitenAbrechnungen");
    ASSERT_TRUE(W::Offen()) << "the command opens the editor";
    W& w = W::Instance();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Title(), "Insert Invoice");
    EXPECT_EQ(w.MenuBar(), app.MenuBar());
    EXPECT_EQ(w.Feld("Nummer").Text(), "0001000");
    w.Feld("Bemerkung").SetText("typed");
    app.Befehl("BearbeitenAbrechnungen");
    EXPECT_EQ(&W::Instance(), &w);
    EXPECT_EQ(w.Feld("Bemerkung").Text(), "typed") << "the open editor keeps what was typed";
    EXPECT_TRUE(platform::gui::Simulate::ChooseMenuItem(w, "AblageSchliessen"));
    platform::gui::Application::DoEvents();
    EXPECT_FALSE(W::Offen()) << "File > Close closes it";
    EXPECT_FALSE((*prefs)->IstOffen("AbrechnungEinfuegen"));

    auto& knopf = Status::Instance().KnopfVon(StatusZeile::Knopf::Abrechnungen);
    knopf.Push();
    platform::gui::Application::DoEvents();
    ASSERT_TRUE(W::Offen()) << "the status window's button opens a fresh editor";
    EXPECT_EQ(W::Instance().Feld("Bemerkung").Text(), "");
}

} // namespace
