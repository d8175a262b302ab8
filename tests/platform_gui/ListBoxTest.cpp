#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"

using namespace platform::gui;
using namespace std::chrono_literals;

namespace {

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        window = std::make_unique<Window>(Window::Kind::Document, 500, 300);
        list = &window->Add<ListBox>("Hauptliste", {0, 0, 500, 300}, LockAll);
        list->SetColumnCount(3);
        list->SetInitialValue("Account\tType\tText");
    }
    void TearDown() override {
        window.reset();
        Application::DoEvents();
    }
    void Fill(const std::vector<std::vector<std::string>>& rows) {
        for (const auto& cells : rows)
            list->AddRow(cells);
    }
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        for (int row = 0; row < list->RowCount(); ++row)
            texts.push_back(list->Cell(row, column));
        return texts;
    }
    std::unique_ptr<Window> window;
    ListBox* list = nullptr;
};

TEST_F(ListBoxTest, HiddenCellsAndTagsRoundTrip) {
    int row = list->AddRow({"0420", "D", "Rent"});
    list->SetCell(row, 3, "0");    // hidden: first column of a title
    list->SetCell(row, 15, "key"); // hidden, far beyond the shown columns
    list->SetRowTag(row, std::int64_t{1234567890123});
    list->SetCellTag(row, 1, std::string("debit"));
    list->SetCellTag(row, 7, 42);
    EXPECT_EQ(list->ColumnCount(), 3);
    EXPECT_EQ(list->Cell(row, 3), "0");
    EXPECT_EQ(list->Cell(row, 15), "key");
    EXPECT_EQ(list->Cell(row, 9), "");
    EXPECT_EQ(list->RowCells(row).size(), 16u);
    EXPECT_EQ(TagInt64(list->RowTag(row)), 1234567890123);
    EXPECT_EQ(TagText(list->CellTag(row, 1)), "debit");
    EXPECT_EQ(TagInt64(list->CellTag(row, 7)), 42);
    EXPECT_FALSE(list->CellTag(row, 2).has_value());

    // Inserting and sorting move a row's hidden cells and tags with it.
    list->InsertRow(0, {"0100", "C", "Bank"});
    EXPECT_EQ(list->Cell(1, 15), "key");
    EXPECT_EQ(TagInt64(list->RowTag(1)), 1234567890123);
    list->SetSortedColumn(0);
    list->SetColumnSortDirection(0, ListBox::SortDirection::Descending);
    list->Sort();
    EXPECT_EQ(list->Cell(0, 0), "0420");
    EXPECT_EQ(list->Cell(0, 15), "key");
    EXPECT_EQ(TagText(list->CellTag(0, 1)), "debit");
    EXPECT_FALSE(list->RowTag(1).has_value());
}

TEST_F(ListBoxTest, SortUsesCompareHookAndFallsBackToText) {
    Fill({{"10", "x", "b"}, {"9", "y", "A"}, {"100", "z", "c"}});
    // Column 0 compares as numbers; the hook declines every other column.
    list->OnCompareRows = [&](int a, int b, int column) -> std::optional<int> {
        if (column != 0)
            return std::nullopt;
        return std::stoi(list->Cell(a, 0)) - std::stoi(list->Cell(b, 0));
    };
    list->SetSortedColumn(0);
    list->Sort();
    EXPECT_EQ(Column(0), (std::vector<std::string>{"9", "10", "100"}));
    list->SetSortedColumn(2);
    list->Sort();
    EXPECT_EQ(Column(2), (std::vector<std::string>{"A", "b", "c"}));
    list->SetColumnSortDirection(2, ListBox::SortDirection::Descending);
    list->Sort();
    EXPECT_EQ(Column(2), (std::vector<std::string>{"c", "b", "A"}));
}

TEST_F(ListBoxTest, SelectionFiresChangeAndFollowsRows) {
    Fill({{"a"}, {"b"}, {"c"}, {"d"}});
    int changes = 0;
    list->OnChange = [&] { ++changes; };
    EXPECT_EQ(list->ListIndex(), -1);
    list->SetListIndex(2);
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(changes, 1);
    list->SetListIndex(2);
    EXPECT_EQ(changes, 1);
    list->RemoveRow(0);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(list->Cell(1, 0), "c");
    list->RemoveRow(1);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(changes, 2);

    list->SetSelectionType(ListBox::SelectionType::Multiple);
    list->SetSelected(0, true);
    list->SetSelected(1, true);
    EXPECT_EQ(list->SelCount(), 2);
    EXPECT_EQ(list->SelectedRows(), (std::vector<int>{0, 1}));
    list->DeleteAllRows();
    EXPECT_EQ(list->RowCount(), 0);
    EXPECT_EQ(list->SelCount(), 0);
}

// A whole list replaced at once: the rows, their hidden cells, the selection gone, and the list working
// as before afterwards.
TEST_F(ListBoxTest, SetRowsReplacesEveryRowAtOnce) {
    list->SetSelectionType(ListBox::SelectionType::Multiple);
    Fill({{"a"}, {"b"}});
    list->SetSelected(1, true);
    int changes = 0;
    list->OnChange = [&] { ++changes; };
    window->Show();
    list->SetRows({{"0420", "D", "Rent", "ID7"}, {"0100", "C", "Bank", "ID3"}, {"0300", "", "", "ID9"}});
    EXPECT_EQ(list->RowCount(), 3);
    EXPECT_EQ(list->SelCount(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->Cell(0, 3), "ID7") << "a hidden cell";
    EXPECT_EQ(Column(2), (std::vector<std::string>{"Rent", "Bank", ""}));
    list->SetSortedColumn(0);
    list->Sort();
    EXPECT_EQ(Column(3), (std::vector<std::string>{"ID3", "ID9", "ID7"}));
    list->SetSelected(2, true);
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{2});
    EXPECT_EQ(changes, 2);
    list->SetRows({});
    EXPECT_EQ(list->RowCount(), 0);
    EXPECT_EQ(list->SelCount(), 0);
    EXPECT_EQ(list->AddRow({"x"}), 0) << "rows are added as before";
    window->Close();
}

