#include <gtest/gtest.h>

#include "platform/Encoding.h"
#include "platform/Utf8.h"

using namespace platform::Encoding;

TEST(Encoding, MacRomanBothWays) {
    const std::string text = "Grüße, €5 – “√≠…” ﬁ ‡‰";
    const std::string mac = FromUtf8(text, Charset::MacRoman);
    EXPECT_EQ(mac.substr(0, 6), "Gr\x9F\xA7"
                                "e,");
    EXPECT_EQ(ToUtf8(mac, Charset::MacRoman), text);
    // Every byte of Mac Roman is a character and comes back.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(FromUtf8(ToUtf8(all, Charset::MacRoman), Charset::MacRoman), all);
}

TEST(Encoding, Windows1252BothWays) {
    const std::string text = "Grüße €5 – “quoted” ‰ Š";
    const std::string cp = FromUtf8(text, Charset::Windows1252);
    EXPECT_EQ(cp.substr(0, 6), "Gr\xFC\xDF"
                               "e ");
    EXPECT_NE(cp.find('\x80'), std::string::npos);
    EXPECT_EQ(ToUtf8(cp, Charset::Windows1252), text);
    // The five unassigned bytes are left out.
    EXPECT_EQ(ToUtf8("a\x81"
                     "b\x8D\x8F\x90\x9D"
                     "c",
                     Charset::Windows1252),
              "abc");
}

TEST(Encoding, SingleWindows1252BytesAgreeWithTheConverter) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string viaConverter = ToUtf8(byte, Charset::Windows1252);
        const char32_t c = Windows1252Character(static_cast<unsigned char>(b));
        EXPECT_EQ(c == 0 ? std::string() : platform::Utf8::FromCodePoint(c), viaConverter) << "byte " << b;
    }
    EXPECT_EQ(Windows1252Character(0x80), 0x20ACu);
    EXPECT_EQ(Windows1252Character(0x81), 0u);
}

TEST(Encoding, MissingCharactersAreLeftOut) {
    EXPECT_EQ(FromUtf8("a½b→c中d", Charset::MacRoman), "abcd");
    EXPECT_EQ(FromUtf8("a√b", Charset::Windows1252), "ab");
    EXPECT_EQ(FromUtf8("a\xFF"
                       "b",
                       Charset::MacRoman),
              "ab"); // not UTF-8 at all
    EXPECT_EQ(FromUtf8("", Charset::MacRoman), "");
    EXPECT_EQ(FromUtf8(std::string(5000, 'x') + "é", Charset::MacRoman), std::string(5000, 'x') + "\x8E");
    const auto encoded = Encode("ä", Charset::MacRoman);
    EXPECT_EQ(encoded.bytes, "\x8A");
    EXPECT_EQ(encoded.ToUtf8(), "ä");
}
