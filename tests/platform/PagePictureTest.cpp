// Page pictures: their size limits, drawing, erasing and JPEG form; the recording print surface.

#include <gtest/gtest.h>

#include "platform/Jpeg.h"
#include "platform/PagePicture.h"
#include "platform/RecordingGraphics.h"

using platform::PagePicture;
using platform::RecordingGraphics;

namespace {

TEST(PagePicture, SizeLimits) {
    struct Case {
        std::int64_t w, h;
        bool allowed;
    } cases[] = {
        {1, 1, true},         {1190, 1684, true},  {4896, 6336, true}, // 600 dpi Letter, 31 million pixels
        {0, 100, false},      {100, 0, false},     {-5, 100, false},
        {20000, 2000, true},  {20001, 10, false},  {10, 20001, false},
        {20000, 2001, false}, // 40,020,000 pixels
        {6325, 6324, true},   {6325, 6325, false}, {INT64_MAX, INT64_MAX, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PagePicture::SizeAllowed(c.w, c.h), c.allowed) << c.w << " x " << c.h;
        if (!c.allowed) {
            EXPECT_EQ(PagePicture::Create(c.w, c.h, 150), nullptr) << c.w << " x " << c.h;
        }
    }
}

TEST(PagePicture, DrawsErasesAndEncodes) {
    auto bild = PagePicture::Create(200, 80, 300);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->HorizontalResolution(), 300);
    EXPECT_EQ(bild->PixelAt(10, 10), (platform::RgbColour{255, 255, 255}));
    auto& g = bild->Graphics();
    g.SetFontName("Sans");
    g.SetTextSize(40);
    g.SetForeColor({255, 0, 0});
    g.DrawString("HH", 10, 60);
    int rot = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x) {
            const auto p = bild->PixelAt(x, y);
            rot += p.red > 200 && p.green < 80 && p.blue < 80;
        }
    EXPECT_GT(rot, 50) << "text in the colour set";

    const auto jpeg = bild->EncodeJpeg();
    ASSERT_GT(jpeg.size(), 100u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    // JFIF records the resolution: units 1 (dots per inch), then 300 both ways.
    ASSERT_GT(jpeg.size(), 18u);
    EXPECT_EQ(jpeg[13], 1);
    EXPECT_EQ(jpeg[14] * 256 + jpeg[15], 300);
    EXPECT_EQ(jpeg[16] * 256 + jpeg[17], 300);
    const auto gelesen = platform::Jpeg::Decode(jpeg);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->width, 200);
    EXPECT_EQ(gelesen->height, 80);

    bild->Erase();
    for (int y = 0; y < 80; y += 7)
        for (int x = 0; x < 200; x += 7)
            ASSERT_EQ(bild->PixelAt(x, y), (platform::RgbColour{255, 255, 255}));
    EXPECT_EQ(g.ForeColor(), (platform::RgbColour{255, 0, 0})) << "erasing keeps the text state";
    const auto picture = bild->ToPicture();
    EXPECT_EQ(picture.width, 200);
    EXPECT_EQ(picture.Pixel(5, 5)[0], 255);
}

TEST(PagePicture, MeasuresItsFonts) {
    auto bild = PagePicture::Create(10, 10, 72);
    auto& g = bild->Graphics();
    g.SetFontName("Sans");
    g.SetTextSize(10);
    const double schmal = g.StringWidth("Wort");
    const double hoch = g.TextHeight();
    g.SetTextSize(20);
    EXPECT_NEAR(g.StringWidth("Wort"), 2 * schmal, 2);
    EXPECT_NEAR(g.TextHeight(), 2 * hoch, 2);
    g.SetBold(true);
    EXPECT_GT(g.StringWidth("Wort"), 2 * schmal);
    g.SetFontName("System");
    g.SetTextSize(0);
    EXPECT_GT(g.StringWidth("Wort"), 0) << "the interface font at its size";
}

TEST(RecordingGraphics, RecordsPagesAndReplaysThem) {
    RecordingGraphics g(300, 200);
    g.SetFontName("Serif");
    g.SetTextSize(10);
    EXPECT_DOUBLE_EQ(g.StringWidth("abcd"), 20);
    EXPECT_DOUBLE_EQ(g.TextHeight(), 12);
    g.SetBold(true);
    EXPECT_DOUBLE_EQ(g.StringWidth("abcd"), 24);
    g.DrawString("eins", 5, 15);
    g.DrawString("", 5, 30);
    g.NextPage();
    g.SetBold(false);
    g.SetForeColor({1, 2, 3});
    g.DrawString("zwei", 7, 40);
    EXPECT_EQ(g.Page(), 2);
    EXPECT_EQ(g.TextsOn(1), std::vector<std::string>{"eins"}) << "empty texts leave no mark";
    EXPECT_EQ(g.TextsOn(2), std::vector<std::string>{"zwei"});

    RecordingGraphics ziel(300, 200);
    g.Replay(2, ziel);
    ASSERT_EQ(ziel.AllDrawn().size(), 1u);
    const auto& d = ziel.AllDrawn()[0];
    EXPECT_EQ(d.text, "zwei");
    EXPECT_EQ(d.font, "Serif");
    EXPECT_DOUBLE_EQ(d.x, 7);
    EXPECT_EQ(d.colour, (platform::RgbColour{1, 2, 3}));

    // Measured through another surface, which takes the recorder's text state.
    RecordingGraphics messer(300, 200, RecordingGraphics::Metrics{1, 2, 3});
    RecordingGraphics ueber(300, 200, messer);
    ueber.SetTextSize(10);
    EXPECT_DOUBLE_EQ(ueber.StringWidth("ab"), 20);
    EXPECT_DOUBLE_EQ(ueber.TextHeight(), 30);
}

} // namespace
