#pragma once
// A list of rows and columns with headings. Rows may carry cells beyond the shown columns (hidden
// cells, kept but never drawn), a row tag and cell tags; rows can be sorted by a column with the
// window's own comparison, and expandable rows show their children when expanded (the window adds the
// children in OnExpandRow, and they are removed again when the row collapses).

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/Control.h"
#include "platform/gui/Graphics.h"

namespace platform::gui {

class ListBox : public Control {
public:
    enum class SelectionType { Single, Multiple };
    enum class CellType { Default, Normal, CheckBox, TextField };
    enum class SortDirection { Ascending, Descending, None };

    ListBox();

    // Columns.
    int ColumnCount() const;
    void SetColumnCount(int count);
    bool HasHeading() const;
    void SetHasHeading(bool hasHeading);
    std::string Heading(int column) const;
    void SetHeading(int column, std::string text);
    // Several headings at once, separated by tabs.
    void SetInitialValue(const std::string& headingsByTab);
    // Width list: ","-separated entries, each pixels ("80"), a percentage of the list's width
    // ("20%") or a share of what is left ("*", "2*").
    std::string ColumnWidths() const;
    void SetColumnWidths(const std::string& spec);
    int ColumnWidthActual(int column) const;
    void SetColumnWidthActual(int column, int pixels);
    Alignment ColumnAlignment(int column) const;
    void SetColumnAlignment(int column, Alignment alignment);
    CellType ColumnType(int column) const;
    void SetColumnType(int column, CellType type);
    // Whether a click on the heading sorts by the column.
    bool ColumnSortable(int column) const;
    void SetColumnSortable(int column, bool sortable);
    bool ColumnsResizable() const;
    void SetColumnsResizable(bool resizable);
    // Whether the user may drag rows to new places in a flat list (a hierarchical list is never
    // reordered this way). Not meant to be combined with OnDragRow.
    bool RowsReorderable() const;
    void SetRowsReorderable(bool reorderable);
    bool GridLines() const;
    void SetGridLines(bool gridLines);

    // Rows. Row indexes count the rows as shown, children of expanded rows included.
    int RowCount() const;
    // Appends a row (as the last child of the row being expanded while OnExpandRow runs); the
    // texts fill the cells from column 0. Returns the new row's index.
    int AddRow(const std::vector<std::string>& cells = {});
    int AddRow(const std::string& firstCell);
    int AddRow(std::initializer_list<std::string> cells) { return AddRow(std::vector<std::string>(cells)); }
    // An expandable row, shown collapsed.
    int AddFolder(const std::vector<std::string>& cells);
    int AddFolder(const std::string& firstCell);
    int AddFolder(std::initializer_list<std::string> cells) { return AddFolder(std::vector<std::string>(cells)); }
    int InsertRow(int row, const std::vector<std::string>& cells, int depth = 0);
    void RemoveRow(int row);
    void DeleteAllRows();
    // Replaces every row of a flat list by these (each filling its cells from column 0), the selection
    // cleared. The view lets go of its rows meanwhile, so a list of many thousand rows is emptied and
    // filled in one step instead of being redrawn row by row.
    void SetRows(std::vector<std::vector<std::string>> rows);
    int LastIndex() const;

