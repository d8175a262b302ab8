#include "ui/dialogs/DialogLogic.h"

#include <gtest/gtest.h>

using namespace ui::DialogLogic;

namespace {

TEST(DialogLogicTest, TextSizeByDistribution) {
    EXPECT_EQ(TextSizeFor(false, 3), 12);
    const std::pair<std::int64_t, double> cases[] = {{1, 13}, {4, 13}, {2, 12}, {3, 12}, {0, 0}, {5, 0}, {-1, 0}};
    for (auto [distribution, size] : cases)
        EXPECT_EQ(TextSizeFor(true, distribution), size) << distribution;
}

TEST(DialogLogicTest, PrepareControlRules) {
    struct Case {
        const char* what;
        unsigned kinds;
        ControlLook before;
        double size;
        bool showTags;
        ControlLook after;
    } cases[] = {
        {"label unset", KindLabel, {0, "Sans", "tip", false}, 13, true, {13, "System", "tip", false}},
        {"label with own size", KindLabel, {30, "Sans", "tip", false}, 13, true, {30, "Sans", "tip", false}},
        {"label, tags off", KindLabel, {30, "Sans", "tip", false}, 13, false, {30, "Sans", "", false}},
        {"pop-up with own size", KindPopupMenu, {10, "Sans", "", false}, 12, true, {12, "System", "", false}},
        {"combo box", KindComboBox | KindPopupMenu, {10, "Sans", "", false}, 13, true, {13, "System", "", false}},
        {"text area keeps font", KindTextArea, {0, "Mono", "", false}, 13, true, {13, "Mono", "", false}},
        {"distribution 0", KindPushButton, {0, "Sans", "", false}, 0, true, {0, "System", "", false}},
        {"pop-up, distribution 0", KindPopupMenu, {10, "Sans", "", false}, 0, true, {0, "System", "", false}},
        {"bevel takes focus", KindBevelButton, {12, "Sans", "t", false}, 13, true, {12, "Sans", "t", true}},
        {"list loses tag only", KindOtherKnown, {0, "Sans", "t", false}, 13, false, {0, "Sans", "", false}},
        {"unknown kind untouched", 0, {0, "Sans", "t", false}, 13, false, {0, "Sans", "t", false}},
        {"text field", KindTextField, {0, "Sans", "t", false}, 12, false, {12, "System", "", false}},
    };
    for (const auto& c : cases) {
        ControlLook look = c.before;
        PrepareControl(c.kinds, look, c.size, c.showTags);
        EXPECT_EQ(look, c.after) << c.what;
        // A second pass changes nothing more.
        PrepareControl(c.kinds, look, c.size, c.showTags);
        EXPECT_EQ(look, c.after) << c.what << " (again)";
    }
}

TEST(DialogLogicTest, ExchangeButtons) {
    struct Case {
        ButtonPlace ok, cancel, okAfter, cancelAfter;
    } cases[] = {
        {{292, 100}, {182, 90}, {182, 100}, {302, 90}},
        {{264, 90}, {154, 90}, {154, 90}, {264, 90}},
        // Already OK first: exchanged all the same.
        {{48, 90}, {158, 80}, {158, 90}, {58, 80}},
    };
    for (const auto& c : cases) {
        ButtonPlace ok = c.ok, cancel = c.cancel;
        ExchangeButtons(ok, cancel);
        EXPECT_EQ(ok, c.okAfter);
        EXPECT_EQ(cancel, c.cancelAfter);
        // A second exchange restores the form's order; the places themselves only where both buttons
        // are equally wide.
        ExchangeButtons(ok, cancel);
        EXPECT_EQ(ok.left > cancel.left, c.ok.left > c.cancel.left);
        if (c.ok.width == c.cancel.width) {
            EXPECT_EQ(ok, c.ok);
            EXPECT_EQ(cancel, c.cancel);
        }
    }
}

TEST(DialogLogicTest, ProgressStepStopsAtMaximum) {
    ProgressCounter p;
    p.Start(2);
    EXPECT_TRUE(p.Step());
    EXPECT_TRUE(p.Step());
    EXPECT_FALSE(p.Step());
    EXPECT_EQ(p.Value(), 2);
    p.Start(0);
    EXPECT_FALSE(p.Step());
    EXPECT_EQ(p.Value(), 0);
}

TEST(DialogLogicTest, ProgressMoveRepaintsAfterTheRate) {
    ProgressCounter p;
    p.SetRefreshRate(3); // lost: Start sets 500
    p.Start(0);
    EXPECT_EQ(p.RefreshRate(), 500);
    int repaints = 0, firstAt = 0;
    for (int i = 1; i <= 1000; ++i)
        if (p.Move() && ++repaints == 1)
            firstAt = i;
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(firstAt, 501);

    for (std::int64_t rate : {0, 1, 50}) {
        ProgressCounter q;
        q.Start(0);
        q.SetRefreshRate(rate);
        int n = 0;
        for (int i = 0; i < 102; ++i)
            n += q.Move();
        EXPECT_EQ(n, 102 / (rate + 1)) << rate;
    }
}

TEST(DialogLogicTest, ProgressNewPhaseKeepsTheQuietCount) {
    ProgressCounter p;
    p.Start(10);
    p.SetRefreshRate(5);
    for (int i = 0; i < 4; ++i)
        p.Move();
    p.Step();
    p.Start(0);
    p.SetRefreshRate(5);
    EXPECT_EQ(p.Value(), 0);
    EXPECT_EQ(p.RefreshValue(), 4);
    EXPECT_FALSE(p.Move());
    EXPECT_TRUE(p.Move()); // the 6th quiet call overall
}

TEST(DialogLogicTest, ColumnChooserRows) {
    const char* header = "1Key;0Tax;2Type;2Account;1Text";
    auto rows = ColumnRows(header, "");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1], (ColumnRow{"Tax", false, true}));
    EXPECT_EQ(rows[2], (ColumnRow{"Type", true, true}));
    EXPECT_EQ(VisibilityText(rows), "11111");
    ToggleColumn(rows, 1);
    EXPECT_EQ(VisibilityText(rows), "10111");
    ToggleColumn(rows, 1);
    EXPECT_EQ(VisibilityText(rows), "11111");
    // Fixed rows cannot be hidden, also where the stored text says "0".
    rows = ColumnRows(header, "00000");
    ToggleColumn(rows, 0);
    EXPECT_EQ(VisibilityText(rows), "10111");
    // Shorter stored text: the rest is shown; longer: cut to the header.
    EXPECT_EQ(VisibilityText(ColumnRows("0A;0B;0C", "0")), "011");
    EXPECT_EQ(VisibilityText(ColumnRows("0A;0B", "10001")), "10");
    EXPECT_EQ(VisibilityText(ColumnRows("0Only", "")), "1");
    // A click outside the rows does nothing.
    rows = ColumnRows("0A", "");
    ToggleColumn(rows, -1);
    ToggleColumn(rows, 1);
    EXPECT_EQ(VisibilityText(rows), "1");
}

