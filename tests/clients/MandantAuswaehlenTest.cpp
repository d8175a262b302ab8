// The client and period dialog under the virtual display on both backends: the year field and its
// menu, the clients the user may open, OK running the whole switch and Cancel changing nothing.

#include <gtest/gtest.h>

#include "KundenBasis.h"
#include "clients/MandantAuswaehlen.h"
#include "clients/MandantWechsel.h"
#include "platform/Clock.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "support/ModalDriver.h"
#include "support/TestEnv.h"

namespace gui = platform::gui;
using testsupport::RunModal;

namespace {

class MandantAuswaehlenTest : public testsupport::KundenBasis {
protected:
    void SetUp() override {
        RequireDisplay();
        KundenBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::BuchungsJahr = 2019;
        GlobaleDaten::FensterStatusSpeichern = true;
        MandantWechsel::Dienste d;
        d.setzeBerechtigung = [] { GlobaleDaten::VorEin->SetBerechtigung(); };
        d.fensterSchliessen = [this] { schritte.push_back("schliessen " + GlobaleDaten::Mandant); };
        d.fensterOeffnen = [this] { schritte.push_back("oeffnen " + GlobaleDaten::Mandant); };
        d.testBestand = [this] { schritte.push_back("bestand " + GlobaleDaten::Mandant); };
        d.dauerbuchen = [this](bool, bool) { schritte.push_back("dauer " + GlobaleDaten::Mandant); };
        d.getFensterMerken = [] { return true; };
        MandantWechsel::Installiere(std::move(d));
    }
    void TearDown() override {
        MandantAuswaehlen::Release();
        MandantWechsel::Installiere({});
        KundenBasis::TearDown();
    }
    std::vector<std::string> schritte;
};

TEST_P(MandantAuswaehlenTest, TheYearFieldAcceptsYearsFrom1716To9999) {
    struct Fall {
        const char* text;
        bool gueltig;
    };
    MandantAuswaehlen d;
    d.TextAenderung = false;
    for (const Fall& f : {Fall{"1715", false}, Fall{"1716", true}, Fall{"9999", true}, Fall{"0", false},
                          Fall{"", false}, Fall{"2024", true}}) {
        d.JahrEin->SetText(f.text);
        EXPECT_EQ(d.OK->Enabled(), f.gueltig) << f.text;
        EXPECT_EQ(MandantAuswaehlen::JahrGueltig(MandantAuswaehlen::JahrAusText(f.text)), f.gueltig) << f.text;
    }
    EXPECT_EQ(d.JahrEin->MaximumLength(), 4);
}

TEST_P(MandantAuswaehlenTest, OpensWithTheCurrentYearClientAndTheCalendarYearsMenu) {
    Benutzer("1", "Anna", "a");
    Recht("1", "B1", "Beta", 1);
    Recht("2", "B1", "Gamma", 2);
    GlobaleDaten::VorEin->SetBenutzerName("Anna");
    GlobaleDaten::Mandant = "Gamma";
    MandantAuswaehlen::Instance();
    EXPECT_TRUE(RunModal(MandantAuswaehlen::Instance(), [] {
        auto& d = MandantAuswaehlen::Instance();
        EXPECT_EQ(d.Title(), "Choose period / client");
        EXPECT_EQ(d.JahrEin->Text(), "2019");
        const int heute = platform::Clock::Now().year;
        ASSERT_EQ(d.JahrPop->RowCount(), 21);
        EXPECT_EQ(d.JahrPop->RowText(0), std::to_string(heute - 5));
        EXPECT_EQ(d.JahrPop->MenuValue(), 5);
        // Beta (no right) is not offered; a client without a rights row is.
        ASSERT_EQ(d.MandantPop->RowCount(), 3);
        EXPECT_EQ(d.MandantPop->RowText(0), "Alpha");
        EXPECT_EQ(d.MandantPop->RowText(1), "Gamma");
        EXPECT_EQ(d.MandantPop->Text(), "Gamma");
        EXPECT_TRUE(d.OK->Enabled());
        EXPECT_FALSE(d.JahrPop->AcceptsFocus());
        // Typing a year moves the menu's mark when it lies in reach of the accounting year.
        d.JahrEin->SetText("2022");
        EXPECT_EQ(d.JahrPop->MenuValue(), 8);
        d.JahrEin->SetText("2050");
        EXPECT_EQ(d.JahrPop->MenuValue(), 8);
        d.JahrPop->ChooseRow(6);
        EXPECT_EQ(d.JahrEin->Text(), std::to_string(heute + 1));
        gui::Simulate::PressKey(d, "Escape");
    }));
    EXPECT_FALSE(MandantAuswaehlen::Instance().IsOpen());
    EXPECT_EQ(GlobaleDaten::Mandant, "Gamma");
    EXPECT_EQ(GlobaleDaten::BuchungsJahr, 2019);
    EXPECT_TRUE(schritte.empty()) << "Cancel changes nothing";
}

TEST_P(MandantAuswaehlenTest, OKRunsTheWholeSwitchAlsoWhenNothingChanged) {
    struct Fall {
        int mandant;      // -1: as opened
        const char* jahr; // nullptr: as opened
        const char* mandantDanach;
        std::int64_t jahrDanach;
    };
    for (const Fall& f :
         {Fall{1, "2021", "Beta", 2021}, Fall{-1, nullptr, "Alpha", 2019}, Fall{-1, "2030", "Alpha", 2030}}) {
        schritte.clear();
        GlobaleDaten::Mandant = "Alpha";
        GlobaleDaten::BuchungsJahr = 2019;
        auto& d = MandantAuswaehlen::Instance();
        EXPECT_TRUE(RunModal(d, [&f] {
            auto& dd = MandantAuswaehlen::Instance();
            if (f.mandant >= 0)
                dd.MandantPop->SetListIndex(f.mandant);
            if (f.jahr)
                dd.JahrEin->SetText(f.jahr);
            gui::Simulate::PressKey(dd, "Return");
        }));
        EXPECT_EQ(GlobaleDaten::Mandant, f.mandantDanach);
        EXPECT_EQ(GlobaleDaten::BuchungsJahr, f.jahrDanach);
        const std::string n = f.mandantDanach;
        const std::vector<std::string> erwartet = {"schliessen Alpha", "bestand " + n, "dauer " + n, "oeffnen " + n};
        EXPECT_EQ(schritte, erwartet) << n;
        EXPECT_FALSE(d.IsOpen());
    }
}

TEST_P(MandantAuswaehlenTest, AnInvalidYearOrNoClientKeepsOKDisabled) {
    auto& d = MandantAuswaehlen::Instance();
    EXPECT_TRUE(RunModal(d, [] {
        auto& dd = MandantAuswaehlen::Instance();
        dd.JahrEin->SetText("1715");
        EXPECT_FALSE(dd.OK->Enabled());
        gui::Simulate::PressKey(dd, "Return");
        EXPECT_TRUE(dd.IsOpen());
        dd.JahrEin->SetText("2020");
        EXPECT_TRUE(dd.OK->Enabled());
        dd.MandantPop->SetListIndex(-1);
        dd.JahrEin->SetText("2021");
        EXPECT_FALSE(dd.OK->Enabled());
        dd.Abbrechen->Push();
    }));
    EXPECT_TRUE(schritte.empty());
    EXPECT_EQ(GlobaleDaten::BuchungsJahr, 2019);
}

INSTANTIATE_BACKENDS(MandantAuswaehlenTest);

} // namespace
