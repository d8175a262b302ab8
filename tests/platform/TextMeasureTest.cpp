// The Pango/Cairo canvas the program measures and draws text with.

#include <gtest/gtest.h>

#include "platform/TextMeasure.h"

TEST(TextMeasure, MeasuresWithFontAndBold) {
    platform::PictureTextCanvas canvas(400, 60, "Sans", 12);
    const double short_ = canvas.StringWidth("ab");
    const double long_ = canvas.StringWidth("abababab");
    EXPECT_GT(short_, 0);
    EXPECT_GT(long_, 3 * short_);
    EXPECT_DOUBLE_EQ(canvas.StringWidth(""), 0);
    const double regular = canvas.StringWidth("Wide Words");
    canvas.SetBold(true);
    EXPECT_TRUE(canvas.Bold());
    EXPECT_GT(canvas.StringWidth("Wide Words"), regular);
    canvas.SetBold(false);
    canvas.SetFont("Sans", 24);
    EXPECT_GT(canvas.StringWidth("Wide Words"), 1.5 * regular);
    EXPECT_EQ(canvas.FontName(), "Sans");
    EXPECT_DOUBLE_EQ(canvas.TextSize(), 24);
}

TEST(TextMeasure, DrawsAboveTheBaseline) {
    platform::PictureTextCanvas canvas(200, 60, "Sans", 20);
    canvas.DrawString("HHHH", 10, 40);
    auto ink = [&](int y0, int y1) {
        int dark = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                int r, g, b;
                canvas.PixelAt(x, y, r, g, b);
                dark += (r + g + b) < 300;
            }
        return dark;
    };
    EXPECT_GT(ink(20, 40), 20); // the letters stand on the baseline
    EXPECT_EQ(ink(44, 60), 0);  // capitals have nothing below it
    int r, g, b;
    canvas.PixelAt(195, 5, r, g, b);
    EXPECT_EQ(r + g + b, 765);
}
