// The styled text area, the colour chooser hook, the installed fonts and drop targets.

#include <gtest/gtest.h>

#include "platform/StyledText.h"
#include "platform/gui/Application.h"
#include "platform/gui/ColorChooser.h"
#include "platform/gui/Drop.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/StyledTextArea.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"

using namespace platform::gui;
using platform::StyledText;
using platform::TextStyle;

namespace {

class StyledTextAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        window = std::make_unique<Window>(Window::Kind::Document, 400, 300);
        area = &window->Add<StyledTextArea>("Text", {10, 10, 380, 200});
    }
    void TearDown() override {
        window.reset();
        Application::DoEvents();
    }

    // Keys reach the area once the desktop has mapped the window and given it the focus, which may take a
    // moment on a busy machine: a probing key is typed until it arrives, then the content is put back.
    void ShowAndWait() {
        const StyledText content = area->StyledContent();
        window->Show();
        for (int attempt = 0; attempt < 30; ++attempt) {
            area->SetFocus();
            area->Select(0, 0);
            Simulate::TypeText(*window, "q");
            if (area->Text().rfind('q', 0) == 0)
                break;
            Application::DoEventsUntil([] { return false; }, std::chrono::milliseconds(100));
        }
        area->SetStyledContent(content);
    }

    static TextStyle Bold() {
        TextStyle s;
        s.bold = true;
        return s;
    }

    std::unique_ptr<Window> window;
    StyledTextArea* area = nullptr;
};

TEST_F(StyledTextAreaTest, StyledContentComesBackAsItWasSet) {
    TextStyle red;
    red.font = "Serif";
    red.size = 14;
    red.colour = {200, 0, 0};
    red.italic = true;
    red.underline = true;
    StyledText text;
    text.Append("Plain, ", {});
    text.Append("bold", Bold());
    text.Append(" and red\nsecond line äß", red);
    area->SetStyledContent(text);
    EXPECT_EQ(area->Text(), "Plain, bold and red\nsecond line äß");
    EXPECT_EQ(area->StyledContent(), text);
    // Through RTF as a note is stored.
    area->SetRTF(text.ToRTF());
    EXPECT_EQ(area->StyledContent(), text);
}

TEST_F(StyledTextAreaTest, SelectionStyleAndToggles) {
    StyledText text;
    text.Append("abc", Bold());
    text.Append("def", {});
    area->SetStyledContent(text);
    area->SetFontName("Sans");
    area->SetTextSize(12);

    area->Select(0, 3);
    TextStyle s = area->SelectionStyle();
    EXPECT_TRUE(s.bold);
    EXPECT_EQ(s.font, "Sans"); // no font of its own: the area's
    EXPECT_EQ(s.size, 12);

    // A mixed selection is not bold; toggling makes all of it bold, toggling again none of it.
    area->Select(1, 4);
    EXPECT_FALSE(area->SelectionStyle().bold);
    area->ToggleSelectionBold();
    EXPECT_TRUE(area->SelectionStyle().bold);
    area->ToggleSelectionBold();
    EXPECT_FALSE(area->SelectionStyle().bold);
    area->Select(0, 1);
    EXPECT_TRUE(area->SelectionStyle().bold);

    area->Select(3, 3);
    area->ToggleSelectionItalic();
    area->ToggleSelectionUnderline();
    area->SetSelectionFont("Monospace");
    area->SetSelectionSize(18);
    area->SetSelectionColour({0, 0, 255});
    s = area->SelectionStyle();
    EXPECT_TRUE(s.italic);
    EXPECT_TRUE(s.underline);
    EXPECT_EQ(s.font, "Monospace");
    EXPECT_EQ(s.size, 18);
    EXPECT_EQ(s.colour, (platform::RgbColour{0, 0, 255}));
    // Another font replaces the first rather than standing beside it.
    area->SetSelectionFont("Serif");
    EXPECT_EQ(area->SelectionStyle().font, "Serif");
    // "a" kept its bold, "bc" lost it, "def" has the new style.
    ASSERT_EQ(area->StyledContent().RunCount(), 3u);
    EXPECT_EQ(area->StyledContent().Runs()[2].text, "def");
    EXPECT_EQ(area->StyledContent().Runs()[2].style.font, "Serif");

    // Nothing selected: the style before the insertion point, and toggles change nothing.
    area->Select(1, 0);
    EXPECT_TRUE(area->SelectionStyle().bold);
    area->Select(2, 0);
    EXPECT_FALSE(area->SelectionStyle().bold);
    const StyledText before = area->StyledContent();
    area->ToggleSelectionBold();
    EXPECT_EQ(area->StyledContent(), before);
}

