#include <gtest/gtest.h>

#include "core/DBInterface.h"
#include "support/DBFixture.h"

using namespace DBInterface;
using platform::db::Value;
using testsupport::AvailCase;
using testsupport::kClientA;
using testsupport::kClientB;
using testsupport::SelectCase;

namespace {

class TemplateBankQueryTest : public testsupport::QueryTableTest {
protected:
    void SetUp() override {
        QueryTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (auto [id, text] :
             {std::pair{"10", "beta"}, {"9", "Alpha"}, {"11", "alpha"}, {"12", "Bravo's"}, {"100", "a"}})
            Add("StandardBuchungen", {{"ID", id}, {"Textfeld", text}});
        Add("StandardSplittBuch", {{"ID", "20"}, {"StdBuchID", "10"}});
        Add("StandardSplittBuch", {{"ID", "3"}, {"StdBuchID", "10"}});
        Add("StandardSplittBuch", {{"ID", "21"}, {"StdBuchID", "9"}});
        Add("StandardMehrfachBuch", {{"ID", "30"}, {"StdBuchID", "10"}});
        Add("StandardMehrfachBuch", {{"ID", "31"}, {"StdBuchID", "9"}});

        Add("StandardVerteilSchluessel", {{"ID", "10"}, {"Bemerkung", "b"}, {"Textfeld", "Heizung"}});
        Add("StandardVerteilSchluessel", {{"ID", "9"}, {"Bemerkung", "A"}, {"Textfeld", "wasser"}});
        Add("StandardVerteilSchluessel", {{"ID", "11"}, {"Bemerkung", "a"}, {"Textfeld", "Strom"}});
        Add("StandardVerteilSchluessel", {{"ID", "12"}, {"Bemerkung", Value()}, {"Textfeld", "Z's"}});

        Rule("10", "Lastschrift", "", "BANKDE", "123", "X", "O'Neil", "999", "Miete");
        Rule("9", "Lastschrift", "Wohnen", "BANKDE", "123", "Y", "Z", "888", "Strom");
        Rule("11", "Gutschrift", "", "bankde", "123", "X", "O'Neil", "999", "Miete");
        // Lines in the order they are stored; their identifiers cross a power of ten.
        Add("BankZuweisungMehrfach", {{"ID", "99"}, {"BankZuweisungID", "10"}});
        Add("BankZuweisungMehrfach", {{"ID", "100"}, {"BankZuweisungID", "10"}});
        Add("BankZuweisungMehrfach", {{"ID", "101"}, {"BankZuweisungID", "9"}});
        Add("BankZuweisungSplitt", {{"ID", "7"}, {"BankZuweisungID", "10"}});
        Add("BankZuweisungSplitt", {{"ID", "12"}, {"BankZuweisungID", "10"}});
        Add("BankZuweisungSplitt", {{"ID", "13"}, {"BankZuweisungID", "11"}});
        Add("BankXItems", {{"ID", "1"}, {"BankXID", "007"}});
        Add("BankXItems", {{"ID", "2"}, {"BankXID", "7"}});
    }

