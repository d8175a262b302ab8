// Dates as text, date parsing and the accounting-period arithmetic.

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/ZeitUtils.h"
#include "support/FakeClock.h"
#include "support/LocaleTest.h"

using namespace StringUtils;
using namespace ZeitUtils;

class DateTextTest : public LocaleTest {};
INSTANTIATE_TEST_SUITE_P(Locales, DateTextTest, ProcessLocales(), LocaleTestName);

TEST_P(DateTextTest, PrintsInEachFormat) {
    const Date date(2024, 3, 5, 14, 7, 33);
    const char* expected[] = {"05.03.2024", "05/03/2024", "03/05/2024", "2024/03/05", "", ""};
    for (std::int64_t format = 0; format <= 5; ++format) {
        Prefs()->SetDatumFormat(format);
        EXPECT_EQ(Date2Text(date), expected[format]) << "format " << format;
    }
    Prefs()->SetDatumFormat(0);
    EXPECT_EQ(Date2Text(std::optional<Date>()), "");
    EXPECT_EQ(Date2Text(Date(1715, 1, 1)), "");
    EXPECT_EQ(Date2Text(Date(1716, 1, 1)), "01.01.1716");
}

TEST_P(DateTextTest, SingleParts) {
    EXPECT_EQ(Jahr2Text(1715), "");
    EXPECT_EQ(Jahr2Text(0), "");
    EXPECT_EQ(Jahr2Text(1716), "1716");
    EXPECT_EQ(Jahr2Text(2024), "2024");
    EXPECT_EQ(Monat2Text(0), "");
    EXPECT_EQ(Monat2Text(13), "");
    EXPECT_EQ(Monat2Text(-1), "");
    EXPECT_EQ(Monat2Text(1), "01");
    EXPECT_EQ(Monat2Text(12), "12");
    EXPECT_EQ(Tag2Text(7), "07");
    EXPECT_EQ(Tag2Text(31), "31");
    EXPECT_EQ(Tag2Text(123), "123");
}

TEST_P(DateTextTest, NewClientGetsTheDefaultFormatOfTheLanguageVariant) {
    // The English texts give month-first dates, and the choice is stored for the client.
    EXPECT_EQ(Prefs()->GetDatumFormat(), 2);
    EXPECT_EQ(Prefs()->GetDatumTrenn(), "/");
    Prefs()->SetDatumFormat(0);
    EXPECT_EQ(Prefs()->GetDatumTrenn(), ".");
}

TEST(DateTextWithoutPreferences, UsesDayMonthYear) {
    const auto saved = GlobaleDaten::VorEin;
    GlobaleDaten::VorEin.reset();
    FakeClock clock(2024, 6, 10);
    EXPECT_EQ(Date2Text(Date(2024, 3, 5)), "05.03.2024");
    std::optional<Date> date;
    GlobaleDaten::BuchungsJahr = 2024;
    EXPECT_TRUE(ParseDatum("15.3", date));
    EXPECT_EQ(date->Month, 3);
    GlobaleDaten::VorEin = saved;
}

class DateParseTest : public LocaleTest {
protected:
    void SetUp() override {
        LocaleTest::SetUp();
        if (IsSkipped())
            return;
        clock_.emplace(2024, 6, 10, 9, 30, 15);
        Prefs()->SetDatumFormat(0);
        GlobaleDaten::BuchungsJahr = 2024;
    }
    void TearDown() override {
        clock_.reset();
        LocaleTest::TearDown();
    }
    std::optional<FakeClock> clock_;
};
INSTANTIATE_TEST_SUITE_P(Locales, DateParseTest, ProcessLocales(), LocaleTestName);

TEST_P(DateParseTest, AcceptedInputs) {
    const struct {
        std::int64_t format;
        const char* text;
        std::int64_t year, month, day;
    } cases[] = {
        {0, "15.3", 2024, 3, 15},      {0, "15", 2024, 6, 15},        {0, "15.3.24", 2024, 3, 15},
        {0, "1.1.51", 1951, 1, 1},     {0, "15,3,2024", 2024, 3, 15}, {0, "15032024", 2024, 3, 15},
        {0, "15..2024", 2024, 6, 15},  {0, ".", 2024, 6, 10},         {0, "15.3.2024.7", 2024, 3, 15},
        {0, "1.1.0", 2000, 1, 1},      {0, "1.1.00", 2000, 1, 1},     {0, "1.1.50", 2050, 1, 1},
        {0, "1.1.99", 1999, 1, 1},     {0, "1.1.1716", 1716, 1, 1},     {0, "29.02.2024", 2024, 2, 29},
        {1, "15/3/2024", 2024, 3, 15}, {1, "15032024", 2024, 3, 15},  {2, "3/15/24", 2024, 3, 15},
        {2, "03152024", 2024, 3, 15},  {3, "24/3/15", 2024, 3, 15},   {3, "20240315", 2024, 3, 15},
        {3, "2024", 2024, 6, 10},
    };
    for (const auto& c : cases) {
        Prefs()->SetDatumFormat(c.format);
        std::optional<Date> date;
        ASSERT_TRUE(ParseDatum(c.text, date)) << c.text << " in format " << c.format;
        EXPECT_EQ(date->Year, c.year) << c.text;
        EXPECT_EQ(date->Month, c.month) << c.text;
        EXPECT_EQ(date->Day, c.day) << c.text;
        // The parsed date carries the time of day of the call, not midnight.
        EXPECT_EQ(date->Hour, 9);
        EXPECT_EQ(date->Minute, 30);
        EXPECT_EQ(date->Second, 15);
    }
}

