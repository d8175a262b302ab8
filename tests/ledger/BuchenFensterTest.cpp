// The booking window's frame: the base state it opens in, the four layout states as the two optional
// areas come and go (each routine called twice), the user's widening, the keep-value boxes kept under
// "Buchen", closing by Cancel, Escape and the File menu, and the keyboard's way through the form.

#include <gtest/gtest.h>

#include <chrono>

#include "core/GlobaleDaten.h"
#include "ledger/Buchen.h"
#include "ledger/BuchenGeometrie.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Screen.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "support/RecordingBookingHandlers.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"

namespace gui = platform::gui;
using namespace std::chrono_literals;

namespace {

TEST(BuchenGeometrieTest, SourceButtonsStandardPageAndTopEdge) {
    for (int code = -1; code <= 9; ++code)
        EXPECT_EQ(BuchenGeometrie::QuelleSichtbar(code), code == 2 || code == 3 || (code >= 5 && code <= 7)) << code;
    EXPECT_EQ(BuchenGeometrie::StandardBreite(550, false, 480), 540);
    EXPECT_EQ(BuchenGeometrie::StandardBreite(1030, true, 480), 540);
    EXPECT_EQ(BuchenGeometrie::StandardBreite(1130, true, 480), 640);
    EXPECT_EQ(BuchenGeometrie::ImportOben(400, 260), 140);
    EXPECT_EQ(BuchenGeometrie::ImportOben(290, 260), 30);
    EXPECT_EQ(BuchenGeometrie::ImportOben(100, 260), 30) << "never above 30 pixels from the screen's top";
}

class BuchenFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        prefs = std::make_unique<TestPreferences>();
        GlobaleDaten::SetzeFarben();
        (*prefs)->SetBankingProgrammImport(2);
        // As in the running program: closing a window clears its open flag.
        statusSpeichern = GlobaleDaten::FensterStatusSpeichern;
        GlobaleDaten::FensterStatusSpeichern = true;
    }
    void TearDown() override {
        GlobaleDaten::FensterStatusSpeichern = statusSpeichern;
        Buchen::Release();
        prefs.reset();
        gui::Application::DoEvents();
    }
    std::unique_ptr<Buchen> Neu() { return std::make_unique<Buchen>(std::make_unique<RecordingBookingHandlers>(log)); }
    // Waits until the toolkit has laid the window out at its size.
    static bool Ausgelegt(Buchen& b) {
        return gui::Application::DoEventsUntil(
            [&] { return b.ContainerWidth() == b.Width() && b.ContainerHeight() == b.Height(); }, 5s);
    }
    int Anzahl(const std::string& handler) const {
        return static_cast<int>(std::count(log.begin(), log.end(), handler));
    }

    std::unique_ptr<TestPreferences> prefs;
    std::vector<std::string> log;
    bool statusSpeichern = false;
};

