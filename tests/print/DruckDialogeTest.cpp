// The PDF and CUPS settings dialogs under the virtual display, their values stored in the database of
// either backend.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "platform/gui/UpDownArrows.h"
#include "print/DruckCUPS.h"
#include "print/DruckPDF.h"
#include "support/ModalDriver.h"
#include "support/SettingsDatabase.h"
#include "support/TestEnv.h"

namespace gui = platform::gui;
using testsupport::RunModal;

namespace {

class DruckDialogeTest : public testsupport::SettingsDatabaseTest {
protected:
    void SetUp() override {
        RequireDisplay();
        SettingsDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        previous_ = GlobaleDaten::VorEin;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    }
    void TearDown() override {
        gui::MessageDialog::SetResponder(nullptr);
        GlobaleDaten::VorEin = previous_;
        SettingsDatabaseTest::TearDown();
    }
    Voreinstellungen& V() { return *GlobaleDaten::VorEin; }

    // The tab indexes of the controls rise in the order given.
    static void InTabfolge(std::initializer_list<gui::Control*> controls) {
        int vorher = -1;
        for (gui::Control* c : controls) {
            EXPECT_GT(c->TabIndex(), vorher) << c->Name();
            vorher = c->TabIndex();
        }
    }

private:
    std::shared_ptr<Voreinstellungen> previous_;
};

// --- PDF ---------------------------------------------------------------------------------------------

TEST_P(DruckDialogeTest, PdfFirstUse) {
    DruckPDF d;
    ASSERT_TRUE(RunModal(d, [&] {
        EXPECT_EQ(d.Papierformat().Text(), "DIN A4");
        EXPECT_EQ(d.Ausrichtung().Text(), "Portrait");
        EXPECT_EQ(d.SchriftArt().Text(), "Courier");
        EXPECT_EQ(d.SchriftGroesse().Text(), "9");
        EXPECT_EQ(d.SchriftGroesse().RowCount(), 13);
        EXPECT_EQ(d.BlattRand().Text(), "");
        EXPECT_EQ(d.BlattLinks().Text(), "");
        EXPECT_EQ(d.Title(), "Export to PDF");
        EXPECT_LT(d.OK().Left(), d.Abbrechen().Left()) << "OK moved to Cancel's place";
        gui::Simulate::PressKey(d, "Return");
    }));
    std::string papier, ausrichtung, schrift;
    std::int64_t groesse = -1, links = -1, rand = -1;
    ASSERT_TRUE(d.GetWerte(papier, ausrichtung, schrift, groesse, links, rand));
    EXPECT_EQ(papier, "a4");
    EXPECT_EQ(ausrichtung, "p");
    EXPECT_EQ(schrift, "Courier");
    EXPECT_EQ(groesse, 9);
    EXPECT_EQ(links, 0);
    EXPECT_EQ(rand, 0);
    const std::vector<std::string> erwartet{"1", "0", "1", "1", "", ""};
    for (int n = 1; n <= 6; ++n) {
        std::string wert = "?";
        EXPECT_TRUE(Fresh().GetFensterWert("WertePDF", n, wert)) << n;
        EXPECT_EQ(wert, erwartet[n - 1]) << n;
    }
}

TEST_P(DruckDialogeTest, PdfChoicesAndMargins) {
    struct Case {
        int papier, ausrichtung, schrift, groesse;
        const char *rand, *links;
        const char *ePapier, *eAusrichtung, *eSchrift;
        std::int64_t eGroesse, eLinks, eRand;
    } cases[] = {
        {3, 1, 3, 4, "20", "50.7", "letter", "l", "Times", 12, 50, 20},
        {0, 0, 0, 12, "abc", "-3", "a3", "p", "Arial", 72, -3, 0},
        {4, 0, 5, 0, " 7 pt", "", "legal", "p", "ZapfDingbats", 8, 0, 7},
    };
    for (const auto& c : cases) {
        DruckPDF d;
        ASSERT_TRUE(RunModal(d, [&] {
            d.Papierformat().SetListIndex(c.papier);
            d.Ausrichtung().SetListIndex(c.ausrichtung);
            d.SchriftArt().SetListIndex(c.schrift);
            d.SchriftGroesse().SetListIndex(c.groesse);
            d.BlattRand().SetText(c.rand);
            d.BlattLinks().SetText(c.links);
            gui::Simulate::Click(d.OK());
        }));
        std::string papier, ausrichtung, schrift;
        std::int64_t groesse = 0, links = 0, rand = 0;
        ASSERT_TRUE(d.GetWerte(papier, ausrichtung, schrift, groesse, links, rand));
        EXPECT_EQ(papier, c.ePapier);
        EXPECT_EQ(ausrichtung, c.eAusrichtung);
        EXPECT_EQ(schrift, c.eSchrift);
        EXPECT_EQ(groesse, c.eGroesse);
        EXPECT_EQ(links, c.eLinks);
        EXPECT_EQ(rand, c.eRand);
    }
}

TEST_P(DruckDialogeTest, PdfCancelRemembersTheScreen) {
    {
        DruckPDF d;
        ASSERT_TRUE(RunModal(d, [&] {
            d.Papierformat().SetListIndex(2);
            d.SchriftGroesse().SetListIndex(6);
            d.BlattRand().SetText("33");
            gui::Simulate::PressKey(d, "Escape");
        }));
        std::string papier = "x", ausrichtung = "y";
        EXPECT_FALSE(d.GetWerte(papier, ausrichtung));
        EXPECT_EQ(papier, "") << "a new dialog's fields after Cancel";
    }
    GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>(); // read from the table again
    DruckPDF d;
    ASSERT_TRUE(RunModal(d, [&] {
        EXPECT_EQ(d.Papierformat().Text(), "DIN A5");
        EXPECT_EQ(d.SchriftGroesse().Text(), "14");
        EXPECT_EQ(d.BlattRand().Text(), "33");
        gui::Simulate::PressKey(d, "Escape");
    }));
}

TEST_P(DruckDialogeTest, PdfLayoutDocumentsOnlyChoosePaperAndOrientation) {
    DruckPDF d;
    d.DisableBorderFont();
    ASSERT_TRUE(RunModal(d, [&] {
        for (gui::Control* c : std::initializer_list<gui::Control*>{
                 &d.SchriftArtText(), &d.SchriftArt(), &d.SchriftGroesseText(), &d.SchriftGroesse(), &d.BlattRandText(),
                 &d.BlattRand(), &d.BlattRandEinheit(), &d.BlattLinksText(), &d.BlattLinks(), &d.BlattLinksEinheit()})
            EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_TRUE(d.Papierformat().Enabled());
        EXPECT_TRUE(d.Ausrichtung().Enabled());
        d.Ausrichtung().SetListIndex(1);
        gui::Simulate::PressKey(d, "Return");
    }));
    std::string papier, ausrichtung;
    EXPECT_TRUE(d.GetWerte(papier, ausrichtung));
    EXPECT_EQ(papier, "a4");
    EXPECT_EQ(ausrichtung, "l");
    EXPECT_EQ(Rows("Muster", "WertWertePDF", 3), std::vector<std::string>{"1"}) << "disabled controls are remembered";
}

TEST_P(DruckDialogeTest, PdfFieldsTabOrderAndLength) {
    DruckPDF d;
    ASSERT_TRUE(RunModal(d, [&] {
        InTabfolge({&d.Papierformat(), &d.Ausrichtung(), &d.SchriftArt(), &d.SchriftGroesse(), &d.BlattRand(),
                    &d.BlattLinks(), &d.Abbrechen(), &d.OK()});
        d.BlattRand().SetFocus();
        gui::Simulate::TypeText(d, std::string(251, '1'));
        EXPECT_EQ(d.BlattRand().Text().size(), 250u) << "a 251st character is refused";
        gui::Simulate::PressKey(d, "Escape");
    }));
}

TEST_P(DruckDialogeTest, PdfOkWhoseSettingsCannotBeStoredKeepsTheDialog) {
    std::vector<std::string> gezeigt;
    gui::MessageDialog::SetResponder([&](const gui::MessageDialog& box) {
        gezeigt.push_back(box.message);
        return gui::MessageDialog::Result::Action;
    });
    DruckPDF d;
    ASSERT_TRUE(RunModal(d, [&] {
        ASSERT_TRUE(db().Execute("DROP TABLE Voreinstellung"));
        ASSERT_TRUE(db().Commit());
        gui::Simulate::PressKey(d, "Return");
        EXPECT_TRUE(d.IsOpen()) << "nothing was stored, so the dialog stays";
        EXPECT_EQ(gezeigt.size(), 1u);
        gui::Simulate::PressKey(d, "Escape");
    }));
    std::string papier, ausrichtung;
    EXPECT_FALSE(d.GetWerte(papier, ausrichtung));
}

// --- CUPS --------------------------------------------------------------------------------------------

struct Groessen {
    std::string rand, links, breite, hoehe;
    bool operator==(const Groessen&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Groessen& g) {
    return os << g.rand << "/" << g.links << "/" << g.breite << "/" << g.hoehe;
}
Groessen Feld(DruckCUPS& d) {
    return {d.Rand().Text(), d.Links().Text(), d.Breite().Text(), d.Hoehe().Text()};
}

TEST_P(DruckDialogeTest, CupsFirstUse) {
    DruckCUPS d;
    EXPECT_EQ(d.DruckParaStandard().Caption(), "S");
    EXPECT_FALSE(d.DruckParaStandard().AcceptsFocus());
    EXPECT_FALSE(d.LoeschParaStandard().AcceptsFocus());
    ASSERT_TRUE(RunModal(d, [&] {
        EXPECT_EQ(d.Papierformat().Text(), "DIN A4");
        EXPECT_EQ(d.DruckAufloesung().Text(), "150 dpi");
        EXPECT_EQ(d.Anzahl().Text(), "1");
        EXPECT_EQ(Feld(d), (Groessen{"10", "100", "1190", "1684"}));
        EXPECT_EQ(d.DruckPara().Text(), "lpr -o media=^1 ^2");
        EXPECT_EQ(d.LoeschPara().Text(), "rm ^1");
        EXPECT_EQ(d.FocusedControl(), &d.Anzahl());
        EXPECT_EQ(d.RandText().Text(), "Border:");
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d.PixelTexte(i).Text(), "Pixel");
            EXPECT_EQ(d.PixelTexte(i).Index, i);
        }
        gui::Simulate::PressKey(d, "Return");
    }));
    std::string papier;
    std::int64_t f = 0, dpi = 0, anzahl = 0, breite = 0, hoehe = 0, links = 0, rand = 0;
    ASSERT_TRUE(d.GetWerte(papier, f, dpi, anzahl, breite, hoehe, links, rand));
    EXPECT_EQ(papier, "A4");
    EXPECT_EQ(f, 2);
    EXPECT_EQ(dpi, 150);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(breite, 1190);
    EXPECT_EQ(hoehe, 1684);
    EXPECT_EQ(links, 100);
    EXPECT_EQ(rand, 10);
    double faktor = 0;
    ASSERT_TRUE(d.GetWerte(papier, faktor, dpi, anzahl, breite, hoehe, links, rand));
    EXPECT_DOUBLE_EQ(faktor, 2.0);
    EXPECT_TRUE(d.GetWerte(papier, anzahl, breite, hoehe));
    EXPECT_EQ(Rows("Muster", "CUPSDrucken"), std::vector<std::string>{"lpr -o media=^1 ^2"});
    const std::vector<std::string> erwartet{"0", "0", "100", "10", "1190", "1684"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Rows("Muster", "WertWerteCUPS", n), std::vector<std::string>{erwartet[n - 1]}) << n;
}

