// The formula evaluator of amount and quantity fields, under every locale the process may run in.

#include <string>

#include <gtest/gtest.h>

#include "core/FormelParser.h"
#include "core/Resourcen.h"
#include "support/LocaleTest.h"

using namespace FormelParser;

class FormelTest : public LocaleTest {};
INSTANTIATE_TEST_SUITE_P(Locales, FormelTest, ProcessLocales(), LocaleTestName);

namespace {
struct Case {
    const char* formula;
    const char* result; // amount text with the default settings
};
} // namespace

TEST_P(FormelTest, AmountResults) {
    const Case cases[] = {
        {"12,5 + 7,25", "19,75"},
        {"12.5 + 7.25", "19,75"},
        {"2 * (3 + 4)", "14,00"},
        {"2 + 3 * 4", "14,00"},
        {"10 - 4 - 3", "3,00"},
        {"100 / 8 / 5", "2,50"},
        {"2(3 + 4)", "14,00"},
        {"(1 + 1)(2 + 2)", "8,00"},
        {"(2)3", "6,00"},
        {"8 / 2(2 + 2)", "16,00"},
        {"-5 * 2", "-10,00"},
        {"(-5) * 2", "-10,00"},
        {"2 + -3", "-1,00"},
        {"5 +", "5,00"},
        {"5 *", "0,00"},
        {"1 / 3", "0,33"},
        {"2 / 3", "0,67"},
        {"0,1 + 0,2", "0,30"},
        {"abc + 1", "1,00"},
        {"2 500 / 5", "500,00"},
        {"()", "0,00"},
        {"2 * ()", "0,00"},
        {"xyz", "0,00"},
        {"7", "7,00"},
        {",5 + ,5", "1,00"},
        {"5. + 1", "6,00"},
        {"1 - 2", "-1,00"},
        {"(1 + 2) * (3 - 1) / 4", "1,50"},
        // A sign after an operator belongs to what follows it.
        {"2 * -3", "-6,00"},
        {"6 / -3", "-2,00"},
        {"2 - -3", "5,00"},
        {"2 * -(1 + 2)", "-6,00"},
        {"2 * - -3", "6,00"},
        {"2 * +3", "6,00"},
        {"10 / -4 * 2", "-5,00"},
        // Every redundant pair of brackets is dropped.
        {"((1 + 2))", "3,00"},
        {"(((4)))", "4,00"},
        {"((1 + 2)) * 2", "6,00"},
        // An exact half of a minor unit rounds away from zero.
        {"0,125 + 0", "0,13"},
        {"-0,125 + 0", "-0,13"},
        {"1,005 * 1", "1,01"},
        {"0,005 - 0,01", "-0,01"},
    };
    for (const auto& c : cases) {
        std::string fehler = "stale";
        EXPECT_EQ(ParseFormelBetrag(c.formula, fehler), c.result) << c.formula;
        EXPECT_EQ(fehler, "") << c.formula;
    }
}

TEST_P(FormelTest, AmountResultsFollowTheClientsDecimals) {
    Prefs().SetAmounts(".", ",", 0);
    std::string fehler;
    EXPECT_EQ(ParseFormelBetrag("10 / 4", fehler), "3");
    EXPECT_EQ(ParseFormelBetrag("1234 * 1000", fehler), "1234000");
    Prefs().SetAmounts(".", ",", 1);
    EXPECT_EQ(ParseFormelBetrag("1.25 + 0", fehler), "1.3");
}

// One test per error text: each makes the result empty and comes back through the error argument.
TEST_P(FormelTest, OpeningParenthesisMissed) {
    std::string fehler;
    EXPECT_EQ(ParseFormelBetrag("2 + )", fehler), "");
    EXPECT_EQ(fehler, "Opening parenthesis missed");
    EXPECT_EQ(ResFehlendeOeffnendeKlammer(""), "Opening parenthesis missed");
}

TEST_P(FormelTest, ClosingParenthesisMissed) {
    std::string fehler;
    EXPECT_EQ(ParseFormelBetrag("5 + (", fehler), "");
    EXPECT_EQ(fehler, "Closing parenthesis missed");
    EXPECT_EQ(ResFehlendeSchliessendeKlammer(""), "Closing parenthesis missed");
}

TEST_P(FormelTest, NoOperand) {
    for (const char* formula : {"2x3", "1.000,50 + 2", "(5 + 3", "1 / 0 + 2x3", "1.2.3"}) {
        std::string fehler;
        EXPECT_EQ(ParseFormelBetrag(formula, fehler), "") << formula;
        EXPECT_EQ(fehler, "No operand") << formula;
    }
    EXPECT_EQ(ResOperandFehlt(""), "No operand");
}