TEST_P(DateParseTest, RefusedInputs) {
    const struct {
        std::int64_t format;
        const char* text;
    } cases[] = {
        {0, ""},
        {0, "15 3 2024"},
        {0, "15.März"},
        {0, "15-3-2024"},
        {0, "15/3/2024"},
        {0, "31.04.2024"},
        {0, "29.02.2023"},
        {0, "29.02.1900"},
        {0, "0.1.2024"},
        {0, "32.1.2024"},
        {0, "1.13.2024"},
        {0, "1503202"},
        {0, "150320245"},
        {0, "15-03-24"},
        {1, "15.3.2024"},
        {2, "3,15,2024"},
        {3, "2024.3.15"},
        {0, "1.1.10000"},
        // Years the program keeps for "no date": taken, they would show as an empty field.
        {0, "1.1.100"},
        {0, "31.12.1715"},
        {3, "220"},
        // Parts that fit 64 bits but no calendar, and parts beyond 64 bits.
        {0, "1.1.99999999999999999"},
        {0, "1.1.9223372036854775807"},
        {0, "1.1.99999999999999999999"},
        {0, "99999999999999999.1.2024"},
        {0, "1.99999999999999999.2024"},
        {2, "99999999999999999/1/2024"},
        {3, "99999999999999999/1/1"},
        {3, "2024/9223372036854775807/1"},
    };
    for (const auto& c : cases) {
        Prefs()->SetDatumFormat(c.format);
        // A refused text leaves the reference as it held.
        const Date before(1999, 9, 9);
        std::optional<Date> date = before;
        EXPECT_FALSE(ParseDatum(c.text, date)) << c.text << " in format " << c.format;
        EXPECT_EQ(date, before) << c.text;
        std::optional<Date> none;
        EXPECT_FALSE(ParseDatum(c.text, none));
        EXPECT_FALSE(none.has_value()) << c.text;
        // Nor does the conversion on OK give a date for it; the empty text is the no-date value.
        if (*c.text) {
            EXPECT_FALSE(Text2Date(c.text).has_value()) << c.text << " in format " << c.format;
        }
        EXPECT_EQ(Date2Seconds(c.text), 0) << c.text;
    }
}

TEST(DateArithmetic, AnyFieldValuesGiveAnOrderedFiniteCount) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // The count keeps the order of the dates far beyond the calendar, where 64-bit days would wrap.
    const Date ordered[] = {
        Date(kMin, kMin, kMin, kMin, kMin, kMin),
        Date(-99999999999999999, 1, 1),
        Date(1, 1, 1),
        Date(1970, 1, 1),
        Date(9999, 12, 31, 23, 59, 59),
        Date(99999999999999999, 1, 1),
        Date(kMax, 12, 31),
        Date(kMax, kMax, kMax, kMax, kMax, kMax),
    };
    for (std::size_t i = 0; i < std::size(ordered); ++i) {
        const double seconds = ordered[i].TotalSeconds();
        EXPECT_TRUE(std::isfinite(seconds)) << i;
        if (i > 0) {
            EXPECT_LT(ordered[i - 1].TotalSeconds(), seconds) << i;
        }
    }
    EXPECT_EQ(Date(1970, 1, 1).TotalSeconds(), 0);
    EXPECT_EQ(Date(1970, 13, 1).TotalSeconds(), Date(1971, 1, 1).TotalSeconds());

    // Any count gives a date; one beyond every calendar is held at a far bound instead of wrapping.
    const double counts[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             1e300,
                             -1e300,
                             9.3e18 * 86400.0};
    for (const double count : counts) {
        Date d;
        d.SetTotalSeconds(count);
        EXPECT_TRUE(d.Month >= 1 && d.Month <= 12 && d.Day >= 1 && d.Day <= 31) << count;
        EXPECT_TRUE(count > 0 ? d.Year > Date::LastYear : d.Year < Date::FirstYear) << count;
    }
    Date back;
    back.SetTotalSeconds(Date(2024, 2, 29, 13, 5, 7).TotalSeconds());
    EXPECT_EQ(back, Date(2024, 2, 29, 13, 5, 7));
}

