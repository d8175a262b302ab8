// Placeholders, short-text cleaning, RTF and XML character forms and the program's identity.

#include <string>

#include <gtest/gtest.h>

#include "core/StringUtils.h"
#include "platform/LocalizedText.h"

using namespace StringUtils;

TEST(ErsetzeText, FillsArgumentsThenTheProgramName) {
    EXPECT_EQ(ErsetzeText("Nothing to fill"), "Nothing to fill");
    EXPECT_EQ(ErsetzeText("Nothing to fill", "a", "b", "c", "d", "e"), "Nothing to fill");
    EXPECT_EQ(ErsetzeText("^1 and ^2", "x"), "x and ^2");
    EXPECT_EQ(ErsetzeText("^10", "x"), "x0");
    EXPECT_EQ(ErsetzeText("^1", "^P"), "Lin-Vexa");
    EXPECT_EQ(ErsetzeText("^1", "a^2", "b"), "ab");
    EXPECT_EQ(ErsetzeText("^2", "a", "b^1"), "b^1");
    EXPECT_EQ(ErsetzeText("^p and ^P"), "Lin-Vexa and Lin-Vexa");
    EXPECT_EQ(ErsetzeText("^1^1", ""), "");
    EXPECT_EQ(ErsetzeText("^0 ^6 ^A", "x"), "^0 ^6 ^A");
    EXPECT_EQ(ErsetzeText("^1-^2-^3-^4-^5", "1", "2", "3", "4", "5"), "1-2-3-4-5");
    EXPECT_EQ(ErsetzeText("DatabaseName: ^1 Host: ^2 Port: ^3 UserName: ^4", "db", "h", "5432", "u"),
              "DatabaseName: db Host: h Port: 5432 UserName: u");
}

TEST(ErsetzeText, TheNameIsLocalized) {
    platform::LocalizedText::AddTranslation("en", "StringUtils.ProgNameDownload", "Vexa");
    EXPECT_EQ(ErsetzeText("^P.ini"), "Vexa.ini");
    EXPECT_EQ(GetProgName(), "Vexa");
    platform::LocalizedText::ClearTranslations();
    EXPECT_EQ(ErsetzeText("^P.ini"), "Lin-Vexa.ini");
}

