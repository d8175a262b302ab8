#include <gtest/gtest.h>

#include "core/PopMenues.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/PopupMenu.h"
#include "support/TestEnv.h"

namespace {

TEST(PopMenuesControls, FillingEmptiesFirstAndKeepsSeparatorsAndSelection) {
    RequireDisplay();
    platform::gui::BevelButton button;
    PopMenues::ErstelleBevelZeitAuswahl(button);
    PopMenues::ErstelleBevelZeitAuswahl(button);
    EXPECT_EQ(button.RowCount(), 19);
    EXPECT_EQ(button.RowText(7), "January");

    PopMenues::Menu m;
    m.Add("Add");
    m.AddSeparator();
    m.Add("one");
    PopMenues::Fill(button, m);
    EXPECT_EQ(PopMenues::GetBevelMenuAnzahl(&button), 3);
    EXPECT_EQ(PopMenues::GetBevelMenuAnzahl(nullptr), 0);

    platform::gui::PopupMenu popup;
    PopMenues::ErstellePopSchriftGroessen(popup, 12, true);
    EXPECT_EQ(popup.RowCount(), 14);
    EXPECT_EQ(popup.ListIndex(), 5);
    PopMenues::ErstellePopKonstanten(popup, "Net,Gross");
    EXPECT_EQ(popup.RowCount(), 2);
}

TEST(PopMenuesControls, VariableMenuItemsWithDisabledHeadings) {
    RequireDisplay();
    PopMenues::Menu m;
    m.Add("Counter:", false);
    m.Add("WASSERA Cold water (Actual count)");
    m.Add("", false);
    auto root = PopMenues::MakeMenuItem(m);
    ASSERT_EQ(root->Count(), 3u);
    EXPECT_FALSE(root->Child(std::size_t{0})->Enabled());
    EXPECT_TRUE(root->Child(std::size_t{1})->Enabled());
    EXPECT_EQ(root->Child(std::size_t{1})->Text(), "WASSERA Cold water (Actual count)");
    EXPECT_EQ(PopMenues::ErstellePopVariablenStatisch()->Count(), 49u);
}

} // namespace
