// Styled text keeps its text through RTF: random styled texts written, read and written again give the same
// runs and the same RTF, and whatever the reader makes of random RTF (damaged escapes, numbers beyond
// Unicode, halves of surrogate pairs, stray bytes) writes and reads back unchanged.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/StyledText.h"
#include "platform/Utf8.h"

using platform::ParagraphAlignment;
using platform::RgbColour;
using platform::StyledText;
using platform::TextStyle;

namespace {

template <class T, std::size_t N> const T& Pick(std::mt19937& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

int Between(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

TextStyle RandomStyle(std::mt19937& random) {
    static const char* const fonts[] = {
        "", "Sans", "DejaVu Serif", "F\xC3\xB6nt", "Noto {Emoji} 2", "A\\B", "  Lead", "\xE4\xB8\xAD\xE6\x96\x87"};
    static const ParagraphAlignment alignments[] = {ParagraphAlignment::Left, ParagraphAlignment::Center,
                                                    ParagraphAlignment::Right, ParagraphAlignment::Justified};
    TextStyle style;
    style.font = Pick(random, fonts);
    style.size = Between(random, 0, 288) / 2.0; // RTF sizes are half points
    style.bold = Between(random, 0, 1);
    style.italic = Between(random, 0, 1);
    style.underline = Between(random, 0, 1);
    style.colour = {static_cast<std::uint8_t>(Between(random, 0, 255)),
                    static_cast<std::uint8_t>(Between(random, 0, 255)),
                    static_cast<std::uint8_t>(Between(random, 0, 255))};
    style.alignment = Pick(random, alignments);
    return style;
}

// Pieces of text that RTF must escape or encode, and ordinary ones; "\r\n" is the text areas' line end.
std::string RandomText(std::mt19937& random) {
    static const char* const pieces[] = {"a",
                                         "Z",
                                         "0",
                                         "42",
                                         " ",
                                         "  ",
                                         "{",
                                         "}",
                                         "\\",
                                         "\\par",
                                         "\\'e4",
                                         "\\u228",
                                         ";",
                                         "-",
                                         "?",
                                         "\n",
                                         "\r\n",
                                         "\t",
                                         "\xC3\xA4",
                                         "\xE2\x82\xAC",
                                         "\xEF\xBF\xBD",
                                         "\xE4\xB8\xAD",
                                         "\xF0\x9F\x98\x80",
                                         "\xF4\x8F\xBF\xBF",
                                         "\xC2\xA0",
                                         "\x01",
                                         "\x7F",
                                         "M\xC3\xBCller",
                                         "x y"};
    std::string text;
    for (int n = Between(random, 1, 8); n > 0; --n)
        text += Pick(random, pieces);
    return text;
}

// The text as the writer keeps it: without carriage returns.
StyledText WithoutCarriageReturns(const StyledText& text) {
    StyledText out;
    for (const auto& run : text.Runs()) {
        std::string kept;
        for (const char c : run.text)
            if (c != '\r')
                kept += c;
        out.Append(kept, run.style);
    }
    return out;
}

// RTF as other writers, damaged files and the character correction may leave it.
std::string RandomRtf(std::mt19937& random) {
    static const char* const pieces[] = {"{",
                                         "}",
                                         "{",
                                         "}",
                                         "\\b ",
                                         "\\b0 ",
                                         "\\i",
                                         "\\ul ",
                                         "\\ulnone ",
                                         "\\plain ",
                                         "\\pard ",
                                         "\\qc ",
                                         "\\qj ",
                                         "\\f0 ",
                                         "\\f1 ",
                                         "\\f7 ",
                                         "\\fs",
                                         "\\fs19 ",
                                         "\\fs-3 ",
                                         "\\cf1 ",
                                         "\\cf2 ",
                                         "\\cf9 ",
                                         "\\par ",
                                         "\\line",
                                         "\\tab ",
                                         "\\'",
                                         "\\'d",
                                         "\\'e4",
                                         "\\'0d",
                                         "\\'0a",
                                         "\\'00",
                                         "\\'81",
                                         "\\'zz",
                                         "\\'4",
                                         "\\u",
                                         "\\u228 ",
                                         "\\u-3 ",
                                         "\\u-10179 ",
                                         "\\u-8704 ",
                                         "\\u55357?",
                                         "\\u56832 ",
                                         "\\u1114112 ",
                                         "\\u99999999 ",
                                         "\\u-40000 ",
                                         "\\u128512 ",
                                         "\\u13 ",
                                         "\\uc0 ",
                                         "\\uc1 ",
                                         "\\uc2 ",
                                         "\\~",
                                         "\\_",
                                         "\\-",
                                         "\\{",
                                         "\\}",
                                         "\\\\",
                                         "\\\r\n",
                                         "\\*",
                                         "{\\*\\generator x;}",
                                         "{\\fonttbl{\\f0\\fnil Sans;}{\\f1 B\\'e4r;}}",
                                         "{\\fonttbl\\f2 A\\par B;}",
                                         "{\\colortbl;\\red255\\green0\\blue9;\\red1;}",
                                         "{\\info{\\title T}}",
                                         "a",
                                         "b c",
                                         " ",
                                         "\r\n",
                                         "\n",
                                         "\t",
                                         "\x01",
                                         "\x80",
                                         "\xC3",
                                         "\xC3\xA4",
                                         "\xE2\x82\xAC",
                                         "\xED\xA0\x80",
                                         "\xF0\x9F\x98\x80",
                                         "\xF5\x80\x80\x80",
                                         ";",
                                         "\\rtf1",
                                         "\\ansi",
                                         "\\unknown12 ",
                                         "\\"};
    std::string rtf;
    for (int n = Between(random, 0, 24); n > 0; --n)
        rtf += Pick(random, pieces);
    return rtf;
}

void ExpectValid(const StyledText& text, const std::string& why) {
    for (const auto& run : text.Runs()) {
        EXPECT_TRUE(platform::Utf8::IsValid(run.text)) << why;
        EXPECT_TRUE(platform::Utf8::IsValid(run.style.font)) << why;
        EXPECT_EQ(run.text.find('\r'), std::string::npos) << why;
    }
}

} // namespace

TEST(StyledTextProperty, RandomStyledTextsRoundTrip) {
    std::mt19937 random(16062);
    for (int n = 0; n < 3000; ++n) {
        StyledText text;
        for (int runs = Between(random, 0, 6); runs > 0; --runs)
            text.Append(RandomText(random), RandomStyle(random));
        const std::string rtf = text.ToRTF();
        for (const unsigned char c : rtf)
            ASSERT_LT(c, 128) << rtf;
        const StyledText back = StyledText::FromRTF(rtf);
        ASSERT_EQ(back, WithoutCarriageReturns(text)) << rtf;
        ASSERT_EQ(back.ToRTF(), rtf);
    }
}

TEST(StyledTextProperty, WhatTheReaderMakesOfAnyRtfWritesBackUnchanged) {
    std::mt19937 random(1606);
    for (int n = 0; n < 4000; ++n) {
        const std::string input = "{\\rtf1" + RandomRtf(random);
        const StyledText first = StyledText::FromRTF(input);
        ExpectValid(first, input);
        const std::string rtf = first.ToRTF();
        const StyledText second = StyledText::FromRTF(rtf);
        ASSERT_EQ(second, first) << input << "\n" << rtf;
        ASSERT_EQ(second.ToRTF(), rtf) << input;
    }
}

TEST(StyledTextProperty, DamagedEscapesAndNumbersBeyondUnicode) {
    struct Case {
        std::string rtf;
        std::string text;
    };
    const Case cases[] = {
        {"{\\rtf1 {a\\'d}b}", "ab"},                                 // one hex digit: dropped, the brace stays
        {"{\\rtf1 a\\'4x}", "ax"},                                   // one digit before a letter
        {"{\\rtf1 a\\'zzb}", "azzb"},                                // no digit at all
        {"{\\rtf1 a\\'0d\\'0ab}", "a\nb"},                           // a carriage return is not kept
        {std::string("{\\rtf1\\uc0 a\\'00b\\u0 c\0d}", 25), "abcd"}, // nor a zero character, escaped or not
        {"{\\rtf1\\uc0 \\u1114112 x}", "\xEF\xBF\xBDx"},             // beyond U+10FFFF
        {"{\\rtf1\\uc0 \\u99999999 x}", "\xEF\xBF\xBDx"},            // far beyond, clamped or not
        {"{\\rtf1\\uc0 \\u-40000 x}", "\xEF\xBF\xBDx"},              // below the 16-bit range
        {"{\\rtf1\\uc0 \\u128512 x}", "\xF0\x9F\x98\x80x"},          // a whole code point above U+FFFF
        {"{\\rtf1\\uc0 \\u-10179 x}", "\xEF\xBF\xBDx"},              // a high surrogate alone
        {"{\\rtf1\\uc0 \\u-8704 x}", "\xEF\xBF\xBDx"},               // a low surrogate alone
        {"{\\rtf1\\uc0 \\u-10179\\u-10179\\u-8704 x}", "\xEF\xBF\xBD\xF0\x9F\x98\x80x"},
        {"{\\rtf1\\uc0 x\\u-10179}", "x\xEF\xBF\xBD"},       // a high surrogate at the end
        {"{\\rtf1 \\u55357?\\u56832?}", "\xF0\x9F\x98\x80"}, // a pair with substitutes between
    };
    for (const Case& c : cases) {
        const StyledText text = StyledText::FromRTF(c.rtf);
        EXPECT_EQ(text.Text(), c.text) << c.rtf;
        EXPECT_EQ(StyledText::FromRTF(text.ToRTF()), text) << c.rtf;
    }
    EXPECT_EQ(platform::Utf8::FromCodePoint(0x110000), "\xEF\xBF\xBD");
    EXPECT_EQ(platform::Utf8::FromCodePoint(0xFFFFFFFF), "\xEF\xBF\xBD");
    EXPECT_EQ(platform::Utf8::FromCodePoint(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(platform::Utf8::FromCodePoint(0x10FFFF), "\xF4\x8F\xBF\xBF");
}
