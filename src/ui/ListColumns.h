#pragma once
// The list column header format shared by every list of the program, and the width lists stored for
// them. These functions take values, not controls, so that the rules can be checked without a display;
// FensterRoutinen and DialogHilfsroutinen apply them to the list controls.
//
// Header: entries separated by ";", each a digit followed by the column's title. "1" columns are always
// shown, "0" columns unless the user hid them, "2" columns only in bookkeeping mode (and unless hidden).
// Shown flags: one character per entry; "0" hides an optional column, anything else (or nothing) shows it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ListColumns {

struct HeaderEntry {
    std::string digit; // first character of the entry (may be empty)
    std::string title; // the rest of the entry
};

// The entries of a header text in order; the empty text has none.
std::vector<HeaderEntry> ParseHeader(std::string_view header);

// Titles of the columns a list shows for the header, the stored flags and the mode, in header order.
std::vector<std::string> ShownTitles(std::string_view header, std::string_view flags, bool bookkeeping);
// The header entries (their indices) behind those columns, in the same order.
std::vector<std::size_t> ShownEntries(std::string_view header, std::string_view flags, bool bookkeeping);

// "e,e,...,rest": n columns filling listWidth - 18 pixels, the last taking what the cut leaves over.
// Only meaningful for n > 0; callers never ask for zero columns.
std::string EqualWidths(int columns, int listWidth);

// True for width lists a form designs with relative entries ("40%,*,*").
bool HasRelativeWidth(std::string_view spec);

// The width list to apply from a stored width list: equal widths replace a list holding an
// entry of exactly "1" (a column the user had squeezed shut) or a relative entry.
std::string WidthsToApply(std::string_view stored, int columns, int listWidth);

// Field index (0-based) of a ","-separated width list read as a whole number of pixels:
// surrounding blanks removed, the leading number taken ("40%" gives 40), nothing gives 0.
int WidthEntry(std::string_view spec, int index);

// Fields of a text split at a separator; the empty text gives one empty field.
std::vector<std::string> SplitFields(std::string_view text, char separator);

// Number at the start of a text, fraction cut towards zero; 0 when the text does not begin with one.
// Leading blanks are skipped, a sign and a decimal point are understood.
long long LeadingWhole(std::string_view text);
double LeadingNumber(std::string_view text);

} // namespace ListColumns