TEST_P(DruckDialogeTest, CupsPaperAndResolutionFillTheSizes) {
    struct Case {
        int papier, aufloesung;
        Groessen groessen;
        std::int64_t dpi, f;
    } cases[] = {
        {1, 2, {"40", "400", "4896", "6336"}, 600, 8},
        {0, 1, {"20", "200", "2380", "3368"}, 300, 4},
        {1, 0, {"10", "100", "1224", "1584"}, 150, 2},
    };
    for (const auto& c : cases) {
        DruckCUPS d;
        ASSERT_TRUE(RunModal(d, [&] {
            d.Papierformat().SetListIndex(c.papier);
            d.DruckAufloesung().SetListIndex(c.aufloesung);
            EXPECT_EQ(Feld(d), c.groessen);
            gui::Simulate::Click(d.OK());
        }));
        std::string papier;
        std::int64_t f = 0, dpi = 0, anzahl = 0, breite = 0, hoehe = 0, links = 0, rand = 0;
        ASSERT_TRUE(d.GetWerte(papier, f, dpi, anzahl, breite, hoehe, links, rand));
        EXPECT_EQ(papier, c.papier ? "Letter" : "A4");
        EXPECT_EQ(dpi, c.dpi);
        EXPECT_EQ(f, c.f);
    }
}

