// The booking, currency and date settings the conversions read, and the settings cache in front of
// them.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "platform/LocalizedText.h"
#include "support/TestPreferences.h"

TEST(Voreinstellungen, DefaultsOfANewClient) {
    TestPreferences prefs;
    EXPECT_EQ(prefs->GetWechselMonat(), 0);
    EXPECT_EQ(prefs->GetKostStellAnzahl(), 3);
    EXPECT_EQ(prefs->GetWaehrungTrenn(), ",");
    EXPECT_EQ(prefs->GetWaehrungTausender(), " ");
    EXPECT_EQ(prefs->GetWaehrungNachstellen(), 2);
}

TEST(Voreinstellungen, StoredValuesAndTheirReading) {
    TestPreferences prefs;
    prefs->SetWaehrungTausender("");
    EXPECT_EQ(prefs->GetWaehrungTausender(), "");
    prefs->SetWaehrungTrenn("");
    EXPECT_EQ(prefs->GetWaehrungTrenn(), "");
    prefs->SetWaehrungNachstellen("abc");
    EXPECT_EQ(prefs->GetWaehrungNachstellen(), 0);
    prefs->SetWaehrungNachstellen("1x");
    EXPECT_EQ(prefs->GetWaehrungNachstellen(), 1);
    prefs->SetWechselMonat(11);
    EXPECT_EQ(prefs->GetWechselMonat(), 11);
    prefs->SetKostStellAnzahl(7);
    EXPECT_EQ(prefs->GetKostStellAnzahl(), 7);
}

TEST(Voreinstellungen, DateFormatDefaultIsStoredOnFirstRead) {
    {
        TestPreferences prefs;
        EXPECT_EQ(prefs->GetDatumFormat(), 2);
        prefs->SetDatumFormat(0);
        EXPECT_EQ(prefs->GetDatumFormat(), 0);
        EXPECT_EQ(prefs->GetDatumTrenn(), ".");
        prefs->SetDatumFormat(4);
        EXPECT_EQ(prefs->GetDatumTrenn(), "");
    }
    // With the German texts the default is day first, and it stays when the language changes later.
    platform::LocalizedText::SetLanguage("de");
    platform::LocalizedText::AddTranslation("de", "GlobaleDaten.Variante", "Deutsch");
    TestPreferences prefs;
    EXPECT_EQ(prefs->GetDatumFormat(), 0);
    platform::LocalizedText::SetLanguage("en");
    EXPECT_EQ(prefs->GetDatumFormat(), 0);
    platform::LocalizedText::ClearTranslations();
}

TEST(Voreinstellungen, CacheHoldsOneClient) {
    TestPreferences prefs("A");
    prefs->SetWaehrungTrenn(".");
    EXPECT_EQ(prefs->GetWaehrungTrenn(), ".");
    // Another client's first read empties the cache; its own settings come from the table.
    GlobaleDaten::Mandant = "B";
    EXPECT_EQ(prefs->GetWaehrungTrenn(), ",");
    prefs->SetWaehrungTrenn("'");
    EXPECT_EQ(prefs->GetWaehrungTrenn(), "'");
}