TEST_F(BuchenFensterTest, OpensInTheBaseStateWithOkLeftOfCancel) {
    for (bool gespeichert : {false, true}) {
        SCOPED_TRACE(gespeichert);
        if (gespeichert)
            (*prefs)->SetFensterInfo("Buchen", 40, 60, 700, 750);
        log.clear();
        auto b = Neu();
        b->Show();
        ASSERT_TRUE(Ausgelegt(*b));
        EXPECT_EQ(b->Title(), "Enter");
        EXPECT_EQ(b->Width(), gespeichert ? 700 : 550) << "the stored width, never less than the minimum";
        EXPECT_EQ(b->Height(), 490) << "whatever height was stored";
        EXPECT_EQ(b->MinWidth(), 550);
        EXPECT_EQ(b->MinHeight(), 490);
        EXPECT_EQ(b->MaxHeight(), 490);
        EXPECT_EQ(b->MaxWidth(), 32000);
        EXPECT_EQ(b->ImportHoehe, 260);
        EXPECT_EQ(b->ErweitertBreite, 480);
        EXPECT_EQ(b->Standard().Bounds(), (gui::Rect{5, 5, b->Width() - 10, 480}));
        for (gui::Control* c :
             {static_cast<gui::Control*>(&b->Importiere()), static_cast<gui::Control*>(&b->ImportTrenn()),
              static_cast<gui::Control*>(&b->Erweitert()), static_cast<gui::Control*>(&b->ErweitertTrenn())})
            EXPECT_FALSE(c->Visible()) << c->Name();
        EXPECT_TRUE(b->Resizable());
        EXPECT_FALSE(b->CloseBox());
        EXPECT_FALSE(b->MaximizeBox());
        EXPECT_TRUE(b->MinimizeBox());
        EXPECT_TRUE((*prefs)->IstOffen("Buchen"));
        if (gespeichert) {
            EXPECT_EQ(b->Left(), 40);
            EXPECT_EQ(b->Top(), 60);
        } else {
            // Centred on the screen at the design size; the entry form kept its place as the import area
            // collapsed above it.
            const gui::Rect a = gui::Screen::AvailableBounds(0);
            EXPECT_EQ(b->Left(), a.left + (a.width - 1030) / 2);
            EXPECT_EQ(b->Top(), a.top + (a.height - 750) / 2 + 260);
        }

        // OK and Cancel traded places; OK is no default button, Cancel is the cancel button.
        const int rechts = b->Width() - 550;
        EXPECT_EQ(b->OK().Bounds(), (gui::Rect{342 + rechts, 450, 78, 20}));
        EXPECT_EQ(b->Abbrechen().Bounds(), (gui::Rect{440 + rechts, 450, 90, 20}));
        EXPECT_EQ(b->Ausgleich().Left(), 222 + rechts);
        EXPECT_EQ(b->DefaultButton(), nullptr);
        EXPECT_EQ(b->CancelButton(), &b->Abbrechen());
        EXPECT_FALSE(b->Anhang().Value());
        EXPECT_TRUE(b->AnhangPfadAbsolut.empty());
        // The handlers' opening comes after the form's; only the desktop's activations may follow it.
        const auto oeffnung = std::find(log.begin(), log.end(), "Event_Open");
        ASSERT_NE(oeffnung, log.end());
        for (auto it = oeffnung + 1; it != log.end(); ++it)
            EXPECT_TRUE(*it == "Event_Activate" || *it == "Event_Deactivate") << *it;
        b->Close();
    }
}

TEST_F(BuchenFensterTest, FourLayoutStatesAndEachRoutineTwice) {
    struct Zustand {
        const char* schritt;
        int breite, hoehe;
        gui::Rect standard;
        bool import, erweitert;
        gui::Rect importiere, importTrenn, erweitertTrenn, seitenbereich;
        int tafelBreite;
    };
    const Zustand zustaende[] = {
        {"base", 550, 490, {5, 5, 540, 480}, false, false, {}, {}, {}, {}, 0},
        {"import shown", 550, 750, {5, 265, 540, 480}, true, false, {0, 0, 550, 253}, {0, 260, 550, 1}, {}, {}, 510},
        {"both shown",
         1030,
         750,
         {5, 265, 540, 480},
         true,
         true,
         {0, 0, 1030, 253},
         {0, 260, 1030, 1},
         {550, 260, 1, 490},
         {555, 260, 476, 490},
         990},
        {"split shown", 1030, 490, {5, 5, 540, 480}, false, true, {}, {}, {550, 0, 1, 490}, {555, 0, 476, 490}, 0},
        {"base again", 550, 490, {5, 5, 540, 480}, false, false, {}, {}, {}, {}, 0},
    };
    auto b = Neu();
    b->Show();
    ASSERT_TRUE(Ausgelegt(*b));
    auto pruefe = [&](const Zustand& z) {
        SCOPED_TRACE(z.schritt);
        ASSERT_TRUE(Ausgelegt(*b));
        EXPECT_EQ(b->Width(), z.breite);
        EXPECT_EQ(b->Height(), z.hoehe);
        EXPECT_EQ(b->MinWidth(), z.breite);
        EXPECT_EQ(b->MinHeight(), z.hoehe);
        EXPECT_EQ(b->MaxHeight(), z.hoehe) << "the user never changes the height";
        EXPECT_EQ(b->Standard().Bounds(), z.standard);
        EXPECT_EQ(b->Importiere().Visible(), z.import);
        EXPECT_EQ(b->ImportTrenn().Visible(), z.import);
        EXPECT_EQ(b->Erweitert().Visible(), z.erweitert);
        EXPECT_EQ(b->ErweitertTrenn().Visible(), z.erweitert);
        if (z.import) {
            EXPECT_EQ(b->Importiere().Bounds(), z.importiere);
            EXPECT_EQ(b->ImportTrenn().Bounds(), z.importTrenn);
            EXPECT_EQ(b->Importiere().Value(), 2);
            ASSERT_TRUE(
                gui::Application::DoEventsUntil([&] { return b->ImportiereHibiscus().Width() == z.tafelBreite; }, 5s))
                << "the bank panel stays 40 pixels narrower than the page: " << b->ImportiereHibiscus().Width();
        }
        if (z.erweitert) {
            EXPECT_EQ(b->ErweitertTrenn().Bounds(), z.erweitertTrenn);
            EXPECT_EQ(b->Erweitert().Bounds(), z.seitenbereich);
            EXPECT_EQ(b->Erweitert().Value(), 0);
        }
    };
    pruefe(zustaende[0]);
    const int obenVorher = b->Top();
    for (int i = 0; i < 2; ++i)
        b->ImportAnzeigen(2);
    pruefe(zustaende[1]);
    for (int i = 0; i < 2; ++i)
        b->ErweitertAnzeigen(0);
    pruefe(zustaende[2]);
    EXPECT_EQ(Anzahl("PrepareSidePage"), 2) << "the page is prepared each time, the window grows once";
    for (int i = 0; i < 2; ++i)
        b->ImportSchliessen();
    pruefe(zustaende[3]);
    for (int i = 0; i < 2; ++i)
        b->ErweitertSchliessen();
    pruefe(zustaende[4]);
    EXPECT_EQ(b->Top(), std::max(obenVorher - 260, 30) + 260);
    b->Close();
}

