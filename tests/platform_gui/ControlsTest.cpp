#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "platform/PictureFile.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Timer.h"
#include "platform/gui/Tooltip.h"
#include "platform/gui/Window.h"
#include "support/PictureHeaders.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"

using namespace platform::gui;
using namespace std::chrono_literals;

namespace {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }
    void TearDown() override { Application::DoEvents(); }
};

TEST_F(ControlsTest, ControlsOnPagesUseWindowCoordinatesAndTheirPagesAnchors) {
    Window window(Window::Kind::Document, 400, 300);
    auto& panel = window.Add<PagePanel>("Seiten", {20, 50, 360, 200}, LockAll);
    auto& first = panel.AddPage();
    auto& second = panel.AddPage();
    auto& label = first.Add<Label>("Oben", {30, 60, 100, 20});
    auto& field = first.Add<TextField>("Feld", {30, 90, 340, 22}, LockLeft | LockTop | LockRight);
    auto& other = second.Add<Label>("Anders", {200, 200, 100, 20}, LockRight | LockBottom);
    EXPECT_EQ(label.Bounds(), (Rect{30, 60, 100, 20}));
    window.Show();
    ASSERT_TRUE(Application::DoEventsUntil([&] { return first.ContainerWidth() == 360; }, 5s));
    EXPECT_EQ(label.Bounds(), (Rect{30, 60, 100, 20}));
    EXPECT_EQ(field.Bounds(), (Rect{30, 90, 340, 22}));
    EXPECT_EQ(window.ControlByName("Anders"), &other);

    window.SetSize(450, 320);
    ASSERT_TRUE(Application::DoEventsUntil([&] { return first.ContainerWidth() == 410; }, 5s));
    EXPECT_EQ(field.Bounds(), (Rect{30, 90, 390, 22}));
    EXPECT_EQ(label.Bounds(), (Rect{30, 60, 100, 20}));

    int changes = 0;
    panel.OnChange = [&] { ++changes; };
    panel.SetValue(1);
    EXPECT_EQ(panel.Value(), 1);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(Application::DoEventsUntil([&] { return second.ContainerWidth() == 410; }, 5s));
    // The hidden page learned its size late; its anchored label still follows the page's corner.
    EXPECT_EQ(other.Bounds(), (Rect{250, 220, 100, 20}));
    window.Close();
}

TEST_F(ControlsTest, BevelButtonMenuMarksTheChosenRow) {
    Window window;
    auto& button = window.Add<BevelButton>("KontoMenue", {10, 10, 22, 22});
    int actions = 0;
    button.OnAction = [&] { ++actions; };
    button.AddRow("Account");
    button.AddSeparator();
    button.AddRow("Cost centre");
    EXPECT_EQ(button.RowCount(), 3);
    EXPECT_EQ(button.MenuValue(), -1);
    button.ChooseRow(2);
    EXPECT_EQ(button.MenuValue(), 2);
    EXPECT_EQ(actions, 1);
    button.ChooseRow(1); // a separator cannot be chosen
    EXPECT_EQ(button.MenuValue(), 2);
    EXPECT_EQ(actions, 1);
    button.SetMenuValue(0);
    EXPECT_EQ(button.MenuValue(), 0);
    EXPECT_EQ(actions, 1);
    button.RemoveAllRows();
    EXPECT_EQ(button.MenuValue(), -1);
}

TEST_F(ControlsTest, PictureButtonKeepsThePressedLookTheProgramSets) {
    Window window;
    auto& button = window.Add<BevelButton>("BuchenBut", {5, 5, 38, 38});
    platform::Picture picture(16, 16);
    button.SetPicture(picture);
    int actions = 0;
    button.OnAction = [&] { ++actions; };
    window.Show();
    Simulate::Click(button);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(button.Value());
    button.SetValue(true);
    Simulate::Click(button);
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(button.Value());
    EXPECT_EQ(actions, 2);
    window.Close();
}

// A picture file for a button is read like every picture: one beyond the limits is refused unread.
TEST_F(ControlsTest, PictureButtonRefusesPictureFilesBeyondTheLimits) {
    Window window;
    auto& button = window.Add<BevelButton>("BuchenBut", {5, 5, 38, 38});
    testsupport::TempDir folder;
    const auto write = [&](const std::string& name, const testsupport::PictureBytes& bytes) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return folder / name;
    };
    EXPECT_TRUE(button.SetPicture(write(
        "ok.png", platform::PictureFile::Encode(platform::Picture(16, 16), platform::PictureFile::Encoding::PNG))));
    EXPECT_FALSE(button.SetPicture(write("big.png", testsupport::PngClaiming(64252, 10801))));
    EXPECT_FALSE(button.SetPicture(write("big.jpg", testsupport::JpegClaiming(10001, 1))));
    EXPECT_FALSE(button.SetPicture(folder / "missing.png"));
    window.Close();
}

