#include <gtest/gtest.h>

#include "platform/Utf8.h"

using namespace platform::Utf8;

TEST(Utf8, CharactersNotBytes) {
    EXPECT_EQ(Length("Grüße"), 5);
    EXPECT_EQ(Length(""), 0);
    EXPECT_EQ(Length("a\xFF"
                     "b"),
              3); // a stray byte is one character
    EXPECT_EQ(Characters("aß€"), (std::vector<std::string>{"a", "ß", "€"}));
    EXPECT_EQ(Mid("Grüße", 3, 2), "üß");
    EXPECT_EQ(Left("Grüße", 3), "Grü");
    EXPECT_EQ(Right("Grüße", 2), "ße");
    EXPECT_EQ(Right("ab", 5), "ab");
    EXPECT_EQ(FromCodePoint(0x20AC), "€");
    EXPECT_EQ(CodePoint("€"), 0x20ACu);
    EXPECT_EQ(CodePoint("ab"), 0xFFFFFFFFu);
}

TEST(Utf8, LetterCase) {
    EXPECT_TRUE(EqualsIgnoreCase("ÄRGER", "ärger"));
    EXPECT_FALSE(EqualsIgnoreCase("a", "b"));
    EXPECT_TRUE(StartsWithIgnoreCase("MAILTO:x", "mailto:"));
    EXPECT_EQ(FindIgnoreCase("xxÄb", "äB"), 3);
    EXPECT_EQ(FindIgnoreCase("abc", "d"), 0);
    // Plain ASCII and mixed texts find the same places, from a start position too.
    const struct {
        const char* text;
        const char* what;
        std::int64_t start;
        std::int64_t found;
    } finds[] = {{"Error + ERROR", "error", 1, 1},
                 {"Error + ERROR", "error", 2, 9},
                 {"Error + ERROR", "error", 10, 0},
                 {"ab", "abc", 1, 0},
                 {"ab", "", 1, 0},
                 {"xx", "X", 0, 1},
                 {"ä Error", "ERROR", 1, 3},
                 {"\xE2\x84\xAA", "k", 1, 1}}; // the Kelvin sign folds to "k"
    for (const auto& f : finds)
        EXPECT_EQ(FindIgnoreCase(f.text, f.what, f.start), f.found) << f.text << " / " << f.what << " from " << f.start;
    EXPECT_EQ(ReplaceAllIgnoreCase("Error + error", "ERROR", "x"), "x + x");
    EXPECT_EQ(ReplaceAll("a.b.c", ".", ""), "abc");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Utf8, DecodeAtTakesOnlyWellFormedSequences) {
    const struct {
        const char* name;
        std::string text;
        std::size_t pos;
        char32_t codePoint;
        std::size_t length;
    } cases[] = {
        {"ascii", "ab", 1, U'b', 1},
        {"two bytes", "xß", 1, 0xDF, 2},
        {"three bytes", "€", 0, 0x20AC, 3},
        {"four bytes", "\xF0\x9F\x98\x80", 0, 0x1F600, 4},
        {"highest code point", "\xF4\x8F\xBF\xBF", 0, 0x10FFFF, 4},
        {"stray continuation", "\x80", 0, 0, 0},
        {"overlong two bytes", "\xC0\xAF", 0, 0, 0},
        {"overlong three bytes", "\xE0\x80\xAF", 0, 0, 0},
        {"overlong four bytes", "\xF0\x80\x80\xAF", 0, 0, 0},
        {"surrogate", "\xED\xA0\x80", 0, 0, 0},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0, 0},
        {"cut at the end", "\xE2\x82", 0, 0, 0},
        {"broken continuation", "\xE2\x28\xAC", 0, 0, 0},
        {"Windows-1252 byte", "\x80\x9F", 1, 0, 0},
    };
    for (const auto& c : cases) {
        const auto d = DecodeAt(c.text, c.pos);
        EXPECT_EQ(d.codePoint, c.codePoint) << c.name;
        EXPECT_EQ(d.length, c.length) << c.name;
    }
}
