#include "ui/helpers/HelperLogic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Utf8.h"
#include "ui/ListColumns.h"

namespace ui::HelperLogic {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Account numbers are the whole part of the number an entry begins with.
std::int64_t AccountNumber(std::string_view text) {
    return ListColumns::LeadingWhole(text);
}

} // namespace

AccountParts SplitAccountEntry(std::string_view accountText, std::string_view costCentreText,
                               std::int64_t costCentreDigits,
                               const std::function<std::optional<std::int64_t>(std::int64_t)>& ledgerOfPersonal) {
    AccountParts parts;
    if (platform::Utf8::Length(accountText) == 4) {
        parts.sachKonto = AccountNumber(accountText);
        parts.persKonto = KeinPersonenkonto;
        if (platform::Utf8::Length(costCentreText) == costCentreDigits)
            parts.kostenstelle = AccountNumber(costCentreText);
        return parts;
    }
    parts.persKonto = AccountNumber(accountText);
    parts.kostenstelle = KeineKostenstelle;
    const auto ledger = ledgerOfPersonal ? ledgerOfPersonal(parts.persKonto) : std::nullopt;
    parts.sachKonto = ledger.value_or(ErsatzSachkonto);
    return parts;
}

std::string NextVoucherNumber(const std::string& voucher) {
    // Only a text that is its own plain rendering is counted on: digits without a leading zero. "0"
    // counts to "1"; an empty field stays empty so that nobody is pushed into numbering vouchers.
    if (voucher.empty())
        return voucher;
    for (char c : voucher)
        if (!IsDigit(c))
            return voucher;
    if (voucher.size() > 1 && voucher[0] == '0')
        return voucher;
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(voucher.data(), voucher.data() + voucher.size(), value);
    if (ec != std::errc() || ptr != voucher.data() + voucher.size() ||
        value == std::numeric_limits<std::int64_t>::max())
        return voucher;
    char buffer[24];
    auto res = std::to_chars(buffer, buffer + sizeof buffer, value + 1);
    return std::string(buffer, res.ptr);
}

std::optional<MonthRange> PeriodMonths(std::int64_t index,
                                       const std::function<std::int64_t(std::int64_t)>& calendarMonthOf) {
    // First and last accounting month of the items "Complete year", the half-years and the quarters.
    static constexpr std::int64_t ranges[7][2] = {{1, 12}, {1, 6}, {7, 12}, {1, 3}, {4, 6}, {7, 9}, {10, 12}};
    if (index >= 0 && index <= 6)
        return MonthRange{calendarMonthOf(ranges[index][0]) - 1, calendarMonthOf(ranges[index][1]) - 1};
    // The single months are calendar months whatever the change month.
    if (index >= 7 && index <= 18)
        return MonthRange{index - 7, index - 7};
    return std::nullopt;
}

std::int64_t ColumnCount(std::string_view header, bool bookkeeping) {
    const auto entries = ListColumns::ParseHeader(header);
    if (bookkeeping)
        return static_cast<std::int64_t>(entries.size());
    std::int64_t count = 0;
    for (const auto& e : entries)
        if (e.digit < "2")
            ++count;
    return count;
}

std::optional<std::int64_t> CompareCells(std::int64_t code, const std::string& a, const std::string& b,
                                         const CellConversions& conv) {
    auto sign = [](auto x, auto y) -> std::int64_t { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (code) {
    case 1:
        return sign(conv.amount(a), conv.amount(b));
    case 2:
        return sign(conv.date(a), conv.date(b));
    case 3:
        return sign(conv.percent(a), conv.percent(b));
    case 4:
        return sign(ListColumns::LeadingNumber(a), ListColumns::LeadingNumber(b));
    case 5:
        return sign(conv.decimal(a), conv.decimal(b));
    default:
        return std::nullopt;
    }
}

ScrollTarget RestoreScroll(std::int64_t row, std::int64_t horizontal, std::int64_t rowCount) {
    ScrollTarget target;
    if (row < 0)
        target.firstRow = 0;
    else if (row < rowCount)
        target.firstRow = row;
    target.horizontal = horizontal >= 0 ? horizontal : 0;
    return target;
}

std::optional<RowRange> MarkRange(std::int64_t rowA, std::int64_t rowB, std::int64_t rowCount) {
    auto valid = [rowCount](std::int64_t r) { return r >= 0 && r < rowCount; };
    if (!valid(rowA) || !valid(rowB))
        return std::nullopt;
    return RowRange{std::min(rowA, rowB), std::max(rowA, rowB)};
}

std::string StepDate(const std::string& text, int days, const std::string& today,
                     const std::function<std::int64_t(const std::string&)>& date2Seconds,
                     const std::function<std::string(std::int64_t)>& seconds2Date) {
    if (text.empty())
        return today;
    return seconds2Date(date2Seconds(text) + static_cast<std::int64_t>(days) * 86400);
}

FieldMark MarkFor(bool valid, const std::string& currentCue) {
    if (valid)
        return FieldMark{false, false, ""};
    return FieldMark{true, true, currentCue.empty() ? std::string("?") : currentCue};
}

} // namespace ui::HelperLogic