    void Rule(const char* id, const char* art, const char* kat, const char* eigenBank, const char* eigenKonto,
              const char* fremdBank, const char* inhaber, const char* fremdKonto, const char* text) {
        Add("BankZuweisung", {{"ID", id},
                              {"BankArt", art},
                              {"BankKategorie", kat},
                              {"BankEigenBank", eigenBank},
                              {"BankEigenKonto", eigenKonto},
                              {"BankFremdBank", fremdBank},
                              {"BankFremdInhaber", inhaber},
                              {"BankFremdKonto", fremdKonto},
                              {"BankText", text}});
    }
};

TEST_P(TemplateBankQueryTest, TemplateSelects) {
    RunSelectCases({
        {"templates by text, case ignored, ties by ID",
         [&] { return DBSelStandardBuchungen(); },
         {"100", "11", "9", "10", "12"}},
        {"template by text, case counts", [&] { return DBSelStandardBuchungenText("Alpha"); }, {"9"}},
        {"template text with quote", [&] { return DBSelStandardBuchungenText("Bravo's"); }, {"12"}},
        {"split lines of a template", [&] { return DBSelStandardSplittBuchStdBuchID(Id("10")); }, {"20", "3"}},
        {"multiple lines of a template", [&] { return DBSelStandardMehrfachBuchStdBuchID(Id("9")); }, {"31"}},
        {"template keys by remark then text", [&] { return DBSelStandardVerteilSchl(); }, {"12", "11", "9", "10"}},
        {"template key by text", [&] { return DBSelStandardVerteilSchluesselText("Z's"); }, {"12"}},
        {"template key by remark, case counts", [&] { return DBSelStandardVerteilSchluesselBemerkung("a"); }, {"11"}},
    });
}

TEST_P(TemplateBankQueryTest, BankRuleSelects) {
    RunSelectCases({
        {"all rules", [&] { return DBSelBank(); }, {"10", "11", "9"}},
        {"four fields, empty category matches any",
         [&] { return DBSelBank("Lastschrift", "", "BANKDE", "123"); },
         {"10", "9"}},
        {"four fields, category given", [&] { return DBSelBank("Lastschrift", "Wohnen", "BANKDE", "123"); }, {"9"}},
        {"own bank differs in case", [&] { return DBSelBank("Gutschrift", "", "BANKDE", "123"); }, {}},
        {"kind only", [&] { return DBSelBank("Lastschrift", "", "", ""); }, {"10", "9"}},
        {"four empty fields", [&] { return DBSelBank("", "", "", ""); }, {"10", "11", "9"}},
        {"seven fields, counterparty only",
         [&] { return DBSelBank("", "", "", "", "X", "O'Neil", "999"); },
         {"10", "11"}},
        {"eight fields",
         [&] { return DBSelBank("Lastschrift", "", "BANKDE", "123", "X", "O'Neil", "999", "Miete"); },
         {"10"}},
        {"eight fields, purpose differs",
         [&] { return DBSelBank("Lastschrift", "", "BANKDE", "123", "X", "O'Neil", "999", "miete"); },
         {}},
        {"quote cannot widen the match", [&] { return DBSelBank("", "", "", "", "", "x' OR '1'='1", ""); }, {}},
        {"multiple lines in stored order", [&] { return DBSelBankZuweisMehrZuwID(Id("10")); }, {"99", "100"}},
        {"split lines in stored order", [&] { return DBSelBankZuweisSplittZuwID(Id("10")); }, {"7", "12"}},
        {"item number with leading zeros", [&] { return DBSelBankXItemID(Id("007")); }, {"1"}},
        {"item number without", [&] { return DBSelBankXItemID(Id("7")); }, {"2"}},
    });
}

TEST_P(TemplateBankQueryTest, ExistsTests) {
    RunAvailCases({
        {"template text", [] { return DBAvailStandardBuchungenText("beta"); }, true},
        {"template text other case", [] { return DBAvailStandardBuchungenText("Beta"); }, false},
        {"template key text", [] { return DBAvailStandardVerteilSchluesselText("Strom"); }, true},
        {"template key text absent", [] { return DBAvailStandardVerteilSchluesselText("Gas"); }, false},
        {"template key remark", [] { return DBAvailStandardVerteilSchluesselBemerkung("b"); }, true},
        {"template key remark absent", [] { return DBAvailStandardVerteilSchluesselBemerkung("B"); }, false},
        {"any rule", [] { return DBAvailBank("", "", "", "", "", "", "", ""); }, true},
        {"matching rule", [] { return DBAvailBank("Lastschrift", "Wohnen", "", "", "", "", "", "Strom"); }, true},
        {"no matching rule", [] { return DBAvailBank("Lastschrift", "Wohnen", "", "", "", "", "", "Miete"); }, false},
        {"item number", [&] { return DBAvailBankXItemID(Id("7")); }, true},
        {"unknown item number", [&] { return DBAvailBankXItemID(Id("07")); }, false},
    });
}

TEST_P(TemplateBankQueryTest, TemplateDeletionsLeaveTheLinesToTheirOwnDeletions) {
    DBDelStandardBuchungen("10");
    EXPECT_FALSE(DBAvailStandardBuchungenText("beta"));
    EXPECT_EQ(DBSelStandardSplittBuchStdBuchID("10")->RecordCount(), 2);
    EXPECT_EQ(DBSelStandardMehrfachBuchStdBuchID("10")->RecordCount(), 1);
    DBDelStandardSplittBuch("10");
    DBDelStandardMehfachBuch("10");
    EXPECT_EQ(DBSelStandardSplittBuchStdBuchID("10")->RecordCount(), 0);
    EXPECT_EQ(DBSelStandardMehrfachBuchStdBuchID("10")->RecordCount(), 0);
    EXPECT_EQ(CountRows("StandardSplittBuch", kClientA), 1);
    EXPECT_EQ(CountRows("StandardMehrfachBuch", kClientA), 1);
    DBDelStandardVerteilSchl("12");
    EXPECT_EQ(CountRows("StandardVerteilSchluessel", kClientA), 3);

    // The other client's template of the same text and its lines stay.
    DBDelStandardBuchungen("O9");
    DBDelStandardSplittBuch("O10");
    EXPECT_EQ(CountRows("StandardBuchungen", kClientB), 5);
    EXPECT_EQ(CountRows("StandardSplittBuch", kClientB), 3);
    EXPECT_EQ(CountRows("StandardMehrfachBuch", kClientB), 2);
    EXPECT_EQ(CountRows("StandardVerteilSchluessel", kClientB), 4);
    EXPECT_TRUE(messages.empty());
}

TEST_P(TemplateBankQueryTest, RuleLinesAreReplacedAndTheImportReset) {
    DBDelBankZuweisungSplitt("10");
    EXPECT_EQ(CountRows("BankZuweisungSplitt", kClientA), 1);
    Add("BankZuweisungSplitt", {{"ID", "14"}, {"BankZuweisungID", "10"}});
    EXPECT_EQ(IdsOf(DBSelBankZuweisSplittZuwID("10").get()), std::vector<std::string>{"14"});
    DBDelBankZuweisungMehrfach("10");
    EXPECT_EQ(IdsOf(DBSelBankZuweisMehrZuwID("10").get()), std::vector<std::string>{});
    EXPECT_EQ(IdsOf(DBSelBankZuweisMehrZuwID("9").get()), std::vector<std::string>{"101"});

    DBDelBankZuweisung();
    DBDelBankZuweisungMehrfach();
    DBDelBankZuweisungSplitt();
    DBDelBankXItems();
    for (const char* table : {"BankZuweisung", "BankZuweisungMehrfach", "BankZuweisungSplitt", "BankXItems"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(CountRows(table, kClientA), 0);
    }
    EXPECT_EQ(CountRows("BankZuweisung", kClientB), 3);
    EXPECT_EQ(CountRows("BankZuweisungMehrfach", kClientB), 3);
    EXPECT_EQ(CountRows("BankZuweisungSplitt", kClientB), 4);
    EXPECT_EQ(CountRows("BankXItems", kClientB), 2);
    EXPECT_FALSE(DBAvailBank("", "", "", "", "", "", "", ""));
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_BACKENDS(TemplateBankQueryTest);

} // namespace
