#pragma once
// A list held in memory with the list box's cell interface, and a graphics context that records what is
// drawn, so that the list helpers can be checked without a display. Text widths are 10 pixels per
// character unless a width is set for a text.

#include <map>
#include <string>
#include <vector>

namespace testsupport {

class FakeList {
public:
    enum class Align { Default, Left, Center, Right, Decimal };
    enum class Type { Default, Normal, CheckBox, TextField };
    enum class SortDirection { Ascending, Descending, None };

    struct CellData {
        std::string text;
        bool bold = false;
        bool italic = false;
        bool check = false;
        Align align = Align::Default;
        Type type = Type::Default;
    };
    struct Row {
        std::vector<CellData> cells;
        std::string tag;
    };

    int RowCount() const { return static_cast<int>(rows.size()); }
    int ColumnCount() const { return columns; }
    void SetColumnCount(int n) {
        columns = n;
        headings.resize(static_cast<std::size_t>(n));
    }
    void AddRow(const std::string& first) {
        rows.emplace_back();
        SetCell(RowCount() - 1, 0, first);
    }
    void InsertRow(int index, const std::vector<std::string>& cells) {
        rows.insert(rows.begin() + index, Row{});
        for (std::size_t c = 0; c < cells.size(); ++c)
            SetCell(index, static_cast<int>(c), cells[c]);
    }
    void RemoveRow(int index) { rows.erase(rows.begin() + index); }

    std::string Cell(int r, int c) const {
        const Row& row = rows.at(static_cast<std::size_t>(r));
        return static_cast<std::size_t>(c) < row.cells.size() ? row.cells[static_cast<std::size_t>(c)].text : "";
    }
    void SetCell(int r, int c, const std::string& t) { At(r, c).text = t; }
    bool CellBold(int r, int c) const { return Get(r, c).bold; }
    void SetCellBold(int r, int c, bool b) { At(r, c).bold = b; }
    Align CellAlignment(int r, int c) const { return Get(r, c).align; }
    void SetCellAlignment(int r, int c, Align a) { At(r, c).align = a; }
    Type GetCellType(int r, int c) const { return Get(r, c).type; }
    void SetCellType(int r, int c, Type t) { At(r, c).type = t; }
    bool CellCheck(int r, int c) const { return Get(r, c).check; }
    void SetCellCheck(int r, int c, bool b) { At(r, c).check = b; }

    std::string ColumnWidths() const { return widths; }
    void SetColumnWidths(const std::string& w) { widths = w; }
    int ColumnWidthActual(int c) const { return actual.at(static_cast<std::size_t>(c)); }
    int Width() const { return width; }
    void SetHeading(int c, const std::string& h) {
        if (static_cast<std::size_t>(c) >= headings.size())
            headings.resize(static_cast<std::size_t>(c) + 1);
        headings[static_cast<std::size_t>(c)] = h;
    }
    void SetColumnSortable(int c, bool s) { sortable[c] = s; }
    SortDirection ColumnSortDirection(int c) const {
        auto it = direction.find(c);
        if (it == direction.end() || it->second == 0)
            return SortDirection::None;
        return it->second > 0 ? SortDirection::Ascending : SortDirection::Descending;
    }

    int SortedColumn() const { return sortedColumn; }
    void SetSortedColumn(int c) { sortedColumn = c; }

    int columns = 0;
    int sortedColumn = -1;
    int width = 500;
    std::string widths;
    std::vector<int> actual;
    std::vector<std::string> headings;
    std::map<int, bool> sortable;
    std::map<int, int> direction;
    std::vector<Row> rows;

private:
    CellData& At(int r, int c) {
        Row& row = rows.at(static_cast<std::size_t>(r));
        if (static_cast<std::size_t>(c) >= row.cells.size())
            row.cells.resize(static_cast<std::size_t>(c) + 1);
        return row.cells[static_cast<std::size_t>(c)];
    }
    CellData Get(int r, int c) const {
        const Row& row = rows.at(static_cast<std::size_t>(r));
        return static_cast<std::size_t>(c) < row.cells.size() ? row.cells[static_cast<std::size_t>(c)] : CellData{};
    }
};

struct FakeColour {
    int r = 0, g = 0, b = 0;
    bool operator==(const FakeColour&) const = default;
};

class FakeGraphics {
public:
    struct Drawn {
        std::string text;
        int x = 0, y = 0;
        bool bold = false;
    };
    struct Filled {
        int x, y, w, h;
        FakeColour colour;
    };

    int Width() const { return width; }
    int Height() const { return height; }
    void SetBold(bool b) { bold = b; }
    double TextWidth(const std::string& t) const {
        auto it = textWidths.find(t);
        return it != textWidths.end() ? it->second : 10.0 * static_cast<double>(t.size());
    }
    double TextAscent() const { return 12.7; }
    void DrawText(const std::string& t, int x, int y) { drawn.push_back({t, x, y, bold}); }
    FakeColour ForeColor() const { return fore; }
    void SetForeColor(const FakeColour& c) { fore = c; }
    void FillRect(int x, int y, int w, int h) { filled.push_back({x, y, w, h, fore}); }

    int width = 100, height = 20;
    bool bold = false;
    FakeColour fore;
    std::map<std::string, double> textWidths;
    std::vector<Drawn> drawn;
    std::vector<Filled> filled;
};

} // namespace testsupport
