#pragma once
// Building a list's columns from its header text, the stored shown flags and bookkeeping mode, and
// applying stored column widths. Part of the module FensterRoutinen; the forms that read the flags and
// widths from the preferences are in FensterRoutinen.h.
//
// The list needs: SetColumnCount(n), ColumnCount(), SetHeading(c, text), ColumnWidths(),
// SetColumnWidths(text), Width().

#include <string>
#include <string_view>
#include <vector>

#include "ui/ListColumns.h"

namespace FensterRoutinen {

// Hidden columns are removed, not narrowed, so the list ends with exactly the shown columns.
template <class List>
void SetzeSpaltenTitel(List& list, std::string_view header, std::string_view flags, bool bookkeeping) {
    const std::vector<std::string> titles = ListColumns::ShownTitles(header, flags, bookkeeping);
    list.SetColumnCount(static_cast<int>(ListColumns::ParseHeader(header).size()));
    for (std::size_t k = 0; k < titles.size(); ++k)
        list.SetHeading(static_cast<int>(k), titles[k]);
    const int k = static_cast<int>(titles.size());
    list.SetColumnCount(k);
    const std::string spec = list.ColumnWidths();
    if (k > 0 && ListColumns::HasRelativeWidth(spec))
        list.SetColumnWidths(ListColumns::EqualWidths(k, list.Width()));
}

template <class List> void SetzeSpaltenWerte(List& list, std::string_view stored) {
    list.SetColumnWidths(ListColumns::WidthsToApply(stored, list.ColumnCount(), list.Width()));
}

} // namespace FensterRoutinen
