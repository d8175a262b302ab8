#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"

#include <gtest/gtest.h>

namespace {

class VoreinstellungenDialogeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobaleDaten::Mandant = "Erster";
        // Without a database the values live in the cache alone, which takes up the current
        // client at its first read.
        vorEin.GetWechselMonat();
    }
    Voreinstellungen vorEin;
};

TEST_F(VoreinstellungenDialogeTest, DefaultsWhenNothingIsStored) {
    EXPECT_EQ(vorEin.GetLinuxDistribution(), 1);
    EXPECT_TRUE(vorEin.GetHilfeAusgeben());
    EXPECT_TRUE(vorEin.GetWarnMeldung(1));
    EXPECT_EQ(vorEin.GetSpaltenAktiv("Journal"), "");
    EXPECT_TRUE(vorEin.GetStatusButtonAktiv("Change Client"));
    EXPECT_EQ(vorEin.GetSchriftArtBildschirm(), "System");
    EXPECT_EQ(vorEin.GetSchriftGroesseBildschirm(), 0);
    EXPECT_FALSE(vorEin.GetBuchhaltung());
}

TEST_F(VoreinstellungenDialogeTest, FlagsRoundTrip) {
    vorEin.SetLinuxDistribution(3);
    EXPECT_EQ(vorEin.GetLinuxDistribution(), 3);
    vorEin.SetHilfeAusgeben(false);
    EXPECT_FALSE(vorEin.GetHilfeAusgeben());
    vorEin.SetWarnMeldung(2, false);
    EXPECT_FALSE(vorEin.GetWarnMeldung(2));
    EXPECT_TRUE(vorEin.GetWarnMeldung(1)) << "each notice has its own flag";
    vorEin.SetSpaltenAktiv("Journal", "1011");
    EXPECT_EQ(vorEin.GetSpaltenAktiv("Journal"), "1011");
    EXPECT_EQ(vorEin.GetSpaltenAktiv("Kontenplan"), "");
    // The flag of a button is keyed by its name without blanks.
    vorEin.SetStatusButtonAktiv("Change Client", false);
    EXPECT_FALSE(vorEin.GetStatusButtonAktiv("ChangeClient"));
    EXPECT_FALSE(vorEin.GetStatusButtonAktiv("Change Client"));
    EXPECT_TRUE(vorEin.GetStatusButtonAktiv("Help"));
}

} // namespace
