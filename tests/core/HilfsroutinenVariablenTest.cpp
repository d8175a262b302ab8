#include <gtest/gtest.h>

#include "core/Hilfsroutinen.h"
#include "support/TestPreferences.h"

namespace {

struct DateCase {
    const char* name;
    std::string text;
    std::string datum;
    std::string expected;
};

class DateVariables : public ::testing::Test {
protected:
    void SetUp() override {
        prefs_->SetDatumFormat(0);
        prefs_->SetWaehrungTrenn(",");
    }
    TestPreferences prefs_;
};

TEST_F(DateVariables, OffsetForms) {
    const DateCase cases[] = {
        {"plus fourteen", "Due on @Erstellt +14@.", "28.02.2023", "Due on 14.03.2023."},
        {"minus", "@Erstellt -28@", "28.02.2023", "31.01.2023"},
        {"no blanks", "@Erstellt+14@", "28.02.2023", "14.03.2023"},
        {"blanks around number", "@Erstellt + 14 @", "28.02.2023", "14.03.2023"},
        {"plain keeps the typed text", "@Erstellt@", "28.2.23", "28.2.23"},
        {"letter case ignored", "@erstellt@ and @ERSTELLT@", "28.02.2023", "28.02.2023 and 28.02.2023"},
        {"longer name matches too", "@ErstelltAm@", "28.02.2023", "28.02.2023"},
        {"offset without number reformats", "@Erstellt +abc@", "28.2.2023", "28.02.2023"},
        {"no date stays as typed", "@Erstellt +3@", "soon", "soon"},
        {"a year of seventeen digits is no date", "@Erstellt +3@", "1.1.99999999999999999", "1.1.99999999999999999"},
        {"moved beyond the year 9999 stays as typed", "@Erstellt +2914000@", "28.2.2023", "28.2.2023"},
        {"moved before the year 1 stays as typed", "@Erstellt -738600@", "28.2.2023", "28.2.2023"},
        {"the largest count of days stays as typed", "@Erstellt -9223372036854775807@", "28.2.2023", "28.2.2023"},
        {"unclosed variable keeps everything", "A @Erstellt@ B @Erstellt", "28.02.2023", "A @Erstellt@ B @Erstellt"},
        {"empty date", "x@Erstellt +14@y", "", "xy"},
        {"both signs: minus stands", "@Erstellt +1 -1@", "28.02.2023", "27.02.2023"},
        {"several occurrences", "@Erstellt@/@Erstellt +1@", "28.02.2023", "28.02.2023/01.03.2023"},
        {"no variable", "nothing here", "28.02.2023", "nothing here"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hilfsroutinen::ErsetzeDatumVariable(c.text, "@Erstellt@", c.datum), c.expected) << c.name;
}

TEST_F(DateVariables, DateParts) {
    const std::string t = "@ErstelltTag@.@ErstelltMonat@.@ErstelltJahr@";
    EXPECT_EQ(
        Hilfsroutinen::ErsetzeDatumVariable(t, "05.03.2023", "@ErstelltTag@", "@ErstelltMonat@", "@ErstelltJahr@"),
        "05.03.2023");
    EXPECT_EQ(Hilfsroutinen::ErsetzeDatumVariable("@erstellttag@", "5.3.2023", "@ErstelltTag@", "@ErstelltMonat@",
                                                  "@ErstelltJahr@"),
              "05");
    // A text that is no date gives the parts of the no-date value, never the parts it was refused for.
    EXPECT_EQ(Hilfsroutinen::ErsetzeDatumVariable(t, "1.1.99999999999999999", "@ErstelltTag@", "@ErstelltMonat@",
                                                  "@ErstelltJahr@"),
              "01.01.1715");
    // An empty field removes the parts; the plain date variable then gives the empty text too.
    std::string leer = Hilfsroutinen::ErsetzeDatumVariable(t + " @Erstellt@ @Erstellt +14@", "", "@ErstelltTag@",
                                                           "@ErstelltMonat@", "@ErstelltJahr@");
    leer = Hilfsroutinen::ErsetzeDatumVariable(leer, "@Erstellt@", "");
    EXPECT_EQ(leer, "..  ");
}

TEST_F(DateVariables, Amounts) {
    struct Case {
        std::string text, betrag, expected;
    } cases[] = {
        {"@Netto@|@NettoV@|@NettoN@", "1 234,56", "1 234,56|1 234|56"},
        {"@NettoV@,@NettoN@", "-7,00", "-7,00"},
        {"@nettov@ @NETTON@", "12", "12 "},
        {"@NettoAbs@ @Netto@", "5,10", "@NettoAbs@ 5,10"},
        {"@NettoN@", "1,2,3", "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hilfsroutinen::ErsetzeBetragVariable(c.text, "@Netto@", c.betrag), c.expected) << c.text;
    prefs_->SetWaehrungTrenn(".");
    EXPECT_EQ(Hilfsroutinen::ErsetzeBetragVariable("@BetragV@/@BetragN@", "@Betrag@", "1,234.50"), "1,234/50");
}

} // namespace