TEST_P(FormelTest, DivisionByZero) {
    for (const char* formula : {"5 / 0", "5 / (2 - 2)", "6 / -0", "1 + 2 / 0 * 3"}) {
        std::string fehler;
        EXPECT_EQ(ParseFormelBetrag(formula, fehler), "") << formula;
        EXPECT_EQ(fehler, "Error (Division by 0)") << formula;
    }
}

TEST_P(FormelTest, AmountOutOfRange) {
    std::string fehler;
    EXPECT_EQ(ParseFormelBetrag("92233720368547758 * 10", fehler), "");
    EXPECT_EQ(fehler, "Error");
    fehler.clear();
    EXPECT_EQ(ParseFormelBetrag("-900000000000000 * 100", fehler), "-90000000000000000,00");
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(ParseFormelBetrag("1000000000000000 * 100", fehler), "");
    EXPECT_EQ(fehler, "Error");
    EXPECT_EQ(ParseFormelBetrag("1" + std::string(400, '0') + " * 1", fehler), "");
    EXPECT_EQ(fehler, "Error");
}

TEST_P(FormelTest, EmptyAndErrorWordEntries) {
    std::string fehler = "earlier";
    EXPECT_EQ(ParseFormelBetrag("", fehler), "");
    EXPECT_EQ(fehler, "earlier");
    EXPECT_EQ(ParseFormelBetrag("Error + 5", fehler), "Error");
    EXPECT_EQ(fehler, "earlier");
    EXPECT_EQ(ParseFormelBetrag("error", fehler), Resourcen::ResFehler(""));
    EXPECT_EQ(ParseFormelDouble("", fehler), "");
    EXPECT_EQ(fehler, "earlier");
}

TEST_P(FormelTest, EachEvaluationStartsClean) {
    std::string fehler;
    EXPECT_EQ(ParseFormelBetrag("5 / 0", fehler), "");
    EXPECT_EQ(ParseFormelBetrag("1 + 1", fehler), "2,00");
    EXPECT_EQ(fehler, "");
    // Two evaluations kept side by side do not see each other's tokens or errors.
    Auswertung first, second;
    first.Analysiere("1 / 0");
    second.Analysiere("2 * 3");
    EXPECT_EQ(first.CalculateBlock(0, static_cast<std::int64_t>(first.Tokens().size()) - 1), 0);
    EXPECT_EQ(second.CalculateBlock(0, static_cast<std::int64_t>(second.Tokens().size()) - 1), 6);
    EXPECT_EQ(first.Fehler(), "Error (Division by 0)");
    EXPECT_EQ(second.Fehler(), "");
}

TEST_P(FormelTest, DoubleResults) {
    std::string fehler = "stale";
    EXPECT_EQ(ParseFormelDouble("10 / 4", fehler), "2,5");
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(ParseFormelDouble("2 - 2", fehler), "0");
    EXPECT_EQ(ParseFormelDouble("1 / 3", fehler), "0,33333");
    EXPECT_EQ(ParseFormelDouble("Error + 5", fehler), "5");
    EXPECT_EQ(ParseFormelDouble("1 / 0", fehler), "");
    EXPECT_EQ(fehler, "Error (Division by 0)");
    Prefs()->SetWaehrungTrenn(".");
    EXPECT_EQ(ParseFormelDouble("1.5 * 3", fehler), "4.5");
}

TEST_P(FormelTest, Tokens) {
    Auswertung a;
    a.Analysiere("12.5+(3)2-x");
    EXPECT_EQ(a.Tokens(), (std::vector<std::string>{"12.5", "+", "(", "3", ")", "*", "2", "-", "0"}));
    Auswertung b;
    b.Analysiere("");
    EXPECT_EQ(b.Tokens(), std::vector<std::string>{"0"});
}

TEST(FormelSymbols, TablesAndFormulaTest) {
    EXPECT_EQ(GetLink(0), "4");
    EXPECT_EQ(GetLink(1), "+");
    EXPECT_EQ(GetLink(4), "/");
    EXPECT_EQ(GetLink(5), "");
    EXPECT_EQ(GetKlammern(0), "2");
    EXPECT_EQ(GetKlammern(2), ")");
    EXPECT_EQ(GetKlammern(3), "");
    EXPECT_EQ(IsLink("+"), 1);
    EXPECT_EQ(IsLink("/"), 2);
    EXPECT_EQ(IsLink("("), 0);
    EXPECT_EQ(Fuellen(3), std::string(3, '\x1a'));
    EXPECT_EQ(Fuellen(0), "");

    const struct {
        const char* text;
        bool formula;
    } cases[] = {{"-5", false}, {"5-3", true}, {"5-", true}, {"(5)", false}, {"2(3)", false}, {" -5", true},
                 {"2*3", true}, {"1/2", true}, {"+5", true}, {"", false},    {"ä-1", true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsFormel(c.text), c.formula) << "«" << c.text << "»";
}