TEST_P(DruckDialogeTest, CupsRemembersTypedSizesUntilPaperOrResolutionChange) {
    {
        DruckCUPS d;
        ASSERT_TRUE(RunModal(d, [&] {
            d.Breite().SetText("1000");
            gui::Simulate::PressKey(d, "Return");
        }));
    }
    GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    DruckCUPS d;
    ASSERT_TRUE(RunModal(d, [&] {
        EXPECT_EQ(d.Breite().Text(), "1000") << "the remembered width wins at opening";
        d.DruckAufloesung().SetListIndex(1);
        EXPECT_EQ(Feld(d), (Groessen{"20", "200", "2380", "3368"}));
        gui::Simulate::PressKey(d, "Escape");
    }));
}

TEST_P(DruckDialogeTest, CupsOpensWithTheCopiesSelected) {
    DruckCUPS d;
    d.Show();
    // Checked before any event: another program's selection on the display would take ours away.
    EXPECT_EQ(d.FocusedControl(), &d.Anzahl());
    EXPECT_EQ(d.Anzahl().SelectionLength(), 1);
    d.Close();
}

TEST_P(DruckDialogeTest, CupsCopiesArrows) {
    DruckCUPS d;
    ASSERT_TRUE(RunModal(d, [&] {
        struct Schritt {
            const char* vorher;
            bool hoch;
            const char* nachher;
        } schritte[] = {{"1", false, "1"}, {"abc", false, "1"}, {"abc", true, "1"}, {"2.5", true, "3.5"}};
        for (const auto& s : schritte) {
            d.Anzahl().SetText(s.vorher);
            d.Abbrechen().SetFocus();
            if (s.hoch)
                d.AnzahlArrows().PushUp();
            else
                d.AnzahlArrows().PushDown();
            // Checked at once: another program's selection on the display would take ours away later.
            EXPECT_EQ(d.Anzahl().Text(), s.nachher) << s.vorher;
            EXPECT_EQ(d.FocusedControl(), &d.Anzahl());
            EXPECT_EQ(d.Anzahl().SelectionLength(), static_cast<int>(std::string(s.nachher).size()));
        }
        d.Breite().SetText("1190.9");
        d.Rand().SetText("-5");
        gui::Simulate::Click(d.OK());
    }));
    std::string papier;
    std::int64_t f = 0, dpi = 0, anzahl = 0, breite = 0, hoehe = 0, links = 0, rand = 0;
    ASSERT_TRUE(d.GetWerte(papier, f, dpi, anzahl, breite, hoehe, links, rand));
    EXPECT_EQ(anzahl, 3) << "3.5 copies are 3";
    EXPECT_EQ(breite, 1190);
    EXPECT_EQ(rand, -5);
}

