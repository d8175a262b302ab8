// Core fonts, their width tables, font selection and text measuring.

#include "support/PdfTestDocument.h"

#include <gtest/gtest.h>

namespace {

const WidthTable& Table(PdfTestDocument& doc, const std::string& key) {
    if (!doc.CharWidths.Find(key)) {
        EXPECT_TRUE(doc.LoadCharTable(key)) << key;
    }
    return **doc.CharWidths.Find(key);
}

TEST(fpdfFontTest, CoreFontsMapKeysToPostScriptNames) {
    PdfTestDocument doc;
    const std::pair<const char*, const char*> expected[] = {
        {"courier", "Courier"},
        {"courierB", "Courier-Bold"},
        {"courierI", "Courier-Oblique"},
        {"courierBI", "Courier-BoldOblique"},
        {"helvetica", "Helvetica"},
        {"helveticaB", "Helvetica-Bold"},
        {"helveticaI", "Helvetica-Oblique"},
        {"helveticaBI", "Helvetica-BoldOblique"},
        {"times", "Times-Roman"},
        {"timesB", "Times-Bold"},
        {"timesI", "Times-Italic"},
        {"timesBI", "Times-BoldItalic"},
        {"symbol", "Symbol"},
        {"zapfdingbats", "ZapfDingbats"},
    };
    ASSERT_EQ(doc.CoreFonts.Count(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(doc.CoreFonts.KeyAt(i + 1), expected[i].first);
        EXPECT_EQ(doc.CoreFonts.At(i + 1), expected[i].second);
    }
    EXPECT_EQ(doc.kCTs.size(), 11u);
}

TEST(fpdfFontTest, WidthTablesHoldTheStandardMetrics) {
    // Code, then Helvetica, Helvetica-Bold, Times-Roman, Times-Bold, Times-Italic, Times-BoldItalic,
    // Symbol, ZapfDingbats.
    const std::vector<std::vector<std::int64_t>> rows = {
        {32, 278, 278, 250, 250, 250, 250, 250, 278},   {48, 556, 556, 500, 500, 500, 500, 500, 911},
        {64, 1015, 975, 921, 930, 920, 832, 549, 577},  {65, 667, 722, 722, 722, 611, 667, 722, 692},
        {87, 944, 944, 944, 1000, 833, 889, 768, 776},  {97, 556, 556, 444, 500, 500, 500, 631, 789},
        {105, 222, 278, 278, 278, 278, 278, 329, 713},  {128, 556, 556, 500, 500, 500, 500, 0, 390},
        {151, 1000, 1000, 1000, 1000, 889, 1000, 0, 0}, {223, 611, 611, 500, 556, 500, 500, 603, 834},
        {228, 556, 556, 444, 500, 500, 500, 786, 917},  {252, 556, 611, 500, 556, 500, 556, 494, 927},
        {0, 278, 278, 250, 250, 250, 250, 250, 0},      {31, 278, 278, 250, 250, 250, 250, 250, 0},
        {127, 350, 350, 350, 350, 350, 350, 0, 0},      {129, 350, 350, 350, 350, 350, 350, 0, 390},
        {157, 350, 350, 350, 350, 350, 350, 0, 0},      {160, 278, 278, 250, 250, 250, 250, 750, 0},
        {240, 556, 611, 500, 500, 500, 500, 0, 0},      {255, 500, 556, 500, 500, 444, 444, 0, 0},
    };
    const char* keys[] = {"helvetica", "helveticab", "times", "timesb", "timesi", "timesbi", "symbol", "zapfdingbats"};
    PdfTestDocument doc;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            EXPECT_EQ(Table(doc, keys[i])[static_cast<std::size_t>(row[0])], row[i + 1])
                << keys[i] << " code " << row[0];
        }
    }
}

TEST(fpdfFontTest, WidthStringsHoldAllCodesInOrder) {
    PdfTestDocument doc;
    for (const auto& [key, text] : doc.kCTs) {
        std::size_t count = 0;
        for (std::size_t pos = 0; pos < text.size(); ++count) {
            const std::string prefix = std::to_string(count) + ";";
            ASSERT_EQ(text.substr(pos, prefix.size()), prefix) << key;
            pos = text.find(':', pos) + 1;
        }
        EXPECT_EQ(count, 256u) << key;
    }
    const std::string_view helvetica = doc.kCTs.at("helvetica");
    EXPECT_EQ(helvetica.substr(0, 18), "0;278:1;278:2;278:");
    EXPECT_EQ(helvetica.substr(helvetica.size() - 16), "254;556:255;500:");
}

