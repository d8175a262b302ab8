// The text-style bar bound to a styled text area and to a print-layout element, under the virtual
// display.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/StyledText.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ColorChooser.h"
#include "platform/gui/Label.h"
#include "platform/gui/StyledTextArea.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"
#include "ui/StyleContainer.h"

using namespace platform::gui;

namespace {

struct Element : StyleContainer::Element {
    std::string text;
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
};

int RowOf(const BevelButton& b, const std::string& text) {
    for (int i = 0; i < b.RowCount(); ++i)
        if (b.RowText(i) == text)
            return i;
    return -1;
}

class StyleContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        GlobaleDaten::SchriftArten.clear();
        window = std::make_unique<Window>(Window::Kind::Document, 600, 300);
        area = &window->Add<StyledTextArea>("Text", {20, 60, 500, 200});
        bar = std::make_unique<StyleContainer>(*window, "Stile", 20, 20);
    }
    void TearDown() override {
        ColorChooser::SetResponder(nullptr);
        StyleContainer::SetDesignerRepaint(nullptr);
        bar.reset();
        window.reset();
        Application::DoEvents();
    }

    std::unique_ptr<Window> window;
    StyledTextArea* area = nullptr;
    std::unique_ptr<StyleContainer> bar;
};

TEST_F(StyleContainerTest, FormOfTheBar) {
    EXPECT_EQ(bar->Panel->Width(), 551);
    EXPECT_EQ(bar->FontMenuPop->Left(), 20 + 68);
    EXPECT_EQ(bar->ColorButton->Left(), 20 + 531);
    EXPECT_EQ(bar->FontMenuText->Text(), "Font:");
    EXPECT_EQ(bar->SizeMenuText->Text(), "Size:");
    EXPECT_EQ(bar->ColorButtonText->Text(), "Color:");
    EXPECT_EQ(bar->BoldButton->Caption(), "B");
    EXPECT_EQ(bar->TextFeld, nullptr);
    EXPECT_EQ(bar->Bild, nullptr);
}

TEST_F(StyleContainerTest, BoundToATextAreaTheBarFollowsAndChangesTheSelection) {
    platform::TextStyle red;
    red.font = "Serif";
    red.size = 14;
    red.colour = {200, 0, 0};
    platform::StyledText text;
    text.Append("Hello world", red);
    area->SetStyledContent(text);

    bar->SetzeText(*area);
    EXPECT_EQ(area->SelectionLength(), 11) << "binding selects all";
    EXPECT_EQ(bar->FontMenuPop->Caption(), "Serif");
    EXPECT_EQ(bar->SizeMenuPop->Caption(), "14");
    EXPECT_EQ(bar->SizeMenuPop->MenuValue(), 6);
    EXPECT_EQ(bar->Farbe, (Color{200, 0, 0}));
    EXPECT_FALSE(GlobaleDaten::SchriftArten.empty());
    EXPECT_TRUE(std::is_sorted(GlobaleDaten::SchriftArten.begin(), GlobaleDaten::SchriftArten.end(),
                               [](std::string a, std::string b) {
                                   for (auto* t : {&a, &b})
                                       for (char& c : *t)
                                           c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                                   return a < b;
                               }));
    EXPECT_EQ(bar->FontMenuPop->RowCount(), static_cast<int>(GlobaleDaten::SchriftArten.size()));

    // Bold and size 18 from the bar apply to the selection.
    area->Select(0, 5);
    bar->SetStyleInfo();
    bar->BoldButton->Push();
    EXPECT_TRUE(bar->BoldButton->Value());
    bar->SizeMenuPop->ChooseRow(RowOf(*bar->SizeMenuPop, "18"));
    EXPECT_EQ(bar->SizeMenuPop->Caption(), "18");
    platform::TextStyle s = area->SelectionStyle();
    EXPECT_TRUE(s.bold);
    EXPECT_EQ(s.size, 18);
    const std::string font = GlobaleDaten::SchriftArten.back();
    bar->FontMenuPop->ChooseRow(RowOf(*bar->FontMenuPop, font));
    EXPECT_EQ(area->SelectionStyle().font, font);

    // The colour chooser starts from the selection's colour; Cancel changes nothing.
    Color asked;
    ColorChooser::SetResponder([&](const std::string& title, const Color& start) -> std::optional<Color> {
        EXPECT_EQ(title, "Text color");
        asked = start;
        return std::nullopt;
    });
    bar->ColorButton_MouseDown();
    EXPECT_EQ(asked, (Color{200, 0, 0}));
    EXPECT_EQ(area->SelectionStyle().colour, (platform::RgbColour{200, 0, 0}));
    ColorChooser::SetResponder([](const std::string&, const Color&) { return std::optional<Color>(Color{0, 0, 90}); });
    bar->ColorButton_MouseDown();
    EXPECT_EQ(area->SelectionStyle().colour, (platform::RgbColour{0, 0, 90}));
    EXPECT_EQ(bar->Farbe, (Color{0, 0, 90}));

    // Moving the selection to the unchanged part shows its style again.
    area->Select(6, 5);
    bar->SetStyleInfo();
    EXPECT_FALSE(bar->BoldButton->Value());
    EXPECT_EQ(bar->SizeMenuPop->Caption(), "14");
    EXPECT_EQ(bar->FontMenuPop->Caption(), "Serif");
    EXPECT_EQ(bar->Farbe, (Color{200, 0, 0}));
}