TEST_P(DateParseTest, CompleteDateDoesNotDependOnToday) {
    FakeClock lateJanuary(2024, 1, 31);
    std::optional<Date> date;
    ASSERT_TRUE(ParseDatum("15.02.2024", date));
    EXPECT_EQ(date->Month, 2);
    EXPECT_EQ(date->Day, 15);
}

TEST_P(DateParseTest, TextToDateAndNormalising) {
    const auto empty = Text2Date("");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->Year, 1715);
    EXPECT_EQ(empty->Month, 1);
    EXPECT_EQ(empty->Day, 1);
    EXPECT_EQ(Date2Text(empty), "");
    EXPECT_FALSE(Text2Date("15 3").has_value());
    EXPECT_EQ(Text2Date("15.3.2024")->Day, 15);

    EXPECT_EQ(DatumTrennKorrekt("15.3"), "15.03.2024");
    EXPECT_EQ(DatumTrennKorrekt("15032024"), "15.03.2024");
    EXPECT_EQ(DatumTrennKorrekt("31.4.2024"), "31.4.2024");
    EXPECT_EQ(DatumTrennKorrekt("abc"), "abc");
    Prefs()->SetDatumFormat(2);
    EXPECT_EQ(DatumTrennKorrekt("3/15"), "03/15/2024");
}

TEST(DateHelpers, SplittingAndCharacters) {
    std::int64_t a = 1, b = 2, c = 3;
    ZerlegeDatum("", ".", a, b, c);
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(1, 2, 3));
    ZerlegeDatum("7", ".", a, b, c);
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(7, 2, 3));
    ZerlegeDatum(".8", ".", a, b, c);
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(7, 8, 3));
    ZerlegeDatum("4.5.6.7", ".", a, b, c);
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(4, 5, 6));

    EXPECT_FALSE(FalschDatumZeichen("", "."));
    EXPECT_FALSE(FalschDatumZeichen("12.3.2024", "."));
    EXPECT_TRUE(FalschDatumZeichen("12/3", "."));
    EXPECT_TRUE(FalschDatumZeichen("12 3", "/"));

    Date d(24, 3, 15);
    KorrigiereJahr(d);
    EXPECT_EQ(d.Year, 2024);
    Date e(100, 3, 15);
    KorrigiereJahr(e);
    EXPECT_EQ(e.Year, 100);
}

// --- Accounting periods -------------------------------------------------------------------------------

class PeriodTest : public LocaleTest {};
INSTANTIATE_TEST_SUITE_P(Locales, PeriodTest, ProcessLocales(), LocaleTestName);

TEST_P(PeriodTest, ChangeMonthSix) {
    Prefs()->SetWechselMonat(6);
    const std::int64_t accountingMonth[] = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
    for (std::int64_t c = 1; c <= 12; ++c) {
        EXPECT_EQ(Rel2AbsBuchungsmonat(c), accountingMonth[c - 1]) << c;
        EXPECT_EQ(Rel2AbsBuchungsjahr(2024, c), c <= 6 ? 2023 : 2024) << c;
        EXPECT_EQ(Abs2RelBuchungsJahr(c, 2023), c <= 6 ? 2024 : 2023) << c;
    }
    EXPECT_EQ(Abs2RelBuchungsmonat(7), 1);
    EXPECT_EQ(Abs2RelBuchungsmonat(6), 12);
    EXPECT_EQ(Abs2RelBuchungsmonat(9), 3);
    EXPECT_EQ(Abs2RelBuchungsjahr(2023), 2024);
    EXPECT_EQ(Rel2AbsBuchungsmonat(0), 0);
    EXPECT_EQ(Abs2RelBuchungsmonat(0), 6);
}

TEST_P(PeriodTest, ChangeMonthElevenAndZero) {
    Prefs()->SetWechselMonat(11);
    EXPECT_EQ(Rel2AbsBuchungsmonat(12), 1);
    EXPECT_EQ(Rel2AbsBuchungsjahr(2024, 12), 2024);
    for (std::int64_t c = 1; c <= 11; ++c) {
        EXPECT_EQ(Rel2AbsBuchungsmonat(c), c + 1);
        EXPECT_EQ(Rel2AbsBuchungsjahr(2024, c), 2023);
    }
    Prefs()->SetWechselMonat(0);
    for (std::int64_t c = 0; c <= 12; ++c) {
        EXPECT_EQ(Rel2AbsBuchungsmonat(c), c);
        EXPECT_EQ(Abs2RelBuchungsmonat(c), c);
        EXPECT_EQ(Rel2AbsBuchungsjahr(2024, c), 2024);
        EXPECT_EQ(Abs2RelBuchungsJahr(c, 2024), 2024);
    }
    EXPECT_EQ(Abs2RelBuchungsjahr(2024), 2024);
}

