#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gui/Application.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Label.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextArea.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"

using namespace platform::gui;
using namespace std::chrono_literals;

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }
    void TearDown() override { Application::DoEvents(); }
};

// A small dialog like the program's server-data dialog: two fields, OK and Cancel.
class Dialog : public Window {
public:
    Dialog() : Window(Kind::MovableModal, 258, 120) {
        SetTitle("Dialog");
        Name = &Add<TextField>("Name", {90, 10, 150, 22});
        Remark = &Add<TextArea>("Remark", {90, 40, 150, 40});
        Cancel = &Add<PushButton>("Abbrechen", {60, 90, 80, 22});
        Ok = &Add<PushButton>("OK", {160, 90, 80, 22});
        Cancel->SetCaption("Cancel");
        Cancel->SetCancel(true);
        Ok->SetCaption("OK");
        Ok->SetDefault(true);
        Ok->OnAction = [this] {
            ++okPressed;
            Close();
        };
        Cancel->OnAction = [this] {
            ++cancelPressed;
            Close();
        };
    }
    TextField* Name;
    TextArea* Remark;
    PushButton* Cancel;
    PushButton* Ok;
    int okPressed = 0, cancelPressed = 0;
};

TEST_F(WindowTest, TextFieldChangeFiresAlsoWhenCodeSetsText) {
    Dialog dialog;
    int changes = 0;
    dialog.Name->OnTextChange = [&] { ++changes; };
    dialog.Name->SetText("Objects");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dialog.Name->Text(), "Objects");
    dialog.Name->SetText("Objects"); // the same text is no change
    EXPECT_EQ(changes, 1);
    dialog.Name->SetText("");
    EXPECT_EQ(changes, 2);

    int areaChanges = 0;
    dialog.Remark->OnTextChange = [&] { ++areaChanges; };
    dialog.Remark->SetText("line 1\nline 2");
    EXPECT_EQ(areaChanges, 1);
    EXPECT_EQ(dialog.Remark->Text(), "line 1\nline 2");
}

TEST_F(WindowTest, TextFieldTakesNoCharacterBeyondItsLimit) {
    Dialog dialog;
    dialog.Name->SetMaximumLength(5);
    dialog.Show();
    dialog.Name->SetFocus();
    Simulate::TypeText(dialog, "abcdefä");
    EXPECT_EQ(dialog.Name->Text(), "abcde");
    dialog.Close();
}

TEST_F(WindowTest, ReturnPressesDefaultAndEscapeCancelButton) {
    struct Case {
        const char* key;
        bool focusInArea;
        int ok, cancel;
    } cases[] = {
        {"Return", false, 1, 0},
        {"Escape", false, 0, 1},
        {"Escape", true, 0, 1},
        {"Return", true, 0, 0}, // a multi-line text keeps Return for a new line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.focusInArea ? " in text area" : " in text field"));
        Dialog dialog;
        dialog.Show();
        if (c.focusInArea)
            dialog.Remark->SetFocus();
        else
            dialog.Name->SetFocus();
        ASSERT_TRUE(Simulate::PressKey(dialog, c.key));
        EXPECT_EQ(dialog.okPressed, c.ok);
        EXPECT_EQ(dialog.cancelPressed, c.cancel);
        EXPECT_EQ(dialog.IsOpen(), c.ok + c.cancel == 0);
        if (c.focusInArea && c.ok + c.cancel == 0) {
            EXPECT_EQ(dialog.Remark->Text(), "\n");
        }
        dialog.Close();
    }
}

TEST_F(WindowTest, DisabledDefaultButtonIsNotPressed) {
    Dialog dialog;
    dialog.Ok->SetEnabled(false);
    dialog.Show();
    dialog.Name->SetFocus();
    Simulate::PressKey(dialog, "Return");
    EXPECT_EQ(dialog.okPressed, 0);
    EXPECT_TRUE(dialog.IsOpen());
    dialog.Close();
}

