// Master Data > Account structure and > Tax key open the two lists in the running program: the
// application reaches the windows through the window table, fills a new list, only raises an open one,
// and its refresh after a save rebuilds them.

#include <gtest/gtest.h>

#include "FensterBasis.h"
#include "app/App.h"
#include "app/FensterTabelle.h"
#include "platform/gui/ListBox.h"

namespace {

class StammdatenMenue : public testsupport::FensterBasis {
protected:
    void SetUp() override {
        FensterBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Konto("K1", 420, 1, 1, "Kasse");
        Steuer("S1", "U19");
        ASSERT_TRUE(db().Commit());
    }
    void TearDown() override {
        FensterTabelle::EntferneAlle();
        FensterBasis::TearDown();
    }
};

TEST_P(StammdatenMenue, MenuCommandsOpenTheLists) {
    App app;
    for (const char* klasse : {"Kontenplan", "KontoBearbeiten", "SteuerSchlAnzeigen", "SteuerSchlBearbeiten"})
        EXPECT_TRUE(FensterTabelle::IstRegistriert(klasse)) << klasse;

    app.Befehl("StammdatenKontenplan");
    ASSERT_TRUE(Kontenplan::Exists());
    Kontenplan& k = Kontenplan::Instance();
    EXPECT_TRUE(k.Visible());
    EXPECT_EQ(k.Hauptliste().RowCount(), 1);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("Kontenplan"));

    app.Befehl("StammdatenSteuerschluessel");
    ASSERT_TRUE(SteuerSchlAnzeigen::Exists());
    EXPECT_TRUE(SteuerSchlAnzeigen::Instance().Visible());
    EXPECT_EQ(SteuerSchlAnzeigen::Instance().HauptListe().RowCount(), 1);

    // An open list is only raised; the application-wide refresh rebuilds it.
    Add("Konten", {{"ID", "K2"}, {"Konto", 500}});
    ASSERT_TRUE(db().Commit());
    app.Befehl("StammdatenKontenplan");
    EXPECT_EQ(k.Hauptliste().RowCount(), 1);
    app.Aktualisieren(true, false);
    EXPECT_EQ(k.Hauptliste().RowCount(), 2);

    // The account dialog opened from the list is refreshed too, and its flags follow its mode.
    k.Einfuege();
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("KontoEinfuegen"));
    app.Aktualisieren(true, false);
    app.FensterSchliessen();
    EXPECT_FALSE(KontoBearbeiten::Offen());
}

TEST_P(StammdatenMenue, CostCentresAndPersonalAccountsOpenInTheRunningProgram) {
    KostStelle("C1", 5, "Garten");
    PersKonto("P1", 10001, "Anna");
    ASSERT_TRUE(db().Commit());
    App app;
    for (const char* klasse : {"KostStellAnzeigen", "KostStellBearbeiten", "PersKtoAnzeigen", "PersKtoBearbeiten"})
        EXPECT_TRUE(FensterTabelle::IstRegistriert(klasse)) << klasse;

    app.Befehl("StammdatenKostenstellen");
    ASSERT_TRUE(KostStellAnzeigen::Exists());
    KostStellAnzeigen& k = KostStellAnzeigen::Instance();
    EXPECT_TRUE(k.Visible());
    EXPECT_EQ(k.Hauptliste().RowCount(), 1);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("KostStellListe"));

    app.Befehl("StammdatenPersonenkonten");
    ASSERT_TRUE(PersKtoAnzeigen::Exists());
    PersKtoAnzeigen& p = PersKtoAnzeigen::Instance();
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.Hauptliste().RowCount(), 1);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("PersKtoListe"));

    // An open list is only raised; the application-wide refresh rebuilds it, and the open dialogs.
    KostStelle("C2", 6, "Dach");
    PersKonto("P2", 10002, "Bert");
    ASSERT_TRUE(db().Commit());
    app.Befehl("StammdatenKostenstellen");
    app.Befehl("StammdatenPersonenkonten");
    EXPECT_EQ(k.Hauptliste().RowCount(), 1);
    EXPECT_EQ(p.Hauptliste().RowCount(), 1);
    k.Einfuege();
    p.Einfuege();
    app.Aktualisieren(true, false);
    EXPECT_EQ(k.Hauptliste().RowCount(), 2);
    EXPECT_EQ(p.Hauptliste().RowCount(), 2);
    app.FensterSchliessen();
    EXPECT_FALSE(KostStellBearbeiten::Offen());
    EXPECT_FALSE(PersKtoBearbeiten::Offen());
    EXPECT_FALSE(k.IsOpen());
    EXPECT_FALSE(p.IsOpen());
}

INSTANTIATE_BACKENDS(StammdatenMenue);

} // namespace