TEST_P(DruckDialogeTest, CupsCancelKeepsTheTemplatesButRemembersTheScreen) {
    V().SetCUPSDrucken("lp -d buero ^2");
    {
        DruckCUPS d;
        ASSERT_TRUE(RunModal(d, [&] {
            EXPECT_EQ(d.DruckPara().Text(), "lp -d buero ^2");
            d.Papierformat().SetListIndex(1);
            d.Hoehe().SetText("999");
            gui::Simulate::Click(d.DruckParaStandard());
            EXPECT_EQ(d.DruckPara().Text(), "lpr -o media=^1 ^2") << "S sets only its field";
            EXPECT_EQ(V().GetCUPSDrucken(), "lp -d buero ^2") << "and nothing reaches the settings";
            d.LoeschPara().SetText("");
            gui::Simulate::Click(d.LoeschParaStandard());
            EXPECT_EQ(d.LoeschPara().Text(), "rm ^1");
            gui::Simulate::PressKey(d, "Escape");
        }));
        std::string papier = "x";
        std::int64_t f = 9, dpi = 0, anzahl = 9, breite = 9, hoehe = 9, links = 9, rand = 9;
        EXPECT_FALSE(d.GetWerte(papier, f, dpi, anzahl, breite, hoehe, links, rand));
        EXPECT_EQ(papier, "");
        EXPECT_EQ(anzahl, 0);
        EXPECT_EQ(dpi, 150) << "the resolution of the last refill";
    }
    GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    EXPECT_EQ(V().GetCUPSDrucken(), "lp -d buero ^2");
    EXPECT_EQ(Rows("Muster", "CUPSLoeschen"), std::vector<std::string>{});
    DruckCUPS d;
    ASSERT_TRUE(RunModal(d, [&] {
        EXPECT_EQ(d.Papierformat().Text(), "Letter");
        EXPECT_EQ(d.Hoehe().Text(), "999");
        gui::Simulate::PressKey(d, "Escape");
    }));
}