TEST_F(WindowTest, ModalDialogClosedFromIdleReturnsToCaller) {
    Dialog dialog;
    bool opened = false;
    Application::CallLater([&] {
        opened = dialog.IsOpen() && dialog.Visible();
        EXPECT_EQ(Window::FrontWindow(), &dialog);
        dialog.Ok->Push();
    });
    dialog.ShowModal();
    EXPECT_TRUE(opened);
    EXPECT_EQ(dialog.okPressed, 1);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(Window::WindowCount(), 0u);
}

TEST_F(WindowTest, ModalDialogsNestAndReturnInOrder) {
    Dialog outer, inner;
    std::vector<std::string> events;
    Application::CallLater([&] {
        Application::CallLater([&] {
            events.push_back("close inner");
            inner.Close();
        });
        inner.ShowModal();
        events.push_back("inner returned");
        outer.Close();
    });
    outer.ShowModal();
    events.push_back("outer returned");
    EXPECT_EQ(events, (std::vector<std::string>{"close inner", "inner returned", "outer returned"}));
}

class Refusing : public Window {
public:
    bool refuse = true;
    int closes = 0;
    bool Event_CancelClose(bool) override { return refuse; }
    void Event_Close() override { ++closes; }
};

TEST_F(WindowTest, CancelCloseKeepsWindowOpen) {
    Refusing window;
    window.Show();
    EXPECT_FALSE(window.Close());
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.closes, 0);
    window.refuse = false;
    EXPECT_TRUE(window.Close());
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(window.closes, 1);
}

TEST_F(WindowTest, AnchorsMoveAndStretchControlsOnResize) {
    Window window(Window::Kind::Document, 400, 300);
    auto& fixed = window.Add<Label>("Fixed", {10, 10, 100, 20});
    auto& stretch = window.Add<TextField>("Stretch", {10, 40, 380, 22}, LockLeft | LockTop | LockRight);
    auto& right = window.Add<PushButton>("Right", {310, 270, 80, 22}, LockRight | LockBottom);
    auto& list = window.Add<TextArea>("Area", {10, 70, 380, 190}, LockAll);
    window.Show();
    auto formIs = [&](int w, int h) {
        return Application::DoEventsUntil([&] { return window.ContainerWidth() == w && window.ContainerHeight() == h; },
                                          5s);
    };
    ASSERT_TRUE(formIs(400, 300));
    window.SetSize(500, 350);
    ASSERT_TRUE(formIs(500, 350));
    EXPECT_EQ(fixed.Bounds(), (Rect{10, 10, 100, 20}));
    EXPECT_EQ(stretch.Bounds(), (Rect{10, 40, 480, 22}));
    EXPECT_EQ(right.Bounds(), (Rect{410, 320, 80, 22}));
    EXPECT_EQ(list.Bounds(), (Rect{10, 70, 480, 240}));
    window.SetSize(400, 300);
    ASSERT_TRUE(formIs(400, 300));
    EXPECT_EQ(right.Bounds(), (Rect{310, 270, 80, 22}));
    EXPECT_EQ(list.Bounds(), (Rect{10, 70, 380, 190}));
    window.Close();
}

// A window closed and shown again keeps the size the program gave it, also when it was closed before
// the desktop had answered its first showing: that late answer, of the size it was created with, must
// not be taken for the answer to the new showing.
class Sizes : public Window {
public:
    Sizes() : Window(Kind::Document, 300, 200) {
        right = &Add<PushButton>("Right", {210, 170, 80, 22}, LockRight | LockBottom);
    }
    void Event_Resized() override { seen.push_back({Width(), Height()}); }
    PushButton* right;
    std::vector<std::pair<int, int>> seen;
};

