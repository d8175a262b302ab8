// The print command of a list window and protocol printing through their targets, under the virtual
// display: a PDF file through the settings and the save dialog, page pictures through the real shell's
// CUPS templates, and the desktop's print dialog printing into a file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "core/Widerrufen.h"
#include "platform/Files.h"
#include "platform/Jpeg.h"
#include "platform/gui/Application.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/Printing.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "print/DruckCUPS.h"
#include "print/DruckPDF.h"
#include "print/Drucken.h"
#include "support/FakeClock.h"
#include "support/ModalQueue.h"
#include "support/PdfTestDocument.h"
#include "support/PdfTools.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"

#include "DruckenTestSupport.h"

namespace gui = platform::gui;
namespace Files = platform::Files;
using testsupport::ModalQueue;

namespace {

// A field of pdfinfo's listing.
std::string Info(const std::filesystem::path& datei, const std::string& feld) {
    std::istringstream zeilen(PdfTools::Run("pdfinfo", {datei.string()}).output);
    for (std::string zeile; std::getline(zeilen, zeile);)
        if (zeile.rfind(feld + ":", 0) == 0) {
            const auto wert = zeile.find_first_not_of(' ', feld.size() + 1);
            return wert == std::string::npos ? std::string() : zeile.substr(wert);
        }
    return {};
}

std::string Lies(const std::filesystem::path& datei) {
    std::ifstream in(datei);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A list window as the list windows of the program have one.
class ListenFenster : public gui::Window {
public:
    explicit ListenFenster(int zeilen) : gui::Window(gui::Window::Kind::Document, 500, 300) {
        SetTitle("Kontenliste");
        liste = &Add<gui::ListBox>("Hauptliste", {0, 0, 500, 300}, gui::LockAll);
        liste->SetColumnCount(3);
        liste->SetColumnWidths("80,200,100");
        liste->SetInitialValue("Konto\tBezeichnung\tSaldo");
        for (int i = 0; i < zeilen; ++i) {
            const int r = liste->AddRow(
                {std::to_string(1000 + i), "Konto Nummer " + std::to_string(i), std::to_string(i) + ",00"});
            liste->SetCellAlignment(r, 2, gui::Alignment::Right);
        }
    }
    gui::ListBox* liste;
};

class DruckenZieleTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        prefs = std::make_unique<TestPreferences>("Muster", 2024);
        (*prefs)->SetDatumFormat(0);
        gui::FileDialog::SetResponder(
            [this](const gui::FileDialog::Request& r) -> std::optional<std::filesystem::path> {
                anfragen.push_back(r);
                return speichern ? std::optional(dir / "liste.pdf") : std::nullopt;
            });
        fenster = std::make_unique<ListenFenster>(200);
        fenster->Show();
        gui::Application::DoEvents();
    }
    void TearDown() override {
        if (fenster)
            fenster->Close();
        fenster.reset();
        gui::FileDialog::SetResponder(nullptr);
        prefs.reset();
    }
    // The CUPS target with templates that copy each page into the test folder and log what ran.
    void CUPSNachOrdner() {
        (*prefs)->SetDruckenPDF(false);
        (*prefs)->SetDruckenCUPS(true);
        std::filesystem::create_directories(dir / "seiten");
        const std::string seiten = Files::ShellQuote(dir / "seiten");
        (*prefs)->SetCUPSDrucken("echo P >> " + Files::ShellQuote(dir / "log") + "; cp ^2 " + seiten +
                                 "/$(printf s-%03d.jpg $(ls " + seiten + " | wc -l))");
        (*prefs)->SetCUPSLoeschen("echo D >> " + Files::ShellQuote(dir / "log") + "; rm ^1");
    }

    testsupport::TempDir dir;
    std::unique_ptr<TestPreferences> prefs;
    std::unique_ptr<ListenFenster> fenster;
    std::vector<gui::FileDialog::Request> anfragen;
    bool speichern = true;
    PdfMessageRecorder pdfMeldungen;
    FakeClock clock{2024, 3, 5};
};

