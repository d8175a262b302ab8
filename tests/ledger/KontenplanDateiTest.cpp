// The readers of the chart index and the chart files, over bytes as they arrive: line ends, the Mac
// Roman character set, the field rules, and lines that do not fit.

#include <gtest/gtest.h>

#include "ledger/KontenplanDatei.h"

namespace {

using KontenplanDatei::IndexEintrag;

TEST(KontenplanDatei, LinesEndInCarriageReturns) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"CR", "a\rb\rc", {"a", "b", "c"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b", ""}},
        {"LF alone makes one line", "a\nb\nc\n", {"abc"}},
        {"empty text", "", {""}},
        {"empty lines stay", "\r\r", {"", "", ""}},
        {"Mac Roman",
         std::string("M\x8a"
                     "rz\r\x9f"),
         {"M\xC3\xA4rz", "\xC3\xBC"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KontenplanDatei::Zeilen(f.bytes), f.zeilen) << f.name;
}

TEST(KontenplanDatei, IndexKeepsEveryLine) {
    const std::string bytes = " SKR03.txt \tSKR 03\tStandard chart\r"
                              "nur.txt\r"
                              "a.txt\t Name \t Text \tmore\r"
                              "\r";
    const std::vector<IndexEintrag> e = KontenplanDatei::LeseIndex(bytes);
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].datei, "SKR03.txt") << "blanks around the file name go";
    EXPECT_EQ(e[0].name, "SKR 03");
    EXPECT_EQ(e[0].text, "Standard chart");
    EXPECT_EQ(e[1].datei, "nur.txt");
    EXPECT_EQ(e[1].name, "");
    EXPECT_EQ(e[2].name, " Name ") << "name and text stay as they are";
    EXPECT_EQ(e[2].text, " Text ");
    EXPECT_EQ(e[3].datei, "");
    EXPECT_EQ(e[4].datei, "") << "a final line break gives an empty last entry";
    EXPECT_EQ(KontenplanDatei::LeseIndex("x.txt\ny.txt\n").size(), 1u) << "LF-only lines read as one";
}

TEST(KontenplanDatei, AccountNumbersAreAsciiDigitsUpTo9999) {
    const struct {
        const char* feld;
        bool konto;
    } faelle[] = {
        {"0420", true}, {"0", true},      {"9999", true}, {"00420", true},     {"12345", false},
        {"-1", false},  {"1-2", false},   {"12a", false}, {" 420", false},     {"420 ", false},
        {"", false},    {"Konto", false}, {"+1", false},  {"\xD9\xA1", false}, {"99999999999999999999999", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KontenplanDatei::IstPlanKonto(f.feld), f.konto) << "\"" << f.feld << "\"";
}

TEST(KontenplanDatei, ChartKeepsTheLinesOfAccounts) {
    const std::string bytes = "Account\tType\tReport\tTax\tDatev\tText\r"
                              "0420\tD\tA\t\t\tKasse\r"
                              "8400\tC\tE\tU19\tA\tErl\x9ase\textra\r"
                              "12345\tD\tA\t\t\tzu lang\r"
                              "# comment\r"
                              "\r"
                              "0420\td\ta\r"
                              "1000";
    const auto k = KontenplanDatei::LeseKontenplan(bytes);
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0].nummer, "0420");
    EXPECT_EQ(k[0].konto, 420);
    EXPECT_EQ(k[0].text, "Kasse");
    EXPECT_EQ(k[1].steuer, "U19");
    EXPECT_EQ(k[1].automatik, "A");
    EXPECT_EQ(k[1].text, "Erl\xC3\xB6se") << "Mac Roman o umlaut";
    EXPECT_EQ(k[2].kontenArt, "d") << "fields stay as written";
    EXPECT_EQ(k[2].text, "") << "missing fields read empty";
    EXPECT_EQ(k[3].konto, 1000);
    EXPECT_TRUE(KontenplanDatei::LeseKontenplan("Konto\tText\rkein Konto").empty());
    EXPECT_TRUE(KontenplanDatei::LeseKontenplan(std::string("\0\0\xff", 3)).empty());
}

TEST(KontenplanDatei, KindLettersByPosition) {
    EXPECT_EQ(KontenplanDatei::ArtNummer("D", "DCO"), 1);
    EXPECT_EQ(KontenplanDatei::ArtNummer("c", "DCO"), 2) << "letter case ignored";
    EXPECT_EQ(KontenplanDatei::ArtNummer("O", "DCO"), 3);
    EXPECT_EQ(KontenplanDatei::ArtNummer("X", "DCO"), 0);
    EXPECT_EQ(KontenplanDatei::ArtNummer("", "DCO"), 0);
    EXPECT_EQ(KontenplanDatei::ArtNummer("DC", "DCO"), 0);
    EXPECT_EQ(KontenplanDatei::ArtNummer("a", "A"), 1);
}

} // namespace
