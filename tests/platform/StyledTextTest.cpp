// The styled-text model and its RTF: what the writer writes reads back whole, stored texts of the known
// form read as expected, and the forms other writers and the character correction leave are understood.

#include <gtest/gtest.h>

#include "platform/StyledText.h"

using platform::ParagraphAlignment;
using platform::RgbColour;
using platform::StyledText;
using platform::TextStyle;

namespace {

TextStyle Style(std::string font, double size, bool b = false, bool i = false, bool u = false, RgbColour c = {}) {
    TextStyle s;
    s.font = std::move(font);
    s.size = size;
    s.bold = b;
    s.italic = i;
    s.underline = u;
    s.colour = c;
    return s;
}

} // namespace

TEST(StyledText, StoredCarrierOfTheKnownFormReads) {
    const StyledText t = StyledText::FromRTF("{\\rtf1\\ansi\\ansicpg256{\\fonttbl{\\f0\\fnil Sans;}}{\\colortbl\\red0"
                                             "\\green0\\blue0;}\\uc0 \\ql\\f0\\fs24 DUMMY}");
    ASSERT_EQ(t.RunCount(), 1u);
    EXPECT_EQ(t.Runs()[0].text, "DUMMY");
    EXPECT_EQ(t.Runs()[0].style, Style("Sans", 12));
}

TEST(StyledText, RoundTripKeepsRunsStylesAndCharacters) {
    const std::vector<StyledText> texts = {
        StyledText(),
        StyledText({{"Plain text", Style("", 0)}}),
        StyledText({{"Müller ", Style("DejaVu Sans", 12, true)},
                    {"€ 100 – ok", Style("Serif", 9.5, false, true, false, {200, 0, 17})},
                    {"line one\nline two\ttab {braces} back\\slash", Style("Serif", 14, false, false, true)},
                    {"中文 and 😀", Style("Noto Sans CJK", 11, true, true, true, {1, 2, 3})}}),
        StyledText({{"Größe", Style("Fönt", 72)}}),
    };
    for (const StyledText& t : texts) {
        const std::string rtf = t.ToRTF();
        for (unsigned char c : rtf)
            ASSERT_LT(c, 128) << "the RTF is plain ASCII: " << rtf;
        EXPECT_EQ(StyledText::FromRTF(rtf), t) << rtf;
    }
}

TEST(StyledText, UnicodeEscapesFollowTheStoredForm) {
    const std::string rtf = StyledText({{"äb€\nö", Style("A", 12)}}).ToRTF();
    EXPECT_NE(rtf.find("\\u228 b\\u8364\\par\\u246 }"), std::string::npos) << rtf;
    const std::string high = StyledText({{"\xEF\xBF\xBD", Style("A", 12)}}).ToRTF(); // U+FFFD
    EXPECT_NE(high.find("\\u-3 }"), std::string::npos) << high;
}