    // Cells; column indexes at and beyond ColumnCount are hidden cells.
    std::string Cell(int row, int column) const;
    void SetCell(int row, int column, std::string text);
    // All cells of a row, hidden ones included.
    std::vector<std::string> RowCells(int row) const;
    Tag RowTag(int row) const;
    void SetRowTag(int row, Tag tag);
    Tag CellTag(int row, int column) const;
    void SetCellTag(int row, int column, Tag tag);
    bool CellBold(int row, int column) const;
    void SetCellBold(int row, int column, bool bold);
    bool CellItalic(int row, int column) const;
    void SetCellItalic(int row, int column, bool italic);
    Alignment CellAlignment(int row, int column) const;
    void SetCellAlignment(int row, int column, Alignment alignment);
    // Pixels by which a left-aligned cell's text stands right of its place.
    int CellAlignmentOffset(int row, int column) const;
    void SetCellAlignmentOffset(int row, int column, int pixels);
    CellType GetCellType(int row, int column) const;
    void SetCellType(int row, int column, CellType type);
    bool CellCheck(int row, int column) const;
    void SetCellCheck(int row, int column, bool checked);
    std::optional<Color> CellTextColor(int row, int column) const;
    void SetCellTextColor(int row, int column, std::optional<Color> color);
    std::optional<Color> CellBackground(int row, int column) const;
    void SetCellBackground(int row, int column, std::optional<Color> color);
    // Starts editing an editable cell (a text-field cell, or any cell of a column of that type).
    void EditCell(int row, int column);

    // Hierarchy: only a hierarchical list shows expandable rows; switching removes all rows.
    bool Hierarchical() const;
    void SetHierarchical(bool hierarchical);
    bool RowIsFolder(int row) const;
    int RowDepth(int row) const;
    bool Expanded(int row) const;
    void SetExpanded(int row, bool expanded);

    // Selection.
    SelectionType Selection() const;
    void SetSelectionType(SelectionType type);
    // The first selected row, -1 when none. Setting it selects that row alone (-1 clears).
    int ListIndex() const;
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    int SelCount() const;
    std::vector<int> SelectedRows() const;

    // Sorting: the column and direction used by Sort and shown in the heading. A sort column of -1
    // means none.
    int SortedColumn() const;
    void SetSortedColumn(int column);
    SortDirection ColumnSortDirection(int column) const;
    void SetColumnSortDirection(int column, SortDirection direction);
    void Sort();

    // Which scroll bars the list may show; each shows only when the rows need it. Both at first.
    bool ScrollBarHorizontal() const;
    bool ScrollBarVertical() const;
    void SetScrollBars(bool horizontal, bool vertical);

    // Scrolling: the first visible row and the horizontal position in pixels.
    int ScrollPosition() const;
    void SetScrollPosition(int row);
    int ScrollPositionX() const;
    void SetScrollPositionX(int pixels);
    void ScrollToRow(int row);
    // The row and column under a point in the list's coordinates (-1 when none).
    int RowFromXY(int x, int y) const;
    int ColumnFromXY(int x, int y) const;

    // Events.
    std::function<void()> OnChange; // selection changed
    std::function<void()> OnDoubleClick;
    std::function<bool(int row, int column)> OnCellClick;  // true: the list leaves the click alone
    std::function<bool(int column)> OnHeaderPressed;       // true: no sorting
    std::function<void(int row, int column)> OnCellAction; // a check box toggled or an edit ended
    std::function<void(int row)> OnExpandRow;
    std::function<void(int row)> OnCollapseRow;
    // Row comparison for sorting: returns the order of row1 against row2 (<0, 0, >0) in ascending
    // terms, or nothing to compare the cell texts.
    std::function<std::optional<int>(int row1, int row2, int column)> OnCompareRows;
    // Painting of one cell, on a surface clipped to the cell. The background handler runs first and
    // returns true when it has painted the cell's background; the text handler returns true when it has
    // painted the cell's text (or wants none), so the list leaves its own text out.
    std::function<bool(Graphics& g, int row, int column)> OnCellBackgroundPaint;
    std::function<bool(Graphics& g, int row, int column)> OnCellTextPaint;
    // A row the user dragged to a new place, by its index before and after the move; its cells, hidden
    // cells and tags have moved with it.
    std::function<void(int from, int to)> OnRowsReordered;
    // Text of a row dragged out of the list; nothing when the row cannot be dragged. Set it before the
    // window is shown.
    std::function<std::optional<std::string>(int row)> OnDragRow;
};

} // namespace platform::gui
