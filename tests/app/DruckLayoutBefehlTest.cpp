// The print-layout commands of the application: Edit > Print layout and its Help copy open the designer
// registered in the window table; chosen while it is open, it closes without storing and opens anew
// with the stored layouts. In the designer the File menu's XML items run its own export and import.

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Status.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/gui/Application.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/Simulate.h"
#include "print/DruckLayout.h"
#include "support/SettingsDatabase.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"

namespace gui = platform::gui;

namespace {

class DruckLayoutBefehlTest : public testsupport::SettingsDatabaseTest {
protected:
    void SetUp() override {
        RequireDisplay();
        SettingsDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        previous_ = GlobaleDaten::VorEin;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        GlobaleDaten::FensterStatusSpeichern = true;
        GlobaleDaten::BuchungsJahr = 2024;
    }
    void TearDown() override {
        DruckLayout::Freigeben();
        FensterTabelle::EntferneAlle();
        Status::Release();
        gui::FileDialog::SetResponder(nullptr);
        GlobaleDaten::FensterStatusSpeichern = false;
        GlobaleDaten::VorEin = previous_;
        SettingsDatabaseTest::TearDown();
    }

private:
    std::shared_ptr<Voreinstellungen> previous_;
};

TEST_P(DruckLayoutBefehlTest, EditAndHelpOpenTheDesigner) {
    App app(StandardDienste());
    EXPECT_TRUE(FensterTabelle::IstRegistriert("DruckLayout"));
    ASSERT_EQ(DruckLayout::Offen(), nullptr);
    app.Befehl("BearbeitenDrucklayout");
    DruckLayout* erster = DruckLayout::Offen();
    ASSERT_NE(erster, nullptr);
    EXPECT_TRUE(erster->Visible());
    DragPicPtr logo;
    erster->Papier(0).GetObject("Logo", logo);
    logo->Left = 5;

    // Chosen again while open: the open one closes without storing, a new one shows the stored layouts.
    app.Befehl("DrucklayoutX");
    DruckLayout* zweiter = DruckLayout::Offen();
    ASSERT_NE(zweiter, nullptr);
    zweiter->Papier(0).GetObject("Logo", logo);
    EXPECT_EQ(logo->Left, 665);
    auto rs = db().Select("SELECT COUNT(*) FROM Layout");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->Field(0).AsInt64(), 0);
    rs.reset();

    // The designer shows the application's menu bar; its XML export item is the designer's.
    testsupport::TempDir dir;
    gui::FileDialog::SetResponder(
        [&](const gui::FileDialog::Request&) -> std::optional<std::filesystem::path> { return dir / "l.xml"; });
    EXPECT_TRUE(gui::Simulate::ChooseMenuItem(*zweiter, "ExportierenXMLDatei"));
    const auto datei = platform::Files::ReadAll(dir / "l.xml");
    ASSERT_TRUE(datei);
    EXPECT_EQ(datei->rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Layout><AbrechTitel>", 0), 0u);
    // While it is the active window the statements command is off.
    EXPECT_TRUE(gui::Simulate::ShownItem(*zweiter, "BearbeitenAbrechnungen").found);
    EXPECT_FALSE(gui::Simulate::ShownItem(*zweiter, "BearbeitenAbrechnungen").enabled);
}

INSTANTIATE_TEST_SUITE_P(SQLite, DruckLayoutBefehlTest, ::testing::Values(testsupport::Backend::SQLite),
                         testsupport::BackendNamer());

} // namespace