TEST(fpdfFontTest, CourierIsMonospacedAndObliqueFacesShareTheirTables) {
    PdfTestDocument doc;
    for (std::int64_t width : Table(doc, "courier")) {
        EXPECT_EQ(width, 600);
    }
    EXPECT_EQ(Table(doc, "helveticai"), Table(doc, "helvetica"));
    EXPECT_EQ(Table(doc, "helveticabi"), Table(doc, "helveticab"));
}

TEST(fpdfFontTest, LoadCharTableRefusesUnknownKeysAndAppendsRepeatedLoads) {
    PdfTestDocument doc;
    EXPECT_FALSE(doc.LoadCharTable("arial"));
    EXPECT_FALSE(doc.LoadCharTable("courierB"));
    EXPECT_EQ(doc.CharWidths.Count(), 0u);
    EXPECT_TRUE(doc.LoadCharTable("times"));
    EXPECT_TRUE(doc.LoadCharTable("times"));
    EXPECT_EQ(doc.CharWidths.Count(), 2u);
    EXPECT_EQ(doc.CharWidths.Find("times"), &doc.CharWidths.At(1));
}

TEST(fpdfFontTest, SetFontFoldsFamilyAndStyle) {
    PdfTestDocument doc;
    doc.AddPage();
    doc.SetFont("Arial", "B", 10);
    ASSERT_EQ(doc.Fonts.Count(), 1u);
    EXPECT_EQ(doc.Fonts.KeyAt(1), "helveticaB");
    EXPECT_EQ(doc.Fonts.At(1)->i, 1);
    EXPECT_EQ(doc.Fonts.At(1)->name, "Helvetica-Bold");
    EXPECT_EQ(doc.Fonts.At(1)->up, -100);
    EXPECT_EQ(doc.Fonts.At(1)->ut, 50);
    EXPECT_EQ(doc.PageText(1), "2 J\n0.57 w\nBT /F1 10.00 Tf ET\n");

    doc.SetFont("Helvetica", "IB", 9);
    doc.SetFont("helvetica", "bi", 9);
    EXPECT_EQ(doc.Fonts.KeyAt(2), "helveticaBI");
    EXPECT_EQ(doc.PageText(1), "2 J\n0.57 w\nBT /F1 10.00 Tf ET\nBT /F2 9.00 Tf ET\n");

    doc.SetFont("symbol", "BU", 10);
    EXPECT_EQ(doc.Fonts.KeyAt(3), "symbol");
    EXPECT_FALSE(doc.Underline);
}

TEST(fpdfFontTest, UnderlineChangesWithoutWriting) {
    PdfTestDocument doc;
    doc.AddPage();
    doc.SetFont("helvetica", "", 10);
    const std::string before = doc.PageText(1);
    doc.SetFont("helvetica", "U", 10);
    EXPECT_TRUE(doc.Underline);
    EXPECT_EQ(doc.FontStyle, "");
    doc.SetFont("helvetica", "", 10);
    EXPECT_FALSE(doc.Underline);
    EXPECT_EQ(doc.PageText(1), before);
}

TEST(fpdfFontTest, EmptyFamilyKeepsTheCurrentFamily) {
    PdfTestDocument doc;
    doc.SetFont("", "", 0);
    EXPECT_EQ(doc.Fonts.Count(), 0u);
    doc.SetFont("times", "", 11);
    doc.SetFont("", "B", 0);
    EXPECT_EQ(doc.Fonts.KeyAt(2), "timesB");
    EXPECT_EQ(doc.FontSizePt, 11);
}

TEST(fpdfFontTest, CourierFacesShareOneTableLoadedOnce) {
    PdfTestDocument doc;
    doc.SetFont("courier", "B", 10);
    doc.SetFont("courier", "", 10);
    EXPECT_EQ(doc.Fonts.Count(), 2u);
    EXPECT_EQ(doc.CharWidths.Count(), 1u);
    EXPECT_EQ(doc.Fonts.At(1)->cw, doc.Fonts.At(2)->cw);
}

