// What the large entry forms need of the toolkit: fields that let only some characters in, bevel
// buttons that toggle or stick, controls the Tab key passes over, windows that move their anchored
// controls as soon as the program resizes them, title-bar buttons and list scroll bars.

#include <gtest/gtest.h>

#include <chrono>

#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"

using namespace platform::gui;
using namespace std::chrono_literals;

namespace {

class FormControlsTest : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }
    void TearDown() override { Application::DoEvents(); }
};

TEST_F(FormControlsTest, FieldFiltersWhatTheUserTypesButNotWhatTheProgramSets) {
    struct Case {
        TextField::InputFilter filter;
        bool upper;
        int limit;
        const char* typed;
        const char* shown;
    } cases[] = {
        {TextField::InputFilter::LettersAndDigits, false, 3, "a-1.b2", "a1b"},
        {TextField::InputFilter::LettersAndDigits, false, 9, "Zö 9", "Zö9"},
        {TextField::InputFilter::Digits, false, 0, "12a3", "123"},
        {TextField::InputFilter::None, true, 4, "ust19", "UST1"},
        {TextField::InputFilter::None, true, 6, "heiz-ö", "HEIZ-Ö"},
        {TextField::InputFilter::None, false, 0, "a-b", "a-b"},
    };
    for (const auto& c : cases) {
        Window window;
        auto& field = window.Add<TextField>("Feld", {10, 10, 120, 22});
        field.SetFilter(c.filter);
        field.SetUpperCase(c.upper);
        field.SetMaximumLength(c.limit);
        int changes = 0;
        field.OnTextChange = [&] { ++changes; };
        window.Show();
        field.SetFocus();
        Simulate::TypeText(window, c.typed);
        EXPECT_EQ(field.Text(), c.shown) << c.typed;
        EXPECT_GT(changes, 0) << c.typed;
        field.SetText("x-y");
        EXPECT_EQ(field.Text(), "x-y") << "the program's text is taken as it is";
        window.Close();
    }
}

TEST_F(FormControlsTest, BevelButtonTypesDecideWhatAClickLeavesPressed) {
    struct Case {
        BevelButton::ButtonType type;
        bool afterOne, afterTwo;
    } cases[] = {
        {BevelButton::ButtonType::Push, false, false},
        {BevelButton::ButtonType::Toggle, true, false},
        {BevelButton::ButtonType::Sticky, true, true},
    };
    for (const auto& c : cases) {
        Window window;
        auto& button = window.Add<BevelButton>("Knopf", {5, 5, 23, 23});
        button.SetType(c.type);
        std::vector<bool> seen;
        button.OnAction = [&] { seen.push_back(button.Value()); };
        window.Show();
        Simulate::Click(button);
        Simulate::Click(button);
        EXPECT_EQ(seen, (std::vector<bool>{c.afterOne, c.afterTwo})) << "the action sees the new state";
        EXPECT_EQ(button.Value(), c.afterTwo);
        button.SetValue(false);
        EXPECT_FALSE(button.Value()) << "the program releases any type";
        window.Close();
    }
}

TEST_F(FormControlsTest, MenuButtonShowsAnArrowAndIgnoresClicksWhileItsMenuIsEmpty) {
    Window window;
    auto& button = window.Add<BevelButton>("KontoPop", {5, 5, 21, 20});
    button.SetHasMenu(true);
    EXPECT_TRUE(button.HasMenu());
    EXPECT_FALSE(button.ShownPicture()) << "the arrow is no picture of the program's";
    int actions = 0;
    button.OnAction = [&] { ++actions; };
    window.Show();
    button.Push();
    Application::DoEvents();
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(button.Value());
    button.AddRow("1000 Kasse");
    button.ChooseRow(0);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button.MenuValue(), 0);
    window.Close();
}

TEST_F(FormControlsTest, TabPassesOverControlsThatAreNoTabStops) {
    Window window;
    auto& first = window.Add<TextField>("Erstes", {10, 10, 100, 22});
    auto& box = window.Add<CheckBox>("Merken", {10, 40, 30, 30});
    auto& list = window.Add<ListBox>("Liste", {10, 80, 200, 100});
    auto& last = window.Add<TextField>("Letztes", {10, 190, 100, 22});
    first.SetTabIndex(0);
    box.SetTabIndex(1);
    list.SetTabIndex(2);
    last.SetTabIndex(3);
    box.SetTabStop(false);
    box.SetAcceptsFocus(false);
    list.SetTabStop(false);
    EXPECT_FALSE(box.TabStop());
    EXPECT_FALSE(box.AcceptsFocus());
    EXPECT_TRUE(list.AcceptsFocus()) << "a list that is no tab stop still takes a click's focus";
    window.Show();
    first.SetFocus();
    Simulate::PressKey(window, "Tab");
    EXPECT_EQ(window.FocusedControl(), &last);
    Simulate::PressKey(window, "Shift+Tab");
    EXPECT_EQ(window.FocusedControl(), &first);
    window.Close();
}

