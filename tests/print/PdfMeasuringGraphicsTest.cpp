// The surface PDF pages are laid out on measures the document's fonts as the writer places them.

#include <gtest/gtest.h>

#include "core/StringUtils.h"
#include "print/PdfMeasuringGraphics.h"

#include "DruckenTestSupport.h"

namespace {

TEST(PdfMeasuringGraphics, MeasuresWithTheWritersWidths) {
    drucktest::RecordingPdf pdf;
    pdf.SetFont("Helvetica", "", 9);
    pdf.AddPage();
    PdfMeasuringGraphics g(pdf, 595, 842);
    EXPECT_EQ(g.Width(), 595);
    EXPECT_EQ(g.Height(), 842);
    g.SetFontName("Helvetica");
    g.SetTextSize(9);
    EXPECT_DOUBLE_EQ(g.StringWidth("1.234,56 €"), pdf.GetStringWidth("1.234,56 €"));
    g.SetBold(true);
    pdf.SetFont("Helvetica", "B", 9);
    EXPECT_DOUBLE_EQ(g.StringWidth("Summe"), pdf.GetStringWidth("Summe"));
    g.SetBold(false);
    g.SetTextSize(9.7);
    pdf.SetFont("Helvetica", "", 9);
    EXPECT_DOUBLE_EQ(g.StringWidth("Summe"), pdf.GetStringWidth("Summe"))
        << "at the whole points the PDF is written in";
    EXPECT_DOUBLE_EQ(g.StringWidth("aЖb"), g.StringWidth("ab")) << "a character the PDF leaves out takes no room";
    g.SetFontName("Arial");
    EXPECT_DOUBLE_EQ(g.StringWidth("Summe"), pdf.GetStringWidth("Summe")) << "Arial is Helvetica";
    g.SetFontName("System");
    g.SetTextSize(0);
    EXPECT_GT(g.StringWidth("Summe"), 0) << "the screen font is measured with the desktop's fonts";
    g.SetFontName("Courier");
    g.SetTextSize(10);
    EXPECT_GT(g.TextHeight(), 9);
    EXPECT_LT(g.TextHeight(), 16);
}

TEST(PdfMeasuringGraphics, RightAlignedAmountsEndWhereTheyAreDrawn) {
    drucktest::RecordingPdf pdf;
    pdf.SetFont("Times", "", 10);
    pdf.AddPage();
    PdfMeasuringGraphics g(pdf, 595, 842);
    g.SetFontName("Times");
    g.SetTextSize(10);
    for (const char* betrag : {"1,00", "12.345,67", "999.999.999,99"}) {
        pdf.texte.clear();
        StringUtils::PrintStringRight(g, &pdf, betrag, 400, 100, 200, false);
        ASSERT_EQ(pdf.texte.size(), 1u);
        pdf.SetFont("Times", "", 10);
        EXPECT_NEAR(pdf.texte[0].x + pdf.GetStringWidth(betrag), 400, 1.0) << betrag;
    }
}

} // namespace