TEST_F(StyledTextAreaTest, TypedTextTakesTheStyleBeforeIt) {
    StyledText text;
    text.Append("ab", Bold());
    text.Append("cd", {});
    area->SetStyledContent(text);
    ShowAndWait();
    area->SetFocus();
    area->Select(2, 0);
    Simulate::TypeText(*window, "X");
    Simulate::Settle();
    area->Select(5, 0);
    Simulate::TypeText(*window, "Y");
    Simulate::Settle();
    EXPECT_EQ(area->Text(), "abXcdY");
    const StyledText after = area->StyledContent();
    ASSERT_EQ(after.RunCount(), 2u);
    EXPECT_EQ(after.Runs()[0].text, "abX");
    EXPECT_EQ(after.Runs()[1].text, "cdY");
}

TEST_F(StyledTextAreaTest, MaximumLengthAndTab) {
    area->SetMaximumLength(5);
    area->SetAcceptsTab(false);
    EXPECT_FALSE(area->AcceptsTab());
    ShowAndWait();
    area->SetFocus();
    Simulate::TypeText(*window, "abcdefgh");
    Simulate::Settle();
    EXPECT_EQ(area->Text(), "abcde");
    area->SetText("");
    area->AppendText("123456789");
    EXPECT_EQ(area->Text(), "12345");
}

TEST_F(StyledTextAreaTest, ColourChooserAnswersThroughItsResponder) {
    std::string asked;
    Color start;
    ColorChooser::SetResponder([&](const std::string& title, const Color& c) -> std::optional<Color> {
        asked = title;
        start = c;
        return Color{1, 2, 3};
    });
    Color colour{10, 20, 30};
    EXPECT_TRUE(ColorChooser::Choose("Text color", colour));
    EXPECT_EQ(asked, "Text color");
    EXPECT_EQ(start, (Color{10, 20, 30}));
    EXPECT_EQ(colour, (Color{1, 2, 3}));
    ColorChooser::SetResponder([](const std::string&, const Color&) { return std::optional<Color>(); });
    EXPECT_FALSE(ColorChooser::Choose("Text color", colour));
    EXPECT_EQ(colour, (Color{1, 2, 3}));
    ColorChooser::SetResponder(nullptr);
}

TEST_F(StyledTextAreaTest, InstalledFontsAreListed) {
    EXPECT_FALSE(Fonts::InstalledFamilies().empty());
}

TEST_F(StyledTextAreaTest, DropsReachTheRegisteredHandler) {
    auto& list = window->Add<ListBox>("Liste", {10, 220, 380, 70});
    DropItem item;
    item.texts = {"www.example.org"};
    EXPECT_FALSE(Drop::Deliver(list, item));
    std::vector<std::string> seen;
    Drop::Accept(list, [&](const DropItem& d) { seen.push_back(d.texts.empty() ? "" : d.texts[0]); });
    EXPECT_TRUE(Drop::Deliver(list, item));
    Drop::Accept(list, [&](const DropItem& d) { seen.push_back("again " + d.texts[0]); });
    EXPECT_TRUE(Drop::Deliver(list, item));
    EXPECT_EQ(seen, (std::vector<std::string>{"www.example.org", "again www.example.org"}));
}

} // namespace
