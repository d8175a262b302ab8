// Title, separator and sort rows, spanning-title painting, column building and widths, and the
// multiple-row sort, on a list held in memory.

#include <gtest/gtest.h>

#include "support/FakeList.h"
#include "ui/DialogHilfsroutinenListen.h"
#include "ui/FensterRoutinenSpalten.h"
#include "ui/ListColumns.h"
#include "ui/MultipleRowSort.h"

using testsupport::FakeColour;
using testsupport::FakeGraphics;
using testsupport::FakeList;

namespace {

FakeList ListOf(int columns, std::vector<int> widths = {}) {
    FakeList l;
    l.SetColumnCount(columns);
    l.actual = std::move(widths);
    return l;
}

} // namespace

TEST(ListRows, TitleRowFillsCoveredCellsBoldAndKeepsAnchorFarGroupHidden) {
    FakeList l = ListOf(5);
    int group = 4;
    DialogHilfsroutinen::AddTitelZeile(l, "Rent", 0, 3, group);
    ASSERT_EQ(l.RowCount(), 1);
    for (int c = 0; c <= 3; ++c) {
        EXPECT_EQ(l.Cell(0, c), "Rent") << c;
        EXPECT_TRUE(l.CellBold(0, c)) << c;
    }
    EXPECT_EQ(l.Cell(0, 4), "");
    EXPECT_FALSE(l.CellBold(0, 4));
    EXPECT_EQ(l.Cell(0, 5), "0");
    EXPECT_EQ(l.Cell(0, 6), "3");
    EXPECT_EQ(l.Cell(0, 7), "5");
    EXPECT_EQ(group, 5);
}

TEST(ListRows, LeftRunningTitleCoversFromAnchorDownToFar) {
    FakeList l = ListOf(4);
    int group = 0;
    DialogHilfsroutinen::AddTitelZeile(l, "Sum", 3, 1, group);
    EXPECT_EQ(l.Cell(0, 0), "");
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(l.Cell(0, c), "Sum");
    EXPECT_EQ(l.Cell(0, 4), "3");
    EXPECT_EQ(l.Cell(0, 5), "1");
}

TEST(ListRows, GroupNumbersOfSeparatorAndSortRows) {
    FakeList l = ListOf(3);
    int g = 0;
    DialogHilfsroutinen::AddTitelZeile(l, "A", 0, 2, g); // group 1
    DialogHilfsroutinen::AddSortZeile(l, g);             // 1
    DialogHilfsroutinen::AddLeerZeile(l, g);             // 2
    DialogHilfsroutinen::AddSortZeile(l, g);             // 2
    DialogHilfsroutinen::AddSortZeile(l, g);             // 2
    const char* expected[] = {"1", "1", "2", "2", "2"};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(l.Cell(r, 5), expected[r]) << r;
    EXPECT_EQ(l.Cell(2, 3), "") << "a separator row has no anchor";
    EXPECT_FALSE(DialogHilfsroutinen::TitleSpanOf(l, 2).has_value());
}