TEST_F(WindowTest, WindowShownAgainKeepsTheSizeTheProgramGaveIt) {
    for (bool answeredWhileHidden : {true, false}) {
        SCOPED_TRACE(answeredWhileHidden ? "late answer while hidden" : "late answer after showing again");
        Sizes window;
        window.Show();
        window.SetSize(400, 250);
        window.Close();
        if (answeredWhileHidden)
            Simulate::AwaitDisplay();
        window.seen.clear();
        window.Show();
        window.SetSize(400, 250);
        Simulate::AwaitDisplay();
        Simulate::AwaitDisplay();
        EXPECT_EQ(window.Width(), 400);
        EXPECT_EQ(window.Height(), 250);
        EXPECT_EQ(window.ContainerWidth(), 400);
        EXPECT_EQ(window.ContainerHeight(), 250);
        EXPECT_EQ(window.right->Bounds(), (Rect{310, 220, 80, 22}));
        for (auto [w, h] : window.seen)
            EXPECT_EQ(std::make_pair(w, h), std::make_pair(400, 250)) << "a passing size reported";
        window.Close();
    }
}

TEST_F(WindowTest, ControlsAreFoundByNameWithoutRegardToCase) {
    Dialog dialog;
    EXPECT_EQ(dialog.ControlByName("ok"), dialog.Ok);
    EXPECT_EQ(dialog.ControlAs<TextField>("NAME"), dialog.Name);
    EXPECT_EQ(dialog.ControlAs<PushButton>("Name"), nullptr);
    EXPECT_EQ(dialog.ControlByName("missing"), nullptr);
    EXPECT_EQ(dialog.ControlCount(), 4u);
}

TEST_F(WindowTest, WindowListKeepsFloatingWindowsInFront) {
    Window status(Window::Kind::Floating, 300, 48), first, second;
    status.Show();
    first.Show();
    second.Show();
    ASSERT_EQ(Window::WindowCount(), 3u);
    EXPECT_EQ(Window::WindowAt(0), &status);
    EXPECT_EQ(Window::WindowAt(1), &second);
    EXPECT_EQ(Window::WindowAt(2), &first);
    first.Activate();
    EXPECT_EQ(Window::WindowAt(1), &first);
    first.Close();
    EXPECT_EQ(Window::WindowCount(), 2u);
    EXPECT_EQ(Window::WindowAt(1), &second);
}

class MenuWindow : public Window {
public:
    MenuWindow() : Window(Kind::Document, 300, 100) {
        Field = &Add<TextField>("Field", {10, 10, 200, 22});
        Button = &Add<PushButton>("Button", {10, 50, 80, 22});
    }
    TextField* Field;
    PushButton* Button;
};

std::shared_ptr<MenuItem> BuildBar() {
    auto bar = MenuItem::Create("Bar", "");
    auto file = MenuItem::Create("Ablage", "&File");
    file->Append(MenuItem::Create("AblageSchliessen", "Close", "Ctrl+W"));
    bar->Append(file);
    auto edit = MenuItem::Create("Bearbeiten", "Edit");
    auto cut = MenuItem::Create("EditCut", "Cut", "Ctrl+X");
    cut->SetCommand(MenuItem::EditCommand::Cut);
    auto copy = MenuItem::Create("EditCopy", "Copy", "Ctrl+C");
    copy->SetCommand(MenuItem::EditCommand::Copy);
    auto paste = MenuItem::Create("EditPaste", "Paste", "Ctrl+V");
    paste->SetCommand(MenuItem::EditCommand::Paste);
    edit->Append(cut);
    edit->Append(copy);
    edit->Append(paste);
    edit->Append(MenuItem::Separator("SeparatorBearbeiten1"));
    edit->Append(MenuItem::Create("BearbeitenFinden", "Find...", "Ctrl+F"));
    bar->Append(edit);
    auto master = MenuItem::Create("Stammdaten", "Master data");
    master->Append(MenuItem::Create("StammdatenTexte", "Texts...", "Ctrl+X"));
    bar->Append(master);
    return bar;
}