TEST_F(BuchenFensterTest, ImportAreaGrowsUpwardButStopsThirtyPixelsBelowTheScreensTop) {
    struct Fall {
        int oben, offen, danach;
    } faelle[] = {{400, 140, 400}, {290, 30, 290}, {100, 30, 290}};
    auto b = Neu();
    b->Show();
    ASSERT_TRUE(Ausgelegt(*b));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.oben);
        b->Move(b->Left(), f.oben);
        ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return b->Top() == f.oben; }, 5s)) << b->Top();
        b->ImportAnzeigen(3);
        ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return b->Top() == f.offen; }, 5s)) << b->Top();
        EXPECT_EQ(b->Importiere().Value(), 3);
        b->ImportSchliessen();
        ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return b->Top() == f.danach; }, 5s))
            << "collapsing moves the top edge down by the area's height: " << b->Top();
    }
    b->Close();
}

TEST_F(BuchenFensterTest, UserWideningStretchesTheStandardPageAndMovesTheSideArea) {
    auto b = Neu();
    b->Show();
    ASSERT_TRUE(Ausgelegt(*b));
    b->ErweitertAnzeigen(0);
    ASSERT_TRUE(Ausgelegt(*b));
    ASSERT_TRUE(gui::Simulate::ResizeByUser(*b, 1130, 700));
    EXPECT_EQ(b->Width(), 1130);
    EXPECT_EQ(b->Height(), 490) << "the height stays";
    EXPECT_EQ(b->Standard().Bounds(), (gui::Rect{5, 5, 640, 480}));
    EXPECT_EQ(b->ErweitertTrenn().Left(), 650);
    EXPECT_EQ(b->Erweitert().Left(), 655);
    // On the standard page the name labels stretch and the buttons at the right move; the rest stays.
    EXPECT_EQ(b->SollKtoAus().Width(), 338);
    EXPECT_EQ(b->Text().Width(), 499);
    EXPECT_EQ(b->SollSplittBut().Left(), 577);
    EXPECT_EQ(b->StandardBevel().Left(), 607);
    EXPECT_EQ(b->TextPop().Left(), 609);
    EXPECT_EQ(b->SollKto().Left(), 118);
    EXPECT_EQ(b->Betrag().Bounds(), (gui::Rect{95, 228, 96, 22}));
    EXPECT_EQ(b->SplittKto().Left(), 764) << "the controls on the side page move with it";

    b->ErweitertSchliessen();
    ASSERT_TRUE(Ausgelegt(*b));
    EXPECT_EQ(b->Width(), 650) << "collapsing takes exactly the side area's width off";
    EXPECT_EQ(b->MinWidth(), 550);
    EXPECT_EQ(b->Standard().Width(), 640);
    b->Close();
}