TEST(ListRows, BoldRowAndFixedOrder) {
    FakeList l = ListOf(3);
    l.AddRow("x");
    DialogHilfsroutinen::SetTitelZeile(l, 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(l.CellBold(0, c));
    EXPECT_FALSE(l.CellBold(0, 3)) << "hidden cells are not made bold";
    DialogHilfsroutinen::SetzeNichtSortieren(l);
    EXPECT_EQ(l.sortable.size(), 3u);
    for (auto& [c, s] : l.sortable)
        EXPECT_FALSE(s) << c;
}

struct TitleCase {
    int anchor, far;
    std::vector<int> widths;
    int textWidth;
    std::vector<std::optional<int>> xs; // per column
};

TEST(ListRows, PaintOffsetsOfSpanningTitles) {
    const TitleCase cases[] = {
        {0, 3, {100, 80, 60, 60, 50}, 0, {3, -97, -177, -237, std::nullopt}},
        {1, 0, {100, 80}, 150, {27, -73}},
        {1, 3, {100, 80, 60, 60}, 0, {std::nullopt, 3, -80, -140}},
        {2, 2, {50, 50, 50}, 20, {std::nullopt, std::nullopt, 27}},
        {3, 1, {10, 40, 50, 60}, 100, {std::nullopt, -3 + 50 + 60 + 40 - 100, -3 + 60 + 50 - 100, 60 - 100 - 3}},
    };
    for (const TitleCase& tc : cases) {
        const DialogHilfsroutinen::TitleSpan span{tc.anchor, tc.far};
        for (std::size_t c = 0; c < tc.xs.size(); ++c) {
            const auto x = DialogHilfsroutinen::TitleTextX(
                span, static_cast<int>(c), [&](int i) { return tc.widths[static_cast<std::size_t>(i)]; }, tc.textWidth);
            EXPECT_EQ(x, tc.xs[c]) << "anchor " << tc.anchor << " far " << tc.far << " column " << c;
        }
    }
}

TEST(ListRows, CoveredCellsSuppressTheListsOwnText) {
    FakeList l = ListOf(5, {100, 80, 60, 60, 50});
    int g = 0;
    DialogHilfsroutinen::AddTitelZeile(l, "Title", 0, 3, g);
    DialogHilfsroutinen::AddSortZeile(l, g);
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(DialogHilfsroutinen::SchreibeZellText(l, 0, c)) << c;
    EXPECT_FALSE(DialogHilfsroutinen::SchreibeZellText(l, 0, 4));
    EXPECT_FALSE(DialogHilfsroutinen::SchreibeZellText(l, 1, 0)) << "sort rows are not title rows";
    EXPECT_FALSE(DialogHilfsroutinen::SchreibeZellText(l, 7, 0)) << "rows outside the list";
    EXPECT_FALSE(DialogHilfsroutinen::SchreibeZellText(l, -1, 0));
}

TEST(ListRows, BackgroundPaintDrawsTheTitleAtItsOffsetInBold) {
    FakeList l = ListOf(2, {100, 80});
    l.widths = "100,80";
    int g = 0;
    DialogHilfsroutinen::AddTitelZeile(l, "Total", 1, 0, g);
    FakeGraphics gc;
    gc.textWidths["Total"] = 150;
    EXPECT_TRUE(DialogHilfsroutinen::SchreibeZellHintergrund(l, gc, 0, 1));
    EXPECT_TRUE(DialogHilfsroutinen::SchreibeZellHintergrund(l, gc, 0, 0));
    ASSERT_EQ(gc.drawn.size(), 2u);
    EXPECT_EQ(gc.drawn[0].x, -73);
    EXPECT_EQ(gc.drawn[1].x, 27);
    EXPECT_TRUE(gc.drawn[0].bold);
    EXPECT_EQ(gc.drawn[0].y, 12) << "the ascent is cut to a whole number";
    EXPECT_FALSE(gc.bold) << "bold is switched off after drawing";
    EXPECT_FALSE(DialogHilfsroutinen::SchreibeZellHintergrund(l, gc, 3, 0));
}

TEST(ListRows, CellTextByAlignment) {
    using A = FakeList::Align;
    struct Case {
        A align;
        std::string spec;
        std::optional<int> x;
    };
    const Case cases[] = {
        {A::Default, "100", 5},
        {A::Left, "100", 5},
        {A::Center, "100", 5 + 47 - 10}, // w = 94, text 20 wide
        {A::Right, "100", 5 + 94 - 20},
        {A::Center, "4", 5 - 10},         // w is 0, not -2
        {A::Right, " 50% ", 5 + 44 - 20}, // relative entries read as their number
        {A::Decimal, "100", std::nullopt},
    };
    for (const Case& c : cases) {
        FakeList l = ListOf(1);
        l.widths = c.spec;
        l.AddRow("ab");
        l.SetCellAlignment(0, 0, c.align);
        FakeGraphics gc;
        DialogHilfsroutinen::SchreibeZelle(l, gc, 0, 0, 5);
        if (!c.x) {
            EXPECT_TRUE(gc.drawn.empty());
            continue;
        }
        ASSERT_EQ(gc.drawn.size(), 1u);
        EXPECT_EQ(gc.drawn[0].x, *c.x) << static_cast<int>(c.align) << " " << c.spec;
    }
}

TEST(ListRows, StripesOnEvenRowsOnlyWhenSwitchedOn) {
    const FakeColour listColour{237, 243, 254};
    for (bool on : {true, false}) {
        for (int row = 0; row < 5; ++row) {
            FakeGraphics gc;
            gc.fore = {1, 2, 3};
            DialogHilfsroutinen::SchreibeListenHintergrund(gc, row, on, listColour);
            const bool striped = on && row % 2 == 0;
            ASSERT_EQ(gc.filled.size(), striped ? 1u : 0u) << row;
            if (striped) {
                EXPECT_EQ(gc.filled[0].colour, listColour);
                EXPECT_EQ(gc.filled[0].w, gc.width);
                EXPECT_EQ(gc.filled[0].h, gc.height);
            }
            EXPECT_EQ(gc.fore, (FakeColour{1, 2, 3})) << "the previous colour is given back";
        }
    }
}

TEST(ListRows, PlainHeadingsFromTabs) {
    FakeList l = ListOf(3);
    DialogHilfsroutinen::SetzeListenTitel(l, "From\tTill");
    EXPECT_EQ(l.headings, (std::vector<std::string>{"From", "Till", ""}));
}

// --- Column titles and widths ---

struct ColumnsCase {
    std::string header, flags;
    bool bookkeeping;
    std::vector<std::string> titles;
};

TEST(ListColumnsTest, ShownColumnsByDigitFlagAndMode) {
    const std::string tax = "1Key;0Tax;2Type;2Account;1Text";
    const ColumnsCase cases[] = {
        {tax, "", true, {"Key", "Tax", "Type", "Account", "Text"}},
        {tax, "", false, {"Key", "Tax", "Text"}},
        {tax, "00000", true, {"Key", "Text"}},
        {tax, "00000", false, {"Key", "Text"}},
        {tax, "1", true, {"Key", "Tax", "Type", "Account", "Text"}},
        {tax, "1101011", true, {"Key", "Tax", "Account", "Text"}}, // extra flags ignored
        {"1Number;01. Reminder", "", false, {"Number", "1. Reminder"}},
        {"3Nine;;xAny", "", false, {""}}, // "3" and "x" act as "2", an empty entry as "0"
        {"3Nine;;xAny", "", true, {"Nine", "", "Any"}},
        {"", "", true, {}},
    };
    for (const ColumnsCase& c : cases)
        EXPECT_EQ(ListColumns::ShownTitles(c.header, c.flags, c.bookkeeping), c.titles)
            << c.header << " / " << c.flags << " / " << c.bookkeeping;
}

TEST(ListColumnsTest, BuildingColumnsRemovesHiddenOnesAndResolvesRelativeWidths) {
    struct Case {
        std::string spec;
        std::string after;
    };
    const Case cases[] = {
        {"40%,*,*", "160,160,162"},
        {"*", "160,160,162"},
        {"100,200,150", "100,200,150"},
        {"", ""},
    };
    for (const Case& c : cases) {
        FakeList l;
        l.width = 500;
        l.widths = c.spec;
        FensterRoutinen::SetzeSpaltenTitel(l, "1Key;0Tax;2Type;1Text", "", false);
        EXPECT_EQ(l.ColumnCount(), 3);
        EXPECT_EQ(l.headings, (std::vector<std::string>{"Key", "Tax", "Text"}));
        EXPECT_EQ(l.widths, c.after) << c.spec;
    }
    FakeList none;
    none.widths = "*";
    FensterRoutinen::SetzeSpaltenTitel(none, "0A", "0", true);
    EXPECT_EQ(none.ColumnCount(), 0);
    EXPECT_EQ(none.widths, "*") << "no equal widths for a list without columns";
}

TEST(ListColumnsTest, StoredWidthsApplied) {
    struct Case {
        std::string stored;
        int columns, width;
        std::string applied;
    };
    const Case cases[] = {
        {"120,1,80", 3, 400, "127,127,128"},
        {"120,10,80", 3, 400, "120,10,80"},
        {"", 3, 400, ""},
        {"10%,90%", 2, 218, "100,100"},
        {"1", 1, 100, "82"},
        {"11,21", 2, 400, "11,21"},
        {"1", 0, 400, "1"},
    };
    for (const Case& c : cases) {
        FakeList l;
        l.SetColumnCount(c.columns);
        l.width = c.width;
        l.widths = "designed";
        FensterRoutinen::SetzeSpaltenWerte(l, c.stored);
        EXPECT_EQ(l.widths, c.applied) << c.stored;
    }
}

TEST(ListColumnsTest, EqualWidths) {
    EXPECT_EQ(ListColumns::EqualWidths(3, 500), "160,160,162");
    EXPECT_EQ(ListColumns::EqualWidths(1, 18), "0");
    EXPECT_EQ(ListColumns::EqualWidths(4, 100), "20,20,20,22");
    EXPECT_EQ(ListColumns::EqualWidths(0, 100), "");
}

// --- Multiple-row sort ---

namespace {

// Entries: key in hidden cell 3, sort value in column 0, row text in column 1.
FakeList EntryList(const std::vector<std::pair<std::string, std::vector<std::string>>>& entries) {
    FakeList l;
    l.SetColumnCount(2);
    int key = 0;
    for (const auto& [value, rows] : entries) {
        ++key;
        for (const std::string& r : rows) {
            l.AddRow(value);
            l.SetCell(l.RowCount() - 1, 1, r);
            l.SetCell(l.RowCount() - 1, 3, "k" + std::to_string(key));
        }
    }
    return l;
}

std::vector<std::string> Column(const FakeList& l, int c) {
    std::vector<std::string> out;
    for (int r = 0; r < l.RowCount(); ++r)
        out.push_back(l.Cell(r, c));
    return out;
}

int CompareNumbers(const FakeList& l, int column, int a, int b) {
    const long long x = ListColumns::LeadingWhole(l.Cell(a, column));
    const long long y = ListColumns::LeadingWhole(l.Cell(b, column));
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

TEST(MultipleRowSortTest, EntriesOfDifferentLengthsMoveWhole) {
    FakeList l = EntryList({{"3", {"A1", "A2"}}, {"1", {"B1"}}, {"2", {"C1", "C2", "C3"}}});
    l.direction[0] = 1;
    MultipleRowSortAlgorithm::Sortieren(l, 0, 3, 3, CompareNumbers);
    EXPECT_EQ(Column(l, 1), (std::vector<std::string>{"B1", "C1", "C2", "C3", "A1", "A2"}));
    l.direction[0] = -1;
    MultipleRowSortAlgorithm::Sortieren(l, 0, 3, 3, CompareNumbers);
    EXPECT_EQ(Column(l, 1), (std::vector<std::string>{"A1", "A2", "C1", "C2", "C3", "B1"}));
    EXPECT_EQ(l.RowCount(), 6);
}

TEST(MultipleRowSortTest, EqualEntriesKeepTheirOrderAndNoDirectionMovesNothing) {
    for (int direction : {1, -1, 0}) {
        FakeList l = EntryList({{"2", {"X"}}, {"1", {"Y1", "Y2"}}, {"2", {"Z"}}, {"1", {"W"}}});
        l.direction[0] = direction;
        int passes = 0;
        MultipleRowSortAlgorithm::Sortieren(l, 0, 3, 3, CompareNumbers, [&] { ++passes; });
        if (direction > 0)
            EXPECT_EQ(Column(l, 1), (std::vector<std::string>{"Y1", "Y2", "W", "X", "Z"}));
        else if (direction < 0)
            EXPECT_EQ(Column(l, 1), (std::vector<std::string>{"X", "Z", "Y1", "Y2", "W"}));
        else {
            EXPECT_EQ(Column(l, 1), (std::vector<std::string>{"X", "Y1", "Y2", "Z", "W"}));
            EXPECT_EQ(passes, 1);
        }
    }
}

TEST(MultipleRowSortTest, OrderedListTakesOnePassAndBaseComparisonChangesNothing) {
    FakeList l = EntryList({{"1", {"a"}}, {"2", {"b", "b2"}}, {"3", {"c"}}});
    l.direction[0] = 1;
    int passes = 0;
    MultipleRowSortAlgorithm::Sortieren(l, 0, 3, 3, CompareNumbers, [&] { ++passes; });
    EXPECT_EQ(passes, 1);
    FakeList m = EntryList({{"3", {"a"}}, {"1", {"b"}}});
    m.direction[0] = 1;
    passes = 0;
    MultipleRowSortAlgorithm::Sortieren(
        m, 0, 3, 3, [](const FakeList&, int, int, int) { return 0; }, [&] { ++passes; });
    EXPECT_EQ(Column(m, 1), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(passes, 1);
}

TEST(MultipleRowSortTest, ShortListsAreLeftAlone) {
    FakeList empty = EntryList({});
    empty.direction[0] = 1;
    MultipleRowSortAlgorithm::Sortieren(empty, 0, 3, 3, CompareNumbers);
    EXPECT_EQ(empty.RowCount(), 0);
    FakeList one = EntryList({{"5", {"a", "b"}}});
    one.direction[0] = 1;
    MultipleRowSortAlgorithm::Sortieren(one, 0, 3, 3, CompareNumbers);
    EXPECT_EQ(Column(one, 1), (std::vector<std::string>{"a", "b"}));
}

TEST(MultipleRowSortTest, MovedRowsCarryTextCheckAndAlignmentOnly) {
    FakeList l = EntryList({{"2", {"late"}}, {"1", {"early"}}});
    l.SetCellType(1, 2, FakeList::Type::CheckBox);
    l.SetCellCheck(1, 2, true);
    l.SetCell(1, 2, "hidden text");
    l.SetCellBold(1, 1, true);
    l.SetCellAlignment(1, 1, FakeList::Align::Right);
    l.rows[1].tag = "tag";
    l.direction[0] = 1;
    MultipleRowSortAlgorithm::Sortieren(l, 0, 3, 3, CompareNumbers);
    ASSERT_EQ(l.Cell(0, 1), "early");
    EXPECT_EQ(l.GetCellType(0, 2), FakeList::Type::CheckBox);
    EXPECT_TRUE(l.CellCheck(0, 2));
    EXPECT_EQ(l.Cell(0, 2), "") << "a check-box cell carries its state, not its text";
    EXPECT_EQ(l.CellAlignment(0, 1), FakeList::Align::Right);
    EXPECT_FALSE(l.CellBold(0, 1));
    EXPECT_EQ(l.rows[0].tag, "");
    EXPECT_EQ(l.Cell(0, 3), "k2") << "the entry key is carried with the row";
}

TEST(MultipleRowSortTest, NextAndPreviousEntryStarts) {
    FakeList l = EntryList({{"1", {"a", "b"}}, {"2", {"c"}}, {"3", {"d", "e", "f"}}});
    EXPECT_EQ(MultipleRowSortAlgorithm::GetNext(l, 0, 3), 2);
    EXPECT_EQ(MultipleRowSortAlgorithm::GetNext(l, 1, 3), 2);
    EXPECT_EQ(MultipleRowSortAlgorithm::GetNext(l, 2, 3), 3);
    EXPECT_EQ(MultipleRowSortAlgorithm::GetNext(l, 4, 3), -1);
    EXPECT_EQ(MultipleRowSortAlgorithm::GetPrevious(l, 5, 3), 3);
    EXPECT_EQ(MultipleRowSortAlgorithm::GetPrevious(l, 1, 3), 0);
    EXPECT_EQ(MultipleRowSortAlgorithm::GetPrevious(l, 2, 3), 2);
}
