// Spell marking of text fields and (styled) text areas with the installed hunspell dictionaries.

#include <gtest/gtest.h>

#include <chrono>

#include "platform/StyledText.h"
#include "platform/gui/Application.h"
#include "platform/gui/StyledTextArea.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"

using namespace platform::gui;

namespace {

class SpellCheckingTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        window = std::make_unique<Window>(Window::Kind::Document, 500, 300);
        field = &window->Add<TextField>("Feld", {10, 10, 480, 22});
        area = &window->Add<StyledTextArea>("Text", {10, 50, 480, 200});
    }
    void TearDown() override {
        window.reset();
        Application::DoEvents();
    }
    // The checker marks in the event loop, the visible part of a text area first.
    template <class Control> std::vector<std::string> MarksOf(Control& control, std::size_t expected) {
        Application::DoEventsUntil([&] { return control.MisspeltWords().size() >= expected; }, std::chrono::seconds(5));
        return control.MisspeltWords();
    }

    std::unique_ptr<Window> window;
    TextField* field = nullptr;
    StyledTextArea* area = nullptr;
};

TEST_F(SpellCheckingTest, OffAtFirstAndAttachedWhenSwitchedOn) {
    EXPECT_FALSE(field->SpellChecking());
    EXPECT_FALSE(area->SpellChecking());
    EXPECT_TRUE(field->SetSpellChecking(true, "de_DE"));
    EXPECT_TRUE(area->SetSpellChecking(true, "en_US"));
    EXPECT_TRUE(field->SpellChecking());
    EXPECT_TRUE(area->SpellChecking());
    // The desktop's language, whichever it is here, has a dictionary to fall back on.
    EXPECT_TRUE(area->SetSpellChecking(true));
    EXPECT_TRUE(area->SetSpellChecking(false));
    EXPECT_FALSE(area->SpellChecking());
    // A language without a dictionary marks nothing and says so.
    EXPECT_FALSE(field->SetSpellChecking(true, "xx_XX"));
    EXPECT_FALSE(field->SpellChecking());
}

TEST_F(SpellCheckingTest, MisspeltWordsAreMarkedInTheChosenLanguage) {
    window->Show();
    ASSERT_TRUE(area->SetSpellChecking(true, "de_DE"));
    area->SetText("Die Hausverwaltnug prüft die Abrechnung der Nebenkosten.");
    EXPECT_EQ(MarksOf(*area, 1), std::vector<std::string>{"Hausverwaltnug"});

    ASSERT_TRUE(field->SetSpellChecking(true, "en_US"));
    field->SetText("The tennant pays the rent");
    EXPECT_EQ(MarksOf(*field, 1), std::vector<std::string>{"tennant"});

    // Switched off, nothing stays marked.
    area->SetSpellChecking(false);
    Application::DoEvents();
    EXPECT_TRUE(area->MisspeltWords().empty());
}

TEST_F(SpellCheckingTest, TheMarksAreNoPartOfTheStyledText) {
    window->Show();
    ASSERT_TRUE(area->SetSpellChecking(true, "en_US"));
    platform::StyledText text;
    platform::TextStyle bold;
    bold.bold = true;
    text.Append("A ", {});
    text.Append("mispelt", bold);
    text.Append(" word", {});
    area->SetStyledContent(text);
    ASSERT_EQ(MarksOf(*area, 1), std::vector<std::string>{"mispelt"});
    EXPECT_EQ(area->StyledContent(), text);
    EXPECT_EQ(area->RTF(), text.ToRTF());
}

} // namespace
