// The vertical scroll bar: its range, its value held inside it, the change events, and the wheel over it
// and over a window.

#include <gtest/gtest.h>

#include "platform/gui/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ScrollBar.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"

using namespace platform::gui;

namespace {

class WheelWindow : public Window {
public:
    WheelWindow() : Window(Kind::Document, 300, 200) {}
    bool Event_MouseWheel(int, int, int deltaX, int deltaY) override {
        wheel.push_back(deltaY);
        (void)deltaX;
        return true;
    }
    std::vector<int> wheel;
};

TEST(ScrollBarTest, TheValueStaysInsideTheRangeAndReportsItsChanges) {
    RequireDisplay();
    WheelWindow window;
    auto& bar = window.Add<ScrollBar>("Bar", {280, 0, 16, 200}, LockTop | LockBottom | LockRight);
    int changes = 0;
    bar.OnValueChanged = [&] { ++changes; };
    EXPECT_EQ(bar.Maximum(), 100);
    bar.SetMaximum(889);
    bar.SetValue(889);
    EXPECT_EQ(bar.Value(), 889) << "the maximum itself is reachable";
    EXPECT_EQ(changes, 1);
    bar.SetValue(889);
    EXPECT_EQ(changes, 1) << "no change, no event";
    bar.SetValue(5000);
    EXPECT_EQ(bar.Value(), 889);
    bar.SetMaximum(5);
    EXPECT_EQ(bar.Value(), 5) << "a smaller range takes the value with it";
    EXPECT_EQ(changes, 2);
    bar.SetValue(-3);
    EXPECT_EQ(bar.Value(), 0);
    bar.SetLineStep(1);
    bar.SetPageStep(20);
    EXPECT_EQ(bar.PageStep(), 20);

    // The wheel: over the bar its handler alone moves it; over the window, where no control takes it,
    // the window gets it in pixels.
    auto& canvas = window.Add<Canvas>("Leinwand", {0, 0, 270, 200});
    window.Show();
    Application::DoEvents();
    std::vector<int> amBalken;
    bar.SetMaximum(1000);
    bar.OnMouseWheel = [&](int, int dy) { amBalken.push_back(dy); };
    Simulate::Wheel(bar, 2);
    EXPECT_EQ(amBalken, (std::vector<int>{20, 20}));
    EXPECT_EQ(bar.Value(), 0) << "the bar's own wheel handling did not run";
    Simulate::Wheel(canvas, -1);
    EXPECT_EQ(window.wheel, std::vector<int>{-20});
    window.Close();
}

} // namespace
