// The document object: construction, settings, page life cycle, cursor and number formatting.

#include "support/PdfTestDocument.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

namespace {

struct ConstructionCase {
    const char* orientation;
    const char* unit;
    const char* format;
    double width, height;
    double k, w, h, margin, bMargin;
    const char* defOrientation;
};

class ConstructionTest : public ::testing::TestWithParam<ConstructionCase> {};

TEST_P(ConstructionTest, DerivesScaleSizesAndMargins) {
    const ConstructionCase& c = GetParam();
    PdfMessageRecorder recorder;
    PdfTestDocument doc(c.orientation, c.unit, c.format, c.width, c.height);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_NEAR(doc.k, c.k, 1e-9);
    EXPECT_NEAR(doc.w, c.w, 1e-3);
    EXPECT_NEAR(doc.h, c.h, 1e-3);
    EXPECT_NEAR(doc.lMargin, c.margin, 1e-3);
    EXPECT_NEAR(doc.tMargin, c.margin, 1e-3);
    EXPECT_NEAR(doc.rMargin, c.margin, 1e-3);
    EXPECT_NEAR(doc.cMargin, c.margin / 10, 1e-4);
    EXPECT_NEAR(doc.LineWidth, 0.567 / c.k, 1e-6);
    EXPECT_EQ(doc.bMargin, c.bMargin);
    EXPECT_NEAR(doc.PageBreakTrigger, c.h - c.bMargin, 1e-3);
    EXPECT_EQ(doc.DefOrientation, c.defOrientation);
    EXPECT_EQ(doc.CurOrientation, c.defOrientation);
    EXPECT_EQ(doc.ZoomMode, "fullwidth");
    EXPECT_EQ(doc.LayoutMode, "continuous");
    EXPECT_EQ(doc.state, 0);
    EXPECT_EQ(doc.Page, 0);
    EXPECT_TRUE(doc.Compress);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ConstructionTest,
    ::testing::Values(ConstructionCase{"p", "pt", "a4", 0, 0, 1, 595.28, 841.89, 28.35, 56, "P"},
                      ConstructionCase{"l", "pt", "a4", 0, 0, 1, 841.89, 595.28, 28.35, 56, "L"},
                      ConstructionCase{"p", "mm", "a4", 0, 0, 72 / 25.4, 210.0016, 297.0006, 10.00125, 20, "P"},
                      ConstructionCase{"p", "cm", "a5", 0, 0, 72 / 2.54, 14.8499, 21.0002, 1.000125, 2, "P"},
                      ConstructionCase{"p", "in", "letter", 0, 0, 72, 8.5, 11, 0.39375, 0, "P"},
                      ConstructionCase{"Landscape", "PT", "A4", 0, 0, 1, 841.89, 595.28, 28.35, 56, "L"},
                      ConstructionCase{"portrait", "pt", "legal", 0, 0, 1, 612, 1008, 28.35, 56, "P"},
                      ConstructionCase{"p", "pt", "a3", 0, 0, 1, 841.89, 1190.55, 28.35, 56, "P"},
                      ConstructionCase{"p", "mm", "", 100, 50, 72 / 25.4, 100, 50, 10.00125, 20, "P"}));

TEST(fpdfTest, LandscapeKeepsThePortraitFormatSizes) {
    PdfTestDocument doc("l");
    EXPECT_NEAR(doc.fwPt, 595.28, 1e-9);
    EXPECT_NEAR(doc.fhPt, 841.89, 1e-9);
}

TEST(fpdfTest, CustomSizeIsGivenInUserUnits) {
    PdfTestDocument doc("p", "mm", "", 100, 50);
    EXPECT_NEAR(doc.fwPt, 283.46, 0.01);
    EXPECT_NEAR(doc.fhPt, 141.73, 0.01);
}

TEST(fpdfTest, UnknownUnitIsReportedAndThenWorksInPoints) {
    PdfMessageRecorder recorder;
    PdfTestDocument doc("p", "furlong", "a4");
    ASSERT_EQ(recorder.messages, std::vector<std::string>{"Incorrect unit: furlong"});
    EXPECT_EQ(doc.k, 1);
    EXPECT_NEAR(doc.w, 595.28, 1e-9);
    EXPECT_NEAR(doc.lMargin, 28.35, 1e-9);
    EXPECT_TRUE(std::isfinite(doc.FontSize));
    doc.SetFont("helvetica", "", 10);
    doc.AddPage();
    doc.Cell(100, 10, "Still usable", 1, 1);
    EXPECT_NE(doc.PageText(1).find("(Still usable) Tj"), std::string::npos);
}

TEST(fpdfTest, UnknownFormatAndOrientationAreReported) {
    PdfMessageRecorder recorder;
    PdfTestDocument format("p", "pt", "b5");
    EXPECT_EQ(format.fwPt, 0);
    EXPECT_EQ(format.fhPt, 0);
    PdfTestDocument orientation("Sideways", "pt", "a4");
    EXPECT_EQ(orientation.DefOrientation, "P");
    EXPECT_EQ(orientation.w, 0);
    EXPECT_EQ(orientation.h, 0);
    EXPECT_EQ(recorder.messages,
              (std::vector<std::string>{"Unknown page format: b5", "Incorrect orientation: sideways"}));
}

TEST(fpdfTest, SetMarginsTakesTheLeftForAMissingRight) {
    PdfTestDocument doc;
    doc.SetMargins(20, 15, -1);
    EXPECT_EQ(doc.rMargin, 20);
    EXPECT_EQ(doc.tMargin, 15);
    doc.SetMargins(20, 15, 0);
    EXPECT_EQ(doc.rMargin, 0);
}

TEST(fpdfTest, DisplayModeChecksZoomAndLayoutSeparately) {
    PdfMessageRecorder recorder;
    PdfTestDocument doc;
    doc.SetDisplayMode("huge", "two");
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Incorrect zoom display mode: huge"});
    EXPECT_EQ(doc.ZoomMode, "fullwidth");
    EXPECT_EQ(doc.LayoutMode, "two");
    doc.SetDisplayMode("real", "columns");
    EXPECT_EQ(doc.ZoomMode, "real");
    EXPECT_EQ(doc.LayoutMode, "two");
    EXPECT_EQ(recorder.messages.back(), "Incorrect layout display mode: columns");
}

TEST(fpdfTest, AutoPageBreakOffPutsTheTriggerAtThePageBottom) {
    PdfTestDocument doc;
    doc.SetAutoPageBreak(false, 0);
    EXPECT_EQ(doc.PageBreakTrigger, doc.h);
    EXPECT_FALSE(doc.AcceptPageBreak());
}

TEST(fpdfTest, AddPageOpensTheDocumentAndWritesTheDefaultState) {
    PdfTestDocument doc;
    doc.AddPage();
    EXPECT_EQ(doc.state, 2);
    EXPECT_EQ(doc.Page, 1);
    EXPECT_EQ(doc.PageNo(), 1);
    EXPECT_EQ(doc.PageText(1), "2 J\n0.57 w\n");
    EXPECT_EQ(doc.x, doc.lMargin);
    EXPECT_EQ(doc.y, doc.tMargin);

    PdfTestDocument withFont;
    withFont.SetFont("helvetica", "", 10);
    EXPECT_TRUE(withFont.buffer.empty());
    withFont.AddPage();
    EXPECT_EQ(withFont.PageText(1), "2 J\n0.57 w\nBT /F1 10.00 Tf ET\n");
}

TEST(fpdfTest, LinesGoToTheBufferOrToTheOpenPage) {
    PdfTestDocument doc;
    doc.out("before");
    doc.AddPage();
    doc.out("on the page");
    EXPECT_EQ(doc.buffer, "before\n");
    EXPECT_EQ(doc.PageText(1), "2 J\n0.57 w\non the page\n");
}

TEST(fpdfTest, CloseAddsAPageToAnEmptyDocumentAndRunsOnce) {
    PdfTestDocument doc;
    doc.Close();
    EXPECT_EQ(doc.state, 3);
    EXPECT_EQ(doc.Page, 1);
    const std::string file = doc.OutputBuffer();
    EXPECT_NE(file.find("/Count 1\n"), std::string::npos);
    doc.Close();
    EXPECT_EQ(doc.OutputBuffer(), file);
}

TEST(fpdfTest, DrawingNeedsAnOpenPage) {
    PdfMessageRecorder recorder;
    PdfTestDocument doc;
    doc.SetFont("helvetica", "", 10);
    doc.Cell(10, 10, "too early");
    doc.Text(10, 10, "too early");
    doc.Line(0, 0, 1, 1);
    EXPECT_TRUE(doc.buffer.empty());
    doc.AddPage();
    doc.Close();
    const std::string file = doc.OutputBuffer();
    doc.MultiCell(100, 10, "too late");
    doc.AddPage();
    EXPECT_EQ(doc.OutputBuffer(), file);
    EXPECT_EQ(doc.Page, 1);
    EXPECT_EQ(recorder.messages, (std::vector<std::string>{"Cell: no page is open.", "Text: no page is open.",
                                                           "Line: no page is open.", "MultiCell: no page is open.",
                                                           "The document is closed; no page can be added."}));
}

TEST(fpdfTest, PageOrientationChangesAreRecorded) {
    PdfTestDocument doc;
    doc.AddPage();
    doc.AddPage("L");
    EXPECT_NEAR(doc.w, 841.89, 1e-9);
    EXPECT_NEAR(doc.h, 595.28, 1e-9);
    EXPECT_NEAR(doc.PageBreakTrigger, 595.28 - 56, 1e-9);
    EXPECT_EQ(doc.CurOrientation, "L");
    EXPECT_EQ(doc.OrientationChanges, std::set<std::int64_t>{2});
    doc.AddPage();
    EXPECT_NEAR(doc.w, 595.28, 1e-9);
    EXPECT_NEAR(doc.PageBreakTrigger, 841.89 - 56, 1e-9);
    doc.AddPage("xylophone");
    EXPECT_NEAR(doc.w, 841.89, 1e-9);
    EXPECT_EQ(doc.OrientationChanges, (std::set<std::int64_t>{2, 4}));
}

TEST(fpdfTest, WindowsLatin1StoresOneBytePerCharacter) {
    PdfTestDocument doc;
    doc.SetEnconding(TextEncoding::WindowsLatin1);
    doc.AddPage();
    // Characters Windows Latin 1 lacks, and bytes that are no UTF-8, are left out.
    doc.out("\xC3\xA4 \xE2\x82\xAC \xE2\x80\x9E \xC4\x80\xFF");
    EXPECT_EQ(doc.PageText(1).substr(11), "\xE4 \x80 \x84 \n");
    doc.SetFont("helvetica", "", 10);
    EXPECT_EQ(doc.GetStringWidth("\xC4\x80\xFF"), 0);
}

TEST(fpdfTest, GraphicStateIsCarriedToTheNextPage) {
    PdfTestDocument doc("p", "mm");
    doc.AddPage();
    doc.SetLineWidth(0.3);
    doc.SetDrawColor(255, 0, 0);
    doc.SetFillColor(200, 200, 200);
    doc.SetFont("helvetica", "U", 10);
    doc.AddPage();
    EXPECT_EQ(doc.PageText(2), "2 J\n0.85 w\nBT /F1 10.00 Tf ET\n1.000 0.000 0.000 RG\n0.784 0.784 0.784 rg\n");
    EXPECT_TRUE(doc.Underline);
}

// A header that changes the state; AddPage sets it back for the page's content.
class HeaderDocument : public PdfTestDocument {
public:
    void Header() override {
        SetLineWidth(3);
        SetDrawColor(0, 0, 255);
        SetFont("times", "B", 8);
        Cell(0, 10, "Header", 0, 1);
    }
};

TEST(fpdfTest, StateChangedByTheHeaderIsRestored) {
    HeaderDocument doc;
    doc.SetFont("helvetica", "", 10);
    doc.AddPage();
    EXPECT_EQ(doc.PageText(1), "2 J\n0.57 w\nBT /F1 10.00 Tf ET\n3.00 w\n0.000 0.000 1.000 RG\nBT /F2 8.00 Tf ET\n"
                               "BT 31.19 806.14 Td (Header) Tj ET\n0.57 w\nBT /F1 10.00 Tf ET\n0 G\n");
}

struct NumberCase {
    double value;
    const char* mask;
    const char* expected;
};

TEST(fpdfTest, NumbersUseAPointWhateverTheLocale) {
    const NumberCase cases[] = {{1234567.891, "0.00", "1234567.89"},
                                {0.5, "0.00", "0.50"},
                                {-3.5, "0.00", "-3.50"},
                                {0, "0.000", "0.000"},
                                {128.0 / 255, "0.000", "0.502"},
                                {595.28, "0.00", "595.28"},
                                {-0.001, "0.00", "0.00"},
                                {12, "0.00", "12.00"}};
    PdfTestDocument doc;
    const auto check = [&] {
        for (const NumberCase& c : cases) {
            EXPECT_EQ(doc.fNum(c.value, c.mask), c.expected) << c.value;
        }
    };
    check();
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        std::locale::global(std::locale("de_DE.UTF-8"));
        check();
        std::locale::global(std::locale::classic());
    }
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(fpdfTest, CursorMovesFromEdgesAndMargins) {
    PdfTestDocument doc;
    doc.AddPage();
    doc.SetX(-30);
    EXPECT_NEAR(doc.GetX(), 565.28, 1e-9);
    doc.SetX(0);
    EXPECT_EQ(doc.GetX(), 0);
    doc.SetY(-30);
    EXPECT_NEAR(doc.GetY(), 811.89, 1e-9);
    EXPECT_EQ(doc.GetX(), doc.lMargin);
    doc.SetXY(100, 200);
    EXPECT_EQ(doc.GetX(), 100);
    EXPECT_EQ(doc.GetY(), 200);
    doc.Cell(50, 12);
    doc.Ln();
    EXPECT_EQ(doc.GetY(), 212);
    EXPECT_EQ(doc.GetX(), doc.lMargin);
    doc.Ln(5);
    EXPECT_EQ(doc.GetY(), 217);
    doc.Ln(-7);
    EXPECT_EQ(doc.GetY(), 210);
}

TEST(fpdfTest, LeftMarginPushesTheCursorOnlyOnAPage) {
    PdfTestDocument before;
    before.SetCursor(30, 0);
    before.SetLeftMargin(50);
    EXPECT_EQ(before.x, 30);

    PdfTestDocument doc;
    doc.AddPage();
    doc.SetCursor(30, 100);
    doc.SetLeftMargin(50);
    EXPECT_EQ(doc.x, 50);
    doc.SetCursor(80, 100);
    doc.SetLeftMargin(60);
    EXPECT_EQ(doc.x, 80);
    doc.SetTopMargin(5);
    doc.SetRightMargin(7);
    EXPECT_EQ(doc.y, 100);
    EXPECT_EQ(doc.rMargin, 7);
    doc.AddPage();
    EXPECT_EQ(doc.y, 5);
    EXPECT_EQ(doc.x, 60);
}

} // namespace
