// The rules both engines share, without a database: time shares, span tests, the occupant factor,
// periods, rounding, the function words, the variable scan and the sum of a sum function.

#include <gtest/gtest.h>

#include <random>

#include "core/FormelParser.h"
#include "core/MeterModes.h"
#include "core/StringUtils.h"
#include "core/TaxAmount.h"
#include "platform/LocalizedText.h"
#include "statements/AbrechnungBerechnen.h"
#include "statements/AllocationRules.h"
#include "statements/WiPlanBerechnen.h"
#include "support/TestPreferences.h"

namespace {

using namespace AllocationRules;

Date D(int y, int m, int d) {
    return Date(y, m, d);
}

class AllocationRulesTest : public ::testing::Test {
protected:
    TestPreferences prefs;
};

TEST_F(AllocationRulesTest, ShareOfAValueInAWindow) {
    const Date jan = D(2023, 1, 1), dec = D(2023, 12, 31);
    const struct {
        const char* name;
        Date von, bis;
        bool inklusiv, verschieben;
        double share;
    } cases[] = {
        {"half a year before, half within, both days counted", D(2022, 7, 1), D(2023, 6, 30), true, false,
         181.0 / 365.0},
        {"the same without the extra day", D(2022, 7, 1), D(2023, 6, 30), false, false, 180.0 / 364.0},
        {"within the window", D(2023, 3, 1), D(2023, 4, 30), true, false, 1},
        {"within the window, days not counted", D(2023, 3, 1), D(2023, 4, 30), false, false, 1},
        {"the whole window", jan, dec, true, false, 1},
        {"ends the day before", D(2022, 1, 1), D(2022, 12, 31), true, false, 0},
        {"starts the day after", D(2024, 1, 1), D(2024, 3, 1), true, false, 0},
        {"no end date starting before", D(2020, 1, 1), Date(), true, false, 1},
        {"no end date starting after", D(2030, 1, 1), Date(), false, false, 1},
        {"starts within, ends after", D(2023, 12, 1), D(2024, 1, 30), true, false, 31.0 / 61.0},
        {"around the window", D(2022, 12, 31), D(2024, 1, 1), true, false, 365.0 / 367.0},
        {"a meter span that starts after a reading on the last day", D(2023, 12, 31), D(2024, 6, 30), false, true, 0},
        {"a meter span over the year and a half", D(2022, 12, 31), D(2024, 6, 30), false, true, 364.0 / 546.0},
        {"a meter span of one year", D(2022, 12, 31), D(2023, 12, 31), false, true, 1},
        {"a value whose start and end day are one", D(2023, 12, 31), D(2023, 12, 31), false, false, 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AbrechnungBerechnen::BerechneWertInZeitraum(c.von, c.bis, jan, dec, c.inklusiv, c.verschieben),
                         c.share)
            << c.name;
}

TEST_F(AllocationRulesTest, SpansAndDays) {
    // The second span may run on without end; both bounds count.
    EXPECT_TRUE(
        AbrechnungBerechnen::IsZeitraumInZeitraum(D(2023, 1, 1), D(2023, 12, 31), D(2023, 12, 31), D(2024, 5, 1)));
    EXPECT_FALSE(AbrechnungBerechnen::IsZeitraumInZeitraum(D(2023, 1, 1), D(2023, 12, 31), D(2024, 1, 1), Date()));
    EXPECT_TRUE(AbrechnungBerechnen::IsZeitraumInZeitraum(D(2023, 1, 1), D(2023, 12, 31), D(1990, 1, 1), Date()));
    EXPECT_FALSE(
        AbrechnungBerechnen::IsZeitraumInZeitraum(D(2023, 1, 1), D(2023, 12, 31), D(2022, 1, 1), D(2022, 12, 31)));
    EXPECT_TRUE(AbrechnungBerechnen::IsDatumInZeitraum(D(2023, 1, 1), D(2023, 12, 31), D(2023, 12, 31)));
    EXPECT_FALSE(AbrechnungBerechnen::IsDatumInZeitraum(D(2023, 1, 1), D(2023, 12, 31), D(2024, 1, 1)));
    // Calendar days, not clock times: a time of day never shifts a date.
    EXPECT_TRUE(AbrechnungBerechnen::IsDatumInZeitraum(D(2023, 1, 1), D(2023, 12, 31), Date(2023, 12, 31, 23, 59, 59)));
    // 1900 and 2100 are no leap years.
    EXPECT_EQ(DayNumber(D(1900, 3, 1)) - DayNumber(D(1900, 2, 28)), 1);
    EXPECT_EQ(DayNumber(D(2100, 3, 1)) - DayNumber(D(2100, 2, 28)), 1);
    EXPECT_EQ(DayNumber(D(2000, 3, 1)) - DayNumber(D(2000, 2, 28)), 2);
}

TEST_F(AllocationRulesTest, OccupantFactor) {
    const std::int64_t jan = DayNumber(D(2023, 1, 1)), dec = DayNumber(D(2023, 12, 31));
    const auto row = [](Date von, Date bis) { return Belegung{"1", "k", TagOf(von), TagOf(bis)}; };
    const auto factor = [&](Date wertVon, Date wertBis, std::vector<Belegung> rows) {
        std::vector<const Belegung*> p;
        for (const auto& r : rows)
            p.push_back(&r);
        return OccupantFactor(DayNumber(wertVon), TagOf(wertBis), p, jan, dec, true);
    };
    const Date y0 = D(2023, 1, 1), y1 = D(2023, 12, 31);
    EXPECT_DOUBLE_EQ(factor(y0, y1, {row(y0, y1)}), 1) << "value within the occupant's time";
    EXPECT_DOUBLE_EQ(factor(y0, y1, {}), 0) << "a non-occupant pays nothing";
    EXPECT_DOUBLE_EQ(factor(y0, y1, {row(D(2023, 7, 1), Date())}), 184.0 / 365.0) << "moved in on 1 July";
    // The gap between two rows is not charged.
    EXPECT_DOUBLE_EQ(factor(y0, y1, {row(y0, D(2023, 3, 31)), row(D(2023, 10, 1), Date())}), (90.0 + 92.0) / 365.0);
    // Overlapping rows count their days once.
    EXPECT_DOUBLE_EQ(factor(y0, y1, {row(y0, D(2023, 6, 30)), row(D(2023, 3, 1), D(2023, 6, 30))}), 181.0 / 365.0);
    // The value's own span, clipped to the period, is the measure.
    EXPECT_DOUBLE_EQ(factor(D(2022, 7, 1), D(2023, 6, 30), {row(D(2023, 4, 1), Date())}), 91.0 / 181.0);
    // A value without end date runs to the period's end.
    EXPECT_DOUBLE_EQ(factor(D(2020, 1, 1), Date(), {row(D(2023, 7, 1), Date())}), 184.0 / 365.0);
    // Rows without start run from the period's start.
    EXPECT_DOUBLE_EQ(factor(y0, y1, {row(Date(), D(2023, 1, 31))}), 31.0 / 365.0);
    EXPECT_DOUBLE_EQ(factor(D(2024, 1, 1), D(2024, 2, 1), {row(y0, Date())}), 0) << "no days in the period";
}

TEST_F(AllocationRulesTest, PeriodBoundaries) {
    AbrechnungBerechnen engine;
    EXPECT_EQ(engine.GetDatum("2", "2024", true), D(2024, 2, 29));
    EXPECT_EQ(engine.GetDatum("2", "2024", false), D(2024, 2, 1));
    EXPECT_EQ(engine.GetDatum("2", "2100", true), D(2100, 2, 28));
    EXPECT_EQ(engine.GetDatum("2", "1900", true), D(1900, 2, 28));
    EXPECT_EQ(engine.GetDatum("1", "1716", false), D(1716, 1, 1));
    EXPECT_EQ(engine.GetDatum("12", "2023", true), D(2023, 12, 31));
    EXPECT_EQ(engine.GetDatum(" 7", "2023.9", false), D(2023, 7, 1));
    for (const auto& [monat, jahr] : std::vector<std::pair<std::string, std::string>>{{"0", "2023"},
                                                                                      {"13", "2023"},
                                                                                      {"", "2023"},
                                                                                      {"x", "2023"},
                                                                                      {"1", "1715"},
                                                                                      {"1", ""},
                                                                                      {"1", "10000"},
                                                                                      {"-1", "2023"}})
        EXPECT_EQ(engine.GetDatum(monat, jahr, false), std::nullopt) << monat << "/" << jahr;
}

TEST_F(AllocationRulesTest, RoundingOnceHalvesAwayFromZero) {
    EXPECT_EQ(Runden(2.346, 2), 2.35);
    EXPECT_EQ(Runden(2.346, 0), 2);
    EXPECT_EQ(Runden(2.346, 5), 2.346);
    EXPECT_EQ(Runden(2.346, -1), 2.346);
    EXPECT_EQ(Runden(2.5, 0), 3);
    EXPECT_EQ(Runden(-2.5, 0), -3);
    EXPECT_EQ(Runden(1.005, 2), 1.01) << "the shortest decimal form of 1.005 is a half";
    EXPECT_EQ(Runden(0.00005, 4), 0.0001);
    EXPECT_EQ(Runden(1e300, 2), std::nullopt);
    EXPECT_EQ(AbrechnungBerechnen::Runden(2.346, 2), 2.35);
    EXPECT_EQ(WiPlanBerechnen::Runden(2.346, 0), 2);
    EXPECT_EQ(RoundedShare(36500, 181.0 / 365.0), 18100);
    EXPECT_EQ(RoundedShare(1, 0.5), 1);
    EXPECT_EQ(RoundedShare(-1, 0.5), -1);
    EXPECT_EQ(RoundedShare(std::numeric_limits<std::int64_t>::max(), 1.0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(RoundedShare(std::numeric_limits<std::int64_t>::max(), 2.0), std::nullopt);
}

TEST_F(AllocationRulesTest, TaxInWholeMinorUnits) {
    const struct {
        std::int64_t betrag, satz;
        std::optional<std::int64_t> netto, brutto;
    } cases[] = {
        {1000, 1900, 190, 160},
        {1, 700, 0, 0},
        {10000, 1900, 1900, 1597},
        {-1000, 1900, -190, -160},
        {50, 1000, 5, 5},
        {5, 1000, 1, 0},
        {-5, 1000, -1, 0},
        {0, 1900, 0, 0},
        {1000, 0, 0, 0},
        {119, 1900, 23, 19},
        {std::numeric_limits<std::int64_t>::max(), 20000, std::nullopt, 6148914691236517205},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaxAmount::FromNet(c.betrag, c.satz), c.netto) << c.betrag << " at " << c.satz;
        EXPECT_EQ(TaxAmount::FromGross(c.betrag, c.satz), c.brutto) << c.betrag << " at " << c.satz;
    }
    EXPECT_EQ(TaxAmount::FromGross(100, -10000), std::nullopt);
}

TEST_F(AllocationRulesTest, FunctionWordsAndCalls) {
    EXPECT_EQ(FindWord("2 * summe(@A@)", "SUMME"), 4u);
    EXPECT_EQ(FindWord("Ä SUMME", "summe"), 3u) << "byte position after a two-byte letter";
    EXPECT_EQ(FindWord("@SUMM@", "SUMME"), std::string::npos);
    EXPECT_EQ(CountWord("SUMME(@A@)+SUMME(@B@)+GESAMT(@C@)", "Summe"), 2u);
    EXPECT_EQ(CountWord("", "SUMME"), 0u);
    EXPECT_EQ(FindWord("abc", ""), std::string::npos);

    const struct {
        std::string formel;
        std::optional<std::string> argument;
    } calls[] = {
        {"SUMME(@WOHNFL@)", "@WOHNFL@"},  {"summe( @WOHNFL@ )", "@WOHNFL@"}, {"SUMME((@WOHNFL@))", "(@WOHNFL@"},
        {"SUMME @WOHNFL@", std::nullopt}, {"SUMME)(", std::nullopt},         {"SUMME(", std::nullopt},
        {"SUMMEX(@A@)", "@A@"},
    };
    for (const auto& c : calls) {
        const auto call = FindCall(c.formel, "SUMME");
        EXPECT_EQ(call ? std::optional<std::string>(call->Argument) : std::nullopt, c.argument) << c.formel;
    }
}

TEST_F(AllocationRulesTest, VariableScan) {
    const auto scan = [](const std::string& formel) {
        return ScanVariables(formel, [](const std::string& name, bool geschlossen) {
            return "<" + name + (geschlossen ? "" : "?") + ">";
        });
    };
    EXPECT_EQ(scan(""), "");
    EXPECT_EQ(scan("12 + 3"), "12 + 3");
    EXPECT_EQ(scan("@A@ * @B@"), "<A> * <B>");
    EXPECT_EQ(scan("5@@"), "5<>");
    EXPECT_EQ(scan("1 + @REST"), "1 + <REST?>") << "an unpaired @ takes the rest as the name";
    EXPECT_EQ(scan("1 + @"), "1 + <?>");
    EXPECT_EQ(scan("@A@@B@"), "<A><B>");
    // What a lookup inserts is never scanned again.
    EXPECT_EQ(ScanVariables("@A@", [](const std::string&, bool) { return std::string("@B@"); }), "@B@");
}

TEST_F(AllocationRulesTest, BuiltInFunctionsReplaceNoMoreCallsThanTheFormulaHeld) {
    int calls = 0;
    // Each replacement brings a new call with it, as a text value holding "SUMME(...)" would.
    const auto result =
        ReplaceBuiltInFunctions("1 + SUMME(@A@)", "GESAMT", "SUMME", [&](std::string& formel, const std::string&) {
            ++calls;
            formel = "1 + SUMME(@A@) + 1";
        });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, "Error");
    // Totals come first, then sums, each left to right.
    std::vector<std::string> order;
    const auto done = ReplaceBuiltInFunctions(
        "GESAMT(@A@) + SUMME(@B@) + GESAMT(@C@)", "GESAMT", "SUMME", [&](std::string& formel, const std::string& w) {
            const auto call = FindCall(formel, w);
            order.push_back(w + call->Argument);
            formel = formel.substr(0, call->Start) + "1" + formel.substr(call->End);
        });
    EXPECT_EQ(order, (std::vector<std::string>{"GESAMT@A@", "GESAMT@C@", "SUMME@B@"}));
    EXPECT_EQ(done, "1 + 1 + 1");
}

TEST_F(AllocationRulesTest, SumOfPlainNumbersIsTheEvaluatorsSum) {
    EXPECT_EQ(JoinSum({}), "()");
    EXPECT_EQ(JoinSum({"1", "2,5", "-0,25"}), "(3,25)");
    EXPECT_EQ(JoinSum({"1", "Error (Constant @A@ not found)"}), "(1 + Error (Constant @A@ not found))");
    EXPECT_EQ(JoinSum({"1", "1.5"}), "(1 + 1.5)") << "a point is no decimal mark of this client";
    // Whatever the terms, the evaluator gives the compact sum the value it gives the written-out one.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> count(1, 60), digits(0, 9), kind(0, 3);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> terms;
        const int n = count(random);
        for (int i = 0; i < n; ++i) {
            const std::int64_t whole = static_cast<std::int64_t>(random() % 100000000) - 50000000;
            switch (kind(random)) {
            case 0:
                terms.push_back(StringUtils::Betrag2Text(whole, true, false));
                break;
            case 1:
                terms.push_back(StringUtils::Double2Text(static_cast<double>(whole) / 7.0, true));
                break;
            case 2:
                terms.push_back(StringUtils::Double2Text(static_cast<double>(digits(random)) / 3.0, true));
                break;
            default:
                terms.push_back(StringUtils::Double2Text(static_cast<double>(whole) * 1e9, true));
            }
        }
        std::string literal = "(";
        for (std::size_t i = 0; i < terms.size(); ++i)
            literal += (i ? " + " : "") + terms[i];
        literal += ")";
        const std::string compact = JoinSum(terms);
        ASSERT_EQ(compact.find(" + "), std::string::npos) << "plain numbers are added up";
        for (const std::string prefix : {"", "2 * ", "7 / ", "-"}) {
            std::string e1, e2;
            EXPECT_EQ(FormelParser::ParseFormelDouble(prefix + compact, e1),
                      FormelParser::ParseFormelDouble(prefix + literal, e2))
                << literal;
            EXPECT_EQ(FormelParser::ParseFormelBetrag(prefix + compact, e1),
                      FormelParser::ParseFormelBetrag(prefix + literal, e2))
                << literal;
        }
    }
}

TEST_F(AllocationRulesTest, MeterModeLettersAreDistinct) {
    using MeterModes::Mode;
    EXPECT_EQ(MeterModes::Letter(Mode::Amount), "A");
    EXPECT_EQ(MeterModes::Letter(Mode::Reading), "R");
    EXPECT_EQ(MeterModes::Letter(Mode::Consumption), "C");
    EXPECT_EQ(MeterModes::ModeOf("A"), Mode::Amount);
    EXPECT_EQ(MeterModes::ModeOf("r"), Mode::Reading);
    EXPECT_EQ(MeterModes::ModeOf("C"), Mode::Consumption);
    EXPECT_EQ(MeterModes::ModeOf("X"), Mode::Consumption);
    EXPECT_EQ(MeterModes::ModeOf(""), Mode::Consumption);
    EXPECT_EQ(MeterModes::Variables("WASSER"), (std::vector<std::string>{"WASSERA", "WASSERR", "WASSERC"}));

    // A language whose words begin alike would make a mode unreachable: the English letters stand in.
    platform::LocalizedText::AddTranslation("de", "Resourcen.ResBetrag", "Betrag");
    platform::LocalizedText::AddTranslation("de", "Resourcen.ResZaehlerStand", "Zählerstand");
    platform::LocalizedText::AddTranslation("de", "Resourcen.ResZaehlerVerbrauch", "Verbrauch");
    platform::LocalizedText::SetLanguage("de");
    EXPECT_EQ(MeterModes::Variables("GAS123"), (std::vector<std::string>{"GAS123B", "GAS123Z", "GAS123V"}));
    platform::LocalizedText::AddTranslation("de", "Resourcen.ResZaehlerStand", "Betriebsstand");
    EXPECT_EQ(MeterModes::Variables("GAS123"), (std::vector<std::string>{"GAS123A", "GAS123R", "GAS123C"}));
    EXPECT_EQ(MeterModes::ModeOf("R"), Mode::Reading);
    platform::LocalizedText::SetLanguage("en");
    platform::LocalizedText::ClearTranslations();
}

TEST_F(AllocationRulesTest, PlanYearShares) {
    // Plan year 2024: the base year is 2023, its window 1 January to 31 December.
    EXPECT_DOUBLE_EQ(WiPlanBerechnen::BerechneWertInJahr(D(2023, 7, 1), D(2024, 6, 30), 2024, true, false),
                     184.0 / 366.0);
    EXPECT_DOUBLE_EQ(WiPlanBerechnen::BerechneWertInJahr(D(2022, 12, 1), D(2023, 1, 31), 2024, true, false),
                     31.0 / 62.0);
    EXPECT_DOUBLE_EQ(WiPlanBerechnen::BerechneWertInJahr(D(2023, 1, 1), D(2023, 12, 31), 2024, true, false), 1);
    EXPECT_DOUBLE_EQ(WiPlanBerechnen::BerechneWertInJahr(D(2024, 1, 1), D(2024, 12, 31), 2024, true, false), 0);
    EXPECT_TRUE(WiPlanBerechnen::IsJahrInZeitraum(2024, D(2020, 1, 1), Date()));
    EXPECT_FALSE(WiPlanBerechnen::IsJahrInZeitraum(2024, D(2024, 1, 1), Date()));
    EXPECT_TRUE(WiPlanBerechnen::IsJahrInZeitraum(2024, D(2022, 12, 1), D(2023, 1, 31)));
    EXPECT_FALSE(WiPlanBerechnen::IsJahrInZeitraum(2024, D(2021, 1, 1), D(2022, 12, 31)));

    WiPlanBerechnen plan;
    bool fehler = false;
    std::string text;
    EXPECT_EQ(plan.BerechneBetragAnteilig(1000.25, 12.5, 100000, fehler, text), 1250);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(plan.BerechneBetragAnteilig(100, 25, 0, fehler, text), 0);
    EXPECT_FALSE(fehler) << "a planned total of 0 is no error";
    EXPECT_EQ(plan.BerechneBetragAnteilig(0, 0, 100000, fehler, text), 0);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(plan.BerechneBetragAnteilig(0, 5, 0, fehler, text), 0);
    EXPECT_TRUE(fehler);
    EXPECT_EQ(text, "Error (Division by 0)");
    fehler = false;
    text.clear();
    EXPECT_EQ(plan.BerechneBetragAnteilig(3, 1, 100, fehler, text), 33);
    EXPECT_EQ(plan.BerechneBetragAnteilig(2, 1, 1, fehler, text), 1) << "a half goes away from zero";
    EXPECT_EQ(plan.BerechneBetragAnteilig(2, 1, -1, fehler, text), -1);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(plan.BerechneBetragAnteilig(1e-300, 1, 100, fehler, text), 0);
    EXPECT_TRUE(fehler) << "a share beyond 64 bits is an error, not a wrapped number";
    EXPECT_EQ(text, "Error (Number out of range)");
}

} // namespace
