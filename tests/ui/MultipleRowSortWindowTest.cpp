// The multiple-row sort window class on the toolkit's list box: entries of several rows move whole, keep
// their rows' order, and carry only text, check state and alignment.

#include <gtest/gtest.h>

#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "support/TestEnv.h"
#include "ui/ListColumns.h"
#include "ui/MultipleRowSort.h"

using namespace platform::gui;

namespace {

// A journal-like window: two shown columns, the entry key in hidden cell 2 + 12 = 14, and the value
// compared as a number.
class Journal : public MultipleRowSort {
public:
    Journal() : MultipleRowSort(Kind::Document, 400, 300) {
        Liste = &Add<ListBox>("Hauptliste", {10, 10, 380, 280});
        Liste->SetColumnCount(2);
    }
    int ZeilVergleich(ListBox& list, int column, int row1, int row2) override {
        ++comparisons;
        const long long a = ListColumns::LeadingWhole(list.Cell(row1, column));
        const long long b = ListColumns::LeadingWhole(list.Cell(row2, column));
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    void Entry(const std::string& key, const std::string& value, int rows) {
        for (int i = 0; i < rows; ++i) {
            const int r = Liste->AddRow({i == 0 ? value : "", key + std::to_string(i)});
            Liste->SetCell(r, kKey, key);
        }
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (int r = 0; r < Liste->RowCount(); ++r)
            out.push_back(Liste->Cell(r, 1));
        return out;
    }
    void Sort(ListBox::SortDirection direction) {
        Liste->SetColumnSortDirection(0, direction);
        Sortieren(*Liste, 0, kKey, kKey);
    }

    static constexpr int kKey = 14;
    ListBox* Liste = nullptr;
    int comparisons = 0;
};

class MultipleRowSortWindowTest : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }
    void TearDown() override { Application::DoEvents(); }
};

TEST_F(MultipleRowSortWindowTest, EntriesMoveWholeInBothDirections) {
    Journal j;
    j.Entry("A", "3", 2);
    j.Entry("B", "1", 1);
    j.Entry("C", "2", 3);
    j.Sort(ListBox::SortDirection::Ascending);
    EXPECT_EQ(j.Order(), (std::vector<std::string>{"B0", "C0", "C1", "C2", "A0", "A1"}));
    j.Sort(ListBox::SortDirection::Descending);
    EXPECT_EQ(j.Order(), (std::vector<std::string>{"A0", "A1", "C0", "C1", "C2", "B0"}));
    EXPECT_EQ(j.Liste->RowCount(), 6);
}

TEST_F(MultipleRowSortWindowTest, EqualValuesKeepTheirOrderAndNoDirectionMovesNothing) {
    Journal j;
    j.Entry("A", "2", 1);
    j.Entry("B", "1", 2);
    j.Entry("C", "2", 1);
    j.Sort(ListBox::SortDirection::None);
    EXPECT_EQ(j.Order(), (std::vector<std::string>{"A0", "B0", "B1", "C0"}));
    j.Sort(ListBox::SortDirection::Ascending);
    EXPECT_EQ(j.Order(), (std::vector<std::string>{"B0", "B1", "A0", "C0"}));
    j.Sort(ListBox::SortDirection::Descending);
    EXPECT_EQ(j.Order(), (std::vector<std::string>{"A0", "C0", "B0", "B1"}));

    // An ordered list takes one pass: one comparison per neighbouring pair of entries.
    j.comparisons = 0;
    j.Sort(ListBox::SortDirection::Descending);
    EXPECT_EQ(j.comparisons, 2);
}

TEST_F(MultipleRowSortWindowTest, TheBaseComparisonLeavesTheListAlone) {
    MultipleRowSort window(Window::Kind::Document, 300, 200);
    auto& list = window.Add<ListBox>("Liste", {0, 0, 300, 200});
    list.SetColumnCount(1);
    for (const char* k : {"3", "1", "2"})
        list.SetCell(list.AddRow(std::string(k)), 5, k);
    list.SetColumnSortDirection(0, ListBox::SortDirection::Ascending);
    window.Sortieren(list, 0, 5, 5);
    EXPECT_EQ(list.Cell(0, 0), "3");
    EXPECT_EQ(list.Cell(2, 0), "2");
    EXPECT_FALSE(window.ListeSortiert);

    // Lists with fewer than two entries are left alone.
    ListBox& empty = window.Add<ListBox>("Leer", {0, 0, 10, 10});
    window.Sortieren(empty, 0, 5, 5);
    EXPECT_EQ(empty.RowCount(), 0);
}

TEST_F(MultipleRowSortWindowTest, AMovedRowCarriesTextCheckStateAndAlignmentOnly) {
    Journal j;
    j.Entry("A", "2", 1);
    j.Entry("B", "1", 1);
    ListBox& l = *j.Liste;
    l.SetCellType(1, 1, ListBox::CellType::CheckBox);
    l.SetCellCheck(1, 1, true);
    l.SetCellAlignment(1, 0, Alignment::Right);
    l.SetCellBold(1, 0, true);
    l.SetRowTag(1, std::string("tag"));
    j.Sort(ListBox::SortDirection::Ascending);
    EXPECT_EQ(l.Cell(0, Journal::kKey), "B");
    EXPECT_EQ(l.GetCellType(0, 1), ListBox::CellType::CheckBox);
    EXPECT_TRUE(l.CellCheck(0, 1));
    EXPECT_EQ(l.Cell(0, 1), "") << "a check-box cell's text is not carried";
    EXPECT_EQ(l.CellAlignment(0, 0), Alignment::Right);
    EXPECT_FALSE(l.CellBold(0, 0));
    EXPECT_FALSE(l.RowTag(0).has_value());
    EXPECT_EQ(l.Cell(1, Journal::kKey), "A");
}

} // namespace