TEST_F(DruckenZieleTest, PdfThroughTheSaveDialog) {
    REQUIRE_PDF_TOOL("qpdf");
    REQUIRE_PDF_TOOL("pdftotext");
    REQUIRE_PDF_TOOL("pdfinfo");
    fenster->liste->SetCell(0, 1, "Grüße und 10 € Жук");
    ModalQueue dialoge;
    dialoge.Then<DruckPDF>([](DruckPDF& d) {
        d.SchriftArt().SetListIndex(0); // Arial
        d.BlattRand().SetText("20");
        d.BlattLinks().SetText("40");
        d.OK().Push();
    });
    Drucken::DruckeListe(*fenster->liste, "Kontenliste", false);
    EXPECT_EQ(dialoge.Pending(), 0u);
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].kind, gui::FileDialog::Kind::Save);
    EXPECT_EQ(anfragen[0].suggestedName, "Kontenliste.pdf");
    ASSERT_FALSE(anfragen[0].filters.empty());
    EXPECT_EQ(anfragen[0].filters[0].patterns, std::vector<std::string>{"*.pdf"});
    const auto datei = dir / "liste.pdf";
    ASSERT_TRUE(std::filesystem::exists(datei));
    EXPECT_EQ(pdfMeldungen.opened.size(), 1u) << "the written file is shown";
    const auto pruefung = PdfTools::Check(datei);
    EXPECT_EQ(pruefung.exitCode, 0) << pruefung.output;
    const std::string text = PdfTools::TextOf(datei);
    for (const char* erwartet : {"Kontenliste", "Konto", "Bezeichnung", "Saldo", "1000", "Konto Nummer 7", "119,00",
                                 "Page: 1", "Page: 2", "Page: 3", "Muster", "05.03.2024", "Grüße und 10 € "})
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet;
    EXPECT_EQ(text.find("Жук"), std::string::npos) << "characters outside Windows Latin 1 are left out";
    EXPECT_EQ(Info(datei, "Title"), "Kontenliste");
    EXPECT_EQ(Info(datei, "Author"), "Muster");
    EXPECT_EQ(Info(datei, "Creator"), "Lin-Vexa");
    EXPECT_EQ(Info(datei, "Pages"), "3");
}

TEST_F(DruckenZieleTest, PdfCancelledAnywhereWritesNothing) {
    {
        ModalQueue dialoge;
        dialoge.Then<DruckPDF>([](DruckPDF& d) { d.Abbrechen().Push(); });
        Drucken::DruckeListe(*fenster->liste, "Kontenliste", false);
        EXPECT_TRUE(anfragen.empty()) << "no save dialog after the settings were cancelled";
    }
    {
        speichern = false;
        ModalQueue dialoge;
        dialoge.Then<DruckPDF>([](DruckPDF& d) { d.OK().Push(); });
        Drucken::DruckeListe(*fenster->liste, "Kontenliste", false);
        EXPECT_EQ(anfragen.size(), 1u);
    }
    EXPECT_TRUE(Files::ListFolder(dir.path()).empty());
    EXPECT_TRUE(pdfMeldungen.opened.empty());
    EXPECT_TRUE(pdfMeldungen.messages.empty());
}

TEST_F(DruckenZieleTest, AnEmptyTitleIsTheFrontWindowsWhileTheFileNameStaysEmpty) {
    REQUIRE_PDF_TOOL("pdfinfo");
    (*prefs)->SetDruckenCUPS(true); // PDF comes first when both are on
    ModalQueue dialoge;
    dialoge.Then<DruckPDF>([](DruckPDF& d) { d.OK().Push(); });
    fenster->Activate();
    Drucken::DruckeListe(*fenster->liste, "", false);
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].suggestedName, ".pdf");
    EXPECT_EQ(Info(dir / "liste.pdf", "Title"), "Kontenliste");
}