class TestApp : public Application {
public:
    std::vector<std::string> disabled;
    void Event_EnableMenuItems() override {
        for (auto& name : disabled)
            if (auto item = MenuBar()->FindItem(name))
                item->SetEnabled(false);
    }
};

TEST_F(WindowTest, MenuShortcutDispatchesWhileCtrlCStillCopiesInTextField) {
    testenv::ClipboardLock clipboard;
    TestApp app;
    app.SetMenuBar(BuildBar());
    int finds = 0, texts = 0, closes = 0;
    app.AddMenuHandler("bearbeitenfinden", [&] {
        ++finds;
        return false;
    });
    app.AddMenuHandler("StammdatenTexte", [&] {
        ++texts;
        return false;
    });
    MenuWindow window;
    window.SetMenuBar(app.MenuBar());
    window.AddMenuHandler("AblageSchliessen", [&] {
        ++closes;
        return true;
    });
    window.Show();
    window.Field->SetText("Rent 2024");
    window.Field->SetFocus();
    window.Field->SelectAll();

    Clipboard::SetText("before");
    Simulate::PressKey(window, "Ctrl+C");
    EXPECT_EQ(Clipboard::Text(), "Rent 2024");
    Simulate::PressKey(window, "Ctrl+F");
    EXPECT_EQ(finds, 1);
    Simulate::PressKey(window, "Ctrl+W");
    EXPECT_EQ(closes, 1);

    // Ctrl+X cuts in the field; without a text control in focus it chooses the item that acts.
    window.Field->Select(0, 5);
    Simulate::PressKey(window, "Ctrl+X");
    EXPECT_EQ(window.Field->Text(), "2024");
    EXPECT_EQ(texts, 0);
    window.Button->SetFocus();
    Simulate::PressKey(window, "Ctrl+X");
    EXPECT_EQ(texts, 1);

    // A disabled item is not chosen by its shortcut.
    app.disabled = {"BearbeitenFinden"};
    Simulate::PressKey(window, "Ctrl+F");
    EXPECT_EQ(finds, 1);
    window.Close();
}

TEST_F(WindowTest, EditMenuItemsActOnFocusedTextField) {
    testenv::ClipboardLock clipboard;
    TestApp app;
    app.SetMenuBar(BuildBar());
    MenuWindow window;
    window.SetMenuBar(app.MenuBar());
    window.Show();
    window.Field->SetText("abc");
    window.Field->SetFocus();
    window.Field->SelectAll();
    app.ChooseMenuItem(*app.MenuBar()->FindItem("EditCopy"), &window);
    EXPECT_EQ(Clipboard::Text(), "abc");
    window.Field->SetText("");
    app.ChooseMenuItem(*app.MenuBar()->FindItem("EditPaste"), &window);
    Application::DoEvents();
    EXPECT_EQ(window.Field->Text(), "abc");
    window.Close();
}

TEST_F(WindowTest, ExceptionInHandlerReachesUnhandledExceptionEvent) {
    struct App : Application {
        std::string message;
        bool Event_UnhandledException(const std::string& m) override {
            message = m;
            return true;
        }
    } app;
    Dialog dialog;
    dialog.Ok->OnAction = [] { throw std::runtime_error("boom"); };
    dialog.Show();
    dialog.Name->SetFocus();
    Simulate::PressKey(dialog, "Return");
    EXPECT_EQ(app.message, "boom");
    dialog.Close();
}

} // namespace

