// Cells, multi-line cells, flowing text, colours, lines, rectangles, positioned text and links.

#include "support/PdfTestDocument.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The lines a step added to page 1.
class PageWatch {
public:
    explicit PageWatch(const PdfTestDocument& doc) : doc_(doc), start_(doc.PageText(doc.Page).size()) {}
    std::string Added() const { return doc_.PageText(doc_.Page).substr(start_); }

private:
    const PdfTestDocument& doc_;
    std::size_t start_;
};

struct CellCall {
    std::string text;
    std::string border;
    double width, x, y;
    bool operator==(const CellCall&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CellCall& c) {
    return os << "{\"" << c.text << "\", \"" << c.border << "\", " << c.width << ", " << c.x << ", " << c.y << "}";
}

// Records every cell that multi-line cells and flowing text print, rounded to hundredths.
class RecordingDocument : public PdfTestDocument {
public:
    using PdfTestDocument::PdfTestDocument;
    void Cell(double width, double height, const std::string& text, const CellBorder& border, std::int64_t cursorAfter,
              const std::string& alignment, std::int64_t fill, const std::string& link) override {
        const auto round = [](double v) { return std::round(v * 100) / 100; };
        calls.push_back({text, border.IsNumber() ? std::to_string(border.Number()) : border.Letters(), round(width),
                         round(x), round(y)});
        PdfTestDocument::Cell(width, height, text, border, cursorAfter, alignment, fill, link);
    }
    std::vector<CellCall> calls;
};

PdfTestDocument& WithPage(PdfTestDocument& doc, const char* family = "helvetica") {
    doc.SetFont(family, "", 10);
    doc.AddPage();
    return doc;
}

TEST(fpdfCellTest, WorkedExample) {
    PdfTestDocument doc;
    WithPage(doc);
    doc.SetCellMargin(3);
    doc.SetCursor(56.69, 70.87);
    PageWatch watch(doc);
    doc.Cell(200, 14, "Total", 1, 1, "R", 0);
    EXPECT_EQ(watch.Added(), "56.69 771.02 200.00 -14.00 re S BT 231.46 761.02 Td (Total) Tj ET\n");
    EXPECT_EQ(doc.lasth, 14);
    EXPECT_NEAR(doc.y, 84.87, 1e-9);
    EXPECT_EQ(doc.x, doc.lMargin);

    doc.SetFont("helvetica", "U", 10);
    doc.SetCursor(56.69, 70.87);
    PageWatch underlined(doc);
    doc.Cell(200, 14, "Total", 1, 1, "R", 0);
    EXPECT_EQ(underlined.Added(), "56.69 771.02 200.00 -14.00 re S BT 231.46 761.02 Td (Total) Tj ET "
                                  "231.46 760.02 22.23 -0.50 re f\n");
}

struct FrameCase {
    CellBorder border;
    std::int64_t fill;
    const char* expected;
};

TEST(fpdfCellTest, FramesFillsAndEdges) {
    const FrameCase cases[] = {
        {1, 0, "10.00 831.89 100.00 -20.00 re S \n"},
        {1, 1, "10.00 831.89 100.00 -20.00 re B \n"},
        {0, 1, "10.00 831.89 100.00 -20.00 re f \n"},
        {"1", 0, "10.00 831.89 100.00 -20.00 re S \n"},
        {"LTRB", 1,
         "10.00 831.89 100.00 -20.00 re f 10.00 831.89 m 10.00 811.89 l S 10.00 831.89 m 110.00 831.89 l S "
         "110.00 831.89 m 110.00 811.89 l S 10.00 811.89 m 110.00 811.89 l S \n"},
        {"BT", 0, "10.00 831.89 m 110.00 831.89 l S 10.00 811.89 m 110.00 811.89 l S \n"},
        {2, 0, ""},
        {0, 0, ""},
    };
    for (const FrameCase& c : cases) {
        PdfTestDocument doc;
        WithPage(doc);
        doc.SetCursor(10, 10);
        PageWatch watch(doc);
        doc.Cell(100, 20, "", c.border, 0, "", c.fill);
        EXPECT_EQ(watch.Added(), c.expected);
        EXPECT_EQ(doc.x, 110);
        EXPECT_EQ(doc.lasth, 20);
    }
}

TEST(fpdfCellTest, AlignmentPlacesTheText) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "BT 12.84"}, {"J", "BT 12.84"}, {"C", "BT 48.88"}, {"R", "BT 84.94"}};
    for (const auto& [alignment, expected] : cases) {
        PdfTestDocument doc;
        WithPage(doc);
        doc.SetCursor(10, 10);
        PageWatch watch(doc);
        doc.Cell(100, 20, "Total", 0, 0, alignment);
        EXPECT_EQ(watch.Added().substr(0, 8), expected) << alignment;
    }
}

