// The client registry, the start-up choices, and the current user's right in the current client.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "support/SettingsDatabase.h"

namespace {

using testsupport::SettingsDatabaseTest;

class VoreinstellungenMandanten : public SettingsDatabaseTest {
protected:
    void AddUser(const std::string& id, const std::string& name) {
        ASSERT_TRUE(db().Execute("INSERT INTO Benutzer (ID, BenutzerID, Name) VALUES (?, ?, ?)", {id, id, name}));
        ASSERT_TRUE(db().Commit());
    }
    void AddRight(const std::string& benutzerID, const std::string& mandant, int recht) {
        ASSERT_TRUE(db().Execute("INSERT INTO Rechte (ID, BenutzerID, Mandant, Berechtigung) VALUES (?, ?, ?, ?)",
                                 {benutzerID + mandant, benutzerID, mandant, recht}));
        ASSERT_TRUE(db().Commit());
    }
};

TEST_P(VoreinstellungenMandanten, RegisteringAClientWritesOneRowEachTime) {
    EXPECT_FALSE(prefs().IsMandant("Haus Ring"));
    EXPECT_TRUE(prefs().InsertMandant("Haus Ring"));
    EXPECT_TRUE(prefs().IsMandant("Haus Ring"));
    EXPECT_FALSE(prefs().IsMandant("haus ring")) << "names compare exactly";
    // No test for the name is made; on a PostgreSQL server the table's primary key refuses the second row.
    EXPECT_EQ(prefs().InsertMandant("Haus Ring"), !IsPostgres());
    if (IsPostgres())
        EXPECT_EQ(Rows("_Allg_", "Mandanten"), (std::vector<std::string>{"Standard", "Haus Ring"}));
    else
        EXPECT_EQ(Rows("_Allg_", "Mandanten"), (std::vector<std::string>{"Standard", "Haus Ring", "Haus Ring"}));
    EXPECT_FALSE(db().InTransaction()) << "registering commits";
}

TEST_P(VoreinstellungenMandanten, UnregisteringRemovesTheClientsSettingsOnly) {
    ASSERT_TRUE(prefs().InsertMandant("Weg"));
    GlobaleDaten::Mandant = "Weg";
    ASSERT_TRUE(prefs().SetWaehrungVor("CHF"));
    ASSERT_TRUE(prefs().SetDynBuchText(3, "Miete"));
    GlobaleDaten::Mandant = "Muster";
    ASSERT_TRUE(prefs().SetWaehrungVor("GBP"));
    ASSERT_TRUE(prefs().SetAutoUpdate(false));

    EXPECT_TRUE(prefs().DeleteMandant("Weg"));
    EXPECT_FALSE(prefs().IsMandant("Weg"));
    EXPECT_TRUE(prefs().IsMandant("Standard"));
    EXPECT_TRUE(Rows("Weg", "WaehrungVor").empty());
    EXPECT_TRUE(Rows("Weg", "DynBuchText", 3).empty());
    EXPECT_EQ(Rows("Muster", "WaehrungVor"), std::vector<std::string>{"GBP"});
    EXPECT_EQ(Rows("_Allg_", "AutoUpdate"), std::vector<std::string>{"0"});
    EXPECT_FALSE(db().InTransaction());
}

// A registry that cannot be read never shows a name free: a new client of that name is not registered.
TEST_P(VoreinstellungenMandanten, RegistryTestOfAFailedQueryCountsTheNameAsTaken) {
    ASSERT_TRUE(db().Execute("ALTER TABLE Voreinstellung RENAME TO VoreinstellungWeg"));
    ASSERT_TRUE(db().Commit());
    EXPECT_TRUE(prefs().IsMandant("Standard"));
    EXPECT_TRUE(prefs().IsMandant("Neu"));
    ASSERT_TRUE(db().Execute("ALTER TABLE VoreinstellungWeg RENAME TO Voreinstellung"));
    ASSERT_TRUE(db().Commit());
}

TEST_P(VoreinstellungenMandanten, TheCurrentUserStartsAsAdministratorAndEditor) {
    EXPECT_TRUE(prefs().GetVerwalter());
    EXPECT_EQ(prefs().GetBenutzerName(), "");
    EXPECT_TRUE(prefs().GetBerechtigungBearbeiter());
    EXPECT_FALSE(prefs().GetBerechtigungLeser());
    struct Case {
        std::int64_t recht;
        bool bearbeiter, leser;
    };
    for (const Case c : {Case{3, true, false}, Case{2, false, true}, Case{1, false, false}}) {
        prefs().SetBerechtigung(c.recht);
        EXPECT_EQ(prefs().GetBerechtigungBearbeiter(), c.bearbeiter) << c.recht;
        EXPECT_EQ(prefs().GetBerechtigungLeser(), c.leser) << c.recht;
    }
}

TEST_P(VoreinstellungenMandanten, RightsAreReadForTheUserInTheCurrentClient) {
    AddUser("u1", "anna");
    AddUser("u2", "bert");
    AddRight("u1", "Muster", 2);
    AddRight("u1", "Zweiter", 1);
    struct Case {
        std::string benutzer, mandant;
        std::int64_t recht;
    };
    const Case cases[] = {
        {"anna", "Muster", 2}, {"anna", "Zweiter", 1}, {"anna", "Dritter", 3},
        {"bert", "Muster", 3}, {"", "Muster", 3},      {"niemand", "Muster", 3},
    };
    for (const auto& c : cases) {
        prefs().SetBenutzerName(c.benutzer);
        GlobaleDaten::Mandant = c.mandant;
        prefs().SetBerechtigung(99);
        prefs().SetBerechtigung();
        EXPECT_EQ(prefs().GetBerechtigung(), c.recht) << c.benutzer << " in " << c.mandant;
    }
}

TEST_P(VoreinstellungenMandanten, AFailedRightsLookupGivesNoRight) {
    AddUser("u1", "anna");
    prefs().SetBenutzerName("anna");
    ASSERT_TRUE(db().Execute("ALTER TABLE Rechte RENAME TO RechteWeg"));
    ASSERT_TRUE(db().Commit());
    prefs().SetBerechtigung();
    EXPECT_EQ(prefs().GetBerechtigung(), 1);
    EXPECT_FALSE(prefs().GetBerechtigungLeser());
    ASSERT_TRUE(db().Execute("ALTER TABLE RechteWeg RENAME TO Rechte"));
    ASSERT_TRUE(db().Commit());
    GlobaleDaten::Datenbank = nullptr;
    prefs().SetBerechtigung(3);
    prefs().SetBerechtigung();
    EXPECT_EQ(prefs().GetBerechtigung(), 1) << "without a database nothing can be granted";
}

INSTANTIATE_BACKENDS(VoreinstellungenMandanten);

} // namespace