TEST(fpdfFontTest, AFontSelectedAgainKeepsItsNumber) {
    PdfTestDocument doc;
    doc.AddPage();
    doc.SetFont("helvetica", "", 10);
    doc.SetFont("times", "", 10);
    doc.SetFont("helvetica", "", 10);
    EXPECT_EQ(doc.Fonts.Count(), 2u);
    EXPECT_EQ(doc.PageText(1), "2 J\n0.57 w\nBT /F1 10.00 Tf ET\nBT /F2 10.00 Tf ET\nBT /F1 10.00 Tf ET\n");
}

TEST(fpdfFontTest, UndefinedFontIsReportedAndTheFontInForceStays) {
    PdfMessageRecorder recorder;
    PdfTestDocument doc;
    doc.AddPage();
    doc.SetFont("times", "", 10);
    doc.SetFont("Verdana", "", 12);
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Undefined font: verdana "});
    EXPECT_EQ(doc.FontFamily, "times");
    EXPECT_EQ(doc.FontSizePt, 10);
    EXPECT_NEAR(doc.GetStringWidth("a"), 4.44, 1e-9);
}

TEST(fpdfFontTest, StringWidthSumsTheCharacterWidths) {
    PdfTestDocument points;
    points.SetFont("courier", "", 10);
    EXPECT_NEAR(points.GetStringWidth("abc"), 18, 1e-9);
    EXPECT_EQ(points.GetStringWidth(""), 0);
    points.SetFont("helvetica", "", 10);
    EXPECT_NEAR(points.GetStringWidth("Total"), 22.23, 1e-9);
    EXPECT_NEAR(points.GetStringWidth("\xC3\xA4\xC3\x9F"), 5.56 + 6.11, 1e-9);

    PdfTestDocument millimetres("p", "mm");
    millimetres.SetFont("helvetica", "", 10);
    EXPECT_NEAR(millimetres.GetStringWidth("A"), 667 * (10 / 2.834645669291339) / 1000, 1e-9);
}

TEST(fpdfFontTest, CharactersOfWindowsLatin1AboveTheLatin1RangeAreMeasuredAsWritten) {
    PdfTestDocument doc;
    doc.SetFont("helvetica", "", 10);
    // The euro sign, the low quotation mark and the en dash are written as codes 128, 132 and 150.
    EXPECT_NEAR(doc.GetStringWidth("\xE2\x82\xAC"), 5.56, 1e-9);
    EXPECT_NEAR(doc.GetStringWidth("\xE2\x80\x9E"), 3.33, 1e-9);
    EXPECT_NEAR(doc.GetStringWidth("\xE2\x80\x93"), 5.56, 1e-9);
    // A character Windows Latin 1 cannot hold has no width.
    EXPECT_EQ(doc.GetStringWidth("\xC4\x80"), 0);
}

TEST(fpdfFontTest, SetFontSizeWritesOnlyAChange) {
    PdfTestDocument doc;
    doc.SetFont("helvetica", "", 12);
    doc.AddPage();
    const std::string before = doc.PageText(1);
    doc.SetFontSize(12);
    EXPECT_EQ(doc.PageText(1), before);
    doc.SetFontSize(14);
    EXPECT_EQ(doc.PageText(1), before + "BT /F1 14.00 Tf ET\n");
    EXPECT_EQ(doc.FontSize, 14);
}

TEST(fpdfFontTest, AddFontPreloadsATableOnly) {
    PdfMessageRecorder recorder;
    PdfTestDocument doc;
    doc.AddFont("Times", "B", "");
    EXPECT_TRUE(doc.CharWidths.Find("timesb"));
    EXPECT_EQ(doc.Fonts.Count(), 0u);
    doc.SetFont("times", "B", 10);
    EXPECT_EQ(doc.CharWidths.Count(), 1u);
    doc.AddFont("times", "B");
    doc.AddFont("Arial", "", "");
    EXPECT_EQ(recorder.messages,
              (std::vector<std::string>{"Font already added: times B", "Could not include font definition file"}));
}

} // namespace