TEST_F(ControlsTest, ChangeEventsFireWhenCodeSetsValues) {
    Window window;
    auto& popup = window.Add<PopupMenu>("Typ", {10, 10, 200, 22});
    auto& check = window.Add<CheckBox>("Aktiv", {10, 40, 200, 22});
    int popupChanges = 0, checkActions = 0;
    popup.OnChange = [&] { ++popupChanges; };
    check.OnAction = [&] { ++checkActions; };
    popup.AddRow("Local database (Standard)", 3);
    popup.AddRow("cubeSQL Server", 4);
    popup.AddRow("PostgreSQL Server", 5);
    EXPECT_EQ(popup.ListIndex(), -1);
    popup.SetListIndex(2);
    EXPECT_EQ(popupChanges, 1);
    EXPECT_EQ(popup.Text(), "PostgreSQL Server");
    EXPECT_EQ(TagInt64(popup.RowTag(popup.ListIndex())), 5);
    popup.SetListIndex(7); // out of range: no row
    EXPECT_EQ(popup.ListIndex(), -1);
    EXPECT_EQ(popup.RowText(1), "cubeSQL Server");

    check.SetValue(true);
    EXPECT_TRUE(check.Value());
    EXPECT_EQ(checkActions, 1);
    check.SetValue(true);
    EXPECT_EQ(checkActions, 1);
    check.SetState(CheckBox::State::Indeterminate);
    EXPECT_EQ(check.GetState(), CheckBox::State::Indeterminate);
    EXPECT_FALSE(check.Value());
    window.Show();
    Simulate::Click(check);
    EXPECT_EQ(checkActions, 2);
    window.Close();
}

TEST_F(ControlsTest, MessageBoxAnswersByKeyboard) {
    struct Case {
        const char* key;
        bool withCancel;
        MessageDialog::Result expected;
    } cases[] = {
        {"Return", true, MessageDialog::Result::Action},
        {"Escape", true, MessageDialog::Result::Cancel},
        {"Escape", false, MessageDialog::Result::Action},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        MessageDialog box;
        box.message = "You selected no valid database.";
        box.explanation = "Choose another file.";
        box.icon = MessageIcon::Caution;
        if (c.withCancel)
            box.cancelCaption = "Cancel";
        std::string shown;
        Application::CallLater([&] {
            Window* front = Window::FrontWindow();
            ASSERT_NE(front, nullptr);
            if (auto* label = front->ControlAs<Label>("Message"))
                shown = label->Text();
            Simulate::PressKey(*front, c.key);
        });
        EXPECT_EQ(box.ShowModal(), c.expected);
        EXPECT_EQ(shown, "You selected no valid database.");
        EXPECT_EQ(Window::WindowCount(), 0u);
    }
}

TEST_F(ControlsTest, MessageBoxResponderAnswersWithoutShowing) {
    std::string seen;
    MessageDialog::SetResponder([&](const MessageDialog& d) {
        seen = d.message;
        return MessageDialog::Result::Alternate;
    });
    MessageDialog box;
    box.message = "Save changes?";
    EXPECT_EQ(box.ShowModal(), MessageDialog::Result::Alternate);
    MessageDialog::SetResponder(nullptr);
    EXPECT_EQ(seen, "Save changes?");
}

TEST_F(ControlsTest, TimerRunsOnceOrRepeatedly) {
    Timer single, repeating;
    int singles = 0, repeats = 0;
    single.OnAction = [&] { ++singles; };
    repeating.OnAction = [&] {
        if (++repeats == 3)
            repeating.SetMode(Timer::Mode::Off);
    };
    single.SetPeriod(10);
    repeating.SetPeriod(10);
    single.SetMode(Timer::Mode::Single);
    repeating.SetMode(Timer::Mode::Multiple);
    ASSERT_TRUE(Application::DoEventsUntil([&] { return repeats == 3; }, 5s));
    Application::DoEventsUntil([] { return false; }, 100ms);
    EXPECT_EQ(singles, 1);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(single.GetMode(), Timer::Mode::Off);
}

TEST_F(ControlsTest, DesktopOpenerGetsTheFileAsOneUri) {
    std::vector<std::string> opened;
    Desktop::SetOpener([&](const std::string& uri) {
        opened.push_back(uri);
        return true;
    });
    EXPECT_TRUE(Desktop::OpenFile("/tmp/My Files/a;b&c.pdf"));
    EXPECT_TRUE(Desktop::OpenURL("https://example.invalid/?a=1&b=2"));
    EXPECT_FALSE(Desktop::OpenURL(""));
    Desktop::SetOpener(nullptr);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "file:///tmp/My%20Files/a%3Bb&c.pdf");
    EXPECT_EQ(opened[1], "https://example.invalid/?a=1&b=2");
}

TEST_F(ControlsTest, CanvasPaintsOnItsOwnSurface) {
    Window window;
    auto& canvas = window.Add<Canvas>("Canvas1", {10, 10, 32, 32});
    int paints = 0, width = 0, height = 0;
    canvas.OnPaint = [&](Graphics& g) {
        ++paints;
        width = g.Width();
        height = g.Height();
        Canvas::DrawStockIcon(g, StockIcon::Caution, 0, 0, 32);
    };
    window.Show();
    ASSERT_TRUE(Application::DoEventsUntil([&] { return paints > 0; }, 5s));
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32);
    window.Close();
}

TEST_F(ControlsTest, TooltipBelowAControl) {
    Window window;
    auto& field = window.Add<TextField>("Betrag", {10, 10, 100, 22});
    window.Show();
    Tooltip::ShowBelow(field, "Amount missing", 0);
    EXPECT_EQ(Tooltip::CurrentText(), "Amount missing");
    Tooltip::Hide();
    EXPECT_EQ(Tooltip::CurrentText(), "");
    window.Close();
}

} // namespace
