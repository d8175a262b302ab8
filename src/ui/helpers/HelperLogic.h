#pragma once
// The computing half of the field, account and list helpers: plain functions over texts and numbers,
// with the settings and lookups they need passed in, so the window-side routines in
// DialogHilfsroutinen stay thin and the rules can be checked without a display or a database.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui::HelperLogic {

// Account numbers that stand for "none".
inline constexpr std::int64_t KeinPersonenkonto = 100000;
inline constexpr std::int64_t KeineKostenstelle = 1000000000;
// Ledger account taken when a personal account number names no personal account.
inline constexpr std::int64_t ErsatzSachkonto = 10000;

struct AccountParts {
    std::int64_t sachKonto = ErsatzSachkonto;
    std::int64_t persKonto = KeinPersonenkonto;
    std::int64_t kostenstelle = KeineKostenstelle;
    bool operator==(const AccountParts&) const = default;
};

// Splits an account entry: four characters name a ledger account (and the cost-centre text counts when
// it has the client's number of cost-centre digits); any other length names a personal account, whose
// ledger account comes from the lookup (nullopt when there is none or the query failed).
AccountParts SplitAccountEntry(std::string_view accountText, std::string_view costCentreText,
                               std::int64_t costCentreDigits,
                               const std::function<std::optional<std::int64_t>(std::int64_t)>& ledgerOfPersonal);

// The voucher number after a posting: a plain count ("41", "999") goes up by one; any other text
// (leading zeros, letters, separators, blanks, an empty field) stays as it is.
std::string NextVoucherNumber(const std::string& voucher);

// Zero-based first and last calendar month of an item of the period menu (0 to 18).
// calendarMonthOf maps an accounting month 1..12 to its calendar month 1..12.
struct MonthRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool operator==(const MonthRange&) const = default;
};
std::optional<MonthRange> PeriodMonths(std::int64_t index,
                                       const std::function<std::int64_t(std::int64_t)>& calendarMonthOf);

// Number of columns a column-header text ("1Key;0Tax;2Type") defines: all entries in bookkeeping mode,
// else those whose digit is 0 or 1.
std::int64_t ColumnCount(std::string_view header, bool bookkeeping);

// Conversions a column type code compares by; the callers pass the program's own conversions.
struct CellConversions {
    std::function<std::int64_t(const std::string&)> amount;  // code 1
    std::function<std::int64_t(const std::string&)> date;    // code 2, seconds
    std::function<std::int64_t(const std::string&)> percent; // code 3
    std::function<double(const std::string&)> decimal;       // code 5
};
// Negative, zero or positive as a is below, equal to or above b in a column of the code; nullopt for a
// text column (the list box orders it itself).
std::optional<std::int64_t> CompareCells(std::int64_t code, const std::string& a, const std::string& b,
                                         const CellConversions& conv);

// Where a list scrolls back to after a rebuild. Values as stored by the save: -1, -1 for an empty list.
struct ScrollTarget {
    std::optional<std::int64_t> firstRow; // nullopt: leave the vertical position
    std::int64_t horizontal = 0;
    bool operator==(const ScrollTarget&) const = default;
};
ScrollTarget RestoreScroll(std::int64_t row, std::int64_t horizontal, std::int64_t rowCount);

// Rows a range mark covers, smaller to larger; nullopt when either end is no row of the list, which is
// what a list without rows or without a previous click gives.
struct RowRange {
    std::int64_t from = 0, to = 0;
    bool operator==(const RowRange&) const = default;
};
std::optional<RowRange> MarkRange(std::int64_t rowA, std::int64_t rowB, std::int64_t rowCount);

// A date field's text after Ctrl with arrow up (+1 day) or down (-1 day): an empty field gets today.
std::string StepDate(const std::string& text, int days, const std::string& today,
                     const std::function<std::int64_t(const std::string&)>& date2Seconds,
                     const std::function<std::string(std::int64_t)>& seconds2Date);

// What a field shows to mark its content valid or not.
struct FieldMark {
    bool red = false;
    bool italic = false;
    std::string cue;
    bool operator==(const FieldMark&) const = default;
};
// The wanted look; the cue text is cleared or set only as needed, so the current cue goes in.
FieldMark MarkFor(bool valid, const std::string& currentCue);

} // namespace ui::HelperLogic
