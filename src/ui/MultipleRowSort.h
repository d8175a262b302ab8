#pragma once
// Sorting a list whose entries span several consecutive rows (the journal): entries are compared by their
// first rows and moved whole, so an entry's rows stay together and in their order. An entry is a run of
// rows with equal text in the entry key column, a hidden cell at or beyond the column count.
//
// The algorithm is written against any list offering RowCount(), Cell(r, c), SetCell(r, c, text),
// InsertRow(index, cells), RemoveRow(index), GetCellType(r, c), SetCellType(r, c, type), CellCheck(r, c),
// SetCellCheck(r, c, checked), CellAlignment(r, c), SetCellAlignment(r, c, alignment) and
// ColumnSortDirection(c) (Ascending, Descending or None); the window class MultipleRowSort below applies it
// to the toolkit's list box.

#include <functional>
#include <string>

#include "platform/gui/Window.h"

namespace platform::gui {
class ListBox;
}

namespace MultipleRowSortAlgorithm {

template <class Direction> int DirectionSign(Direction d) {
    return d == Direction::Ascending ? 1 : (d == Direction::Descending ? -1 : 0);
}

// First row of the entry after the one holding row r, or -1.
template <class List> int GetNext(const List& list, int row, int key) {
    const std::string k = list.Cell(row, key);
    for (int i = row + 1; i < list.RowCount(); ++i)
        if (list.Cell(i, key) != k)
            return i;
    return -1;
}

// First row of the entry that holds row r.
template <class List> int GetPrevious(const List& list, int row, int key) {
    const std::string k = list.Cell(row, key);
    for (int i = row - 1; i >= 0; --i)
        if (list.Cell(i, key) != k)
            return i + 1;
    return 0;
}

// Carries text (or, for check-box cells, the check state) and alignment; a moved row keeps nothing else.
template <class List> void ZeilKopieren(List& list, int target, int source, int lastColumn) {
    for (int j = 0; j <= lastColumn; ++j) {
        const auto type = list.GetCellType(source, j);
        using Type = decltype(type);
        if (type == Type::Default || type == Type::Normal) {
            list.SetCell(target, j, list.Cell(source, j));
        } else {
            list.SetCellCheck(target, j, list.CellCheck(source, j));
            list.SetCellType(target, j, Type::CheckBox);
        }
        list.SetCellAlignment(target, j, list.CellAlignment(source, j));
    }
}

// Moves the entry starting at row source so that it starts at row target (target < source).
template <class List> void ZeilSchieben(List& list, int target, int source, int key, int lastColumn) {
    if (target >= source)
        return;
    const int count = list.RowCount();
    const std::string k = list.Cell(source, key);
    int i = source;
    int t = target;
    while (i < count && list.Cell(i, key) == k) {
        list.InsertRow(t, {});
        ZeilKopieren(list, t, i + 1, lastColumn);
        list.RemoveRow(i + 1);
        ++t;
        ++i;
    }
}

// compare(list, column, earlierFirstRow, laterFirstRow) as ZeilVergleich; pendingEvents runs once per
// pass, yield after every comparison. Lists with fewer than two entries are left alone.
template <class List, class Compare>
void Sortieren(List& list, int column, int key, int lastColumn, Compare compare,
               const std::function<void()>& pendingEvents = {}, const std::function<void()>& yield = {}) {
    const int rows = list.RowCount();
    if (rows == 0 || GetNext(list, 0, key) < 0)
        return;
    long long passes = 0;
    while (true) {
        if (pendingEvents)
            pendingEvents();
        bool moved = false;
        int p = 0;
        int q = GetNext(list, 0, key);
        while (q >= 0) {
            const int v = compare(list, column, p, q);
            const int d = DirectionSign(list.ColumnSortDirection(column));
            if ((v > 0 && d > 0) || (v < 0 && d < 0)) {
                moved = true;
                ZeilSchieben(list, p, q, key, lastColumn);
            }
            p = GetPrevious(list, q, key);
            q = GetNext(list, p, key);
            if (yield)
                yield();
        }
        ++passes;
        if (!moved || passes >= 10LL * rows)
            return;
    }
}

} // namespace MultipleRowSortAlgorithm

// The base of windows whose lists hold entries of several rows: the journal supplies the comparison and
// sorts from its list's sort event; the account inquiry uses only the flag.
class MultipleRowSort : public platform::gui::Window {
public:
    using platform::gui::Window::Window;

    // Sorts by the column in the direction the list shows for it, moving whole entries.
    virtual void Sortieren(platform::gui::ListBox& list, int column, int keyColumn, int lastColumn);
    // Below 0 when the earlier entry's value is smaller, 0 when equal, above 0 when larger; the base
    // compares nothing.
    virtual int ZeilVergleich(platform::gui::ListBox& list, int column, int row1, int row2);

    int GetNext(platform::gui::ListBox& list, int row, int keyColumn);
    int GetPrevious(platform::gui::ListBox& list, int row, int keyColumn);
    void ZeilSchieben(platform::gui::ListBox& list, int target, int& source, int keyColumn, int lastColumn);
    void ZeilKopieren(platform::gui::ListBox& list, int target, int source, int lastColumn);

    // Set by the window after it sorted its list by a column; cleared when it rebuilds the list.
    bool ListeSortiert = false;
};
