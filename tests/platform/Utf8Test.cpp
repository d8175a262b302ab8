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
    EXPECT_EQ(ReplaceAllIgnoreCase("Error + error", "ERROR", "x"), "x + x");
    EXPECT_EQ(ReplaceAll("a.b.c", ".", ""), "abc");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}