TEST(fpdfCellTest, CursorAfterTheCell) {
    const std::tuple<std::int64_t, double, double> cases[] = {
        {0, 110, 10}, {-1, 110, 10}, {1, 28.35, 30}, {2, 10, 30}, {3, 10, 30}};
    for (const auto& [cursorAfter, expectedX, expectedY] : cases) {
        PdfTestDocument doc;
        WithPage(doc);
        doc.SetCursor(10, 10);
        doc.Cell(100, 20, "x", 0, cursorAfter);
        EXPECT_NEAR(doc.x, expectedX, 1e-9) << cursorAfter;
        EXPECT_NEAR(doc.y, expectedY, 1e-9) << cursorAfter;
    }
}

TEST(fpdfCellTest, ZeroWidthReachesTheRightMargin) {
    PdfTestDocument doc;
    WithPage(doc);
    doc.SetCursor(100, 10);
    doc.Cell(0, 10);
    EXPECT_NEAR(doc.x, 595.28 - 28.35, 1e-9);
}

TEST(fpdfCellTest, ColouredTextAndLinks) {
    PdfTestDocument doc;
    WithPage(doc);
    doc.SetTextColor(255, 0, 0);
    doc.SetCursor(10, 10);
    PageWatch watch(doc);
    doc.Cell(100, 20, "Red", 0, 0, "", 0, "https://example.org");
    EXPECT_EQ(watch.Added(), "q 1.000 0.000 0.000 rg BT 12.84 818.89 Td (Red) Tj ET Q\n");
    ASSERT_EQ(doc.PageLinks.count(1), 1u);
    const PageLink& link = doc.PageLinks.at(1);
    EXPECT_NEAR(link.x, 12.835, 1e-9);
    EXPECT_NEAR(link.y, 841.89 - 15, 1e-9);
    EXPECT_NEAR(link.w, doc.GetStringWidth("Red"), 1e-9);
    EXPECT_NEAR(link.h, 10, 1e-9);
    EXPECT_EQ(link.link, "https://example.org");

    PdfTestDocument empty;
    WithPage(empty);
    empty.Cell(100, 20, "", 0, 0, "", 0, "https://example.org");
    EXPECT_TRUE(empty.PageLinks.empty());
}

TEST(fpdfCellTest, ACellBelowTheTriggerBreaksThePage) {
    PdfTestDocument doc;
    WithPage(doc);
    doc.SetCursor(100, 775.89);
    doc.Cell(50, 10, "fits", 0, 2);
    EXPECT_EQ(doc.Page, 1);
    doc.SetWordSpacing(2);
    doc.Cell(50, 0.01, "breaks", 0, 2);
    EXPECT_EQ(doc.Page, 2);
    EXPECT_EQ(doc.x, 100);
    EXPECT_NEAR(doc.y, doc.tMargin + 0.01, 1e-9);
    EXPECT_EQ(doc.ws, 2);
    EXPECT_EQ(doc.PageText(1).substr(doc.PageText(1).size() - 5), "0 Tw\n");
    EXPECT_EQ(doc.PageText(2).substr(0, 42), "2 J\n0.57 w\nBT /F1 10.00 Tf ET\n2.000 Tw\nBT ");

    PdfTestDocument off;
    WithPage(off);
    off.SetAutoPageBreak(false, 0);
    off.SetCursor(100, 830);
    off.Cell(50, 20, "beyond");
    EXPECT_EQ(off.Page, 1);
}

// A footer below the page-break line must not break the page again.
class FooterDocument : public PdfTestDocument {
public:
    void Footer() override {
        SetY(-20);
        Cell(0, 15, "Page " + std::to_string(PageNo()) + " of {nb}", 0, 0, "C");
    }
};