TEST(DialogLogicTest, DuplicateShortcut) {
    std::vector<FixedTextRow> rows = {{"mr", "Mister"}, {"", "Madam"}, {"MR", "Sir"}, {"", "x"}};
    EXPECT_TRUE(ClearDuplicateShortcut(rows, 2));
    EXPECT_EQ(rows[2].kuerzel, "");
    EXPECT_EQ(rows[0].kuerzel, "mr");
    EXPECT_FALSE(ClearDuplicateShortcut(rows, 1)) << "two empty shortcuts are no clash";
    EXPECT_FALSE(ClearDuplicateShortcut(rows, 0));
    EXPECT_FALSE(ClearDuplicateShortcut(rows, 9));
    std::vector<FixedTextRow> none;
    EXPECT_FALSE(ClearDuplicateShortcut(none, 0));
}

TEST(DialogLogicTest, NetSideQuestion) {
    EXPECT_EQ(NetSideQuestionFor(true, false), std::nullopt);
    EXPECT_EQ(NetSideQuestionFor(false, true), std::nullopt);
    EXPECT_EQ(NetSideQuestionFor(true, true), NetSideQuestion::TwoExpenseAccounts);
    EXPECT_EQ(NetSideQuestionFor(false, false), NetSideQuestion::TwoAssetAccounts);
}

} // namespace
