// Aligned text on a canvas and into a PDF document, measured with a fake canvas whose characters are
// 10 units wide (12 when bold).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/PDFTextTarget.h"
#include "core/StringUtils.h"
#include "support/FakeTextMeasurer.h"

using namespace StringUtils;

namespace {

class FakePdf : public PDFTextTarget {
public:
    struct Call {
        std::string what, family, style;
        std::int64_t size = 0;
        double x = 0, y = 0;
    };
    void SetFont(const std::string& family, const std::string& style, std::int64_t size) override {
        calls.push_back({"SetFont", family, style, size});
    }
    void Text(double x, double y, const std::string& text) override { calls.push_back({"Text", text, "", 0, x, y}); }
    std::vector<Call> calls;
};

// Characters of fractional width, to see that widths are cut to whole units before comparing.
class FractionalCanvas : public FakeTextMeasurer {
public:
    FractionalCanvas() : FakeTextMeasurer(10.3, 10.3) {}
};

} // namespace

TEST(TextKuerzen, LongestBeginningThatFitsWithTheMark) {
    FakeTextMeasurer canvas;
    const struct {
        const char* text;
        std::int64_t width;
        const char* result;
    } cases[] = {
        {"Abcdefgh", 80, "Abcdefgh"},
        {"Abcdefgh", 79, "Abcd..."},
        {"Abcdefgh", 60, "Abc..."},
        {"Abcdefgh", 40, "A..."},
        {"Abcdefgh", 39, "..."},
        {"Abcdefgh", 5, "..."},
        {"A", 5, "..."},
        {"Abcdefgh", 0, ""},
        {"Abcdefgh", -3, ""},
        {"", 10, ""},
        {"Äöüß", 35, "..."},
        {"Äöüßx", 45, "Ä..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextKuerzen(canvas, c.text, c.width), c.result) << c.text << " in " << c.width;

    FractionalCanvas fractional;
    // 3 characters measure 30.9, cut to 30: they fit in 30.
    EXPECT_EQ(TextKuerzen(fractional, "abc", 30), "abc");
    EXPECT_EQ(TextKuerzen(fractional, "abcd", 30), "...");
}

TEST(PrintString, OnTheCanvas) {
    FakeTextMeasurer canvas;
    PrintStringLeft(canvas, nullptr, "Abc", 100, 50, false);
    PrintStringRight(canvas, nullptr, "Abc", 100, 50, false);
    PrintStringCenter(canvas, nullptr, "Abc", 100, 50, false);
    PrintStringCenter(canvas, nullptr, "Abc", 100, 50, true); // bold: 36 units wide
    PrintStringLeft(canvas, nullptr, "Abcdefgh", 0, 10, 60, false);
    PrintStringCenter(canvas, nullptr, "Abcdefgh", 100, 10, 60, false);
    PrintStringRight(canvas, nullptr, "Abcdefgh", 100, 10, 0, false);
    PrintStringLeft(canvas, nullptr, "Abcdefgh", 0, 10, 60, false, false);
    ASSERT_EQ(canvas.drawn.size(), 8u);
    EXPECT_EQ(canvas.drawn[0].text, "Abc");
    EXPECT_DOUBLE_EQ(canvas.drawn[0].x, 100);
    EXPECT_DOUBLE_EQ(canvas.drawn[0].y, 50);
    EXPECT_DOUBLE_EQ(canvas.drawn[1].x, 70);
    EXPECT_DOUBLE_EQ(canvas.drawn[2].x, 85);
    EXPECT_DOUBLE_EQ(canvas.drawn[3].x, 82);
    EXPECT_TRUE(canvas.drawn[3].bold);
    EXPECT_EQ(canvas.drawn[4].text, "Abc...");
    EXPECT_EQ(canvas.drawn[5].text, "Abc...");
    EXPECT_DOUBLE_EQ(canvas.drawn[5].x, 70);
    EXPECT_EQ(canvas.drawn[6].text, "");
    EXPECT_EQ(canvas.drawn[7].text, "Abcdefgh"); // the working form with shortening off
    EXPECT_FALSE(canvas.Bold());
}

TEST(PrintString, CentredOddWidthStartsOnAHalfUnit) {
    FakeTextMeasurer canvas(7.0, 7.0);
    PrintStringCenter(canvas, nullptr, "abc", 100, 20, false); // 21 units wide
    ASSERT_EQ(canvas.drawn.size(), 1u);
    EXPECT_DOUBLE_EQ(canvas.drawn[0].x, 89.5);
}

TEST(PrintString, BoldIsOffAfterwards) {
    FakeTextMeasurer canvas;
    canvas.SetBold(true);
    PrintStringLeft(canvas, nullptr, "x", 0, 0, false);
    EXPECT_FALSE(canvas.drawn[0].bold);
    EXPECT_FALSE(canvas.Bold());
    PrintStringLeft(canvas, nullptr, "x", 0, 0, true);
    EXPECT_TRUE(canvas.drawn[1].bold);
    EXPECT_FALSE(canvas.Bold());
}

TEST(PrintString, IntoAPdfDocument) {
    FakeTextMeasurer canvas(10.0, 12.0, "Helvetica", 9.5);
    FakePdf pdf;
    PrintStringRight(canvas, &pdf, "Total", 200, 300, true);
    EXPECT_TRUE(canvas.drawn.empty()); // nothing on the canvas in PDF mode
    ASSERT_EQ(pdf.calls.size(), 3u);
    EXPECT_EQ(pdf.calls[0].what, "SetFont");
    EXPECT_EQ(pdf.calls[0].family, "Helvetica");
    EXPECT_EQ(pdf.calls[0].style, "B");
    EXPECT_EQ(pdf.calls[0].size, 9);
    EXPECT_EQ(pdf.calls[1].what, "Text");
    EXPECT_EQ(pdf.calls[1].family, "Total");
    EXPECT_DOUBLE_EQ(pdf.calls[1].x, 140); // bold width 60
    EXPECT_DOUBLE_EQ(pdf.calls[1].y, 300);
    EXPECT_EQ(pdf.calls[2].what, "SetFont");
    EXPECT_EQ(pdf.calls[2].style, "");
    EXPECT_FALSE(canvas.Bold());

    FakePdf fitted;
    PrintStringLeft(canvas, &fitted, "Abcdefgh", 10, 20, 60, false);
    ASSERT_EQ(fitted.calls.size(), 3u);
    EXPECT_EQ(fitted.calls[1].family, "Abc...");
}