TEST_F(FormControlsTest, ProgramResizeMovesAnchoredControlsAtOnceAlsoOnPagesAndBeforeShowing) {
    for (bool shownFirst : {false, true}) {
        Window window(Window::Kind::Document, 400, 300);
        auto& stretch = window.Add<PagePanel>("Seite", {5, 5, 390, 290}, LockLeft | LockTop | LockRight);
        auto& page = stretch.AddPage();
        auto& right = page.Add<Label>("Rechts", {300, 20, 80, 20}, LockTop | LockRight);
        auto& bottom = window.Add<Label>("Unten", {10, 270, 80, 20}, LockBottom);
        if (shownFirst) {
            window.Show();
            ASSERT_TRUE(Application::DoEventsUntil([&] { return page.ContainerWidth() == 390; }, 5s));
        }
        window.SetSize(300, 200);
        EXPECT_EQ(stretch.Width(), 290) << shownFirst;
        EXPECT_EQ(bottom.Top(), 170) << shownFirst;
        // The program refits the panel right after the resize, as a form does on its own width.
        stretch.SetWidth(250);
        window.Show();
        ASSERT_TRUE(Application::DoEventsUntil([&] { return page.ContainerWidth() == 250; }, 5s));
        Application::DoEvents();
        EXPECT_EQ(stretch.Width(), 250) << "the allocation does not stretch the panel a second time";
        EXPECT_EQ(right.Left(), 5 + 250 - 15 - 80) << "15 pixels from the page's right edge";
        EXPECT_EQ(bottom.Top(), 170) << shownFirst;
        window.Close();
    }
}

TEST_F(FormControlsTest, TitleBarButtonsAndListScrollBarsAreKept) {
    Window window;
    EXPECT_TRUE(window.CloseBox());
    EXPECT_TRUE(window.MaximizeBox());
    window.SetCloseBox(false);
    window.SetMaximizeBox(false);
    window.Show();
    EXPECT_FALSE(window.CloseBox());
    EXPECT_TRUE(window.MinimizeBox());
    EXPECT_FALSE(window.MaximizeBox());
    auto& list = window.Add<ListBox>("Liste", {10, 10, 200, 100});
    EXPECT_TRUE(list.ScrollBarHorizontal());
    list.SetScrollBars(false, true);
    EXPECT_FALSE(list.ScrollBarHorizontal());
    EXPECT_TRUE(list.ScrollBarVertical());
    window.Close();
}

TEST_F(FormControlsTest, ControlsOfAWindowBeingDestroyedReachNoHandler) {
    int verloren = 0, geaendert = 0;
    {
        Window window;
        auto& feld = window.Add<TextField>("Feld", {10, 10, 100, 22});
        auto& liste = window.Add<ListBox>("Liste", {10, 40, 200, 100});
        liste.AddRow("eins");
        liste.SetListIndex(0);
        // The handlers belong to the window's class, gone by the time the controls are taken down.
        feld.OnLostFocus = [&] { ++verloren; };
        liste.OnChange = [&] { ++geaendert; };
        window.Show();
        feld.SetFocus();
        Application::DoEvents();
        // The desktop may have taken the window's focus meanwhile; only what follows counts.
        verloren = geaendert = 0;
    }
    Application::DoEvents();
    EXPECT_EQ(verloren, 0);
    EXPECT_EQ(geaendert, 0);
}

TEST_F(FormControlsTest, OffscreenSurfaceRecordsWhatIsDrawn) {
    auto g = Graphics::Offscreen(40, 18);
    EXPECT_EQ(g->Width(), 40);
    g->SetForeColor({255, 0, 0});
    g->FillRect(0, 0, 40, 18);
    g->DrawText("1000", 2, 14);
    ASSERT_EQ(g->FilledRects().size(), 1u);
    EXPECT_EQ(g->FilledRects()[0].colour, (Color{255, 0, 0}));
    ASSERT_EQ(g->DrawnTexts().size(), 1u);
    EXPECT_EQ(g->DrawnTexts()[0].text, "1000");
}

} // namespace