namespace {

TEST_F(WindowTest, MenuChoiceRunsWindowHandlerThenApplication) {
    TestApp app;
    app.SetMenuBar(BuildBar());
    std::vector<std::string> calls;
    app.AddMenuHandler("BearbeitenFinden", [&] {
        calls.push_back("app find");
        return false;
    });
    app.AddMenuHandler("AblageSchliessen", [&] {
        calls.push_back("app close");
        return false;
    });
    MenuWindow window, other;
    window.SetMenuBar(app.MenuBar());
    other.SetMenuBar(app.MenuBar());
    window.AddMenuHandler("BearbeitenFinden", [&] {
        calls.push_back("window find");
        return false; // not finished: the application's handler runs as well
    });
    window.AddMenuHandler("ablageschliessen", [&] {
        calls.push_back("window close");
        return true;
    });
    window.Show();
    other.Show();
    EXPECT_TRUE(Simulate::ChooseMenuItem(window, "BearbeitenFinden"));
    EXPECT_TRUE(Simulate::ChooseMenuItem(window, "AblageSchliessen"));
    EXPECT_TRUE(Simulate::ChooseMenuItem(other, "AblageSchliessen"));
    EXPECT_EQ(calls, (std::vector<std::string>{"window find", "app find", "window close", "app close"}));

    // Every window draws the shared tree; a change shows in all of them.
    app.MenuBar()->FindItem("BearbeitenFinden")->SetText("&Find...");
    app.disabled = {"Bearbeiten"};
    EXPECT_FALSE(Simulate::ChooseMenuItem(other, "BearbeitenFinden"));
    EXPECT_EQ(calls.size(), 4u);
    auto shown = Simulate::ShownItem(window, "BearbeitenFinden");
    EXPECT_TRUE(shown.found);
    EXPECT_EQ(shown.text, "_Find...");
    EXPECT_FALSE(Simulate::ShownItem(other, "Bearbeiten").enabled);
    window.Close();
    other.Close();
}

TEST_F(WindowTest, ShortcutTextsParse) {
    struct Case {
        const char* text;
        bool valid, control, shift, alt;
        const char* character;
    } cases[] = {
        {"Ctrl+N", true, true, false, false, "n"},
        {"Ctrl+Shift+A", true, true, true, false, "a"},
        {"Q", true, true, false, false, "q"}, // a key alone takes Ctrl
        {"+", true, true, false, false, "+"},
        {"-", true, true, false, false, "-"},
        {"Ctrl+-", true, true, false, false, "-"},
        {"Ctrl++", true, true, false, false, "+"},
        {"Ctrl+#", true, true, false, false, "#"},
        {"Ctrl+;", true, true, false, false, ";"},
        {"5", true, true, false, false, "5"},
        {"F5", true, false, false, false, nullptr},
        {"Ctrl+Del", true, true, false, false, nullptr},
        {"", false, false, false, false, nullptr},
        {"Hyper+X", false, false, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto s = Shortcut::Parse(c.text);
        EXPECT_EQ(s.Valid(), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(s.control, c.control);
        EXPECT_EQ(s.shift, c.shift);
        EXPECT_EQ(s.alt, c.alt);
        if (c.character) {
            EXPECT_EQ(s.character, static_cast<char32_t>(c.character[0]));
        }
    }
}

TEST_F(WindowTest, WindowMenuEntriesGetDigitShortcutsDispatchedWithCtrl) {
    TestApp app;
    auto bar = BuildBar();
    auto windows = MenuItem::Create("FensterListe", "Window");
    bar->Append(windows);
    app.SetMenuBar(bar);
    MenuWindow window;
    window.SetMenuBar(bar);
    int chosen = 0;
    struct Entry : MenuItem {
        int& count;
        Entry(int& c) : MenuItem("Journal", "Journal", "5"), count(c) {}
        bool Event_Action() override {
            ++count;
            return true;
        }
    };
    windows->Append(std::make_shared<Entry>(chosen));
    window.Show();
    window.Button->SetFocus();
    Simulate::PressKey(window, "5"); // a digit alone is typed, not a shortcut
    EXPECT_EQ(chosen, 0);
    Simulate::PressKey(window, "Ctrl+5");
    EXPECT_EQ(chosen, 1);
    window.Close();
}

} // namespace