TEST(LevensheinDistanz, EditDistances) {
    const struct {
        const char* a;
        const char* b;
        std::int64_t distance;
    } cases[] = {{"", "abc", 3},        {"abc", "", 3},          {"Miete", "Miete", 0}, {"Miete", "Mieter", 1},
                 {"Konto", "Konte", 1}, {"ab", "ba", 2},         {"a", "A", 1},         {"Müller", "Muller", 1},
                 {"", "", 0},           {"kitten", "sitting", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(LevensheinDistanz(c.a, c.b), c.distance) << c.a << " / " << c.b;
}

TEST(ShortTexts, SmallFunctions) {
    EXPECT_EQ(InStrRight("a(b)(c", "("), 5);
    EXPECT_EQ(InStrRight("", "("), 0);
    EXPECT_EQ(InStrRight("a(b", "(b"), 0);
    EXPECT_EQ(InStrRight("aBcb", "B"), 4);
    EXPECT_EQ(InStrRight("äxÄ", "ä"), 3);

    std::string titel = "kept";
    URL2Titel("http://www.example.org/path/page", titel);
    EXPECT_EQ(titel, "www.example.org");
    titel = "kept";
    URL2Titel("HTTPS://host.example/x", titel);
    EXPECT_EQ(titel, "host.example");
    titel = "kept";
    URL2Titel("http://a.b", titel);
    EXPECT_EQ(titel, "kept");
    titel = "kept";
    URL2Titel("ftp://files.example.org/x", titel);
    EXPECT_EQ(titel, "ftp:");

    EXPECT_EQ(EntferneZeilenumbruch("one\ntwo"), "onetwo");
    EXPECT_EQ(EntferneZeilenumbruch("one\r\ntwo"), "one\rtwo");
    EXPECT_EQ(KorrigiereMail("MAILTO:   name@example.org "), "name@example.org");
    EXPECT_EQ(KorrigiereMail("  name@example.org "), "  name@example.org ");
    EXPECT_EQ(ShellPathKorrektur("/home/me/My\\ Files/a\\(1\\).pdf"), "/home/me/My Files/a(1).pdf");
    EXPECT_EQ(EntferneZeichen("aXbxc", "x"), "abc");
    EXPECT_EQ(EntferneZeichen("Ärger ärgert", "ä"), "rger rgert");
    EXPECT_EQ(KorrigiereMandantName("O'Brien & Sons #1*"), "OBrien  Sons 1");
    EXPECT_EQ(BereinigeDateiname("a/b:c.pdf"), "a/b:c.pdf");
}

TEST(RtfCorrection, EscapesOfTheTableBecomeLiteralGroups) {
    const struct {
        const char* input;
        const char* result;
    } cases[] = {
        {"\\u228 a", "{ä}a"},
        {"\\u228\\u246 b", "{ä}{ö}b"},
        {"\\u8364 100", "{€}100"},
        {"\\u8364\\par", "{€}\\par"},
        {"\\u131 x", "{‡}x"},
        {"\\u135 x", "{‰}x"},
        {"\\u137 x and \\u175 y", "{¯}x and {¯}y"},
        {"\\u8225 x", "\\u8225 x"},
        {"\\u160 x", "\\u160 x"},
        {"\\u-3 x", "\\u-3 x"},
        {"\\u20013 x", "\\u20013 x"},
        {"\\u2000 x", "\\u2000 x"},
        {"end \\u252 ", "end {ü}"},
        {"\\u223", "{ß}"},
        {"{\\rtf1\\ansi plain}", "{\\rtf1\\ansi plain}"},
        {"", ""},
        {"\\u8730 \\u8800 \\u8230 \\u8216 \\u8217 ", "{√}{≠}{…}{‘}{’}"},
        {"\\ul text", "\\ul text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KorrLinuxToRTF(c.input), c.result) << c.input;
    EXPECT_EQ(KorrLinuxFromRTF("ÿaÿbÿ"), "ab");
    EXPECT_EQ(KorrLinuxFromRTF("plain"), "plain");
}

TEST(XmlText, ForwardConversion) {
    const struct {
        const char* input;
        const char* result;
    } cases[] = {
        {"A & B <1>", "A &#38; B &#60;1&#62;"},
        {"a literal &#38;", "a literal &#38;#38;"},
        {"Straße, Grün", "Stra&#223;e, Gr&#252;n"},
        {"“Text” – ‡ ‰ ¯", "&#147;Text&#148; &#150; &#131; &#135; &#137;"},
        {"a ≠ b … ﬁnal", "a &#60;&#62; b ... final"},
        {"12,50 €", "12,50 "},
        {"a\u00A0b", "ab"},
        {"x\ny", "x<br>y"},
        {"x\r\ny", "x<br><br>y"},
        {"x\ry", "x<br>y"},
        {"a\tb\t\tc", "abc"},
        {"~\x7F\u0080", "~\x7F\u0080"},
        {"√ ™ Œ œ Ÿ • — ‘’", "&#8730; &#153; &#140; &#156; &#159; &#149; &#151; &#145;&#146;"},
        {"¡ÿ", "&#161;&#255;"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertToXML(c.input), c.result) << c.input;
    // Mac Roman text is read as what it is.
    EXPECT_EQ(ConvertToXML(TextEncode("Grün & ≠")), "Gr&#252;n &#38; &#60;&#62;");
    // Where a text must come back whole, line ends are references; everything else is converted alike.
    EXPECT_EQ(ConvertToXML("x\r\ny\nz ≠ <", XMLZeilenEnden::Referenz), "x&#13;&#10;y&#10;z &#60;&#62; &#60;");
    EXPECT_EQ(ConvertToXML("x\ny", XMLZeilenEnden::Br), "x<br>y");
}

TEST(XmlText, ReverseConversionAndElementNames) {
    const struct {
        const char* input;
        const char* result;
    } reverse[] = {
        {"&#147;Text&#148;", "“Text”"},
        {"&#145;a&#146;", "'a'"},
        {"&#137; and &#175;", "¯ and ¯"},
        {"&#38;#60;", "&#60;"},
        {"x<br>y", "x<br>y"},
        {"Stra&#223;e &#60;1&#62;", "Straße <1>"},
        {"&#8730;", "√"},
        {"&#131;&#135;", "‡‰"},
        {"", ""},
    };
    for (const auto& c : reverse)
        EXPECT_EQ(ConvertFromXML(c.input), c.result) << c.input;
    for (const char* text : {"Grüße & <Tags> “quoted”", "‡ † ‰ Œ • – — ™ œ Ÿ ¡ ÿ √"})
        EXPECT_EQ(ConvertFromXML(ConvertToXML(text)), text) << text;

    const struct {
        const char* input;
        const char* result;
    } names[] = {{"Betrag (netto)", "Betragnetto"}, {"Fälligkeit", "Flligkeit"}, {"Konto-Nr.", "Konto-Nr"},
                 {"Soll/Haben", "SollHaben"},       {"Betrag €", "Betrag€"},     {"", ""},
                 {"a:b;c,d<e>f", "abcdef"}};
    for (const auto& c : names)
        EXPECT_EQ(EntferneXMLSonder(c.input), c.result) << c.input;
    const auto encoded = EntferneXMLSonder(TextEncode("Fälligkeit am"));
    EXPECT_EQ(encoded.charset, platform::Encoding::Charset::MacRoman);
    EXPECT_EQ(encoded.ToUtf8(), "Flligkeitam");
}

TEST(XmlText, MacRoman) {
    const auto encoded = TextEncode("Grün €√≠…ﬁ");
    EXPECT_EQ(encoded.charset, platform::Encoding::Charset::MacRoman);
    EXPECT_EQ(encoded.bytes, "Gr\x9Fn \xDB\xC3\xAD\xC9\xDE");
    EXPECT_EQ(encoded.ToUtf8(), "Grün €√≠…ﬁ");
    // Characters Mac Roman lacks are left out.
    EXPECT_EQ(TextEncode("½ x² Þ").ToUtf8(), " x ");
    EXPECT_EQ(TextEncode("").bytes, "");
}

TEST(ProgramIdentity, NamesAndVersions) {
    EXPECT_EQ(GetProgName(), "Lin-Vexa");
    EXPECT_EQ(FormatVersion(5, 0, 0), "5");
    EXPECT_EQ(FormatVersion(5, 1, 0), "5.1");
    EXPECT_EQ(FormatVersion(5, 0, 2), "5.0.2");
    EXPECT_EQ(FormatVersion(5, 1, 2), "5.1.2");
    EXPECT_EQ(FormatVersion(19, 3, 0), "19.3");
    EXPECT_EQ(YearOfNotice("Lin-Vexa, Copyright 2019"), "2019");
    EXPECT_EQ(YearOfNotice("v1"), "v1");
    EXPECT_EQ(GetProgJahr().size(), 4u);
    EXPECT_FALSE(GetProgVersion().empty());
    EXPECT_EQ(GetResourceOrdner(), "Lin-Vexa Resources");
    EXPECT_EQ(GetCRLF(), std::string("\x0D\x0A"));
}
