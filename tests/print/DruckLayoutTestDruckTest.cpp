// The designer's test print of the shown page: scaled onto the target, texts rendered, pictures
// stretched, dynamic elements as light-grey boxes; to a PDF file, through CUPS with its offsets, and to
// the printer.

#include <gtest/gtest.h>

#include <sstream>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/Jpeg.h"
#include "platform/PagePicture.h"
#include "platform/RecordingGraphics.h"
#include "platform/gui/Application.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/Printing.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "print/DruckCUPS.h"
#include "print/DruckLayout.h"
#include "print/DruckPDF.h"
#include "support/ModalQueue.h"
#include "support/PdfTestDocument.h"
#include "support/PdfTools.h"
#include "support/SettingsDatabase.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"

namespace gui = platform::gui;
namespace Files = platform::Files;
using testsupport::ModalQueue;

namespace {

const platform::RgbColour grau{200, 200, 200}, weiss{255, 255, 255};

bool Nahe(const platform::RgbColour& a, const platform::RgbColour& b, int toleranz) {
    return std::abs(a.red - b.red) <= toleranz && std::abs(a.green - b.green) <= toleranz &&
           std::abs(a.blue - b.blue) <= toleranz;
}

platform::RgbColour PixelVon(const platform::Picture& p, int x, int y) {
    const auto* px = p.Pixel(x, y);
    return {px[0], px[1], px[2]};
}

std::optional<platform::Picture> Jpeg(const std::filesystem::path& datei) {
    const auto bytes = Files::ReadAll(datei);
    if (!bytes)
        return std::nullopt;
    return platform::Jpeg::Decode(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
}

class TestDruck : public testsupport::SettingsDatabaseTest {
protected:
    void SetUp() override {
        RequireDisplay();
        SettingsDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::SetzeFarben();
        previous_ = GlobaleDaten::VorEin;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        gui::FileDialog::SetResponder(
            [this](const gui::FileDialog::Request& r) -> std::optional<std::filesystem::path> {
                anfragen.push_back(r);
                return datei;
            });
        d = &DruckLayout::Instanz();
        d->Show();
        gui::Application::DoEvents();
    }
    void TearDown() override {
        DruckLayout::Freigeben();
        gui::FileDialog::SetResponder(nullptr);
        GlobaleDaten::VorEin = previous_;
        SettingsDatabaseTest::TearDown();
    }
    Voreinstellungen& V() { return *GlobaleDaten::VorEin; }
    DragPicPtr Element(int index, const std::string& name) {
        DragPicPtr e;
        d->Papier(index).GetObject(name, e);
        return e;
    }

    DruckLayout* d = nullptr;
    std::vector<gui::FileDialog::Request> anfragen;
    std::optional<std::filesystem::path> datei;
    testsupport::TempDir dir;
    PdfMessageRecorder pdfMeldungen;

private:
    std::shared_ptr<Voreinstellungen> previous_;
};

// The page of an A4 PDF at four times its points: 2380 by 3364 pixels, f = 3364 / 1229.
TEST_P(TestDruck, ThePageScaledOntoThePicture) {
    platform::Picture rot(2, 2);
    for (int i = 0; i < 4; ++i) {
        rot.rgba[i * 4] = 220;
        rot.rgba[i * 4 + 1] = 0;
        rot.rgba[i * 4 + 2] = 0;
    }
    DragPicPtr logo = Element(0, "Logo");
    logo->Text.clear();
    logo->Image = rot;
    DragPicPtr absender = Element(0, "Absender");
    absender->Text.clear();
    absender->Image.reset();

    auto seite = platform::PagePicture::Create(2380, 3364, 288);
    ASSERT_TRUE(seite);
    d->DruckeSeite(seite->Graphics(), 0, 0);
    // "Info" at (665, 170) of 200 by 160: a grey box at (1820, 465) of 547 by 437.
    EXPECT_EQ(seite->PixelAt(1820, 465), grau);
    EXPECT_EQ(seite->PixelAt(1820 + 546, 465 + 436), grau);
    EXPECT_EQ(seite->PixelAt(2368, 700), weiss);
    // "Logo" stretched over (1820, 0) to 547 by 328.
    EXPECT_EQ(seite->PixelAt(1900, 100), (platform::RgbColour{220, 0, 0}));
    EXPECT_EQ(seite->PixelAt(1900, 330), weiss) << "the page number below it is text, drawn on white";
    // The blank sender line prints nothing.
    for (int x = 0; x < 1820; x += 97)
        EXPECT_EQ(seite->PixelAt(x, 460), weiss) << x;
    // The header's text is drawn: dark pixels in its box.
    bool dunkel = false;
    for (int y = 0; y < 100 && !dunkel; ++y)
        for (int x = 0; x < 400 && !dunkel; ++x)
            dunkel = seite->PixelAt(x, y).red < 100;
    EXPECT_TRUE(dunkel);

    // On a recording surface: each text element is one picture of its scaled box; an element whose text
    // gives no picture, and a blank one, are left out; the dynamic ones are grey boxes.
    Element(0, "Fusszeile")->Width = 0;
    platform::RecordingGraphics r(2380, 3364);
    d->DruckeSeite(r, 0, 0);
    int bilder = 0, kaesten = 0;
    for (const auto& s : r.AllShapes()) {
        if (s.kind == platform::RecordingGraphics::Shape::Kind::Picture)
            ++bilder;
        if (s.kind == platform::RecordingGraphics::Shape::Kind::Fill && s.colour == grau)
            ++kaesten;
    }
    EXPECT_EQ(kaesten, 3);
    EXPECT_EQ(bilder, 5) << "Kopfzeile, Logo, Seite, Titelzeile and Zusatz";
}

TEST_P(TestDruck, APdfFileThroughTheSettingsAndTheSaveDialog) {
    REQUIRE_PDF_TOOL("qpdf");
    REQUIRE_PDF_TOOL("pdfimages");
    datei = dir / "test.pdf";
    {
        ModalQueue dialoge;
        dialoge.Then<DruckPDF>([](DruckPDF& p) { p.OK().Push(); });
        d->TestDruck();
    }
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].suggestedName, "Invoices-Title Page.pdf");
    const auto pruefung = PdfTools::Check(dir / "test.pdf");
    EXPECT_EQ(pruefung.exitCode, 0) << pruefung.output;
    const auto liste = PdfTools::Run("pdfimages", {"-list", (dir / "test.pdf").string()});
    EXPECT_NE(liste.output.find("2380  3364"), std::string::npos) << liste.output;
    // The page picture in the file: the grey "Info" box where the scaling puts it.
    ASSERT_EQ(PdfTools::Run("pdfimages", {"-j", (dir / "test.pdf").string(), (dir / "bild").string()}).exitCode, 0);
    const auto bild = Jpeg(dir / "bild-000.jpg");
    ASSERT_TRUE(bild);
    EXPECT_TRUE(Nahe(PixelVon(*bild, 1900, 600), grau, 6));
    EXPECT_TRUE(Nahe(PixelVon(*bild, 2370, 600), weiss, 6));