TEST_F(ListBoxTest, CellPropertiesStayWithTheirCells) {
    int row = list->AddRow({"Title", "", ""});
    list->SetCellBold(row, 0, true);
    list->SetCellAlignment(row, 1, Alignment::Right);
    list->SetCellType(row, 2, ListBox::CellType::CheckBox);
    list->SetCellCheck(row, 2, true);
    list->SetCellBackground(row, 0, Color{200, 220, 240});
    EXPECT_TRUE(list->CellBold(row, 0));
    EXPECT_FALSE(list->CellBold(row, 1));
    EXPECT_EQ(list->CellAlignment(row, 1), Alignment::Right);
    EXPECT_EQ(list->GetCellType(row, 2), ListBox::CellType::CheckBox);
    EXPECT_TRUE(list->CellCheck(row, 2));
    EXPECT_EQ(list->CellBackground(row, 0), (Color{200, 220, 240}));
    window->Show();
    Application::DoEvents(); // draws the cells with their properties
    window->Close();
}

TEST_F(ListBoxTest, ExpandedRowsGetChildrenFromTheWindowAndLoseThemOnCollapse) {
    list->SetHierarchical(true);
    list->SetColumnCount(2);
    int expansions = 0;
    list->OnExpandRow = [&](int row) {
        ++expansions;
        list->AddRow({list->Cell(row, 0) + ".1", "child"});
        list->AddFolder({list->Cell(row, 0) + ".2", "child"});
    };
    list->AddFolder({"A", "property"});
    list->AddFolder({"B", "property"});
    window->Show();
    list->SetExpanded(0, true);
    EXPECT_EQ(expansions, 1);
    ASSERT_EQ(list->RowCount(), 4);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"A", "A.1", "A.2", "B"}));
    EXPECT_EQ(list->RowDepth(1), 1);
    EXPECT_TRUE(list->Expanded(0));
    list->SetExpanded(2, true);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"A", "A.1", "A.2", "A.2.1", "A.2.2", "B"}));
    EXPECT_EQ(list->RowDepth(4), 2);
    list->SetExpanded(0, false);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(list->Expanded(0));
    window->Close();
}

TEST_F(ListBoxTest, ColumnWidthsFollowTheWidthList) {
    list->SetColumnWidths("100,20%,*");
    window->Show();
    ASSERT_TRUE(Application::DoEventsUntil([&] { return list->ColumnWidthActual(1) > 90; }, 5s));
    EXPECT_EQ(list->ColumnWidthActual(0), 100);
    int total = list->ColumnWidthActual(0) + list->ColumnWidthActual(1) + list->ColumnWidthActual(2);
    EXPECT_NEAR(total, 496, 4);
    EXPECT_NEAR(list->ColumnWidthActual(1), 496 / 5, 2);
    window->Close();
}

} // namespace

TEST(ListBoxReorder, DraggedRowsTakeTheirHiddenCellsAndTagsAlong) {
    RequireDisplay();
    Window window(Window::Kind::Document, 300, 200);
    auto& list = window.Add<ListBox>("Liste", {10, 10, 280, 180});
    list.SetColumnCount(1);
    for (const char* name : {"a", "b", "c", "d"}) {
        const int row = list.AddRow({name, std::string("hidden-") + name});
        list.SetRowTag(row, std::string("tag-") + name);
        list.SetCellTag(row, 0, std::string("cell-") + name);
    }
    std::vector<std::pair<int, int>> moves;
    list.OnRowsReordered = [&](int from, int to) { moves.emplace_back(from, to); };
    EXPECT_FALSE(Simulate::DragRow(list, 0, 2)) << "not reorderable yet";
    list.SetRowsReorderable(true);
    EXPECT_TRUE(list.RowsReorderable());

    auto order = [&] {
        std::string out;
        for (int r = 0; r < list.RowCount(); ++r) {
            out += list.Cell(r, 0);
            EXPECT_EQ(list.Cell(r, 1), "hidden-" + list.Cell(r, 0));
            EXPECT_EQ(std::any_cast<std::string>(list.RowTag(r)), "tag-" + list.Cell(r, 0));
            EXPECT_EQ(std::any_cast<std::string>(list.CellTag(r, 0)), "cell-" + list.Cell(r, 0));
        }
        return out;
    };
    struct Case {
        int from, to;
        const char* expected;
        std::pair<int, int> move;
    } cases[] = {
        {0, 3, "bcad", {0, 2}}, // dropped before the last row
        {3, 0, "dbca", {3, 0}},
        {1, 4, "dcab", {1, 3}},   // dropped at the end
        {2, 2, "dcab", {-1, -1}}, // dropped on itself: no move
    };
    for (const auto& c : cases) {
        moves.clear();
        ASSERT_TRUE(Simulate::DragRow(list, c.from, c.to));
        EXPECT_EQ(order(), c.expected) << c.from << "->" << c.to;
        if (c.move.first < 0)
            EXPECT_TRUE(moves.empty());
        else
            EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{c.move}));
    }

    // Our own removals are no moves; the list still knows its rows afterwards.
    moves.clear();
    list.RemoveRow(0);
    EXPECT_EQ(order(), "cab");
    list.SetCell(2, 0, "b2");
    EXPECT_EQ(list.Cell(2, 0), "b2");
    list.DeleteAllRows();
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(list.RowCount(), 0);
}