TEST_F(BuchenFensterTest, ClosingCollapsesTheAreasAndStoresTheBaseStateAndTheBoxes) {
    auto b = Neu();
    b->Show();
    ASSERT_TRUE(Ausgelegt(*b));
    for (int i : {0, 3, 11})
        b->Zeilen(i).SetValue(true);
    b->ImportAnzeigen(2);
    b->ErweitertAnzeigen(1);
    ASSERT_TRUE(Ausgelegt(*b));
    gui::Simulate::PressKey(*b, "Escape");
    EXPECT_FALSE(b->IsOpen()) << "Escape presses Cancel, which closes";
    EXPECT_EQ(Anzahl("Abbrechen_Action"), 1);
    EXPECT_EQ(Anzahl("OK_Action"), 0);
    EXPECT_EQ(log.back(), "Event_Close");
    EXPECT_FALSE((*prefs)->IstOffen("Buchen"));
    std::int64_t left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE((*prefs)->GetFensterInfo("Buchen", left, top, width, height));
    EXPECT_EQ(width, 550);
    EXPECT_EQ(height, 490);
    for (int i = 0; i <= 11; ++i) {
        std::string wert;
        const bool da = (*prefs)->GetFensterWert("Buchen", i, wert);
        EXPECT_EQ(da, i != 6) << "value " << i << " is stored, but none for the tax-key row";
        if (da) {
            EXPECT_EQ(wert, (i == 0 || i == 3 || i == 11) ? "1" : "0") << i;
        }
    }

    // The next opening ticks the same boxes; a value other than "1" leaves a box clear.
    (*prefs)->SetFensterWert("Buchen", 5, std::string("ja"));
    auto wieder = Neu();
    wieder->Show();
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
        EXPECT_EQ(wieder->Zeilen(i).Value(), i == 0 || i == 3 || i == 11) << i;
    wieder->Close();
}

TEST_F(BuchenFensterTest, BoxesAreKeptPerUserWithTheClientsAsFallback) {
    (*prefs)->SetFensterWert("Buchen", 2, std::string("1"));
    (*prefs)->SetBenutzerName("anna");
    auto b = Neu();
    b->Show();
    EXPECT_TRUE(b->Zeilen(2).Value()) << "a user with nothing stored gets the values stored without a user";
    b->Zeilen(2).SetValue(false);
    b->Zeilen(8).SetValue(true);
    b->Close();
    std::string wert;
    ASSERT_TRUE((*prefs)->GetFensterWert("Buchen", 8, wert));
    EXPECT_EQ(wert, "1");
    (*prefs)->SetBenutzerName("");
    ASSERT_TRUE((*prefs)->GetFensterWert("Buchen", 2, wert));
    EXPECT_EQ(wert, "1") << "anna's close left the values without a user alone";
    EXPECT_FALSE((*prefs)->GetFensterWert("Buchen", 8, wert));
}

TEST_F(BuchenFensterTest, FileCloseClosesAndTheWindowIsReleased) {
    Buchen::SetHandlerFactory([this] { return std::make_unique<RecordingBookingHandlers>(log); });
    Buchen& b = Buchen::Instance();
    EXPECT_EQ(&Buchen::Instance(), &b) << "one window until it has been opened and closed";
    b.Aktualisiere();
    EXPECT_EQ(Anzahl("Aktualisiere"), 0) << "a window not open here is not refreshed";
    b.Show();
    b.Aktualisiere();
    EXPECT_EQ(Anzahl("Aktualisiere"), 1);
    ASSERT_TRUE(b.HasMenuHandler("AblageSchliessen"));
    EXPECT_TRUE(b.RunMenuHandler("AblageSchliessen"));
    EXPECT_FALSE(b.IsOpen());
    Buchen& neu = Buchen::Instance();
    EXPECT_EQ(Anzahl("Monat_Open"), 2) << "a closed window is replaced by a fresh one, which builds its form";
    EXPECT_FALSE(neu.IsOpen());
    Buchen::SetHandlerFactory(nullptr);
}

