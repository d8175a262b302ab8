// The settings store over table Voreinstellung: the empty-value and no-value markers, the cache and
// when it is emptied, duplicate rows, commits, and saves that fail.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "support/SettingsDatabase.h"

struct VoreinstellungenTestAccess {
    static bool Lade(Voreinstellungen& v, const std::string& mandant, const std::string& feld, std::int64_t nummer,
                     std::string& wert) {
        return v.LadeFeld(mandant, feld, nummer, wert);
    }
    static const std::map<std::string, std::string>& Puffer(const Voreinstellungen& v) { return v.VorEinPuffer; }
};

namespace {

using testsupport::SettingsDatabaseTest;

class VoreinstellungenSpeicher : public SettingsDatabaseTest {
protected:
    // Renames the settings table so that every statement on it fails, or gives it back its name.
    void TableAway(bool away) {
        const std::string sql = away ? "ALTER TABLE Voreinstellung RENAME TO VoreinstellungWeg"
                                     : "ALTER TABLE VoreinstellungWeg RENAME TO Voreinstellung";
        ASSERT_TRUE(db().Execute(sql)) << db().ErrorMessage();
        ASSERT_TRUE(db().Commit());
    }
};

TEST_P(VoreinstellungenSpeicher, EmptyValueIsStoredAsItsMarkerAndReadBackEmpty) {
    EXPECT_TRUE(prefs().SetWaehrungVor(""));
    EXPECT_EQ(Rows("Muster", "WaehrungVor"), std::vector<std::string>{"_Leer_"});
    EXPECT_EQ(Fresh().GetWaehrungVor(), "");
    // The marker typed by a user is read as the empty text as well.
    EXPECT_TRUE(prefs().SetWaehrungNach("_Leer_"));
    EXPECT_EQ(Fresh().GetWaehrungNach(), "");
}

TEST_P(VoreinstellungenSpeicher, AMissingRowIsAskedForOnce) {
    EXPECT_EQ(prefs().GetSteuerNr(), "");
    Put("Muster", "SteuerNr", 1, "DE 123");
    // The cache remembers that there was no row; only a new object reads the table again.
    EXPECT_EQ(prefs().GetSteuerNr(), "");
    EXPECT_EQ(Fresh().GetSteuerNr(), "DE 123");
    // Repeated reads of a stored setting come from the cache too.
    Put("Muster", "SteuerNr", 1, "DE 456");
    EXPECT_EQ(prefs().GetSteuerNr(), "DE 123");
}

TEST_P(VoreinstellungenSpeicher, TheNoValueMarkerSavedReadsAsAbsent) {
    // The first read makes the cache the current client's; the first save after a change of client
    // only empties it.
    prefs().GetWaehrungVor();
    EXPECT_TRUE(prefs().SetWaehrungVor("_Kein_Eintrag_"));
    EXPECT_EQ(prefs().GetWaehrungVor(), "Eur");
}

TEST_P(VoreinstellungenSpeicher, SavingTwiceLeavesOneRow) {
    EXPECT_TRUE(prefs().SetWaehrungTrenn("."));
    EXPECT_TRUE(prefs().SetWaehrungTrenn(";"));
    EXPECT_EQ(Rows("Muster", "WaehrungTrenn"), std::vector<std::string>{";"});
    EXPECT_EQ(Fresh().GetWaehrungTrenn(), ";");
}

TEST_P(VoreinstellungenSpeicher, DuplicateRowsKeepTheFirst) {
    AddRow("Muster", "WaehrungVor", 1, "CHF");
    AddRow("Muster", "WaehrungVor", 1, "USD");
    EXPECT_EQ(prefs().GetWaehrungVor(), "CHF");
    EXPECT_EQ(Rows("Muster", "WaehrungVor"), std::vector<std::string>{"CHF"});
    // Nothing was committed by the load; the next save commits the clean-up with its own row.
    EXPECT_TRUE(prefs().SetWaehrungVor("GBP"));
    EXPECT_EQ(Rows("Muster", "WaehrungVor"), std::vector<std::string>{"GBP"});
    EXPECT_EQ(Fresh().GetWaehrungVor(), "GBP");
}

TEST_P(VoreinstellungenSpeicher, TheClientListIsNeverThinnedOut) {
    prefs().InsertMandant("Zweiter");
    prefs().InsertMandant("Dritter");
    std::string wert;
    EXPECT_TRUE(VoreinstellungenTestAccess::Lade(prefs(), GlobaleDaten::AllgMandant(), "Mandanten", 1, wert));
    EXPECT_EQ(Rows("_Allg_", "Mandanten"), (std::vector<std::string>{"Standard", "Zweiter", "Dritter"}));
    EXPECT_TRUE(prefs().IsMandant("Zweiter"));
}

TEST_P(VoreinstellungenSpeicher, ChangingTheClientEmptiesTheCacheButProgramWideReadsDoNot) {
    EXPECT_EQ(prefs().GetWaehrungVor(), "Eur");
    Put("Muster", "WaehrungVor", 1, "CHF");
    // A program-wide read keeps the client's cache.
    EXPECT_TRUE(prefs().GetAutoUpdate());
    EXPECT_EQ(prefs().GetWaehrungVor(), "Eur");
    // Another client's read empties it: back at the first client the table is read again.
    GlobaleDaten::Mandant = "Anderer";
    EXPECT_EQ(prefs().GetWaehrungVor(), "Eur");
    GlobaleDaten::Mandant = "Muster";
    EXPECT_EQ(prefs().GetWaehrungVor(), "CHF");
}

TEST_P(VoreinstellungenSpeicher, NumbersAboveNineHundredNinetyNineAreNeverCached) {
    prefs().GetDynBuchText(1);
    EXPECT_TRUE(prefs().SetDynBuchText(7, "Miete"));
    EXPECT_TRUE(prefs().SetDynBuchText(12, "Strom"));
    EXPECT_TRUE(prefs().SetDynBuchText(1000, "Wasser"));
    const auto& puffer = VoreinstellungenTestAccess::Puffer(prefs());
    EXPECT_EQ(puffer.at("007DynBuchText"), "Miete");
    EXPECT_EQ(puffer.at("012DynBuchText"), "Strom");
    EXPECT_EQ(puffer.count("1000DynBuchText"), 0u);
    Put("Muster", "DynBuchText", 1000, "Gas");
    EXPECT_EQ(prefs().GetDynBuchText(1000), "Gas");
}

TEST_P(VoreinstellungenSpeicher, AnEmptyClientKeepsTheValueInTheCacheOnly) {
    GlobaleDaten::Mandant.clear();
    EXPECT_TRUE(prefs().SetWaehrungVor("CHF"));
    EXPECT_EQ(prefs().GetWaehrungVor(), "CHF");
    EXPECT_TRUE(Rows("", "WaehrungVor").empty());
}

TEST_P(VoreinstellungenSpeicher, ASaveCommitsWhatTheCallerExecutedBefore) {
    ASSERT_TRUE(db().Execute("INSERT INTO Objekte (ID, Mandant, Nummer) VALUES ('7', 'Muster', 1)"));
    EXPECT_TRUE(prefs().SetWaehrungVor("CHF"));
    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other);
    auto rs = other->Select("SELECT ID FROM Objekte WHERE Mandant = 'Muster'");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 1);
}

