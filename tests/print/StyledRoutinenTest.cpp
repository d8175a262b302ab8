// Rich text of print layouts drawn word by word, and style carriers read and written.

#include <gtest/gtest.h>

#include "platform/RecordingGraphics.h"
#include "platform/StyledText.h"
#include "print/StyledRoutinen.h"

#include "DruckenTestSupport.h"

using platform::RecordingGraphics;
using platform::StyledText;
using platform::TextStyle;

namespace {

TextStyle Stil(double size, bool bold = false) {
    TextStyle s;
    s.font = "Sans";
    s.size = size;
    s.bold = bold;
    return s;
}

std::string Rtf(std::initializer_list<std::pair<std::string, TextStyle>> runs) {
    StyledText t;
    for (const auto& [text, style] : runs)
        t.Append(text, style);
    return t.ToRTF();
}

struct Wort {
    std::string text;
    double x, y;
    bool operator==(const Wort&) const = default;
};

std::vector<Wort> Zeichne(const std::string& rtf, double scale, std::int64_t breite) {
    RecordingGraphics g(400, 400);
    StyledRoutinen::StyledText2Graphics(rtf, scale, breite, g);
    std::vector<Wort> result;
    for (const auto& d : g.AllDrawn())
        result.push_back({d.text, d.x, d.y});
    return result;
}

// Size 10: characters 5 wide, lines 12 high; a line's baseline lies 10 below its top.
TEST(StyledRoutinen, WordsAndLines) {
    struct Case {
        const char* name;
        std::string rtf;
        double scale;
        std::int64_t breite;
        std::vector<Wort> woerter;
    } cases[] = {
        {"one word", Rtf({{"Hallo", Stil(10)}}), 1, 100, {{"Hallo", 1, 11}}},
        {"scale 2 of 12 points: size 24, first baseline at 25", Rtf({{"A", Stil(12)}}), 2, 100, {{"A", 1, 25}}},
        {"only the first word with its blank fits: the second starts the next line",
         Rtf({{"ab cd", Stil(10)}}),
         1,
         20,
         {{"ab ", 1, 11}, {"cd", 1, 23}}},
        {"a word wider than the line leaves an empty line above it and runs past the edge",
         Rtf({{"abcdefghij", Stil(10)}}),
         1,
         20,
         {{"abcdefghij", 1, 23}}},
        {"a run ending in a line feed: the next run starts the next line",
         Rtf({{"ab\n", Stil(10)}, {"cd", Stil(10, true)}}),
         1,
         100,
         {{"ab", 1, 11}, {"cd", 1, 23}}},
        {"two blanks: the second is a word of its own",
         Rtf({{"a  b", Stil(10)}}),
         1,
         100,
         {{"a ", 1, 11}, {" ", 11, 11}, {"b", 16, 11}}},
        {"runs of different sizes on one line line up at their tops",
         Rtf({{"ab ", Stil(10)}, {"cd", Stil(20)}}),
         1,
         100,
         {{"ab ", 1, 11}, {"cd", 16, 21}}},
        {"an empty text draws nothing", "", 1, 100, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Zeichne(c.rtf, c.scale, c.breite), c.woerter) << c.name;
}

TEST(StyledRoutinen, CarriageReturnsAndTabsAreCharactersOfTheirWord) {
    RecordingGraphics g(400, 400);
    StyledRoutinen::Stift stift(g);
    stift.ZeichneStyle({"a\rb\tc d", Stil(10)}, 1, 100);
    stift.ZeichneStyle({"\r\nx", Stil(10)}, 1, 100);
    ASSERT_EQ(g.AllDrawn().size(), 3u);
    EXPECT_EQ(g.AllDrawn()[0].text, "a\rb\tc ");
    EXPECT_EQ(g.AllDrawn()[1].text, "d");
    EXPECT_DOUBLE_EQ(g.AllDrawn()[1].x, 1 + 6 * 5) << "the tab moves to no tab stop";
    EXPECT_EQ(g.AllDrawn()[2].text, "x") << "CR LF is one line feed";
    EXPECT_DOUBLE_EQ(g.AllDrawn()[2].x, 1);
    EXPECT_DOUBLE_EQ(g.AllDrawn()[2].y, 23);
    EXPECT_EQ(stift.yPos, 13);
}

TEST(StyledRoutinen, ParagraphAlignmentIsNotApplied) {
    TextStyle mitte = Stil(10);
    mitte.alignment = platform::ParagraphAlignment::Center;
    TextStyle rechts = Stil(10);
    rechts.alignment = platform::ParagraphAlignment::Right;
    const auto woerter = Zeichne(Rtf({{"ab\n", mitte}, {"cd", rechts}}), 1, 200);
    ASSERT_EQ(woerter.size(), 2u);
    EXPECT_DOUBLE_EQ(woerter[0].x, 1);
    EXPECT_DOUBLE_EQ(woerter[1].x, 1);
}

TEST(StyledRoutinen, RunsCarryTheirStyle) {
    TextStyle rot = Stil(10, true);
    rot.italic = true;
    rot.underline = true;
    rot.colour = {200, 0, 0};
    RecordingGraphics g(400, 400);
    StyledRoutinen::StyledText2Graphics(Rtf({{"rot ", rot}, {"blau", Stil(10)}}), 1, 400, g);
    ASSERT_EQ(g.AllDrawn().size(), 2u);
    const auto& d = g.AllDrawn()[0];
    EXPECT_EQ(d.font, "Sans");
    EXPECT_TRUE(d.bold && d.italic && d.underline);
    EXPECT_EQ(d.colour, rot.colour);
    EXPECT_FALSE(g.AllDrawn()[1].bold);
    EXPECT_DOUBLE_EQ(g.AllDrawn()[1].x, 1 + 4 * 6) << "the bold run's width moved the pen";
}

TEST(StyledRoutinen, Pictures) {
    const auto leer = StyledRoutinen::StyledText2Picture("", 1, 40, 20);
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer->width, 40);
    EXPECT_EQ(leer->height, 20);
    EXPECT_TRUE(std::all_of(leer->rgba.begin(), leer->rgba.end(), [](std::uint8_t b) { return b == 255; }))
        << "an empty text gives a blank picture";

    const auto text = StyledRoutinen::StyledText2Picture(Rtf({{"Hallo Welt", Stil(12, true)}}), 2, 300, 60);
    ASSERT_TRUE(text);
    int dunkel = 0;
    for (int y = 0; y < text->height; ++y)
        for (int x = 0; x < text->width; ++x)
            dunkel += text->Pixel(x, y)[0] < 128;
    EXPECT_GT(dunkel, 100);

    EXPECT_FALSE(StyledRoutinen::StyledText2Picture("", 1, 0, 20)) << "no picture without pixels";
    EXPECT_FALSE(StyledRoutinen::StyledText2Picture("", 1, 30000, 20)) << "nor one beyond the size limit";
}

TEST(StyledRoutinen, TextLines) {
    RecordingGraphics g(400, 400);
    g.SetTextSize(10);
    std::vector<std::string> zeilen{"alt"};
    std::int64_t index = 5;
    struct Case {
        const char* name;
        std::string text;
        std::int64_t breite;
        std::vector<std::string> zeilen;
    } cases[] = {
        {"an empty text is one empty line", "", 100, {""}},
        {"only the first word and its blank fit", "ab cd", 15, {"ab ", "cd"}},
        {"both fit", "ab cd", 25, {"ab cd"}},
        {"a first word wider than the width: an empty line first", "abcdef gh", 20, {"", "abcdef ", "gh"}},
        {"the trailing blank counts", "ab cd", 14, {"", "ab ", "cd"}},
    };
    for (const auto& c : cases) {
        StyledRoutinen::ErstelleTextZeilen(g, c.breite, c.text, zeilen, index);
        EXPECT_EQ(zeilen, c.zeilen) << c.name;
        EXPECT_EQ(index, 0) << c.name;
    }
}

TEST(StyledRoutinen, StyleCarriers) {
    std::string rtf;
    StyledRoutinen::Style2RTF(true, false, true, {10, 20, 30}, "Liberation Serif", 14, rtf);
    EXPECT_NE(rtf.find("DUMMY"), std::string::npos);
    bool bold = false, italic = true, underline = false;
    platform::RgbColour colour;
    std::string font;
    std::int64_t size = 0;
    StyledRoutinen::RTF2Style(rtf, bold, italic, underline, colour, font, size);
    EXPECT_TRUE(bold);
    EXPECT_FALSE(italic);
    EXPECT_TRUE(underline);
    EXPECT_EQ(colour, (platform::RgbColour{10, 20, 30}));
    EXPECT_EQ(font, "Liberation Serif");
    EXPECT_EQ(size, 14);

    // A stored carrier of the form the layouts keep.
    StyledRoutinen::RTF2Style("{\\rtf1\\ansi\\ansicpg256{\\fonttbl{\\f0\\fnil Sans;}}"
                              "{\\colortbl\\red0\\green0\\blue255;}\\uc0 \\ql\\f0\\fs19\\b\\cf0 DUMMY}",
                              bold, italic, underline, colour, font, size);
    EXPECT_EQ(font, "Sans");
    EXPECT_EQ(size, 9) << "half points cut to whole points";
    EXPECT_EQ(colour, (platform::RgbColour{0, 0, 255}));

    for (const std::string& unveraendert : {std::string(), Rtf({{"a", Stil(10)}, {"b", Stil(10, true)}})}) {
        bool b = true, i = true, u = true;
        platform::RgbColour c{1, 2, 3};
        std::string f = "X";
        std::int64_t s = 77;
        StyledRoutinen::RTF2Style(unveraendert, b, i, u, c, f, s);
        EXPECT_TRUE(b && i && u);
        EXPECT_EQ(c, (platform::RgbColour{1, 2, 3}));
        EXPECT_EQ(f, "X");
        EXPECT_EQ(s, 77);
    }
}

TEST(StyledRoutinen, Text2Graphics) {
    RecordingGraphics g(100, 100);
    g.SetFontName("Vorher");
    g.SetTextSize(7);
    StyledRoutinen::Text2Graphics("{}", 10, 3, g);
    EXPECT_EQ(g.FontName(), "Vorher") << "a text of two characters leaves the surface alone";
    EXPECT_DOUBLE_EQ(g.TextSize(), 7);

    std::string neun;
    StyledRoutinen::Style2RTF(false, true, false, {0, 128, 0}, "Serif", 9, neun);
    StyledRoutinen::Text2Graphics(neun, 10, 3, g);
    EXPECT_DOUBLE_EQ(g.TextSize(), 30);
    EXPECT_EQ(g.FontName(), "Serif");
    EXPECT_TRUE(g.Italic());
    EXPECT_EQ(g.ForeColor(), (platform::RgbColour{0, 128, 0}));

    StyledRoutinen::Text2Graphics(Rtf({{"a", Stil(20, true)}, {"b", Stil(30)}}), 10, 2, g);
    EXPECT_DOUBLE_EQ(g.TextSize(), 20) << "several runs: the minimum size in the default font";
    EXPECT_EQ(g.FontName(), "");
    EXPECT_FALSE(g.Bold());
    EXPECT_EQ(g.ForeColor(), platform::RgbColour{});
}

} // namespace