TEST_F(DruckenZieleTest, ASecondJobWhileOneRunsIsRefused) {
    int dialogeGezeigt = 0;
    ModalQueue dialoge;
    dialoge.Then<DruckPDF>([&](DruckPDF& d) {
        ++dialogeGezeigt;
        EXPECT_TRUE(Drucken::Laeuft());
        Drucken::DruckeListe(*fenster->liste, "Noch eine", false); // returns at once
        Drucken::DruckeProtokoll("Noch eins", "Text");
        d.Abbrechen().Push();
    });
    Drucken::DruckeListe(*fenster->liste, "Kontenliste", false);
    EXPECT_EQ(dialogeGezeigt, 1);
    EXPECT_EQ(dialoge.Forced(), 0);
    EXPECT_FALSE(Drucken::Laeuft());
}

TEST_F(DruckenZieleTest, CupsCopiesSendEveryPage) {
    CUPSNachOrdner();
    ModalQueue dialoge;
    dialoge.Then<DruckCUPS>([](DruckCUPS& d) {
        d.Anzahl().SetText("2");
        d.Breite().SetText("600");
        d.Hoehe().SetText("900");
        d.OK().Push();
    });
    Drucken::DruckeListe(*fenster->liste, "Kontenliste", false);
    const auto seiten = Files::ListFolder(dir / "seiten");
    ASSERT_GE(seiten.size(), 4u);
    EXPECT_EQ(seiten.size() % 2, 0u) << "each copy sends the same pages";
    std::string erwartet;
    for (std::size_t i = 0; i < seiten.size(); ++i)
        erwartet += "P\nD\n";
    EXPECT_EQ(Lies(dir / "log"), erwartet) << "each page its print and its delete command";
    const auto bytes = Files::ReadAll(seiten.front());
    const auto bild = platform::Jpeg::Decode(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->width, 600);
    EXPECT_EQ(bild->height, 900);
    EXPECT_TRUE(Lies(seiten[0]) == Lies(seiten[seiten.size() / 2])) << "the second copy is the same document";
}

TEST_F(DruckenZieleTest, CupsWithoutCopiesOrWithAnImpossiblePicturePrintsNothing) {
    CUPSNachOrdner();
    struct Case {
        const char *anzahl, *breite;
    } cases[] = {{"0", "600"}, {"1", "0"}, {"1", "30000"}};
    for (const auto& c : cases) {
        ModalQueue dialoge;
        dialoge.Then<DruckCUPS>([&](DruckCUPS& d) {
            d.Anzahl().SetText(c.anzahl);
            d.Breite().SetText(c.breite);
            d.OK().Push();
        });
        Drucken::DruckeListe(*fenster->liste, "Kontenliste", false);
        EXPECT_FALSE(Files::Exists(dir / "log")) << c.anzahl << " " << c.breite;
    }
}

TEST_F(DruckenZieleTest, ProtocolToPdf) {
    REQUIRE_PDF_TOOL("pdftotext");
    ModalQueue dialoge;
    dialoge.Then<DruckPDF>([](DruckPDF& d) { d.OK().Push(); });
    Drucken::DruckeProtokoll("Begleitzettel", "Anzahl der Zahlungen: 3\rSumme: 1.234,56\r\rEnde");
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].suggestedName, "Lin-Vexa.pdf");
    const std::string text = PdfTools::TextOf(dir / "liste.pdf");
    for (const char* erwartet : {"Begleitzettel", "Anzahl der Zahlungen: 3", "Summe: 1.234,56", "Ende", "Page: 1"})
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
}

TEST_F(DruckenZieleTest, ProtocolThroughCups) {
    CUPSNachOrdner();
    ModalQueue dialoge;
    dialoge.Then<DruckCUPS>([](DruckCUPS& d) {
        d.Anzahl().SetText("3");
        d.OK().Push();
    });
    Drucken::DruckeProtokoll("Begleitzettel", "Zeile 1\rZeile 2");
    EXPECT_EQ(Files::ListFolder(dir / "seiten").size(), 3u) << "three copies of one page";
}

