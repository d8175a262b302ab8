// Master Data > Functions in the running program: the application reaches the list and the dialog
// through the window table; start-up clears both dialog flags and never opens the dialog; a stored flag
// left behind creates no window; quit closes an open dialog.

#include <gtest/gtest.h>

#include "FunktionenBasis.h"
#include "app/App.h"
#include "app/FensterTabelle.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"

namespace {

class FunktionenMenueTest : public testsupport::FunktionenBasis {
protected:
    void TearDown() override {
        FensterTabelle::EntferneAlle();
        FunktionenBasis::TearDown();
    }
};

TEST_P(FunktionenMenueTest, TheMenuCommandOpensTheListAndTheRefreshRebuildsIt) {
    App app;
    EXPECT_TRUE(FensterTabelle::IstRegistriert("FunktionenAnzeigen"));
    EXPECT_TRUE(FensterTabelle::IstRegistriert("FunktionenBearbeiten"));
    app.Befehl("StammdatenFunktionen");
    ASSERT_TRUE(FunktionenAnzeigen::Exists());
    FunktionenAnzeigen& f = FunktionenAnzeigen::Instance();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Hauptliste().RowCount(), 3);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("FunktionenAnzeigen"));

    Funktion("13", "NEU001", "1", "");
    ASSERT_TRUE(db().Commit());
    app.Befehl("StammdatenFunktionen");
    EXPECT_EQ(f.Hauptliste().RowCount(), 3) << "an open list is only raised";
    app.Aktualisieren(false, false);
    EXPECT_EQ(f.Hauptliste().RowCount(), 3) << "master data left out";
    app.Aktualisieren(true, false);
    EXPECT_EQ(f.Hauptliste().RowCount(), 4);

    // The dialog's save refreshes through the application; quit closes the open dialog.
    f.Einfuege();
    FunktionenBearbeiten& d = FunktionenBearbeiten::Instance();
    d.Name().SetText("NEU002");
    d.OK().Push();
    EXPECT_EQ(f.Hauptliste().RowCount(), 5);
    GlobaleDaten::FensterStatusSpeichern = false;
    app.FensterSchliessen();
    EXPECT_FALSE(FunktionenBearbeiten::Offen());
    EXPECT_FALSE(f.IsOpen());
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("FunktionenEinfuegen")) << "the flags stay at quit";
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("FunktionenAnzeigen"));
    GlobaleDaten::FensterStatusSpeichern = true;
}

TEST_P(FunktionenMenueTest, StartClearsTheDialogFlagsAndStaleFlagsCreateNoWindow) {
    App app;
    GlobaleDaten::VorEin->SetOffen("FunktionenEinfuegen");
    GlobaleDaten::VorEin->SetOffen("FunktionenAendern");
    // A refresh or a quit while the flags claim an open dialog creates none.
    app.Aktualisieren(true, true);
    app.FensterSchliessen();
    EXPECT_FALSE(FunktionenBearbeiten::Exists());
    EXPECT_FALSE(FunktionenAnzeigen::Exists());

    GlobaleDaten::VorEin->SetOffen("FunktionenAnzeigen");
    app.FensterOeffnen();
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("FunktionenEinfuegen"));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("FunktionenAendern"));
    EXPECT_FALSE(FunktionenBearbeiten::Exists()) << "the dialog is never reopened";
    ASSERT_TRUE(FunktionenAnzeigen::Exists()) << "the list comes back";
    EXPECT_TRUE(FunktionenAnzeigen::Instance().Visible());
    EXPECT_EQ(FunktionenAnzeigen::Instance().Hauptliste().RowCount(), 3);
    EXPECT_TRUE(FunktionenAnzeigen::Instance().Einfuegen().Enabled());
}

} // namespace

INSTANTIATE_BACKENDS(FunktionenMenueTest);
