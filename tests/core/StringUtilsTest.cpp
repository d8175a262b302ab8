// Amounts, numbers, percentages and identifiers as text, under every locale the process may run in.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "support/LocaleTest.h"

using namespace StringUtils;

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
} // namespace

class AmountTest : public LocaleTest {};
INSTANTIATE_TEST_SUITE_P(Locales, AmountTest, ProcessLocales(), LocaleTestName);

TEST_P(AmountTest, TextToAmountWithDefaults) {
    const struct {
        const char* text;
        std::int64_t amount;
    } cases[] = {
        {"", 0},
        {"12", 1200},
        {"12,5", 1250},
        {"12.5", 1250},
        {"12,05", 1205},
        {"12,", 1200},
        {",5", 50},
        {"1 234,56", 123456},
        {"-12,34", -1234},
        {"-0,50", -50},
        {"-,5", -50},
        {"- 12,34", -1234},
        {"1-2,50", 150},
        // Fraction parts longer than the decimals are rounded, a half away from zero.
        {"12,345", 1235},
        {"12,344", 1234},
        {"-12,345", -1235},
        {"0,125", 13},
        // The 64-bit limits are amounts; beyond them a text reads as nothing.
        {"92233720368547758,07", kMax},
        {"-92233720368547758,08", kMin},
        {"92233720368547758,08", 0},
        {"99999999999999999999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text2Betrag(c.text), c.amount) << "«" << c.text << "»";
        EXPECT_EQ(FixText2Betrag(c.text), c.amount) << "«" << c.text << "»";
    }
}

TEST_P(AmountTest, ValidationWithDefaults) {
    const struct {
        const char* text;
        bool required, nonzero, valid;
    } cases[] = {
        {"12,345", false, false, false},
        {"12,3a", false, false, false},
        {"1.234,56", false, false, false},
        {"1-2,50", true, true, true},
        {"", true, false, false},
        {"", false, false, true},
        {"", false, true, true},
        {"0,00", true, true, false},
        {"0,00", true, false, true},
        {"-", true, true, false},
        {"-", true, false, true},
        {",", false, true, false},
        {",", false, false, true},
        {" ", true, false, true},
        {" ", true, true, false},
        {"12,34", true, true, true},
        {"92233720368547758,07", true, true, true},
        {"-92233720368547758,08", true, true, true},
        {"92233720368547758,08", true, true, false},
        {"-92233720368547758,09", true, true, false},
        {"99999999999999999999", false, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IstBetrag(c.text, c.required, c.nonzero), c.valid)
            << "«" << c.text << "» required " << c.required << " nonzero " << c.nonzero;
}

TEST_P(AmountTest, AmountToTextWithDefaults) {
    const struct {
        std::int64_t amount;
        bool showZero, group;
        const char* text;
    } cases[] = {
        {123456, true, true, "1 234,56"},
        {123456, true, false, "1234,56"},
        {0, false, true, ""},
        {0, true, false, "0,00"},
        {5, true, true, "0,05"},
        {50, true, true, "0,50"},
        {-50, true, true, "-0,50"},
        {-5, false, false, "-0,05"},
        {-123456, true, true, "-1 234,56"},
        {-12345678, true, true, "-123 456,78"},
        {100000000, true, true, "1 000 000,00"},
        {kMax, true, true, "92 233 720 368 547 758,07"},
        {kMin, true, true, "-92 233 720 368 547 758,08"},
        {kMin, true, false, "-92233720368547758,08"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Betrag2Text(c.amount, c.showZero, c.group), c.text) << c.amount;
}

TEST_P(AmountTest, OtherDecimalsAndSeparators) {
    Prefs().SetAmounts(",", " ", 1);
    EXPECT_EQ(Betrag2Text(125, true, true), "12,5");
    EXPECT_EQ(Betrag2Text(-5, true, true), "-0,5");
    EXPECT_EQ(Text2Betrag("12,5"), 125);
    EXPECT_FALSE(IstBetrag("12,55", true, true));

    Prefs().SetAmounts(",", " ", 0);
    EXPECT_EQ(Betrag2Text(1234, true, true), "1 234");
    EXPECT_EQ(Betrag2Text(1234, true, false), "1234");
    EXPECT_EQ(Betrag2Text(-1, true, false), "-1");
    EXPECT_FALSE(IstBetrag("12,5", true, true));
    EXPECT_EQ(Text2Betrag("12"), 12);

    Prefs().SetAmounts(",", "", 2);
    EXPECT_EQ(Betrag2Text(123456, true, true), "1234,56");

    Prefs().SetAmounts(".", ",", 2);
    EXPECT_EQ(Text2Betrag("1,234.56"), 123456);
    EXPECT_EQ(Betrag2Text(123456, true, true), "1,234.56");
    EXPECT_TRUE(IstBetrag("1,234.56", true, true));

    // Decimals the preferences window never stores are kept to 0 to 2.
    Prefs().SetAmounts(",", " ", 5);
    EXPECT_EQ(Betrag2Text(123456, true, false), "1234,56");
    Prefs().SetAmounts(",", " ", -1);
    EXPECT_EQ(Betrag2Text(1234, true, false), "1234");
}

// Whatever the settings, what is written reads back as the same amount.
TEST_P(AmountTest, WrittenAmountsReadBack) {
    const std::int64_t amounts[] = {0,
                                    1,
                                    -1,
                                    5,
                                    -5,
                                    9,
                                    10,
                                    99,
                                    100,
                                    999,
                                    1000,
                                    -1000,
                                    123456,
                                    -123456,
                                    1000000,
                                    -999999999,
                                    12345678901234,
                                    kMax,
                                    kMin,
                                    kMin + 1};
    struct Setting {
        const char* trenn;
        const char* tausender;
    };
    const Setting settings[] = {{",", " "}, {",", "'"}, {",", ""}, {",", "."},
                                {".", ","}, {".", " "}, {".", ""}, {".", "'"}};
    for (const auto& s : settings) {
        for (std::int64_t decimals = 0; decimals <= 2; ++decimals) {
            Prefs().SetAmounts(s.trenn, s.tausender, decimals);
            for (const auto amount : amounts) {
                for (const bool group : {false, true}) {
                    for (const bool showZero : {false, true}) {
                        const auto text = Betrag2Text(amount, showZero, group);
                        EXPECT_EQ(Text2Betrag(text), amount)
                            << "«" << text << "» decimal «" << s.trenn << "» thousands «" << s.tausender << "» "
                            << decimals << " decimals";
                        if (amount != 0 || showZero) {
                            EXPECT_TRUE(IstBetrag(text, true, amount != 0)) << "«" << text << "»";
                        }
                    }
                }
            }
        }
    }
}

TEST_P(AmountTest, Grouping) {
    const struct {
        const char* digits;
        const char* grouped;
    } cases[] = {{"1234", "1 234"},        {"123", "123"},          {"-123", "-123"}, {"-1234", "-1 234"},
                 {"1234567", "1 234 567"}, {"-123456", "-123 456"}, {"", ""},         {"12", "12"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SetzeTausenderZeichen(c.digits, true), c.grouped);
        EXPECT_EQ(SetzeTausenderZeichen(c.digits, false), c.digits);
    }
}

class NumberTest : public LocaleTest {};
INSTANTIATE_TEST_SUITE_P(Locales, NumberTest, ProcessLocales(), LocaleTestName);

TEST_P(NumberTest, CharacterTests) {
    const struct {
        const char* text;
        bool zahl, positiv, flieskomma;
    } cases[] = {
        {"", true, true, false},      {"-12", true, false, true},       {"1-2", true, false, true},
        {"+1", false, false, false},  {"1 2", false, false, false},     {"1,5", false, false, true},
        {"0815", true, true, true},   {"-1", true, false, true},        {"1.5", false, false, true},
        {"-1,5", false, false, true}, {"12", true, true, true},         {"1.000,5", false, false, false},
        {"1e3", false, false, false}, {"1000-1999", true, false, true}, {"ä", false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IstZahl(c.text), c.zahl) << "«" << c.text << "»";
        EXPECT_EQ(IstPositivZahl(c.text), c.positiv) << "«" << c.text << "»";
        EXPECT_EQ(IstFlieskomma(c.text), c.flieskomma) << "«" << c.text << "»";
    }
}

TEST_P(NumberTest, DecimalNumbers) {
    const struct {
        const char* text;
        double value;
    } reads[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"-2,25", -2.25}, {"1.000,5", 1.0}, {"", 0},
                 {"abc", 0},   {",5", 0.5},  {"-.5", -0.5},    {"12x", 12},      {"0,1", 0.1}};
    for (const auto& r : reads)
        EXPECT_DOUBLE_EQ(Text2Double(r.text), r.value) << "«" << r.text << "»";

    const struct {
        double value;
        std::int64_t decimals;
        const char* text;
    } writes[] = {
        {2.5, 0, "2,5"},
        {2.0, 0, "2"},
        {2.5, 2, "2,50"},
        {-2.5, 0, "-2,5"},
        {0.25, 0, "0,25"},
        {1.234567, 0, "1,23457"},
        {0.125, 2, "0,13"},
        {-0.125, 2, "-0,13"},
        {2.675, 2, "2,68"},
        {1.005, 2, "1,01"},
        {0.000001, 0, "0"},
        {-0.000001, 0, "0"},
        {1e15, 0, "1000000000000000"},
        {99.995, 2, "100,00"},
        {0.1 + 0.2, 0, "0,3"},
        {7, -3, "7"},
    };
    for (const auto& w : writes)
        EXPECT_EQ(Double2Text(w.value, w.decimals), w.text) << w.value << " with " << w.decimals;
    EXPECT_EQ(Double2Text(0.0, true), "0");
    EXPECT_EQ(Double2Text(0.0, false), "");
    EXPECT_EQ(Double2Text(3.5, false), "3,5");
    EXPECT_EQ(GetKommaZeichen(), ",");

    // The decimal mark follows the client's separator, not the process locale.
    Prefs()->SetWaehrungTrenn(".");
    EXPECT_EQ(GetKommaZeichen(), ".");
    EXPECT_EQ(Double2Text(2.5, 0), "2.5");
    EXPECT_DOUBLE_EQ(Text2Double("1,5"), 1.5);
}

TEST_P(NumberTest, WholeNumbersAndMarks) {
    EXPECT_EQ(Zahl2Text(0), "");
    EXPECT_EQ(Zahl2Text(14), "14");
    EXPECT_EQ(Zahl2Text(-3), "-3");
    EXPECT_EQ(Text2NachKomma("3"), 3);
    EXPECT_EQ(Text2NachKomma(""), 0);
    for (const auto& [decimals, text] :
         std::vector<std::pair<std::int64_t, std::string>>{{0, "0"}, {3, "3"}, {4, "4"}, {5, "2"}, {-1, "2"}})
        EXPECT_EQ(NachKomma2Text(decimals), text);
    for (const auto& [text, position] : std::vector<std::pair<std::string, std::int64_t>>{
             {"Text12", 5}, {"7a", 1}, {"abc", 3}, {"", 0}, {"Größe9", 6}})
        EXPECT_EQ(GetErstZahl(text), position) << text;
    EXPECT_EQ(Boolean2Text(true, "√"), "√");
    EXPECT_EQ(Boolean2Text(false, "√"), "");
    EXPECT_EQ(Val("5.9"), 5);
    EXPECT_EQ(Val("-"), 0);
    EXPECT_EQ(Val("99999999999999999999"), 0);
}

TEST_P(NumberTest, Percentages) {
    const struct {
        const char* text;
        std::int64_t value;
    } reads[] = {{"19", 1900}, {"7,5", 750},  {"7,05", 705},  {"0,5", 50},    {"-7,5", -750},
                 {"", 0},      {"-0,5", -50}, {"100", 10000}, {"7,555", 756}, {"7.5", 750}};
    for (const auto& r : reads)
        EXPECT_EQ(Text2Prozent(r.text), r.value) << "«" << r.text << "»";

    const struct {
        const char* text;
        bool zero, hundred, valid;
    } checks[] = {
        {"19", true, false, true},
        {"0", true, false, true},
        {"99,99", true, false, true},
        {"100", true, false, false},
        {"7,555", true, false, false},
        {"-0,5", true, false, false},
        {"19 %", true, false, false},
        {"", true, false, false},
        {"100", true, true, true},
        {"100,01", true, true, false},
        {"0", false, false, false},
        {"0,00", false, false, false},
        {"99999999999999999999", true, true, false},
        {"7.5", true, false, true},
        {"7.555", true, false, false},
    };
    for (const auto& c : checks)
        EXPECT_EQ(IstProzent(c.text, c.zero, c.hundred), c.valid) << "«" << c.text << "»";

    const struct {
        std::int64_t value;
        bool compact;
        const char* text;
    } writes[] = {{1900, false, "19,00"}, {1900, true, "19"},   {750, false, "7,50"},
                  {750, true, "7,5"},     {705, false, "7,05"}, {705, true, "7,05"},
                  {5, false, "0,05"},     {1010, true, "10,1"}, {-750, false, "-7,50"},
                  {0, true, "0"},         {0, false, "0,00"},   {kMin, false, "-92233720368547758,08"}};
    for (const auto& w : writes)
        EXPECT_EQ(Prozent2Text(w.value, w.compact), w.text) << w.value;
    EXPECT_EQ(Prozent2Text(0, true, false), "");
    EXPECT_EQ(Prozent2Text(0, true, true), "0");
    EXPECT_EQ(Prozent2Text(0, false, true), "0,00");
    EXPECT_EQ(Prozent2Text(1900, false, false), "19,00");
}

TEST_P(NumberTest, Identifiers) {
    EXPECT_EQ(Konto2Text(10000), "");
    EXPECT_EQ(Konto2Text(400), "0400");
    EXPECT_EQ(Konto2Text(12345), "12345");
    EXPECT_EQ(Text2Konto(""), 10000);
    EXPECT_EQ(Text2Konto("0400"), 400);
    EXPECT_EQ(KostStell2Text(7), "007");
    EXPECT_EQ(KostStell2Text(1000000000), "");
    EXPECT_EQ(Text2KostStell(""), 1000000000);
    EXPECT_EQ(Text2KostStell("007"), 7);
    EXPECT_EQ(Text2KostStell("x"), 0);
    Prefs()->SetKostStellAnzahl(5);
    EXPECT_EQ(KostStell2Text(7), "00007");
    Prefs()->SetKostStellAnzahl(12);
    EXPECT_EQ(KostStell2Text(7), "000000007");
    EXPECT_EQ(PersKto2Text(100000), "");
    EXPECT_EQ(PersKto2Text(42), "00042");
    EXPECT_EQ(Text2PersKonto(""), 100000);
    EXPECT_EQ(Objekt2Text(1), "001");
    EXPECT_EQ(Objekt2Text(1000), "");
    EXPECT_EQ(Text2Objekt(""), 1000);
    EXPECT_EQ(Einheit2Text(10000), "");
    EXPECT_EQ(Einheit2Text(12), "0012");
    EXPECT_EQ(Text2Einheit(""), 10000);
    EXPECT_EQ(AbrechNr2Text(1000), "0001000");
    EXPECT_EQ(AbrechNr2Text(0), "0000000");
    EXPECT_EQ(Konto2Text(-5), "-0005");
}

TEST(StringUtilsPrefs, AmountsNeedThePreferencesObject) {
    const auto saved = GlobaleDaten::VorEin;
    GlobaleDaten::VorEin.reset();
    EXPECT_THROW(Text2Betrag("1"), std::logic_error);
    EXPECT_EQ(GetKommaZeichen(), ",");
    GlobaleDaten::VorEin = saved;
}
