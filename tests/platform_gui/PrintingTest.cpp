// The desktop's printer set-up, its page set-up dialog and print jobs through its print dialog, printing
// into a file under the virtual display.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/PrintGraphics.h"
#include "platform/gui/Application.h"
#include "platform/gui/Printing.h"
#include "platform/gui/Simulate.h"
#include "support/PdfTools.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"

namespace Printing = platform::gui::Printing;
namespace Simulate = platform::gui::Simulate;
using platform::gui::Application;

namespace {

// A stored set-up that prints into a PDF file at the given resolution.
std::string InDatei(const std::filesystem::path& datei, int dpi, const std::string& extra = {}) {
    Printing::PageSetup setup;
    return setup.ToText() + "\n[Print Settings]\nprinter=Print to File\noutput-file-format=pdf\noutput-uri=file://" +
           datei.string() + "\nresolution=" + std::to_string(dpi) + "\n" + extra;
}

TEST(Printing, SetUpAsText) {
    RequireDisplay();
    Printing::PageSetup setup;
    const std::string text = setup.ToText();
    EXPECT_NE(text.find("[Page Setup]"), std::string::npos);
    Printing::PageSetup wieder;
    ASSERT_TRUE(wieder.FromText(text));
    EXPECT_EQ(wieder.ToText(), text);
    EXPECT_DOUBLE_EQ(wieder.PaperWidth(), setup.PaperWidth());
    EXPECT_LT(wieder.PageLeft(), 0) << "the printable area starts inside the paper";

    for (const char* kaputt : {"", "kein Schluesselfile", "[Page Setup]\nWidth=abc\n"})
        EXPECT_FALSE(wieder.FromText(kaputt)) << kaputt;
    EXPECT_EQ(wieder.ToText(), text) << "an unreadable text leaves the set-up as it was";
}

TEST(Printing, ResolutionIsHeldAtItsHighest) {
    RequireDisplay();
    struct Case {
        int gespeichert, hoechste, erwartet;
    } cases[] = {{1200, 600, 600}, {360, 600, 360}, {600, 600, 600}, {1200, 0, 1200}};
    for (const auto& c : cases) {
        Printing::PageSetup setup;
        ASSERT_TRUE(setup.FromText(InDatei("/dev/null", c.gespeichert)));
        setup.SetMaxResolution(c.hoechste);
        EXPECT_EQ(setup.HorizontalResolution(), c.erwartet) << c.gespeichert;
        EXPECT_EQ(setup.VerticalResolution(), c.erwartet) << c.gespeichert;
    }
}

TEST(Printing, PageSetupDialog) {
    RequireDisplay();
    for (bool ok : {true, false}) {
        Printing::PageSetup setup;
        bool beantwortet = false;
        Application::CallLater([&] { beantwortet = Simulate::AnswerPageSetupDialog(ok); }, 50);
        EXPECT_EQ(Printing::ShowPageSetupDialog(setup), ok);
        EXPECT_TRUE(beantwortet);
    }
}

TEST(Printing, PrintsIntoAFileThroughThePrintDialog) {
    RequireDisplay();
    REQUIRE_PDF_TOOL("pdftotext");
    testsupport::TempDir dir;
    const auto datei = dir / "druck.pdf";
    Printing::PageSetup setup;
    ASSERT_TRUE(setup.FromText(InDatei(datei, 1200)));
    setup.SetMaxResolution(600);
    int geschlossen = 0;
    int breite = 0;
    bool beantwortet = false;
    Application::CallLater([&] { beantwortet = Simulate::AnswerPrintDialog(true); }, 50);
    const auto ergebnis = Printing::Print(
        setup, "Probe", [&] { ++geschlossen; },
        [&](platform::PrintGraphics& g) {
            breite = g.Width();
            g.SetFontName("Sans");
            g.SetTextSize(12 * 8);
            g.DrawString("Erste Seite", 400, 800);
            g.NextPage();
            g.DrawString("Zweite Seite", 400, 800);
        });
    ASSERT_TRUE(beantwortet);
    EXPECT_EQ(ergebnis, Printing::PrintResult::Printed);
    EXPECT_EQ(geschlossen, 1);
    // The surface counts in dots of the printer's resolution (the file printer's, held at 600) over the
    // printable width.
    const int dpi = setup.HorizontalResolution();
    EXPECT_GE(dpi, 72);
    EXPECT_LE(dpi, 600);
    EXPECT_NEAR(breite, (setup.PaperWidth() + 2 * setup.PageLeft()) * dpi / 72, 10);
    ASSERT_TRUE(Application::DoEventsUntil([&] { return std::filesystem::exists(datei); }, std::chrono::seconds(10)));
    Application::DoEventsUntil([&] { return PdfTools::TextOf(datei).find("Zweite") != std::string::npos; },
                               std::chrono::seconds(10));
    const std::string text = PdfTools::TextOf(datei);
    EXPECT_NE(text.find("Erste Seite"), std::string::npos) << text;
    EXPECT_NE(text.find("Zweite Seite"), std::string::npos) << text;
    EXPECT_NE(text.find('\f'), std::string::npos) << "two pages";
}

TEST(Printing, ACancelledPrintDialogPrintsNothing) {
    RequireDisplay();
    testsupport::TempDir dir;
    Printing::PageSetup setup;
    ASSERT_TRUE(setup.FromText(InDatei(dir / "nie.pdf", 300)));
    int geschlossen = 0;
    bool gelegt = false;
    Application::CallLater([&] { Simulate::AnswerPrintDialog(false); }, 50);
    const auto ergebnis = Printing::Print(
        setup, "Probe", [&] { ++geschlossen; }, [&](platform::PrintGraphics&) { gelegt = true; });
    EXPECT_EQ(ergebnis, Printing::PrintResult::Cancelled);
    EXPECT_EQ(geschlossen, 1) << "the dialog closed all the same";
    EXPECT_FALSE(gelegt);
    EXPECT_FALSE(std::filesystem::exists(dir / "nie.pdf"));
}

} // namespace
