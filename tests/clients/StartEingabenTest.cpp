// The start dialog under the virtual display on both backends: what it shows with and without users,
// the remembered positions, the login and each way it ends the program.

#include <gtest/gtest.h>

#include "KundenBasis.h"
#include "clients/StartEingaben.h"
#include "core/Schluesselbund.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "support/ModalDriver.h"
#include "support/TestEnv.h"

namespace gui = platform::gui;
using testsupport::RunModal;

namespace {

class StartEingabenTest : public testsupport::KundenBasis {
protected:
    void SetUp() override {
        RequireDisplay();
        KundenBasis::SetUp();
    }
    // Runs a new dialog; `user` acts once it is up. True when the user's part closed it.
    bool Starte(std::function<void(StartEingaben&)> user) {
        dialog_ = std::make_unique<StartEingaben>();
        return RunModal(*dialog_, [this, user] { user(*dialog_); });
    }
    std::unique_ptr<StartEingaben> dialog_;
};

TEST_P(StartEingabenTest, WithoutUsersOnlyTheClientRowShowsAndOKTakesTheClient) {
    GlobaleDaten::VorEin->SetStartMandant(2);
    EXPECT_TRUE(Starte([](StartEingaben& d) {
        EXPECT_EQ(d.Title(), "Start");
        EXPECT_EQ(d.Width(), 481);
        EXPECT_EQ(d.Height(), 266);
        EXPECT_FALSE(d.CloseBox());
        EXPECT_FALSE(d.Resizable());
        EXPECT_TRUE(d.MandantAuswahl->Visible());
        EXPECT_TRUE(d.SchriftLin->Visible());
        for (gui::Control* c : std::initializer_list<gui::Control*>{d.BenutzerText, d.BenutzerAuswahl, d.PasswortText,
                                                                    d.Passwort, d.Schluesselbund})
            EXPECT_FALSE(c->Visible()) << c->Name();
        // Clients by name: Alpha, Beta, Gamma, Standard.
        ASSERT_EQ(d.MandantAuswahl->RowCount(), 4);
        EXPECT_EQ(d.MandantAuswahl->RowText(0), "Alpha");
        EXPECT_EQ(d.MandantAuswahl->Text(), "Gamma");
        EXPECT_LT(d.OK->Left(), d.Beenden->Left()) << "OK stands left of Quit";
        d.MandantAuswahl->SetListIndex(1);
        gui::Simulate::PressKey(d, "Return");
    }));
    EXPECT_EQ(GlobaleDaten::Mandant, "Beta");
    EXPECT_EQ(Einstellung("StartMandant"), "1");
    EXPECT_EQ(beendet, 0);
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_TRUE(GlobaleDaten::VorEin->GetVerwalter());
    EXPECT_EQ(GlobaleDaten::VorEin->GetBenutzerName(), "");
    EXPECT_EQ(GlobaleDaten::VorEin->GetBerechtigung(), 3);
}

TEST_P(StartEingabenTest, RememberedPositionsAreClampedToTheLists) {
    Benutzer("1", "Anna", "a");
    Benutzer("2", "Bert", "b");
    struct Fall {
        std::int64_t mandant, benutzer;
        const char* mandantText;
        const char* benutzerText;
    };
    for (const Fall& f :
         {Fall{99, 99, "Standard", "Bert"}, Fall{-3, -1, "Alpha", "Anna"}, Fall{1, 1, "Beta", "Bert"}}) {
        GlobaleDaten::VorEin->SetStartMandant(f.mandant);
        GlobaleDaten::VorEin->SetStartBenutzer(f.benutzer);
        StartEingaben d;
        EXPECT_EQ(d.MandantAuswahl->Text(), f.mandantText) << f.mandant;
        EXPECT_EQ(d.BenutzerAuswahl->Text(), f.benutzerText) << f.benutzer;
    }
}

TEST_P(StartEingabenTest, AnAdmittedUserBecomesTheCurrentUserWithTheRoleOfTheClient) {
    Benutzer("1", "Anna", "Geheim", true);
    Benutzer("2", "Bert", "b", false);
    Recht("1", "B2", "Beta", 2);
    EXPECT_TRUE(Starte([](StartEingaben& d) {
        for (gui::Control* c :
             std::initializer_list<gui::Control*>{d.BenutzerText, d.BenutzerAuswahl, d.PasswortText, d.Passwort})
            EXPECT_TRUE(c->Visible()) << c->Name();
        EXPECT_FALSE(d.Schluesselbund->Visible());
        EXPECT_TRUE(d.Passwort->Password());
        EXPECT_EQ(d.Passwort->Text(), "");
        d.MandantAuswahl->SetListIndex(1);
        d.BenutzerAuswahl->SetListIndex(1);
        gui::Simulate::Focus(*d.Passwort);
        gui::Simulate::TypeText(d, "b");
        gui::Simulate::PressKey(d, "Return");
    }));
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(GlobaleDaten::Mandant, "Beta");
    EXPECT_EQ(GlobaleDaten::VorEin->GetBenutzerName(), "Bert");
    EXPECT_FALSE(GlobaleDaten::VorEin->GetVerwalter());
    EXPECT_EQ(GlobaleDaten::VorEin->GetBerechtigung(), 2);
    EXPECT_EQ(Einstellung("StartMandant"), "1");
    EXPECT_EQ(Einstellung("StartBenutzer"), "1");
    EXPECT_FALSE(Schluesselbund::SchluesselVorhanden());
}

TEST_P(StartEingabenTest, AWrongPasswordNoRightAndQuitEndTheProgramAtOnce) {
    Benutzer("1", "Anna", "Geheim", true);
    Recht("1", "B1", "Gamma", 1);
    struct Fall {
        const char* name;
        int mandant;
        const char* passwort;
        bool quit;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"wrong password", 0, "geheim", false, "wrong password"},
        {"no right", 2, "Geheim", false, "No right."},
        {"Quit", 1, "Geheim", true, ""},
    };
    for (const Fall& f : faelle) {
        beendet = 0;
        meldungen.clear();
        GlobaleDaten::ForceQuit = false;
        GlobaleDaten::Mandant = "Alpha";
        GlobaleDaten::VorEin->SetStartBenutzer(0);
        GlobaleDaten::VorEin->SetBerechtigung(3);
        GlobaleDaten::VorEin->SetBenutzerName("");
        EXPECT_TRUE(Starte([&f](StartEingaben& d) {
            d.MandantAuswahl->SetListIndex(f.mandant);
            d.Passwort->SetText(f.passwort);
            if (f.quit)
                gui::Simulate::PressKey(d, "Escape");
            else
                d.OK->Push();
        })) << f.name;
        EXPECT_TRUE(dialog_->ProgrammBeendet()) << f.name;
        EXPECT_EQ(beendet, 1) << f.name;
        EXPECT_TRUE(GlobaleDaten::ForceQuit) << f.name;
        EXPECT_EQ(GlobaleDaten::VorEin->GetBenutzerName(), "") << f.name;
        if (f.meldung.empty()) {
            EXPECT_TRUE(meldungen.empty()) << f.name;
            EXPECT_EQ(GlobaleDaten::VorEin->GetBerechtigung(), 1) << f.name;
        } else {
            ASSERT_EQ(meldungen.size(), 1u) << f.name;
            EXPECT_NE(meldungen[0].find(f.meldung), std::string::npos) << meldungen[0];
            EXPECT_EQ(meldungen[0].find("^P"), std::string::npos);
            EXPECT_EQ(Einstellung("StartMandant"), std::to_string(f.mandant)) << f.name;
        }
    }
    EXPECT_EQ(Einstellung("StartBenutzer"), "0") << "a refused login stores no user position";
}

TEST_P(StartEingabenTest, WithoutClientsOKStaysDisabled) {
    ASSERT_TRUE(db().Execute("DELETE FROM Voreinstellung WHERE Feld = 'Mandanten'"));
    ASSERT_TRUE(db().Commit());
    EXPECT_TRUE(Starte([](StartEingaben& d) {
        EXPECT_EQ(d.MandantAuswahl->RowCount(), 0);
        EXPECT_FALSE(d.OK->Enabled());
        d.OK->Push();
        d.OK_Action();
        EXPECT_TRUE(d.IsOpen());
        d.Beenden->Push();
    }));
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(GlobaleDaten::Mandant, "Alpha");
}

INSTANTIATE_BACKENDS(StartEingabenTest);

} // namespace
