#include "ui/dialogs/Fortschritt.h"
#include "platform/gui/Label.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace gui = platform::gui;

namespace {

class FortschrittTest : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }
    void TearDown() override {
        if (Fortschritt::IsShown())
            Fortschritt::Instance().Close();
    }
};

TEST_F(FortschrittTest, AccessorOpensOneVisibleWindow) {
    EXPECT_FALSE(Fortschritt::IsShown());
    Fortschritt& window = Fortschritt::Instance();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Title(), "Lin-Vexa");
    EXPECT_EQ(window.Hinweis().Text(), "");
    EXPECT_EQ(window.FortschrittBalken().Maximum(), 0);
    EXPECT_EQ(window.FortschrittBalken().Value(), 0);
    EXPECT_EQ(window.RefreshRate(), 0);
    EXPECT_EQ(&Fortschritt::Instance(), &window) << "code deep in a run reaches the same window";

    window.SetzeStart("Importing data...", 3);
    EXPECT_EQ(window.Hinweis().Text(), "Importing data...");
    EXPECT_EQ(window.FortschrittBalken().Maximum(), 3);
    EXPECT_EQ(window.RefreshRate(), 500);
    for (int i = 0; i < 5; ++i)
        window.Weiter();
    EXPECT_EQ(window.FortschrittBalken().Value(), 3) << "the bar stops at its maximum";

    window.Close();
    EXPECT_FALSE(Fortschritt::IsShown());
    Fortschritt& again = Fortschritt::Instance();
    EXPECT_TRUE(again.Visible());
    EXPECT_EQ(again.FortschrittBalken().Maximum(), 0);
    EXPECT_EQ(again.Hinweis().Text(), "");
}

TEST_F(FortschrittTest, OpenEndedWorkRepaintsAfterTheRate) {
    Fortschritt& window = Fortschritt::Instance();
    window.SetzeStart("Export file...", 0);
    const auto before = window.RepaintRequests();
    for (int i = 0; i < 1000; ++i)
        window.Bewege();
    EXPECT_EQ(window.RepaintRequests() - before, 1);
    EXPECT_EQ(window.FortschrittBalken().Value(), 0);

    window.SetzeRefreshRate(1);
    const auto rateOne = window.RepaintRequests();
    for (int i = 0; i < 10; ++i)
        window.Bewege();
    EXPECT_EQ(window.RepaintRequests() - rateOne, 5);
}

TEST_F(FortschrittTest, OtherWindowsTakeNoInputWhileItIsShown) {
    gui::Window other(gui::Window::Kind::Document, 300, 200);
    int pressed = 0;
    auto& button = other.Add<gui::PushButton>("OK", {20, 20, 90, 20});
    button.OnAction = [&] { ++pressed; };
    other.SetDefaultButton(&button);
    other.Show();
    gui::Simulate::PressKey(other, "Return");
    ASSERT_EQ(pressed, 1) << "the window takes Return before the run";

    Fortschritt::Instance().SetzeStart("Running...", 0);
    // The run yields to the event loop at every step; what the user types meanwhile reaches no command.
    gui::Simulate::PressKey(other, "Return");
    Fortschritt::Instance().Bewege();
    EXPECT_EQ(pressed, 1);

    Fortschritt::Instance().Close();
    gui::Simulate::PressKey(other, "Return");
    EXPECT_EQ(pressed, 2) << "after the run the window takes input again";
    other.Close();
}

} // namespace