    // Another page chosen: its name; Cancel in the settings: no save dialog, nothing written.
    d->HauptPopup().SetListIndex(1);
    d->UnterPopup().SetListIndex(1);
    datei = dir / "zwei.pdf";
    {
        ModalQueue dialoge;
        dialoge.Then<DruckPDF>([](DruckPDF& p) { p.OK().Push(); });
        d->TestDruck();
    }
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[1].suggestedName, "Business plan-Following pages.pdf");
    datei = dir / "drei.pdf";
    {
        ModalQueue dialoge;
        dialoge.Then<DruckPDF>([](DruckPDF& p) { p.Abbrechen().Push(); });
        d->TestDruck();
    }
    EXPECT_EQ(anfragen.size(), 2u);
    EXPECT_FALSE(Files::Exists(dir / "drei.pdf"));
    EXPECT_TRUE(pdfMeldungen.messages.empty());
}

TEST_P(TestDruck, CupsPagesWithTheirOffsets) {
    V().SetDruckenPDF(false);
    V().SetDruckenCUPS(true);
    std::filesystem::create_directories(dir / "seiten");
    const std::string seiten = Files::ShellQuote(dir / "seiten");
    V().SetCUPSDrucken("cp ^2 " + seiten + "/$(printf s-%03d.jpg $(ls " + seiten + " | wc -l))");
    V().SetCUPSLoeschen("rm ^1");
    // "Adresse" at the page's corner, in front.
    DragPicPtr adresse = Element(0, "Adresse");
    adresse->Left = 0;
    adresse->Top = 0;
    auto& pics = d->Papier(0).mPics;
    pics.erase(std::find(pics.begin(), pics.end(), adresse));
    pics.push_back(adresse);
    auto drucke = [&](const char* anzahl) {
        ModalQueue dialoge;
        dialoge.Then<DruckCUPS>([anzahl](DruckCUPS& c) {
            c.Anzahl().SetText(anzahl);
            c.Breite().SetText("600");
            c.Hoehe().SetText("900");
            c.Links().SetText("100");
            c.Rand().SetText("10");
            c.OK().Push();
        });
        d->TestDruck();
    };
    drucke("3");
    const auto dateien = Files::ListFolder(dir / "seiten");
    ASSERT_EQ(dateien.size(), 3u) << "one page per copy";
    const auto bild = Jpeg(dateien[0]);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->width, 600);
    EXPECT_EQ(bild->height, 900);
    // The corner (0, 0) lands at (100, 10).
    EXPECT_TRUE(Nahe(PixelVon(*bild, 104, 14), grau, 8));
    EXPECT_TRUE(Nahe(PixelVon(*bild, 95, 50), weiss, 8));
    EXPECT_TRUE(Nahe(PixelVon(*bild, 150, 5), weiss, 8));
    drucke("0");
    EXPECT_EQ(Files::ListFolder(dir / "seiten").size(), 3u) << "no copies, no pages";
}

TEST_P(TestDruck, ThePrinterPrintsThePage) {
    REQUIRE_PDF_TOOL("pdfimages");
    V().SetDruckenPDF(false);
    const auto ziel = dir / "drucker.pdf";
    gui::Printing::PageSetup setup;
    V().SetPapierformat(setup.ToText() +
                        "\n[Print Settings]\nprinter=Print to File\noutput-file-format=pdf\noutput-uri=file://" +
                        ziel.string() + "\n");
    bool gedruckt = false;
    gui::Application::CallLater([&] { gedruckt = gui::Simulate::AnswerPrintDialog(true); }, 50);
    d->TestDruck();
    EXPECT_TRUE(gedruckt);
    ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return Files::Exists(ziel); }, std::chrono::seconds(10)));
    std::string liste;
    gui::Application::DoEventsUntil(
        [&] {
            liste = PdfTools::Run("pdfimages", {"-list", ziel.string()}).output;
            return liste.find("image") != std::string::npos;
        },
        std::chrono::seconds(10));
    EXPECT_NE(liste.find("image"), std::string::npos) << liste;
}

INSTANTIATE_TEST_SUITE_P(SQLite, TestDruck, ::testing::Values(testsupport::Backend::SQLite),
                         testsupport::BackendNamer());

} // namespace
