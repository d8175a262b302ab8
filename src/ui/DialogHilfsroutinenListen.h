#pragma once
// List rows of the report lists: title rows whose text spans several columns, separator rows that start
// a new group, sort rows that stay in their group, bold rows, striped backgrounds and lists whose order
// is fixed. Part of the module DialogHilfsroutinen.
//
// The routines are written against any list that offers the list box's cell interface, so the same code
// fills the toolkit's list box and, in tests, a list held in memory:
//   RowCount(), ColumnCount(), AddRow(text), Cell(r, c), SetCell(r, c, text), CellBold(r, c),
//   SetCellBold(r, c, bold), CellAlignment(r, c), ColumnWidthActual(c), ColumnWidths(),
//   SetColumnSortable(c, sortable).
// Cells at and beyond ColumnCount() are hidden cells that a row keeps without showing them. A title row
// keeps its anchor column, far column and group number there, relative to the column count at the time
// it was added.
// Painting goes through any graphics context offering Width(), Height(), SetBold(b), TextWidth(text),
// TextAscent(), DrawText(text, x, y), ForeColor(), SetForeColor(colour), FillRect(x, y, w, h).

#include <algorithm>
#include <optional>
#include <string>

#include "ui/ListColumns.h"

namespace DialogHilfsroutinen {

// Where a title row's text starts and ends; empty for rows that are not title rows.
struct TitleSpan {
    int anchor = 0;
    int far = 0;
};

// Pixel position, relative to the left edge of column c, at which a title row paints its text so that
// the pieces painted in each covered cell join into one line. widthOf(i) is column i's actual width and
// textWidth the title's width in bold. Empty when column c is not covered.
template <class WidthOf> std::optional<int> TitleTextX(const TitleSpan& span, int c, WidthOf widthOf, int textWidth) {
    const int a = span.anchor;
    const int f = span.far;
    if (a < f) {
        if (c < a || c > f)
            return std::nullopt;
        if (c == a)
            return 3;
        int x = a == 0 ? 3 : 0;
        for (int i = a; i < c; ++i)
            x -= widthOf(i);
        return x;
    }
    if (c > a || c < f)
        return std::nullopt;
    const int e = widthOf(c);
    if (c == a)
        return e - textWidth - 3;
    int x = -3;
    for (int i = c + 1; i <= a; ++i)
        x += widthOf(i);
    return x + e - textWidth;
}

template <class List> std::optional<TitleSpan> TitleSpanOf(const List& list, int row) {
    if (row < 0 || row >= list.RowCount())
        return std::nullopt;
    const int n = list.ColumnCount();
    const std::string anchor = list.Cell(row, n);
    if (anchor.empty())
        return std::nullopt;
    return TitleSpan{static_cast<int>(ListColumns::LeadingWhole(anchor)),
                     static_cast<int>(ListColumns::LeadingWhole(list.Cell(row, n + 1)))};
}

template <class List> void AddTitelZeile(List& list, const std::string& title, int anchor, int far, int& group) {
    list.AddRow("");
    const int r = list.RowCount() - 1;
    const int n = list.ColumnCount();
    list.SetCell(r, n, std::to_string(anchor));
    list.SetCell(r, n + 1, std::to_string(far));
    const int step = anchor < far ? 1 : -1;
    for (int c = anchor;; c += step) {
        list.SetCellBold(r, c, true);
        list.SetCell(r, c, title);
        if (c == far)
            break;
    }
    ++group;
    list.SetCell(r, n + 2, std::to_string(group));
}

template <class List> void AddLeerZeile(List& list, int& group) {
    list.AddRow("");
    ++group;
    list.SetCell(list.RowCount() - 1, list.ColumnCount() + 2, std::to_string(group));
}

template <class List> void AddSortZeile(List& list, int& group) {
    list.AddRow("");
    list.SetCell(list.RowCount() - 1, list.ColumnCount() + 2, std::to_string(group));
}

template <class List> void SetTitelZeile(List& list, int row) {
    for (int c = 0; c < list.ColumnCount(); ++c)
        list.SetCellBold(row, c, true);
}

template <class List> void SetzeNichtSortieren(List& list) {
    for (int c = 0; c < list.ColumnCount(); ++c)
        list.SetColumnSortable(c, false);
}

// The stripe of an even row; the flag and colour are the client's list preferences.
template <class Graphics, class Colour>
void SchreibeListenHintergrund(Graphics& g, int row, bool stripes, const Colour& colour) {
    if (row % 2 != 0 || !stripes)
        return;
    const auto previous = g.ForeColor();
    g.SetForeColor(colour);
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetForeColor(previous);
}

// True for a cell of a title row whose text the title paints, so the list leaves its own text out.
template <class List> bool SchreibeZellText(const List& list, int row, int column) {
    const std::optional<TitleSpan> span = TitleSpanOf(list, row);
    if (!span)
        return false;
    const int lo = std::min(span->anchor, span->far);
    const int hi = std::max(span->anchor, span->far);
    return column >= lo && column <= hi;
}

template <class List, class Graphics> void SchreibeZelle(const List& list, Graphics& g, int row, int column, int x) {
    if (row < 0 || row >= list.RowCount())
        return;
    const int w = std::max(0, ListColumns::WidthEntry(list.ColumnWidths(), column) - 6);
    const std::string t = list.Cell(row, column);
    const bool bold = list.CellBold(row, column);
    const int y = static_cast<int>(g.TextAscent());
    using Align = decltype(list.CellAlignment(row, column));
    const Align align = list.CellAlignment(row, column);
    g.SetBold(bold);
    if (align == Align::Default || align == Align::Left) {
        g.DrawText(t, x, y);
    } else if (align == Align::Center) {
        const double middle = x + w / 2.0;
        g.DrawText(t, static_cast<int>(middle - g.TextWidth(t) / 2.0), y);
    } else if (align == Align::Right) {
        g.DrawText(t, static_cast<int>((x + w) - g.TextWidth(t)), y);
    }
    g.SetBold(false);
}

template <class List, class Graphics> bool SchreibeZellHintergrund(const List& list, Graphics& g, int row, int column) {
    const std::optional<TitleSpan> span = TitleSpanOf(list, row);
    if (!span)
        return false;
    int textWidth = 0;
    if (span->anchor >= span->far) {
        g.SetBold(true);
        textWidth = static_cast<int>(g.TextWidth(list.Cell(row, column)));
    }
    const std::optional<int> x = TitleTextX(
        *span, column, [&](int i) { return list.ColumnWidthActual(i); }, textWidth);
    if (!x)
        return false;
    SchreibeZelle(list, g, row, column, *x);
    return true;
}

// Plain headings from a tab-separated text; missing fields give empty headings.
template <class List> void SetzeListenTitel(List& list, const std::string& headings) {
    const auto fields = ListColumns::SplitFields(headings, '\t');
    for (int i = 0; i < list.ColumnCount(); ++i)
        list.SetHeading(i, static_cast<std::size_t>(i) < fields.size() ? fields[static_cast<std::size_t>(i)] : "");
}

} // namespace DialogHilfsroutinen
