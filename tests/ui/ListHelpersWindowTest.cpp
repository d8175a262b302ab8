// The list helpers on the toolkit's list box under the virtual display: a report list with a spanning
// title, stripes and suppressed covered cells, painted by the list's own paint events.

#include <gtest/gtest.h>

#include <map>

#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"
#include "ui/DialogHilfsroutinenListen.h"
#include "ui/FensterRoutinenSpalten.h"
#include "ui/MultipleRowSort.h"

using namespace platform::gui;

TEST(ListHelpersWindow, SpanningTitleAndStripesPaintedByTheListBox) {
    RequireDisplay();
    Window window(Window::Kind::Document, 520, 300);
    auto& list = window.Add<ListBox>("Liste", {10, 10, 500, 280});
    list.SetColumnWidths("40%,*,*");
    FensterRoutinen::SetzeSpaltenTitel(list, "1Account;0Text;2Debit;2Credit;1Balance", "", true);
    ASSERT_EQ(list.ColumnCount(), 5);
    EXPECT_EQ(list.Heading(4), "Balance");
    EXPECT_EQ(list.ColumnWidths(), "96,96,96,96,98") << "relative widths become equal widths of 500 - 18";
    FensterRoutinen::SetzeSpaltenWerte(list, "100,80,60,60,50");
    EXPECT_EQ(list.ColumnWidths(), "100,80,60,60,50");

    int group = 0;
    DialogHilfsroutinen::AddTitelZeile(list, "Rent income", 0, 3, group);
    for (int i = 0; i < 3; ++i) {
        DialogHilfsroutinen::AddSortZeile(list, group);
        list.SetCell(list.RowCount() - 1, 0, "row" + std::to_string(i));
    }
    EXPECT_EQ(list.Cell(0, 5), "0");
    EXPECT_EQ(list.Cell(0, 6), "3");
    EXPECT_EQ(list.Cell(3, 7), "1");

    const Color stripe{237, 243, 254};
    std::map<std::pair<int, int>, std::vector<Graphics::DrawnText>> drawn;
    std::map<int, std::vector<Graphics::FilledRect>> filled;
    std::map<std::pair<int, int>, bool> suppressed;
    list.OnCellBackgroundPaint = [&](Graphics& g, int row, int column) {
        DialogHilfsroutinen::SchreibeListenHintergrund(g, row, true, stripe);
        const bool painted = DialogHilfsroutinen::SchreibeZellHintergrund(list, g, row, column);
        drawn[{row, column}] = g.DrawnTexts();
        if (column == 4)
            filled[row] = g.FilledRects();
        return painted;
    };
    list.OnCellTextPaint = [&](Graphics&, int row, int column) {
        const bool covered = DialogHilfsroutinen::SchreibeZellText(list, row, column);
        suppressed[{row, column}] = covered;
        return covered;
    };
    window.Show();
    Simulate::Settle();
    ASSERT_TRUE(platform::gui::Application::DoEventsUntil(
        [&] {
            return drawn.count({3, 4}) > 0;
        },
        std::chrono::milliseconds(3000)));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(list.ColumnWidthActual(c), (std::vector<int>{100, 80, 60, 60}[static_cast<std::size_t>(c)]));

    const int expectedX[] = {3, -97, -177, -237};
    for (int c = 0; c < 4; ++c) {
        const auto& texts = drawn[std::make_pair(0, c)];
        ASSERT_EQ(texts.size(), 1u) << "column " << c;
        EXPECT_EQ(texts[0].text, "Rent income");
        EXPECT_EQ(texts[0].x, expectedX[c]) << "column " << c;
        EXPECT_TRUE(texts[0].bold);
        EXPECT_TRUE(suppressed[std::make_pair(0, c)]) << "the list does not paint covered cells itself";
    }
    EXPECT_TRUE(drawn[std::make_pair(0, 4)].empty());
    EXPECT_FALSE(suppressed[std::make_pair(0, 4)]);
    EXPECT_FALSE(suppressed[std::make_pair(1, 0)]);
    EXPECT_EQ(filled[0].size(), 1u) << "row 0 striped";
    EXPECT_TRUE(filled[1].empty()) << "row 1 keeps the list's background";
    EXPECT_EQ(filled[2].size(), 1u);
    ASSERT_FALSE(filled[2].empty());
    EXPECT_EQ(filled[2][0].colour, stripe);
    window.Close();
}

TEST(ListHelpersWindow, MultipleRowSortOnTheListBox) {
    RequireDisplay();
    Window window(Window::Kind::Document, 300, 200);
    auto& list = window.Add<ListBox>("Liste", {0, 0, 300, 200});
    list.SetColumnCount(2);
    const std::vector<std::tuple<std::string, std::string, std::string>> rows = {{"3", "A1", "k1"}, {"3", "A2", "k1"},
                                                                                 {"1", "B1", "k2"}, {"2", "C1", "k3"},
                                                                                 {"2", "C2", "k3"}, {"2", "C3", "k3"}};
    for (const auto& [value, text, key] : rows) {
        const int r = list.AddRow(value);
        list.SetCell(r, 1, text);
        list.SetCell(r, 3, key);
    }
    list.SetCellType(2, 1, ListBox::CellType::CheckBox);
    list.SetCellCheck(2, 1, true);
    list.SetColumnSortDirection(0, ListBox::SortDirection::Ascending);
    MultipleRowSortAlgorithm::Sortieren(
        list, 0, 3, 3,
        [](const ListBox& l, int column, int a, int b) { return l.Cell(a, column).compare(l.Cell(b, column)); },
        [] { Application::DoEvents(); });
    std::vector<std::string> order;
    for (int r = 0; r < list.RowCount(); ++r)
        order.push_back(list.Cell(r, 3) + (list.GetCellType(r, 1) == ListBox::CellType::CheckBox ? "x" : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"k2x", "k3", "k3", "k3", "k1", "k1"}));
    EXPECT_TRUE(list.CellCheck(0, 1));
    EXPECT_EQ(list.Cell(1, 1), "C1");
    EXPECT_EQ(list.Cell(5, 1), "A2");
}
