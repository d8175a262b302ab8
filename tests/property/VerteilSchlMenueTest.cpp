// Master Data > Distribution keys opens the list in the running program: the application reaches the
// windows through the window table, fills a new list, only raises an open one, and its refresh and close
// walks reach the list and the editor only while they are open in this program.

#include <gtest/gtest.h>

#include "VerteilSchlBasis.h"
#include "app/App.h"
#include "app/FensterTabelle.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/TextField.h"

namespace {

class VerteilSchlMenue : public testsupport::VerteilSchlBasis {
protected:
    void TearDown() override {
        FensterTabelle::EntferneAlle();
        VerteilSchlBasis::TearDown();
    }
};

TEST_P(VerteilSchlMenue, TheMenuCommandOpensTheList) {
    App app;
    for (const char* klasse : {"VerteilSchlAnzeigen", "VerteilSchlBearbeiten"})
        EXPECT_TRUE(FensterTabelle::IstRegistriert(klasse)) << klasse;

    // Flags left by a crash or another workstation create no window on a refresh.
    GlobaleDaten::VorEin->SetOffen("VerteilSchlAnzeigen");
    GlobaleDaten::VorEin->SetOffen(VerteilSchlBearbeiten::kEinfuegen);
    app.Aktualisieren(true, true);
    EXPECT_FALSE(VerteilSchlAnzeigen::Exists());
    EXPECT_FALSE(VerteilSchlBearbeiten::Exists());

    // With its flag wrongly set the list still comes up filled.
    app.Befehl("StammdatenVerteilSchluessel");
    ASSERT_TRUE(VerteilSchlAnzeigen::Exists());
    VerteilSchlAnzeigen& l = VerteilSchlAnzeigen::Instance();
    EXPECT_TRUE(l.Visible());
    EXPECT_EQ(l.Hauptliste().RowCount(), 4);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("VerteilSchlAnzeigen"));
    l.Close();
    GlobaleDaten::VorEin->ResetOffen(VerteilSchlBearbeiten::kEinfuegen);
    app.Befehl("StammdatenVerteilSchluessel");
    EXPECT_EQ(l.Hauptliste().RowCount(), 4);

    // An open list is only raised; the application-wide refresh rebuilds it.
    Zeile("V5", "C", "Aufzug", 2, 10000, 1000000000, "", 4000, 12, "");
    ASSERT_TRUE(db().Commit());
    app.Befehl("StammdatenVerteilSchluessel");
    EXPECT_EQ(l.Hauptliste().RowCount(), 4);
    app.Aktualisieren(true, false);
    EXPECT_EQ(l.Hauptliste().RowCount(), 5);

    // The editor opened from the list is refreshed and closed by the walks.
    l.Einfuege();
    ASSERT_TRUE(VerteilSchlBearbeiten::Offen());
    VerteilSchlBearbeiten::Instance().NachKomma().SetText("");
    VerteilSchlBearbeiten::Instance().NachKommaOK = true;
    app.Aktualisieren(true, true);
    EXPECT_FALSE(VerteilSchlBearbeiten::Instance().NachKommaOK);
    app.FensterSchliessen();
    EXPECT_FALSE(VerteilSchlBearbeiten::Offen());
    EXPECT_FALSE(l.IsOpen());
}

INSTANTIATE_BACKENDS(VerteilSchlMenue);

} // namespace