TEST_P(VoreinstellungenSpeicher, AFailedSaveAnswersFalseAndLeavesNoStaleValue) {
    ASSERT_TRUE(prefs().SetWaehrungVor("CHF"));
    ASSERT_EQ(prefs().GetWaehrungVor(), "CHF");
    TableAway(true);
    EXPECT_FALSE(prefs().SetWaehrungVor("USD"));
    EXPECT_FALSE(prefs().SetDynBuchText(1000, "Wasser"));
    TableAway(false);
    // The value that did not reach the table is not answered from the cache either.
    EXPECT_EQ(prefs().GetWaehrungVor(), "CHF");
    EXPECT_EQ(Rows("Muster", "WaehrungVor"), std::vector<std::string>{"CHF"});
}

TEST_P(VoreinstellungenSpeicher, AFailedLoadAnswersTheDefaultWithoutCachingIt) {
    TableAway(true);
    EXPECT_EQ(prefs().GetWaehrungVor(), "Eur");
    TableAway(false);
    Put("Muster", "WaehrungVor", 1, "CHF");
    EXPECT_EQ(prefs().GetWaehrungVor(), "CHF");
}

INSTANTIATE_BACKENDS(VoreinstellungenSpeicher);

// The primary key keeps identical rows out of a PostgreSQL table; only a local file can hold them.
class VoreinstellungenSpeicherLokal : public VoreinstellungenSpeicher {};

TEST_P(VoreinstellungenSpeicherLokal, IdenticalDuplicateRowsShrinkToOne) {
    AddRow("Muster", "WaehrungVor", 1, "CHF");
    AddRow("Muster", "WaehrungVor", 1, "CHF");
    EXPECT_EQ(prefs().GetWaehrungVor(), "CHF");
    EXPECT_EQ(Rows("Muster", "WaehrungVor"), std::vector<std::string>{"CHF"});
}

INSTANTIATE_TEST_SUITE_P(Local, VoreinstellungenSpeicherLokal, ::testing::Values(testsupport::Backend::SQLite),
                         testsupport::BackendNamer());


} // namespace