TEST_F(BuchenFensterTest, TabVisitsTheFieldsAndButtonsOnly) {
    auto b = Neu();
    b->Show();
    ASSERT_TRUE(Ausgelegt(*b));
    const char* const standard[] = {"Monat",     "BelegNummer", "BelegDatum", "SollKto", "SollKost",         "HabenKto",
                                    "HabenKost", "SteuerSchl",  "Betrag",     "Steuer",  "Leistung",         "Objekt",
                                    "Einheit",   "DatumVon",    "DatumBis",   "Anzahl",  "InitialWertCheck", "Text",
                                    "Ausgleich", "Abbrechen",   "OK"};
    gui::Simulate::Focus(b->Monat());
    for (std::size_t i = 1; i < std::size(standard); ++i) {
        gui::Simulate::PressKey(*b, "Tab");
        ASSERT_NE(b->FocusedControl(), nullptr) << standard[i];
        EXPECT_EQ(b->FocusedControl()->Name(), standard[i]);
    }
    // A disabled field is passed over.
    b->SollKost().SetEnabled(false);
    gui::Simulate::Focus(b->SollKto());
    gui::Simulate::PressKey(*b, "Tab");
    EXPECT_EQ(b->FocusedControl(), &b->HabenKto());

    b->ErweitertAnzeigen(0);
    ASSERT_TRUE(Ausgelegt(*b));
    const char* const splitt[] = {"SplittKto",    "SplittKost",   "SplittStSchl",
                                  "SplittBetrag", "SplittSteuer", "SplittText"};
    gui::Simulate::Focus(b->SplittKto());
    for (std::size_t i = 1; i < std::size(splitt); ++i) {
        gui::Simulate::PressKey(*b, "Tab");
        ASSERT_NE(b->FocusedControl(), nullptr) << splitt[i];
        EXPECT_EQ(b->FocusedControl()->Name(), splitt[i]);
    }
    b->Close();
}

TEST_F(BuchenFensterTest, OkIsTheDefaultButtonOnlyInTheBookingTextAndTheSplitAccount) {
    auto b = Neu();
    b->Show();
    gui::Simulate::Focus(b->Betrag());
    gui::Simulate::PressKey(*b, "Return");
    EXPECT_EQ(Anzahl("Betrag_KeyDown"), 1);
    EXPECT_EQ(Anzahl("OK_Action"), 0) << "Return in another field does not post";
    EXPECT_EQ(b->DefaultButton(), nullptr);

    gui::Simulate::Focus(b->Text());
    EXPECT_EQ(b->DefaultButton(), &b->OK());
    EXPECT_EQ(log.back(), "Text_GotFocus") << "the field's own handler still runs";
    gui::Simulate::PressKey(*b, "Return");
    EXPECT_EQ(Anzahl("OK_Action"), 1) << "Return in the booking text posts";
    b->OK().SetEnabled(false);
    gui::Simulate::PressKey(*b, "Return");
    EXPECT_EQ(Anzahl("OK_Action"), 1) << "not while OK is disabled";
    b->OK().SetEnabled(true);
    gui::Simulate::Focus(b->Betrag());
    EXPECT_EQ(b->DefaultButton(), nullptr) << "leaving the booking text ends it";
    EXPECT_GE(Anzahl("Text_LostFocus"), 1);

    b->ErweitertAnzeigen(0);
    struct Fall {
        int zeilen;
        bool okAktiv, vorgabe;
    } faelle[] = {{0, true, false}, {1, false, false}, {1, true, true}};
    for (const auto& f : faelle) {
        b->SplittListe().DeleteAllRows();
        for (int i = 0; i < f.zeilen; ++i)
            b->SplittListe().AddRow({"4000", "Miete"});
        b->OK().SetEnabled(f.okAktiv);
        gui::Simulate::Focus(b->SplittKto());
        EXPECT_EQ(b->DefaultButton() == &b->OK(), f.vorgabe) << f.zeilen << " rows, OK enabled " << f.okAktiv;
        gui::Simulate::Focus(b->SplittBetrag());
        EXPECT_EQ(b->DefaultButton(), nullptr);
    }
    b->Close();
}

} // namespace
