// Shapes and pictures on a page picture, and their recording and replay in the order drawn.

#include <gtest/gtest.h>

#include "platform/PagePicture.h"
#include "platform/RecordingGraphics.h"

namespace {

using platform::RgbColour;

const RgbColour weiss{255, 255, 255}, rot{200, 0, 0}, blau{0, 0, 255};

TEST(PrintGraphicsShapes, RectanglesLinesAndPicturesCoverTheirUnits) {
    auto seite = platform::PagePicture::Create(40, 30, 72);
    ASSERT_TRUE(seite);
    auto& g = seite->Graphics();
    g.SetForeColor(rot);
    g.FillRect(2, 3, 4, 5);
    EXPECT_EQ(seite->PixelAt(2, 3), rot);
    EXPECT_EQ(seite->PixelAt(5, 7), rot);
    EXPECT_EQ(seite->PixelAt(6, 7), weiss);
    EXPECT_EQ(seite->PixelAt(5, 8), weiss);

    g.SetForeColor(blau);
    g.DrawRect(10, 10, 6, 4);
    EXPECT_EQ(seite->PixelAt(10, 10), blau);
    EXPECT_EQ(seite->PixelAt(15, 13), blau);
    EXPECT_EQ(seite->PixelAt(12, 11), weiss) << "a frame leaves its inside";
    EXPECT_EQ(seite->PixelAt(16, 13), weiss) << "and lies inside its rectangle";

    g.DrawLine(20, 0, 20, 29);
    EXPECT_EQ(seite->PixelAt(20, 0), blau);
    EXPECT_EQ(seite->PixelAt(20, 29), blau);
    EXPECT_EQ(seite->PixelAt(21, 15), weiss);

    // A 2 by 1 picture, red and blue, stretched to 10 by 6.
    platform::Picture bild(2, 1);
    bild.rgba = {200, 0, 0, 255, 0, 0, 255, 255};
    g.DrawPicture(bild, 25, 20, 10, 6);
    EXPECT_EQ(seite->PixelAt(25, 20), rot);
    EXPECT_EQ(seite->PixelAt(34, 25), blau);
    EXPECT_EQ(seite->PixelAt(35, 25), weiss);
    EXPECT_EQ(seite->PixelAt(30, 26), weiss);
}

TEST(PrintGraphicsShapes, RecordedShapesReplayInTheOrderDrawn) {
    platform::RecordingGraphics r(40, 30);
    r.SetForeColor(rot);
    r.FillRect(0, 0, 40, 30);
    r.SetTextSize(10);
    r.DrawString("oben", 1, 10);
    r.SetForeColor(blau);
    r.DrawLine(0, 5, 39, 5);
    r.NextPage();
    r.DrawRect(1, 1, 3, 3);
    ASSERT_EQ(r.ShapesOn(1).size(), 2u);
    EXPECT_EQ(r.ShapesOn(1)[1].kind, platform::RecordingGraphics::Shape::Kind::Line);
    EXPECT_EQ(r.ShapesOn(1)[1].width, 39);
    EXPECT_EQ(r.ShapesOn(2).size(), 1u);

    auto seite = platform::PagePicture::Create(40, 30, 72);
    r.Replay(1, seite->Graphics());
    EXPECT_EQ(seite->PixelAt(30, 25), rot) << "the fill came first";
    EXPECT_EQ(seite->PixelAt(30, 5), blau) << "the line after it, on top";
    EXPECT_EQ(seite->PixelAt(2, 2), rot) << "the second page's frame is not on the first";
}

} // namespace
