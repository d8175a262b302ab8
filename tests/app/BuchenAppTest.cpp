// The booking window in the running program: the menu command and the status window's booking button open
// it, the File menu's close command closes it, and its base state as it is drawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/App.h"
#include "app/FensterTabelle.h"
#include "app/Status.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "ledger/Buchen.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/Snapshot.h"
#include "platform/gui/TabPanel.h"
#include "support/SchemaDatabase.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"

namespace {

class BuchenAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        // The window's entry logic reads the client's books as it opens.
        REQUIRE_BACKEND(testsupport::Backend::SQLite);
        datenbank = testsupport::TestDatabase::Create(testsupport::Backend::SQLite);
        ASSERT_TRUE(datenbank);
        testsupport::CreateSchema(datenbank->db(), platform::db::Kind::SQLite);
        vorher = GlobaleDaten::Datenbank;
        GlobaleDaten::Datenbank = &datenbank->db();
        prefs = std::make_unique<TestPreferences>();
        GlobaleDaten::SetzeFarben();
        (*prefs)->SetBuchhaltung(true);
        statusSpeichern = GlobaleDaten::FensterStatusSpeichern;
        GlobaleDaten::FensterStatusSpeichern = true;
    }
    void TearDown() override {
        Buchen::Release();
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
    static bool Offen() { return Buchen::Exists() && Buchen::Instance().IsOpen() && Buchen::Instance().Visible(); }

    std::unique_ptr<testsupport::TestDatabase> datenbank;
    platform::db::Connection* vorher = nullptr;
    std::unique_ptr<TestPreferences> prefs;
    bool statusSpeichern = false;
};

TEST_F(BuchenAppTest, MenuCommandAndStatusButtonOpenTheWindowAndFileCloseClosesIt) {
    App app(Dienste());
    ASSERT_TRUE(FensterTabelle::IstRegistriert("Buchen"));
    Status::Instance().Show();
    platform::gui::Application::DoEvents();

    app.Befehl("BearbeitenBuchen");
    ASSERT_TRUE(Offen()) << "the command opens the window";
    Buchen& buchen = Buchen::Instance();
    EXPECT_EQ(buchen.MenuBar(), app.MenuBar()) << "it shows the main menu bar";
    EXPECT_EQ(buchen.Width(), 550);
    EXPECT_EQ(buchen.Height(), 490);
    EXPECT_TRUE(platform::gui::Simulate::ChooseMenuItem(buchen, "AblageSchliessen"));
    platform::gui::Application::DoEvents();
    EXPECT_FALSE(buchen.IsOpen()) << "File > Close closes it";
    EXPECT_FALSE((*prefs)->IstOffen("Buchen"));

    auto& knopf = Status::Instance().KnopfVon(StatusZeile::Knopf::Buchen);
    ASSERT_TRUE(knopf.Visible()) << "the booking button shows in bookkeeping mode";
    knopf.Push();
    platform::gui::Application::DoEvents();
    ASSERT_TRUE(Offen()) << "the status window's booking button opens a fresh window";
    EXPECT_NE(&Buchen::Instance(), nullptr);
    Buchen::Instance().Close();
}

TEST_F(BuchenAppTest, BaseStateAsDrawn) {
    App app(Dienste());
    app.Befehl("BearbeitenBuchen");
    ASSERT_TRUE(Offen());
    Buchen& buchen = Buchen::Instance();
    // The first drawing of a new window comes with the display's next frame, so the test looks again
    // until the form is drawn: the picture has the window's size and is not one flat colour.
    int breite = 0, hoehe = 0;
    auto gezeichnet = [&] {
        const auto bild = platform::gui::Snapshot(buchen);
        if (!bild)
            return false;
        breite = bild->width;
        hoehe = bild->height;
        for (int x = 0; x < bild->width; x += 3)
            for (int y = 0; y < bild->height; y += 3)
                if (bild->Pixel(x, y)[0] != bild->Pixel(0, 0)[0])
                    return breite == 550;
        return false;
    };
    EXPECT_TRUE(platform::gui::Application::DoEventsUntil(gezeichnet, std::chrono::seconds(5)));
    EXPECT_EQ(breite, 550);
    EXPECT_GT(hoehe, 490) << "the form under the main menu bar";
    EXPECT_FALSE(buchen.Importiere().Visible());
    EXPECT_FALSE(buchen.Erweitert().Visible());
    if (const char* aus = std::getenv("LINVEXA_SCREENSHOTS"))
        platform::gui::SaveSnapshotPNG(buchen, std::filesystem::path(aus) / "buchen.png");
    buchen.Close();
}

} // namespace