TEST(StyledText, ReadsCorrectedLiteralGroupsEscapesAndOtherWritersForms) {
    struct Case {
        std::string rtf;
        std::string text;
    };
    const Case cases[] = {
        {"{\\rtf1\\uc0 \\f0 {\xC3\xA4}a{\xE2\x82\xAC}100}", "äa€100"},
        {"{\\rtf1\\uc0 \\u228 a\\u228\\u246 b}", "äaäöb"},
        {"{\\rtf1 \\u228?x}", "äx"},                     // default \uc1 drops one substitute
        {"{\\rtf1\\uc2 \\u8364 EUx}", "€x"},             // two substitutes
        {"{\\rtf1\\ansi M\\'fcller \\'80}", "Müller €"}, // ANSI code page bytes
        {"{\\rtf1\\uc0 \\u-10179\\u-8704 x}", "😀x"},     // surrogate pair as negative units
        {"{\\rtf1{\\*\\generator Writer;}{\\info{\\title T}}{\\stylesheet{x}}Body\\line two}", "Body\ntwo"},
        {"{\\rtf1 a\\~b\\{c\\}\\\\d}", "a\xC2\xA0"
                                       "b{c}\\d"},
        {"{\\rtf1 \r\nx\r\ny}", "xy"},
        {"", ""},
        {"not rtf at all", "not rtf at all"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StyledText::FromRTF(c.rtf).Text(), c.text) << c.rtf;
}

TEST(StyledText, StyleSwitchesMakeRuns) {
    const StyledText t = StyledText::FromRTF("{\\rtf1{\\fonttbl{\\f0\\fnil A;}{\\f1\\fnil B;}}{\\colortbl;\\red255"
                                             "\\green0\\blue0;}\\f0\\fs20 one \\b two\\b0  {\\i\\f1 three}\\cf1 "
                                             "four\\plain five\\qc\\ulnone six}");
    ASSERT_EQ(t.RunCount(), 7u);
    EXPECT_EQ(t.Runs()[0].style, Style("A", 10));
    EXPECT_EQ(t.Runs()[1].text, "two");
    EXPECT_TRUE(t.Runs()[1].style.bold);
    EXPECT_EQ(t.Runs()[2].text, " ");
    EXPECT_EQ(t.Runs()[3].style, Style("B", 10, false, true));
    EXPECT_EQ(t.Runs()[4].style.colour, (RgbColour{255, 0, 0}));
    EXPECT_EQ(t.Runs()[4].style.font, "A") << "the group's font ended with the group";
    EXPECT_EQ(t.Runs()[5].text, "five");
    EXPECT_EQ(t.Runs()[5].style, TextStyle{}) << "\\plain resets the character style";
    EXPECT_EQ(t.Runs()[6].text, "six");
    EXPECT_EQ(t.Runs()[6].style.alignment, ParagraphAlignment::Center);
}

TEST(StyledText, AdjacentEqualStylesJoin) {
    StyledText t;
    t.Append("a", Style("X", 10));
    t.Append("b", Style("X", 10));
    t.Append("", Style("Y", 10));
    t.Append("c", Style("Y", 10));
    ASSERT_EQ(t.RunCount(), 2u);
    EXPECT_EQ(t.Runs()[0].text, "ab");
}

TEST(StyledText, InsertionTakesTheStyleOfItsRun) {
    const TextStyle bold = Style("A", 10, true);
    const TextStyle italic = Style("A", 10, false, true);
    struct Case {
        std::int64_t at;
        std::string bold, italic;
    };
    const Case cases[] = {
        {0, "XYbö", "it"},                                     // before the first character
        {2, "böXY", "it"},                                     // at the end of the bold run: joins the earlier run
        {3, "bö", "iXYt"}, {4, "bö", "itXY"}, {9, "bö", "it"}, // beyond the end: nothing changes
    };
    for (const Case& c : cases) {
        StyledText t({{"bö", bold}, {"it", italic}});
        t.InsertText(c.at, "XY");
        ASSERT_EQ(t.RunCount(), 2u);
        EXPECT_EQ(t.Runs()[0].text, c.bold) << c.at;
        EXPECT_EQ(t.Runs()[1].text, c.italic) << c.at;
    }
    StyledText empty;
    empty.InsertText(0, "x");
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(StyledText, StyleCarrierReadsBackItsStyle) {
    const TextStyle s = Style("Liberation Serif", 18, true, false, true, {10, 20, 30});
    const std::string rtf = platform::StyleCarrier(s);
    TextStyle back = Style("unchanged", 1);
    ASSERT_TRUE(platform::StyleOfSingleRun(rtf, back));
    EXPECT_EQ(back, s);
    EXPECT_EQ(StyledText::FromRTF(rtf).Text(), "DUMMY");

    TextStyle keep = Style("keep", 3);
    EXPECT_FALSE(platform::StyleOfSingleRun("", keep));
    EXPECT_FALSE(platform::StyleOfSingleRun("{\\rtf1 a\\b b}", keep)) << "two runs";
    EXPECT_EQ(keep, Style("keep", 3));
}