TEST_P(PeriodTest, EveryChangeMonthConvertsBackAndForth) {
    for (std::int64_t w = 0; w <= 11; ++w) {
        Prefs()->SetWechselMonat(w);
        EXPECT_EQ(Rel2AbsBuchungsmonat(0), 0) << w;
        EXPECT_EQ(Abs2RelBuchungsmonat(0), w) << w;
        EXPECT_EQ(Abs2RelBuchungsjahr(2024), w > 0 ? 2025 : 2024) << w;
        for (std::int64_t c = 1; c <= 12; ++c) {
            const auto a = Rel2AbsBuchungsmonat(c);
            EXPECT_GE(a, 1);
            EXPECT_LE(a, 12);
            EXPECT_EQ(Abs2RelBuchungsmonat(a), c) << "w " << w << " month " << c;
            // Accounting month 1 is the change month's successor.
            EXPECT_EQ(a == 1, c == w + 1) << "w " << w << " month " << c;
            for (const std::int64_t y : {1999, 2024}) {
                EXPECT_EQ(Abs2RelBuchungsJahr(c, Rel2AbsBuchungsjahr(y, c)), y) << "w " << w << " month " << c;
            }
        }
    }
}

TEST(TimeHelpers, MonthLengths) {
    const struct {
        std::int64_t month, year, days;
    } cases[] = {{2, 2024, 29},  {2, 2023, 28}, {2, 2000, 29}, {2, 1900, 28}, {2, 2100, 28}, {4, 2024, 30},
                 {12, 2024, 31}, {1, 2023, 31}, {0, 2024, 0},  {13, 2024, 0}, {-1, 2024, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LetztTagVonMonat(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(TimeHelpers, StartOfDayAndSeconds) {
    Date d(2024, 3, 15, 14, 7, 33);
    TagesAnfang(d);
    EXPECT_EQ(d, Date(2024, 3, 15, 0, 0, 0));

    TestPreferences prefs;
    prefs->SetDatumFormat(0);
    FakeClock clock(2024, 6, 10, 9, 30, 15);
    EXPECT_EQ(Date2Seconds(""), 0);
    EXPECT_EQ(Date2Seconds("31.04.2024"), 0);
    const double first = Date2Seconds("28.02.2024");
    EXPECT_DOUBLE_EQ(Date2Seconds("29.02.2024") - first, 86400);
    EXPECT_DOUBLE_EQ(Date2Seconds("01.03.2024") - first, 2 * 86400);
    // Across the change to summer time the days stay 86400 seconds apart.
    EXPECT_DOUBLE_EQ(Date2Seconds("01.04.2024") - Date2Seconds("31.03.2024"), 86400);
    EXPECT_EQ(Seconds2Date(Date2Seconds("15.03.2024") + 86400), "16.03.2024");
    EXPECT_EQ(Seconds2Date(Date2Seconds("31.12.2024") + 86400), "01.01.2025");
    EXPECT_EQ(Seconds2Date(Date(1715, 6, 1).TotalSeconds()), "");

    const std::string now = GetTimeInSecs();
    EXPECT_TRUE(IstPositivZahl(now)) << now;
    EXPECT_GT(Val(now), 0);
}

TEST(TimeHelpers, SecondsCountRoundTrips) {
    for (const Date& d : {Date(1715, 1, 1, 0, 0, 0), Date(1900, 2, 28, 23, 59, 59), Date(2000, 2, 29, 12, 0, 0),
                          Date(2024, 12, 31, 23, 59, 59), Date(9999, 12, 31, 1, 2, 3)}) {
        Date back;
        back.SetTotalSeconds(d.TotalSeconds());
        EXPECT_EQ(back, d) << d.Year << "-" << d.Month << "-" << d.Day;
    }
}

TEST(TimeHelpers, BackupNames) {
    {
        FakeClock clock(2024, 3, 5, 14, 7);
        EXPECT_EQ(GetDBZielname("Objects.rsd"), "Objects-2403051407.rsd");
        EXPECT_EQ(GetDBZielname("my.data.rsd"), "my-2403051407.rsd");
        EXPECT_EQ(GetDBZielname("Objects"), "Objects-2403051407.rsd");
    }
    FakeClock clock(2030, 1, 1, 0, 5);
    EXPECT_EQ(GetDBZielname("Objects.rsd"), "Objects-3001010005.rsd");
    EXPECT_EQ(GetDBZielname(".hidden.rsd"), "-3001010005.rsd");
}
