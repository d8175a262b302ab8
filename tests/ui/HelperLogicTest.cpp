#include "ui/helpers/HelperLogic.h"

#include <gtest/gtest.h>

#include <map>

#include "ui/ListColumns.h"

using namespace ui::HelperLogic;

namespace {

TEST(HelperLogicTest, SplitAccountEntry) {
    const std::map<std::int64_t, std::int64_t> personal = {{10001, 1400}, {123, 1600}, {123456, 1700}};
    auto ledgerOf = [&](std::int64_t p) -> std::optional<std::int64_t> {
        auto it = personal.find(p);
        if (it == personal.end())
            return std::nullopt;
        return it->second;
    };
    struct Case {
        const char* account;
        const char* costCentre;
        AccountParts expected;
    } cases[] = {
        {"1200", "", {1200, KeinPersonenkonto, KeineKostenstelle}},
        {"1200", "042", {1200, KeinPersonenkonto, 42}},
        {"1200", "42", {1200, KeinPersonenkonto, KeineKostenstelle}},
        {"1200", "4200", {1200, KeinPersonenkonto, KeineKostenstelle}},
        {"10001", "", {1400, 10001, KeineKostenstelle}},
        {"10001", "042", {1400, 10001, KeineKostenstelle}},
        {"99999", "", {ErsatzSachkonto, 99999, KeineKostenstelle}},
        {"123", "", {1600, 123, KeineKostenstelle}},
        {"123456", "042", {1700, 123456, KeineKostenstelle}},
        // A personal account that does not exist, or a failed query, gives the stand-in ledger account.
        {"", "", {ErsatzSachkonto, 0, KeineKostenstelle}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitAccountEntry(c.account, c.costCentre, 3, ledgerOf), c.expected)
            << c.account << "/" << c.costCentre;
}

TEST(HelperLogicTest, SplitAccountEntryCountsCharactersNotBytes) {
    // Four characters, five bytes: still a ledger-account entry.
    const auto parts = SplitAccountEntry("12\xC3\xA4"
                                         "0",
                                         "", 3, [](std::int64_t) { return std::nullopt; });
    EXPECT_EQ(parts.persKonto, KeinPersonenkonto);
    EXPECT_EQ(parts.sachKonto, 12);
}

TEST(HelperLogicTest, NextVoucherNumber) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"41", "42"},
        {"999", "1000"},
        {"0", "1"},
        {"", ""},
        {"0041", "0041"},
        {"R-17", "R-17"},
        {"17b", "17b"},
        {"17.5", "17.5"},
        {"17 ", "17 "},
        {" 17", " 17"},
        {"-5", "-5"},
        {"+5", "+5"},
        {"9999999999", "10000000000"},
        {"9223372036854775807", "9223372036854775807"},
        {"99999999999999999999", "99999999999999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextVoucherNumber(c.before), c.after) << c.before;
}

TEST(HelperLogicTest, PeriodMonths) {
    auto withChange = [](std::int64_t w) { return [w](std::int64_t m) { return m + w > 12 ? m + w - 12 : m + w; }; };
    struct Case {
        std::int64_t change;
        std::int64_t index;
        MonthRange expected;
    } cases[] = {
        {0, 0, {0, 11}}, {0, 4, {3, 5}}, {0, 7, {0, 0}},  {0, 18, {11, 11}}, {0, 1, {0, 5}},
        {0, 6, {9, 11}}, {6, 0, {6, 5}}, {6, 1, {6, 11}}, {6, 2, {0, 5}},    {6, 3, {6, 8}},
        {6, 6, {3, 5}},  {6, 7, {0, 0}}, {6, 12, {5, 5}}, {1, 0, {1, 0}},    {11, 5, {5, 7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeriodMonths(c.index, withChange(c.change)), c.expected) << c.change << "/" << c.index;
    EXPECT_EQ(PeriodMonths(-1, withChange(0)), std::nullopt);
    EXPECT_EQ(PeriodMonths(19, withChange(0)), std::nullopt);
}

TEST(HelperLogicTest, ColumnCount) {
    struct Case {
        const char* header;
        bool bookkeeping;
        std::int64_t count;
    } cases[] = {
        {"1Key;0Tax;2Type;2Account;1Text", true, 5},
        {"1Key;0Tax;2Type;2Account;1Text", false, 3},
        {"1Key", false, 1},
        {"2Only", false, 0},
        {"", true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnCount(c.header, c.bookkeeping), c.count) << c.header;
}

TEST(HelperLogicTest, CompareCellsByColumnType) {
    // Stand-ins for the program's conversions: amounts with a decimal comma, dates as day numbers.
    CellConversions conv;
    conv.amount = [](const std::string& t) -> std::int64_t {
        std::int64_t units = 0;
        for (char c : t)
            if (c >= '0' && c <= '9')
                units = units * 10 + (c - '0');
        return units;
    };
    conv.date = [](const std::string& t) -> std::int64_t {
        return t.empty() ? 0 : ListColumns::LeadingWhole(t) * 86400;
    };
    conv.percent = conv.amount;
    conv.decimal = [](const std::string& t) { return ListColumns::LeadingNumber(t); };
    struct Case {
        std::int64_t code;
        const char* a;
        const char* b;
        std::optional<int> sign;
    } cases[] = {
        {5, "1.2", "1.7", -1}, {1, "10,00", "9,99", 1},     {1, "", "0,01", -1},         {1, "", "", 0},
        {2, "", "1", -1},      {3, "5,00", "5,00", 0},      {4, "10", "9", 1},           {4, "", "-1", 1},
        {4, "2.5", "2.25", 1}, {0, "a", "b", std::nullopt}, {6, "a", "b", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto r = CompareCells(c.code, c.a, c.b, conv);
        if (!c.sign) {
            EXPECT_EQ(r, std::nullopt) << c.code;
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.code;
        EXPECT_EQ((*r > 0) - (*r < 0), *c.sign) << c.code << " " << c.a << " " << c.b;
    }
}

TEST(HelperLogicTest, RestoreScroll) {
    struct Case {
        std::int64_t row, horizontal, rowCount;
        ScrollTarget expected;
    } cases[] = {
        {-1, -1, 0, {0, 0}},
        {-1, -1, 10, {0, 0}},
        {5, 30, 20, {5, 30}},
        {50, 0, 20, {std::nullopt, 0}},
        {20, 7, 20, {std::nullopt, 7}},
        {0, -5, 1, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RestoreScroll(c.row, c.horizontal, c.rowCount), c.expected) << c.row;
}

TEST(HelperLogicTest, MarkRangeGuardsTheRows) {
    EXPECT_EQ(MarkRange(7, 3, 10), (RowRange{3, 7}));
    EXPECT_EQ(MarkRange(3, 7, 10), (RowRange{3, 7}));
    EXPECT_EQ(MarkRange(4, 4, 10), (RowRange{4, 4}));
    // No previous click, an empty list, a row past the end: nothing to mark, and no error.
    EXPECT_EQ(MarkRange(3, -1, 10), std::nullopt);
    EXPECT_EQ(MarkRange(0, 0, 0), std::nullopt);
    EXPECT_EQ(MarkRange(3, 10, 10), std::nullopt);
}

TEST(HelperLogicTest, StepDate) {
    // Dates as "day number" texts keep the arithmetic visible.
    auto d2s = [](const std::string& t) { return ListColumns::LeadingWhole(t) * 86400; };
    auto s2d = [](std::int64_t s) { return std::to_string(s / 86400); };
    EXPECT_EQ(StepDate("100", 1, "today", d2s, s2d), "101");
    EXPECT_EQ(StepDate("100", -1, "today", d2s, s2d), "99");
    EXPECT_EQ(StepDate("", 1, "today", d2s, s2d), "today");
    EXPECT_EQ(StepDate("", -1, "today", d2s, s2d), "today");
    // Not a date: counts from the zero point.
    EXPECT_EQ(StepDate("x", 1, "today", d2s, s2d), "1");
}

TEST(HelperLogicTest, MarkFor) {
    EXPECT_EQ(MarkFor(false, ""), (FieldMark{true, true, "?"}));
    EXPECT_EQ(MarkFor(false, "hint"), (FieldMark{true, true, "hint"}));
    EXPECT_EQ(MarkFor(true, "?"), (FieldMark{false, false, ""}));
}

} // namespace