TEST_F(StyleContainerTest, SizesAndFontsOutsideTheMenusShowAsCaptionsOnly) {
    bar->ErstelleGroessen();
    bar->SetzeGroesse(12);
    EXPECT_EQ(bar->SizeMenuPop->MenuValue(), 4);
    bar->SetzeGroesse(15);
    EXPECT_EQ(bar->SizeMenuPop->Caption(), "15");
    EXPECT_EQ(bar->SizeMenuPop->MenuValue(), 4) << "the marked row stays";
    bar->SetzeGroesse(0);
    EXPECT_EQ(bar->SizeMenuPop->Caption(), "");
    bar->ErstelleSchriften();
    bar->SetzeSchrift(GlobaleDaten::SchriftArten.back());
    EXPECT_EQ(bar->FontMenuPop->MenuValue(), bar->FontMenuPop->RowCount() - 1);
    bar->SetzeSchrift("No Such Font");
    EXPECT_EQ(bar->FontMenuPop->Caption(), "No Such Font");
    EXPECT_EQ(bar->FontMenuPop->MenuValue(), bar->FontMenuPop->RowCount() - 1);
}

TEST_F(StyleContainerTest, BoundToALayoutElementTheBarRewritesItsStyleText) {
    TestPreferences prefs;
    int repaints = 0;
    StyleContainer::SetDesignerRepaint([&] { ++repaints; });

    // An element without style shows the print list font and size, toggles off, black.
    Element leer;
    bar->Farbe = {1, 2, 3};
    bar->SetzeText(leer);
    EXPECT_EQ(bar->FontMenuPop->Caption(), "System");
    EXPECT_EQ(bar->SizeMenuPop->Caption(), "10");
    EXPECT_FALSE(bar->BoldButton->Value());
    EXPECT_EQ(bar->Farbe, (Color{0, 0, 0}));
    EXPECT_EQ(leer.text, "") << "stays empty until the first change";

    // One run: its style is shown; a change writes one bold run "DUMMY" in the bar's style.
    platform::TextStyle style;
    style.font = "Serif";
    style.size = 12;
    style.colour = {255, 0, 0};
    Element el;
    el.text = platform::StyleCarrier(style);
    bar->SetzeText(el);
    EXPECT_EQ(bar->FontMenuPop->Caption(), "Serif");
    EXPECT_EQ(bar->SizeMenuPop->Caption(), "12");
    EXPECT_EQ(bar->Farbe, (Color{255, 0, 0}));
    bar->BoldButton->Push();
    platform::TextStyle written;
    ASSERT_TRUE(platform::StyleOfSingleRun(el.text, written));
    EXPECT_TRUE(written.bold);
    EXPECT_EQ(written.font, "Serif");
    EXPECT_EQ(written.size, 12);
    EXPECT_EQ(written.colour, (platform::RgbColour{255, 0, 0}));
    EXPECT_EQ(platform::StyledText::FromRTF(el.text).Text(), "DUMMY");
    EXPECT_EQ(repaints, 0) << "the designer is not open";

    prefs->SetOffen("DruckLayout");
    bar->SizeMenuPop->SetCaption("");
    bar->ItalicButton->Push();
    ASSERT_TRUE(platform::StyleOfSingleRun(el.text, written));
    EXPECT_EQ(written.size, 0) << "an empty size caption writes size 0";
    EXPECT_TRUE(written.italic);
    EXPECT_EQ(repaints, 1);

    // Binding the same element again re-reads nothing and rebuilds no menu.
    bar->FontMenuPop->RemoveAllRows();
    bar->SetzeText(el);
    EXPECT_EQ(bar->FontMenuPop->RowCount(), 0);
    EXPECT_EQ(bar->SizeMenuPop->Caption(), "");

    // Two runs: toggles off, empty captions, the colour stays.
    platform::StyledText two;
    platform::TextStyle b;
    b.bold = true;
    two.Append("a", b);
    two.Append("b", {});
    Element el2;
    el2.text = two.ToRTF();
    bar->Farbe = {9, 9, 9};
    bar->SetzeText(el2);
    EXPECT_FALSE(bar->BoldButton->Value());
    EXPECT_FALSE(bar->ItalicButton->Value());
    EXPECT_EQ(bar->FontMenuPop->Caption(), "");
    EXPECT_EQ(bar->SizeMenuPop->Caption(), "");
    EXPECT_EQ(bar->Farbe, (Color{9, 9, 9}));

    // Cancelling the colour chooser leaves the element alone.
    const std::string before = el2.text;
    ColorChooser::SetResponder([](const std::string&, const Color&) { return std::optional<Color>(); });
    bar->ColorButton_MouseDown();
    EXPECT_EQ(el2.text, before);
}

} // namespace