// The printer road: the page set-up is asked for once and stored, the print dialog prints into a file,
// and the undo buffer of the last bookings is emptied whenever the print dialog has closed.
TEST_F(DruckenZieleTest, PrinterRoad) {
    REQUIRE_PDF_TOOL("pdftotext");
    (*prefs)->SetDruckenPDF(false);
    int aufgefrischt = 0;
    auto vorher = Widerrufen::Connect({[&] { ++aufgefrischt; }, {}, {}});
    auto buchung = [] { Widerrufen::WiderrufenBuffer = {"J;1001;0;0;0"}; };

    // No set-up stored: cancelling the page set-up prints nothing and leaves the undo buffer.
    buchung();
    gui::Application::CallLater([] { gui::Simulate::AnswerPageSetupDialog(false); }, 50);
    Drucken::DruckeListe(*fenster->liste, "Kontenliste", false);
    EXPECT_EQ((*prefs)->GetPapierformat(), "");
    EXPECT_EQ(Widerrufen::WiderrufenBuffer.size(), 1u);

    // Confirmed, it is stored; the print dialog cancelled still empties the undo buffer.
    bool gefragt = false, gedruckt = false;
    // Each dialog is answered from the event loop it runs, so the next answer waits for the next loop.
    gui::Application::CallLater(
        [&] {
            gefragt = gui::Simulate::AnswerPageSetupDialog(true);
            gui::Application::CallLater([&] { gedruckt = gui::Simulate::AnswerPrintDialog(false); }, 50);
        },
        50);
    Drucken::DruckeListe(*fenster->liste, "Kontenliste", false);
    EXPECT_TRUE(gefragt && gedruckt);
    EXPECT_NE((*prefs)->GetPapierformat(), "");
    EXPECT_TRUE(Widerrufen::WiderrufenBuffer.empty());
    EXPECT_EQ(aufgefrischt, 1);

    // A stored set-up is used without asking: here one that prints into a file.
    const auto datei = dir / "drucker.pdf";
    platform::gui::Printing::PageSetup setup;
    (*prefs)->SetPapierformat(setup.ToText() +
                              "\n[Print Settings]\nprinter=Print to File\noutput-file-format=pdf\n"
                              "output-uri=file://" +
                              datei.string() + "\n");
    buchung();
    bool seiteFrage = true;
    gui::Application::CallLater(
        [&] {
            seiteFrage = gui::Simulate::AnswerPageSetupDialog(true, 300);
            gedruckt = gui::Simulate::AnswerPrintDialog(true);
        },
        50);
    Drucken::DruckeListe(*fenster->liste, "Kontenliste", false);
    EXPECT_FALSE(seiteFrage) << "no page set-up dialog with a stored set-up";
    EXPECT_TRUE(gedruckt);
    EXPECT_TRUE(Widerrufen::WiderrufenBuffer.empty());
    ASSERT_TRUE(
        gui::Application::DoEventsUntil([&] { return std::filesystem::exists(datei); }, std::chrono::seconds(10)));
    std::string text;
    gui::Application::DoEventsUntil(
        [&] {
            text = PdfTools::TextOf(datei);
            return text.find("Page: 3") != std::string::npos;
        },
        std::chrono::seconds(10));
    for (const char* erwartet : {"Kontenliste", "Bezeichnung", "Konto Nummer 42", "Page: 1", "Page: 2", "Muster"})
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
    Widerrufen::Connect(vorher);
}

TEST_F(DruckenZieleTest, TheStopChordHeldOnTheKeyboardEndsAJob) {
    drucktest::InterfaceFontGuard font;
    drucktest::Lauf l;
    auto g = drucktest::Surface(l);
    Drucken::Auftrag job(Drucken::Ziel::Drucker);
    job.LinkerRandSkaliert = 50;
    job.DruckRandSkaliert = 5;
    job.SpaltenAbstandSkaliert = 10;
    // No events in between: a window of another test program taking the focus would make us forget the keys.
    job.yield = [] {};
    ASSERT_TRUE(gui::Simulate::HoldKey(*fenster, "Ctrl+."));
    job.DruckeListeDokument("Liste", nullptr, Drucken::ListBoxListe(*fenster->liste), 1, "", nullptr, *g, nullptr, 0, 0,
                            0, 0, false, false, false, 10);
    gui::Simulate::ReleaseKey(*fenster, "Ctrl+.");
    EXPECT_EQ(g->Page(), 1) << "the job ends after the page it was on";
    EXPECT_TRUE(job.Abgebrochen);
}

} // namespace
