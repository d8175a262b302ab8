// Controls and keyboard state the print settings and print jobs use: group boxes, up and down arrows,
// cell offsets of lists, and the stop chord held while a job runs.

#include <gtest/gtest.h>

#include "platform/gui/Application.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Keyboard.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/UpDownArrows.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"

namespace gui = platform::gui;

namespace {

TEST(PrintControls, GroupBoxAndArrows) {
    RequireDisplay();
    gui::Window w(gui::Window::Kind::Document, 200, 200);
    auto& box = w.Add<gui::GroupBox>("Box", {10, 10, 150, 80});
    box.SetCaption("Details:");
    EXPECT_EQ(box.Caption(), "Details:");
    auto& pfeile = w.Add<gui::UpDownArrows>("Pfeile", {10, 100, 13, 23});
    int hoch = 0, runter = 0;
    pfeile.OnUp = [&] { ++hoch; };
    pfeile.OnDown = [&] { ++runter; };
    w.Show();
    gui::Application::DoEvents();
    pfeile.PushUp();
    pfeile.PushDown();
    pfeile.PushDown();
    EXPECT_EQ(hoch, 1);
    EXPECT_EQ(runter, 2);
    pfeile.SetEnabled(false);
    pfeile.PushUp();
    EXPECT_EQ(hoch, 1) << "disabled arrows do nothing";
    w.Close();
}

TEST(PrintControls, CellAlignmentOffset) {
    RequireDisplay();
    gui::Window w(gui::Window::Kind::Document, 200, 200);
    auto& liste = w.Add<gui::ListBox>("Liste", {0, 0, 200, 200});
    liste.SetColumnCount(2);
    liste.AddRow({"a", "b"});
    EXPECT_EQ(liste.CellAlignmentOffset(0, 1), 0);
    liste.SetCellAlignmentOffset(0, 1, 12);
    EXPECT_EQ(liste.CellAlignmentOffset(0, 1), 12);
    EXPECT_EQ(liste.CellAlignmentOffset(0, 0), 0);
    EXPECT_EQ(liste.CellAlignmentOffset(5, 0), 0) << "no such row";
}

TEST(PrintControls, TheStopChordIsSeenWhileHeld) {
    RequireDisplay();
    namespace Keyboard = gui::Keyboard;
    gui::Window w(gui::Window::Kind::Document, 200, 100);
    w.Show();
    gui::Application::DoEvents();
    EXPECT_FALSE(Keyboard::AsyncKeyDown("."));
    ASSERT_TRUE(gui::Simulate::HoldKey(w, "Ctrl+."));
    EXPECT_TRUE(Keyboard::AsyncControlKey());
    EXPECT_TRUE(Keyboard::AsyncKeyDown("."));
    EXPECT_FALSE(Keyboard::AsyncKeyDown("a"));
    EXPECT_FALSE(Keyboard::AsyncShiftKey());
    ASSERT_TRUE(gui::Simulate::ReleaseKey(w, "Ctrl+."));
    EXPECT_FALSE(Keyboard::AsyncKeyDown("."));
    gui::Simulate::HoldKey(w, "Shift+A");
    EXPECT_TRUE(Keyboard::AsyncShiftKey());
    EXPECT_TRUE(Keyboard::AsyncKeyDown("a"));
    Keyboard::Forget();
    EXPECT_FALSE(Keyboard::AsyncKeyDown("a")) << "keys are forgotten when the window loses the focus";
    w.Close();
}

} // namespace