TEST(fpdfCellTest, TheFooterNeverBreaksThePage) {
    FooterDocument doc;
    WithPage(doc);
    doc.AddPage();
    doc.Output("memory.pdf", "S");
    EXPECT_EQ(doc.Page, 2);
    EXPECT_NE(doc.PageText(1).find("(Page 1 of 2)"), std::string::npos);
    EXPECT_NE(doc.PageText(2).find("(Page 2 of 2)"), std::string::npos);
}

TEST(fpdfCellTest, MultiCellWorkedExample) {
    PdfTestDocument doc;
    WithPage(doc);
    doc.SetCellMargin(1);
    doc.SetCursor(10, 10);
    PageWatch watch(doc);
    doc.MultiCell(60, 5, "The quick brown fox", 1, "J", 0);
    EXPECT_EQ(watch.Added(), "14.650 Tw\n"
                             "10.00 831.89 m 10.00 826.89 l S 10.00 831.89 m 70.00 831.89 l S 70.00 831.89 m "
                             "70.00 826.89 l S BT 11.00 826.39 Td (The quick) Tj ET\n"
                             "0 Tw\n"
                             "10.00 826.89 m 10.00 821.89 l S 70.00 826.89 m 70.00 821.89 l S 10.00 821.89 m "
                             "70.00 821.89 l S BT 11.00 821.39 Td (brown fox) Tj ET\n");
    EXPECT_EQ(doc.ws, 0);
    EXPECT_EQ(doc.x, doc.lMargin);
    EXPECT_EQ(doc.y, 20);
    EXPECT_EQ(doc.lasth, 5);
}

struct MultiCellCase {
    const char* name;
    double width;
    std::string text;
    CellBorder border;
    std::vector<std::pair<std::string, std::string>> lines; // text and border of every line
};

