// Assembly and output of the file: object order, cross-reference table, trailer, dictionaries,
// compression, the page-count alias, links, and the written file as PDF tools read it.

#include "support/PdfTestDocument.h"
#include "support/PdfTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <unistd.h>

namespace {

std::string CreationDateOf(const std::string& file) {
    std::smatch match;
    const std::regex pattern("/CreationDate \\(D:([0-9]{14})\\)\n");
    return std::regex_search(file, match, pattern) ? match[1].str() : "";
}

// The expected file: the body as given, followed by the cross-reference table and trailer made from
// where the body's objects begin.
std::string WithCrossReference(const std::string& body, int objects) {
    std::string file = body + "xref\n0 " + std::to_string(objects + 1) + "\n0000000000 65535 f \n";
    for (int i = 1; i <= objects; ++i) {
        const std::size_t offset = body.find("\n" + std::to_string(i) + " 0 obj\n") + 1;
        std::string digits = std::to_string(offset);
        file += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    return file + "trailer\n<<\n/Size " + std::to_string(objects + 1) + "\n/Root " + std::to_string(objects) +
           " 0 R\n/Info " + std::to_string(objects - 1) + " 0 R\n>>\nstartxref\n" + std::to_string(body.size()) +
           "\n%%EOF\n";
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

TEST(fpdfAssemblyTest, TwoPagesWithoutFontsAreWrittenByteForByte) {
    PdfTestDocument doc;
    doc.SetCompress(false);
    doc.AddPage();
    doc.AddPage();
    doc.Output("memory.pdf", "S");
    const std::string& file = doc.OutputBuffer();
    const std::string date = CreationDateOf(file);
    ASSERT_EQ(date.size(), 14u);
    const std::string page = "2 J\n0.57 w\n";
    const auto pageObjects = [&](int number) {
        return std::to_string(number) + " 0 obj\n<</Type /Page\n/Parent 1 0 R\n/Resources 2 0 R\n/Contents " +
               std::to_string(number + 1) + " 0 R>>\nendobj\n" + std::to_string(number + 1) +
               " 0 obj\n<</Length 11>>\nstream\n" + page + "\nendstream\nendobj\n";
    };
    const std::string body = "%PDF-1.3\n" + pageObjects(3) + pageObjects(5) +
                             "1 0 obj\n<</Type /Pages\n/Kids [3 0 R 5 0 R ]\n/Count 2\n/MediaBox [0 0 595.28 841.89]\n"
                             ">>\nendobj\n"
                             "2 0 obj\n<<\n/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]\n/Font <<\n>>\n/XObject <<\n"
                             ">>\n>>\nendobj\n"
                             "7 0 obj\n<<\n/Producer (VUDU v8.03.11 - Lin-Vexa PDF writer)\n/CreationDate (D:" +
                             date +
                             ")\n>>\nendobj\n"
                             "8 0 obj\n<<\n/Type /Catalog\n/Pages 1 0 R\n/OpenAction [3 0 R /FitH null]\n"
                             "/PageLayout /OneColumn\n>>\nendobj\n";
    EXPECT_EQ(file, WithCrossReference(body, 8));
    EXPECT_EQ(doc.state, 3);
}

TEST(fpdfAssemblyTest, FontsAndImagesFollowThePagesAndPrecedeTheResources) {
    PdfMessageRecorder recorder;
    PdfTestDocument doc;
    doc.SetCompress(false);
    doc.SetFont("helvetica", "", 10);
    doc.AddPage();
    doc.SetFont("helvetica", "B", 10);
    doc.SetFont("symbol", "", 10);
    doc.Output("memory.pdf", "S");
    const std::string& file = doc.OutputBuffer();
    EXPECT_EQ(PdfTools::ObjectOf(file, 5),
              "5 0 obj\n<</Type /Font\n/BaseFont /Helvetica\n/Subtype /Type1\n/Encoding /WinAnsiEncoding\n>>\n"
              "endobj\n");
    EXPECT_EQ(PdfTools::ObjectOf(file, 6), "6 0 obj\n<</Type /Font\n/BaseFont /Helvetica-Bold\n/Subtype /Type1\n"
                                           "/Encoding /WinAnsiEncoding\n>>\nendobj\n");
    EXPECT_EQ(PdfTools::ObjectOf(file, 7), "7 0 obj\n<</Type /Font\n/BaseFont /Symbol\n/Subtype /Type1\n>>\nendobj\n");
    EXPECT_NE(file.find("/Font <<\n/F1 5 0 R\n/F2 6 0 R\n/F3 7 0 R\n>>\n"), std::string::npos);
    EXPECT_NE(file.find("trailer\n<<\n/Size 10\n/Root 9 0 R\n/Info 8 0 R\n>>\n"), std::string::npos);
    EXPECT_EQ(PdfTools::CrossReferenceProblems(file), "");
    // Every object starts after the one before it: pages, page tree, fonts, resources, info, catalog.
    std::vector<std::size_t> order;
    for (int object : {3, 4, 1, 5, 6, 7, 2, 8, 9}) {
        order.push_back(file.find("\n" + std::to_string(object) + " 0 obj\n"));
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST(fpdfAssemblyTest, LengthsAndOffsetsCountBytes) {
    const auto build = [](const std::string& text) {
        auto doc = std::make_unique<PdfTestDocument>();
        doc->SetCompress(false);
        doc->SetFont("helvetica", "", 10);
        doc->AddPage();
        doc->Text(10, 10, text);
        doc->Output("memory.pdf", "S");
        return doc;
    };
    const auto plain = build("aaa");
    const auto umlauts = build("\xC3\xA4\xC3\xB6\xC3\xBC");
    const std::string lengthPlain = PdfTools::StreamOf(plain->OutputBuffer(), 4).dictionary;
    const std::string lengthUmlauts = PdfTools::StreamOf(umlauts->OutputBuffer(), 4).dictionary;
    EXPECT_EQ(lengthPlain, "<</Length 61>>");
    EXPECT_EQ(lengthUmlauts, "<</Length 64>>");
    EXPECT_EQ(PdfTools::CrossReferenceProblems(umlauts->OutputBuffer()), "");
    EXPECT_EQ(umlauts->OutputBuffer().size(), plain->OutputBuffer().size() + 3);
}

TEST(fpdfAssemblyTest, CompressionWritesTheFilterAndDecodesToThePageText) {
    PdfTestDocument doc;
    ASSERT_TRUE(doc.Compress);
    doc.SetFont("times", "", 12);
    doc.AddPage();
    doc.Text(20, 30, "Compressed content");
    const std::string pageText = doc.PageText(1);
    doc.Output("memory.pdf", "S");
    const PdfTools::Stream stream = PdfTools::StreamOf(doc.OutputBuffer(), 4);
    EXPECT_EQ(stream.dictionary, "<</Filter /FlateDecode /Length " + std::to_string(stream.data.size()) + ">>");
    EXPECT_EQ(PdfTools::Inflate(stream.data), pageText);
    EXPECT_EQ(PdfTools::CrossReferenceProblems(doc.OutputBuffer()), "");
}

// A zlib that fails, as it would when memory runs out.
class FailingCompression : public PdfTestDocument {
protected:
    std::optional<std::string> gzcompress(std::string_view) override { return std::nullopt; }
};

TEST(fpdfAssemblyTest, FailedCompressionIsReportedAndThePageWrittenUncompressed) {
    PdfMessageRecorder recorder;
    FailingCompression doc;
    doc.SetFont("helvetica", "", 10);
    doc.AddPage();
    doc.Text(20, 30, "Kept");
    const std::string pageText = doc.PageText(1);
    doc.Output("memory.pdf", "S");
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_NE(recorder.messages[0].find("Could not compress page 1"), std::string::npos);
    const PdfTools::Stream stream = PdfTools::StreamOf(doc.OutputBuffer(), 4);
    EXPECT_EQ(stream.dictionary, "<</Length " + std::to_string(pageText.size()) + ">>");
    EXPECT_EQ(stream.data, pageText);
}

TEST(fpdfAssemblyTest, PageCountAliasIsReplacedOnEveryPage) {
    PdfTestDocument doc;
    doc.SetCompress(false);
    doc.SetFont("helvetica", "", 10);
    for (int i = 0; i < 3; ++i) {
        doc.AddPage();
        doc.Text(10, 10, "Page of {nb} and {NB}");
    }
    doc.Output("memory.pdf", "S");
    for (int object : {4, 6, 8}) {
        EXPECT_NE(PdfTools::StreamOf(doc.OutputBuffer(), object).data.find("(Page of 3 and 3)"), std::string::npos);
    }

    PdfTestDocument noAlias;
    noAlias.SetCompress(false);
    noAlias.AliasNbPages("");
    noAlias.SetFont("helvetica", "", 10);
    noAlias.AddPage();
    noAlias.Text(10, 10, "Page of {nb}");
    noAlias.Output("memory.pdf", "S");
    EXPECT_NE(noAlias.OutputBuffer().find("(Page of {nb})"), std::string::npos);
}

TEST(fpdfAssemblyTest, LandscapeDocumentsSwapTheDefaultMediaBox) {
    PdfTestDocument doc("l");
    doc.SetCompress(false);
    doc.AddPage();
    doc.AddPage("P");
    doc.Output("memory.pdf", "S");
    const std::string& file = doc.OutputBuffer();
    EXPECT_NE(file.find("/MediaBox [0 0 841.89 595.28]\n>>\nendobj\n"), std::string::npos);
    EXPECT_EQ(PdfTools::ObjectOf(file, 3).find("/MediaBox"), std::string::npos);
    EXPECT_NE(PdfTools::ObjectOf(file, 5).find("\n/MediaBox [0 0 595.28 841.89]\n/Resources 2 0 R\n"),
              std::string::npos);
}

TEST(fpdfAssemblyTest, OnlyPagesWithALinkGetAnAnnotation) {
    PdfTestDocument doc("p", "mm");
    doc.SetCompress(false);
    doc.AddPage();
    doc.AddPage();
    doc.Link(10, 20, 50, 5, "https://example.org/a(b)");
    doc.AddPage();
    doc.Output("memory.pdf", "S");
    const std::string& file = doc.OutputBuffer();
    EXPECT_EQ(PdfTools::ObjectOf(file, 3).find("/Annots"), std::string::npos);
    EXPECT_EQ(PdfTools::ObjectOf(file, 7).find("/Annots"), std::string::npos);
    EXPECT_NE(PdfTools::ObjectOf(file, 5).find(
                  "/Resources 2 0 R\n/Annots [<</Type /Annot /Subtype /Link /Rect [28.35 785.20 170.08 771.02] "
                  "/Border [0 0 0] /A <</S /URI /URI (https://example.org/a\\(b\\))>>>>]\n/Contents 6 0 R>>\n"),
              std::string::npos);
}

TEST(fpdfAssemblyTest, LinksToAPlaceInTheDocumentLeadThere) {
    PdfTestDocument doc;
    doc.SetCompress(false);
    const std::string target = doc.AddLink();
    const std::string unplaced = doc.AddLink();
    doc.AddPage();
    doc.Link(10, 10, 100, 12, target);
    doc.AddPage("L");
    doc.SetLink(target, 40);
    doc.Link(10, 10, 100, 12, unplaced);
    doc.Output("memory.pdf", "S");
    const std::string& file = doc.OutputBuffer();
    EXPECT_NE(file.find("/Border [0 0 0] /Dest [5 0 R /XYZ 0 555.28 null]>>]"), std::string::npos);
    EXPECT_NE(file.find("/Border [0 0 0] /A <</S /URI /URI (2)>>>>]"), std::string::npos);
}

TEST(fpdfAssemblyTest, InformationDictionaryHoldsTheFieldsSetInAFixedOrder) {
    PdfTestDocument empty;
    empty.Output("memory.pdf", "S");
    EXPECT_NE(empty.OutputBuffer().find("<<\n/Producer (VUDU v8.03.11 - Lin-Vexa PDF writer)\n/CreationDate (D:"),
              std::string::npos);

    PdfTestDocument doc;
    doc.SetCreator("Lin-Vexa");
    doc.SetSubject("Statement");
    doc.Output("memory.pdf", "S");
    EXPECT_NE(doc.OutputBuffer().find(
                  "/Producer (VUDU v8.03.11 - Lin-Vexa PDF writer)\n/Subject (Statement)\n/Creator (Lin-Vexa)\n"
                  "/CreationDate (D:"),
              std::string::npos);

    PdfTestDocument all;
    all.SetTitle("Two\nlines");
    all.SetAuthor("M\xC3\xBCller (Hausverwaltung)");
    all.SetKeywords("a\\b");
    all.Output("memory.pdf", "S");
    EXPECT_NE(all.OutputBuffer().find("/Title (Two\nlines)\n/Author (M\xC3\xBCller \\(Hausverwaltung\\))\n"
                                      "/Keywords (a\\\\b)\n/CreationDate"),
              std::string::npos);
}

TEST(fpdfAssemblyTest, EscapingDoublesBackslashesBeforeParentheses) {
    PdfTestDocument doc;
    const std::pair<const char*, const char*> cases[] = {
        {"plain text", "plain text"}, {"", ""},           {"\\(", "\\\\\\("},
        {"ends\\", "ends\\\\"},       {"(a)", "\\(a\\)"}, {"tab\tline\r\n", "tab\tline\r\n"}};
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(doc.escape(text), escaped) << text;
    }
    EXPECT_EQ(doc.textstring(""), "()");
    EXPECT_EQ(doc.textstring("ends\\"), "(ends\\\\)");
}

TEST(fpdfAssemblyTest, CatalogFollowsTheDisplayModes) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"fullpage", "single", "/OpenAction [3 0 R /Fit]\n/PageLayout /SinglePage\n>>"},
        {"real", "two", "/OpenAction [3 0 R /XYZ null null 1]\n/PageLayout /TwoColumnLeft\n>>"},
        {"FullWidth", "Continuous", "/OpenAction [3 0 R /FitH null]\n/PageLayout /OneColumn\n>>"},
        {"default", "default", ">>"},
    };
    for (const auto& [zoom, layout, expected] : cases) {
        PdfTestDocument doc;
        doc.SetDisplayMode(zoom, layout);
        doc.Output("memory.pdf", "S");
        EXPECT_NE(doc.OutputBuffer().find(std::string("/Type /Catalog\n/Pages 1 0 R\n") + expected), std::string::npos)
            << zoom;
    }
}

TEST(fpdfAssemblyTest, OutputWritesTheFileAndAsksForItToBeOpened) {
    PdfMessageRecorder recorder;
    testsupport::TempDir folder;
    const auto path = folder / "list.pdf";
    {
        std::ofstream old(path);
        old << "an older and much longer file than the new one would be, surely";
    }
    PdfTestDocument doc;
    doc.AddPage();
    doc.Output(path.string(), "f");
    EXPECT_EQ(ReadAll(path), doc.OutputBuffer());
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(recorder.opened, std::vector<std::string>{path.string()});
    // A second output writes the same bytes again without assembling anew.
    const std::string first = doc.OutputBuffer();
    doc.Output(path.string(), "F");
    EXPECT_EQ(ReadAll(path), first);
}

TEST(fpdfAssemblyTest, OutputWithoutANameWritesDocPdf) {
    PdfMessageRecorder recorder;
    testsupport::TempDir folder;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    PdfTestDocument doc;
    doc.Output("", "S");
    std::filesystem::current_path(previous);
    EXPECT_EQ(ReadAll(folder / "doc.pdf"), doc.OutputBuffer());
    EXPECT_EQ(recorder.opened, std::vector<std::string>{(folder / "doc.pdf").string()});
}

TEST(fpdfAssemblyTest, OutputToMemoryOrAnUnknownDestinationWritesNoFile) {
    PdfMessageRecorder recorder;
    testsupport::TempDir folder;
    PdfTestDocument memory;
    memory.Output((folder / "memory.pdf").string(), "S");
    EXPECT_EQ(memory.state, 3);
    EXPECT_TRUE(recorder.messages.empty());
    PdfTestDocument unknown;
    unknown.Output((folder / "unknown.pdf").string(), "X");
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Incorrect output destination: X"});
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(recorder.opened.empty());
    // Still assembled: a valid destination afterwards writes it.
    unknown.Output((folder / "unknown.pdf").string(), "F");
    EXPECT_EQ(ReadAll(folder / "unknown.pdf"), unknown.OutputBuffer());
}

TEST(fpdfAssemblyTest, AFileThatCannotBeWrittenIsReported) {
    const std::string message = "Write protected or open by another program\n\nBecause of this, it is not possible "
                                "to write the file. Please select another one folder, remove the protection or "
                                "close the file in the other program.";
    testsupport::TempDir folder;
    {
        PdfMessageRecorder recorder;
        PdfTestDocument doc;
        doc.Output(folder.path().string(), "F");
        EXPECT_EQ(recorder.messages, std::vector<std::string>{message});
        EXPECT_TRUE(recorder.opened.empty());
    }
    if (std::filesystem::exists("/dev/full")) {
        PdfMessageRecorder recorder;
        PdfTestDocument doc;
        doc.Output("/dev/full", "F");
        EXPECT_EQ(recorder.messages, std::vector<std::string>{message});
    }
    if (geteuid() != 0) {
        const auto path = folder / "protected.pdf";
        {
            std::ofstream old(path);
            old << "old";
        }
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        PdfMessageRecorder recorder;
        PdfTestDocument doc;
        doc.Output(path.string(), "F");
        EXPECT_EQ(recorder.messages, std::vector<std::string>{message});
        EXPECT_EQ(ReadAll(path), "old");
        EXPECT_EQ(recorder.opened, std::vector<std::string>{path.string()});
    }
}

// A document as the list printing writes it, read back by qpdf, pdftotext and pdffonts.
void WriteListDocument(const std::filesystem::path& path, bool compress) {
    PdfTestDocument doc("p", "pt", "a4");
    doc.SetCompress(compress);
    doc.SetEnconding(TextEncoding::WindowsLatin1);
    doc.SetFont("Arial", "", 10);
    doc.SetTitle("Kontenliste \xC3\xBC");
    doc.SetAuthor("Hausverwaltung M\xC3\xBCller");
    doc.SetCreator("Lin-Vexa");
    for (int page = 1; page <= 3; ++page) {
        doc.AddPage();
        doc.SetFont("helvetica", "B", 12);
        doc.Cell(0, 16,
                 "Gr\xC3\xBC\xC3\x9F"
                 "e aus K\xC3\xB6ln: 1.234,56 \xE2\x82\xAC",
                 "B", 1);
        doc.SetFont("times", "", 10);
        doc.Cell(200, 14,
                 "\xE2\x80\x9EQuote\xE2\x80\x9C \xE2\x80\x93 Stra\xC3\x9F"
                 "e",
                 1, 0, "L");
        doc.SetFont("courier", "B", 10);
        doc.Cell(100, 14, "12,50 \xE2\x82\xAC", 1, 1, "R");
        doc.SetFont("helvetica", "", 9);
        doc.MultiCell(300, 12,
                      "Lange Zeile mit \xC3\xA4, \xC3\xB6 und \xC3\xBC, die umgebrochen wird, weil sie "
                      "nicht in eine Zeile passt.",
                      1, "J");
        doc.SetFont("symbol", "", 10);
        doc.Cell(50, 12, "abg", 0, 1);
        doc.SetFont("helvetica", "I", 8);
        doc.Text(28, 820, "Seite " + std::to_string(page) + " von {nb}");
    }
    doc.Output(path.string(), "F");
}

TEST(fpdfAssemblyTest, WrittenDocumentsPassQpdfAndGiveBackTheirTexts) {
    REQUIRE_PDF_TOOL("qpdf");
    REQUIRE_PDF_TOOL("pdftotext");
    REQUIRE_PDF_TOOL("pdffonts");
    PdfMessageRecorder recorder;
    testsupport::TempDir folder;
    for (bool compress : {false, true}) {
        const auto path = folder / (compress ? "compressed.pdf" : "plain.pdf");
        WriteListDocument(path, compress);
        const PdfTools::Result check = PdfTools::Check(path);
        EXPECT_EQ(check.exitCode, 0) << check.output;
        EXPECT_NE(check.output.find("No syntax or stream encoding errors"), std::string::npos) << check.output;
        const std::string text = PdfTools::TextOf(path);
        EXPECT_NE(text.find("Gr\xC3\xBC\xC3\x9F"
                            "e aus K\xC3\xB6ln: 1.234,56 \xE2\x82\xAC"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("\xE2\x80\x9EQuote\xE2\x80\x9C \xE2\x80\x93 Stra\xC3\x9F"
                            "e"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("12,50 \xE2\x82\xAC"), std::string::npos) << text;
        EXPECT_NE(text.find("mit \xC3\xA4, \xC3\xB6 und \xC3\xBC,"), std::string::npos) << text;
        EXPECT_NE(text.find("Seite 2 von 3"), std::string::npos) << text;
        EXPECT_EQ(text.find("{nb}"), std::string::npos);
        const std::string fonts = PdfTools::FontsOf(path);
        for (const char* name :
             {"Helvetica ", "Helvetica-Bold ", "Times-Roman ", "Courier-Bold ", "Symbol ", "Helvetica-Oblique "}) {
            EXPECT_NE(fonts.find(name), std::string::npos) << name << "\n" << fonts;
        }
    }
    EXPECT_TRUE(recorder.messages.empty());
}

} // namespace