TEST_P(DruckDialogeTest, CupsTopOffset) {
    DruckCUPS d;
    d.SetzeOben();
    ASSERT_TRUE(RunModal(d, [&] {
        EXPECT_EQ(d.RandText().Text(), "Top:");
        d.Rand().SetText("77");
        gui::Simulate::PressKey(d, "Return");
    }));
    std::string papier;
    double f = 0;
    std::int64_t dpi = 0, anzahl = 0, breite = 0, hoehe = 0, links = 0, rand = 0;
    ASSERT_TRUE(d.GetWerte(papier, f, dpi, anzahl, breite, hoehe, links, rand));
    EXPECT_EQ(rand, 77);
    EXPECT_EQ(Rows("Muster", "WertWerteCUPS", 4), std::vector<std::string>{"77"});
}

TEST_P(DruckDialogeTest, CupsFieldsTabOrderAndLength) {
    DruckCUPS d;
    ASSERT_TRUE(RunModal(d, [&] {
        InTabfolge({&d.Papierformat(), &d.DruckAufloesung(), &d.Anzahl(), &d.Rand(), &d.Links(), &d.Breite(),
                    &d.Hoehe(), &d.DruckPara(), &d.LoeschPara(), &d.Abbrechen(), &d.OK()});
        for (gui::TextField* f : {&d.Anzahl(), &d.DruckPara(), &d.LoeschPara()}) {
            f->SetText("");
            f->SetFocus();
            gui::Simulate::TypeText(d, std::string(251, 'x'));
            EXPECT_EQ(f->Text().size(), 250u) << f->Name();
        }
        gui::Simulate::PressKey(d, "Escape");
    }));
}

TEST_P(DruckDialogeTest, CupsOkStoresTemplatesAndSizesTogether) {
    std::vector<std::string> gezeigt;
    gui::MessageDialog::SetResponder([&](const gui::MessageDialog& box) {
        gezeigt.push_back(box.message);
        return gui::MessageDialog::Result::Action;
    });
    DruckCUPS d;
    ASSERT_TRUE(RunModal(d, [&] {
        d.DruckPara().SetText("lp ^2");
        // The window values cannot be stored: the templates must not be stored either.
        if (IsPostgres()) {
            ASSERT_TRUE(db().Execute("CREATE FUNCTION nein() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                     "'gesperrt'; END $$ LANGUAGE plpgsql"));
            ASSERT_TRUE(db().Execute("CREATE TRIGGER nein BEFORE INSERT ON Voreinstellung FOR EACH ROW WHEN "
                                     "(NEW.Feld LIKE 'WertWerteCUPS%') EXECUTE FUNCTION nein()"));
        } else {
            ASSERT_TRUE(db().Execute("CREATE TRIGGER nein BEFORE INSERT ON Voreinstellung WHEN NEW.Feld LIKE "
                                     "'WertWerteCUPS%' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        }
        ASSERT_TRUE(db().Commit());
        gui::Simulate::PressKey(d, "Return");
        EXPECT_TRUE(d.IsOpen());
        ASSERT_EQ(gezeigt.size(), 1u);
        EXPECT_NE(gezeigt[0].find("gesperrt"), std::string::npos) << gezeigt[0];
        gui::Simulate::PressKey(d, "Escape");
    }));
    EXPECT_EQ(Rows("Muster", "CUPSDrucken"), std::vector<std::string>{});
    GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    EXPECT_EQ(V().GetCUPSDrucken(), "lpr -o media=^1 ^2");
}

INSTANTIATE_BACKENDS(DruckDialogeTest);

} // namespace