TEST(fpdfCellTest, MultiCellBreaksLinesAndFramesTheColumn) {
    const MultiCellCase cases[] = {
        {"empty text", 60, "", 1, {{"", "LRTB"}}},
        {"empty lines", 60, "A\n\nB", 1, {{"A", "LRT"}, {"", "LR"}, {"B", "LRB"}}},
        {"final line feed", 60, "A\nB\n", 1, {{"A", "LRT"}, {"B", "LRB"}}},
        {"carriage returns", 60, "A\r\nB", 0, {{"A", ""}, {"B", ""}}},
        {"sides only", 60, "A\nB\nC", "LR", {{"A", "LR"}, {"B", "LR"}, {"C", "LR"}}},
        {"top only", 60, "A\nB\nC", "T", {{"A", "T"}, {"B", ""}, {"C", ""}}},
        {"bottom only", 60, "A\nB\nC", "B", {{"A", ""}, {"B", ""}, {"C", "B"}}},
        {"long word", 23, "WWWWW", 0, {{"WW", ""}, {"WW", ""}, {"W", ""}}},
        {"wider than a line", 7, "W", 1, {{"W", "LRT"}, {"", "LRB"}}},
        {"outside Windows Latin 1", 23, "\xC4\x80\xC4\x80\xC4\x80", 0, {{"\xC4\x80\xC4\x80", ""}, {"\xC4\x80", ""}}},
        {"euro signs",
         23,
         "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC",
         0,
         {{"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", ""}, {"\xE2\x82\xAC", ""}}},
    };
    for (const MultiCellCase& c : cases) {
        RecordingDocument doc;
        WithPage(doc);
        doc.SetCellMargin(1);
        doc.MultiCell(c.width, 5, c.text, c.border, "L", 0);
        std::vector<std::pair<std::string, std::string>> lines;
        for (const CellCall& call : doc.calls) {
            lines.emplace_back(call.text, call.border);
        }
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(fpdfCellTest, MultiCellJustifiesOnlyLinesBrokenAtASpace) {
    PdfTestDocument doc;
    WithPage(doc);
    doc.SetCellMargin(1);
    PageWatch watch(doc);
    // The first line breaks at its only space; the second is ended by a line feed, the third by the text.
    doc.MultiCell(30, 5, "aaaa bbbb\ncc dd", 0, "J", 0);
    const std::string added = watch.Added();
    EXPECT_EQ(added.substr(0, 9), "0.000 Tw\n");
    EXPECT_EQ(added.find("Tw", 9), std::string::npos);
    EXPECT_NE(added.find("(aaaa) Tj"), std::string::npos);
    EXPECT_NE(added.find("(bbbb) Tj"), std::string::npos);
}

TEST(fpdfCellTest, WriteWorkedExample) {
    RecordingDocument doc("p", "pt", "", 100, 200);
    WithPage(doc);
    doc.SetMargins(10, 10, 10);
    doc.SetCellMargin(1);
    doc.SetCursor(60, 10);
    doc.Write(5, "The quick brown fox jumps");
    EXPECT_EQ(doc.calls,
              (std::vector<CellCall>{
                  {"The", "0", 30, 60, 10}, {"quick brown fox", "0", 80, 10, 15}, {"jumps", "0", 26.67, 10, 20}}));
    EXPECT_NEAR(doc.x, 36.67, 1e-9);
    EXPECT_EQ(doc.y, 20);
}

TEST(fpdfCellTest, WriteMovesALongFirstWordToTheNextLineBeforeCuttingIt) {
    RecordingDocument right("p", "pt", "", 100, 200);
    WithPage(right);
    right.SetMargins(10, 10, 10);
    right.SetCellMargin(1);
    right.SetCursor(60, 10);
    right.Write(5, "WWWWWWWWWW");
    EXPECT_EQ(right.calls, (std::vector<CellCall>{{"WWWWWWWW", "0", 80, 10, 15}, {"WW", "0", 18.88, 10, 20}}));

    RecordingDocument left("p", "pt", "", 100, 200);
    WithPage(left);
    left.SetMargins(10, 10, 10);
    left.SetCellMargin(1);
    left.SetCursor(10, 10);
    left.Write(5, "WWWWWWWWWW");
    EXPECT_EQ(left.calls, (std::vector<CellCall>{{"WWWWWWWW", "0", 80, 10, 10}, {"WW", "0", 18.88, 10, 15}}));
}

TEST(fpdfCellTest, WriteEdgeCases) {
    RecordingDocument empty;
    WithPage(empty);
    empty.SetCursor(100, 50);
    empty.Write(5, "");
    EXPECT_TRUE(empty.calls.empty());
    EXPECT_EQ(empty.x, 100);
    EXPECT_EQ(empty.y, 50);

    RecordingDocument feed;
    WithPage(feed);
    feed.SetCursor(100, 50);
    feed.Write(5, "Hi\n");
    ASSERT_EQ(feed.calls.size(), 1u);
    EXPECT_NEAR(feed.calls[0].width, 595.28 - 28.35 - 100, 0.01);
    EXPECT_EQ(feed.x, feed.lMargin);
    EXPECT_EQ(feed.y, 55);

    // Characters outside Windows Latin 1 take no room in flowing text.
    RecordingDocument wide;
    WithPage(wide);
    wide.Write(5, "\xC4\x80\xC4\x80\xC4\x80");
    ASSERT_EQ(wide.calls.size(), 1u);
    EXPECT_EQ(wide.calls[0].width, 0);
}

TEST(fpdfCellTest, ColourOperators) {
    PdfTestDocument doc;
    doc.SetDrawColor(0, 0, 0);
    EXPECT_EQ(doc.DrawColor, "0.000 G");
    doc.SetDrawColor(255, 0, 0);
    EXPECT_EQ(doc.DrawColor, "1.000 0.000 0.000 RG");
    doc.SetFillColor(128, -1, 7);
    EXPECT_EQ(doc.FillColor, "0.502 g");
    doc.SetFillColor(200, 200, 200);
    EXPECT_EQ(doc.FillColor, "0.784 0.784 0.784 rg");
    doc.SetTextColor(0, 0, 0);
    EXPECT_EQ(doc.TextColor, "0.000 g");
    doc.SetTextColor(300, 0, 64);
    EXPECT_EQ(doc.TextColor, "1.176 0.000 0.251 rg");
    EXPECT_TRUE(doc.buffer.empty());
}

TEST(fpdfCellTest, ColorFlagTellsWhetherTextAndFillDiffer) {
    PdfTestDocument doc;
    doc.SetFillColor(10, 20, 30);
    doc.SetTextColor(10, 20, 30);
    EXPECT_FALSE(doc.ColorFlag);
    doc.SetTextColor(0, 0, 255);
    EXPECT_TRUE(doc.ColorFlag);
    doc.SetFillColor(0, 0, 255);
    EXPECT_FALSE(doc.ColorFlag);
}

TEST(fpdfCellTest, LinesRectanglesAndTextInMillimetres) {
    PdfTestDocument doc("p", "mm");
    doc.SetFont("helvetica", "", 10);
    doc.AddPage();
    PageWatch watch(doc);
    doc.Line(10, 20, 100, 20);
    doc.Rect(10, 20, 50, 30, "FD");
    doc.Rect(10, 20, 50, 30, "df");
    doc.Rect(10, 20, 50, 30, "F");
    doc.Rect(10, 20, 50, 30, "D");
    doc.Rect(10, 20, 50, 30);
    doc.SetLineWidth(0.2);
    doc.Text(10, 20, "Hello");
    EXPECT_EQ(watch.Added(), "28.35 785.20 m 283.46 785.20 l S\n"
                             "28.35 785.20 141.73 -85.04 re B\n"
                             "28.35 785.20 141.73 -85.04 re B\n"
                             "28.35 785.20 141.73 -85.04 re f\n"
                             "28.35 785.20 141.73 -85.04 re S\n"
                             "28.35 785.20 141.73 -85.04 re S\n"
                             "0.57 w\n"
                             "BT 28.35 785.20 Td (Hello) Tj ET\n");
    doc.SetTextColor(255, 0, 0);
    PageWatch coloured(doc);
    doc.Text(10, 20, "Hello");
    EXPECT_EQ(coloured.Added(), "q 1.000 0.000 0.000 rg BT 28.35 785.20 Td (Hello) Tj ET Q\n");
}

TEST(fpdfCellTest, Underlines) {
    PdfTestDocument doc;
    WithPage(doc);
    EXPECT_EQ(doc.dounderline(231.46, 80.87, "Total"), "231.46 760.02 22.23 -0.50 re f");
    doc.SetWordSpacing(1.5);
    EXPECT_EQ(doc.dounderline(0, 80.87, "a b c"),
              "0.00 760.02 " + doc.fNum(doc.GetStringWidth("a b c") + 3, "0.00") + " -0.50 re f");
    doc.SetWordSpacing(0);
    doc.SetFont("helvetica", "U", 10);
    PageWatch watch(doc);
    doc.Text(10, 10, "");
    doc.Text(10, 10, "ab");
    EXPECT_EQ(watch.Added(),
              "BT 10.00 831.89 Td () Tj ET\nBT 10.00 831.89 Td (ab) Tj ET 10.00 830.89 11.12 -0.50 re f\n");
    EXPECT_EQ(doc.substr_count("a b  c", " "), 3);
    EXPECT_EQ(doc.substr_count("", " "), 0);
    EXPECT_EQ(doc.substr_count("a  b", "  "), 0);
}

TEST(fpdfCellTest, LinksKeepTheLastAreaOfAPage) {
    PdfTestDocument doc("p", "mm");
    doc.AddPage();
    doc.Link(0, 0, 1, 1, "first");
    doc.Link(10, 20, 50, 5, "second");
    ASSERT_EQ(doc.PageLinks.size(), 1u);
    const PageLink& link = doc.PageLinks.at(1);
    EXPECT_NEAR(link.x, 28.3464, 1e-4);
    EXPECT_NEAR(link.y, 785.1970, 1e-4);
    EXPECT_NEAR(link.w, 141.7322, 1e-4);
    EXPECT_NEAR(link.h, 14.1732, 1e-4);
    EXPECT_EQ(link.link, "second");
}

TEST(fpdfCellTest, LinkTargetsAreNumberedAndPlaced) {
    PdfTestDocument doc;
    EXPECT_EQ(doc.AddLink(), "1");
    EXPECT_EQ(doc.AddLink(), "2");
    EXPECT_EQ(doc.AddLink(), "3");
    doc.AddPage();
    doc.AddPage();
    doc.AddPage();
    doc.SetCursor(10, 40);
    doc.SetLink("2");
    const LinkTarget& target = *doc.links.Find("2");
    EXPECT_EQ(target.page, 3);
    EXPECT_EQ(target.y, 40);
    doc.SetLink("3", 12, 1);
    EXPECT_EQ(doc.links.Find("3")->page, 1);
    EXPECT_EQ(doc.links.Find("3")->y, 12);
    EXPECT_THROW(doc.SetLink("4"), std::invalid_argument);
}

} // namespace
