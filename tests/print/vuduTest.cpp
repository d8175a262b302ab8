// The program's document class: page size queries and pictures held in memory.

#include "support/PdfTestDocument.h"
#include "support/PdfTools.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(vuduTest, PageSizeDropsTheFraction) {
    PdfTestDocument doc;
    doc.AddPage();
    EXPECT_EQ(doc.GetWidth(), 595);
    EXPECT_EQ(doc.GetHeight(), 841);
    doc.AddPage("L");
    EXPECT_EQ(doc.GetWidth(), 841);
    EXPECT_EQ(doc.GetHeight(), 595);
    PdfTestDocument mm("p", "mm");
    EXPECT_EQ(mm.GetWidth(), 210);
    EXPECT_EQ(mm.GetHeight(), 297);
}

TEST(vuduTest, AFullPagePictureSpansThePageWidth) {
    PdfTestDocument doc;
    doc.AddPage();
    platform::Picture picture(2380, 3364);
    FillRect(picture, 100, 100, 400, 40, 0, 0, 0);
    doc.Image(picture, 0, 0, doc.GetWidth(), 0);
    EXPECT_EQ(doc.PageText(1), "2 J\n0.57 w\nq 595.00 0 0 841.00 0.00 0.89 cm /I1 Do Q\n");
    const ImageRecord& record = doc.Images.At(1);
    EXPECT_EQ(doc.Images.KeyAt(1), "PDFPicture1.jpg");
    EXPECT_EQ(record.w, 2380);
    EXPECT_EQ(record.h, 3364);
    EXPECT_EQ(record.cs, "DeviceRGB");
    EXPECT_EQ(record.bpc, 8);
    EXPECT_EQ(record.f, "DCTDecode");
    EXPECT_FALSE(record.parms);
    EXPECT_TRUE(record.trns.empty());
    EXPECT_EQ(record.data.substr(0, 2), "\xFF\xD8");
}

TEST(vuduTest, EveryPlacementAddsAnImageWithTheContentOfThatMoment) {
    PdfMessageRecorder recorder;
    testsupport::TempDir folder;
    PdfTestDocument doc;
    doc.AddPage();
    const auto path = folder / "photo.jpg";
    { std::ofstream(path, std::ios::binary) << JpegOf(platform::Picture(20, 10)); }
    doc.Image(path.string(), 0, 0);
    platform::Picture picture(30, 20);
    doc.Image(picture, 0, 0);
    FillRect(picture, 0, 0, 30, 20, 0, 255, 0);
    doc.Image(picture, 0, 0);
    ASSERT_EQ(doc.Images.Count(), 3u);
    EXPECT_EQ(doc.Images.KeyAt(2), "PDFPicture1.jpg");
    EXPECT_EQ(doc.Images.At(2).i, 2);
    EXPECT_EQ(doc.Images.KeyAt(3), "PDFPicture2.jpg");
    EXPECT_NE(doc.Images.At(2).data, doc.Images.At(3).data);
    EXPECT_EQ(doc.PicCount, 2);
    doc.Output("memory.pdf", "S");
    EXPECT_NE(doc.OutputBuffer().find("/XObject <<\n/I1 5 0 R\n/I2 6 0 R\n/I3 7 0 R\n>>"), std::string::npos);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST(vuduTest, PicturesTakeOnePixelPerPoint) {
    platform::Picture picture(300, 200);
    PdfTestDocument points;
    points.AddPage();
    points.Image(picture, 10, 10);
    EXPECT_EQ(points.PageText(1).substr(11), "q 300.00 0 0 200.00 10.00 631.89 cm /I1 Do Q\n");
    PdfTestDocument mm("p", "mm");
    mm.AddPage();
    mm.Image(picture, 0, 0);
    EXPECT_EQ(mm.PageText(1).substr(11), "q 300.00 0 0 200.00 0.00 641.89 cm /I1 Do Q\n");
}

TEST(vuduTest, APictureWithoutPixelsIsReportedAndLeftOut) {
    PdfMessageRecorder recorder;
    PdfTestDocument doc;
    doc.AddPage();
    doc.Image(platform::Picture(0, 10), 0, 0);
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"The picture could not be encoded as JPEG."});
    EXPECT_EQ(doc.Images.Count(), 0u);
    EXPECT_EQ(doc.PageText(1), "2 J\n0.57 w\n");
}

TEST(vuduTest, IsThePdfTargetOfTheAlignedTextRoutines) {
    PdfTestDocument doc;
    doc.AddPage();
    PDFTextTarget& target = doc;
    target.SetFont("Helvetica", "B", 9);
    target.Text(100, 200, "Summe");
    EXPECT_EQ(doc.PageText(1), "2 J\n0.57 w\nBT /F1 9.00 Tf ET\nBT 100.00 641.89 Td (Summe) Tj ET\n");
}

// The base class, with its own measuring made reachable.
struct PlainDocument : fpdf {
    PlainDocument() : fpdf("p", "pt", "a4") {}
    using fpdf::GetStringWidth;
};

TEST(vuduTest, StringWidthIsTheWritersOwn) {
    PdfTestDocument doc;
    PlainDocument plain;
    doc.SetFont("times", "B", 11);
    plain.SetFont("times", "B", 11);
    for (const char* text : {"", "Summe",
                             "Gr\xC3\xBC\xC3\x9F"
                             "e 12,00 \xE2\x82\xAC"}) {
        EXPECT_DOUBLE_EQ(doc.GetStringWidth(text), plain.GetStringWidth(text));
    }
}

TEST(vuduTest, PageImagesPassQpdf) {
    REQUIRE_PDF_TOOL("qpdf");
    REQUIRE_PDF_TOOL("pdfimages");
    PdfMessageRecorder recorder;
    testsupport::TempDir folder;
    PdfTestDocument doc;
    for (int page = 0; page < 2; ++page) {
        doc.AddPage();
        platform::Picture picture(static_cast<int>(doc.GetWidth()), static_cast<int>(doc.GetHeight()));
        FillRect(picture, 50, 50 + page * 100, 200, 20, 0x10, 0x20, 0x30);
        doc.Image(picture, 0, 0, doc.GetWidth(), 0);
    }
    const auto path = folder / "pictures.pdf";
    doc.Output(path.string(), "F");
    const PdfTools::Result check = PdfTools::Check(path);
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const std::string list = PdfTools::Run("pdfimages", {"-list", path.string()}).output;
    EXPECT_NE(list.find("   2     1 image     595   841  rgb     3   8  jpeg"), std::string::npos) << list;
}

} // namespace
