// The start's and the quit's writes with the program's own services on a database of either backend:
// the open flags the start clears, and the places of the windows, the identifier counter and the recent
// booking texts the quit stores, each together or not at all.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "app/Status.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "support/SchemaDatabase.h"
#include "support/TestEnv.h"

namespace {

class AppStartQuitTest : public testsupport::SchemaDatabaseTest {
protected:
    void SetUp() override {
        SchemaDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        vorEin_ = GlobaleDaten::VorEin;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        GlobaleDaten::Datenbank = &db();
        GlobaleDaten::DatenbankTyp = IsPostgres() ? 5 : 3;
        GlobaleDaten::Mandant = "Standard";
        GlobaleDaten::ForceQuit = false;
        for (std::size_t i = 1; i <= 30; ++i)
            GlobaleDaten::DynBuchText[i] = "Text " + std::to_string(i);
        GlobaleDaten::LastUniqueID = 987654321012.0;
    }
    void TearDown() override {
        Status::Release();
        GlobaleDaten::VorEin = vorEin_;
        GlobaleDaten::Datenbank = nullptr;
        GlobaleDaten::DatenbankTyp = 0;
        GlobaleDaten::LastUniqueID = 0;
        GlobaleDaten::DynBuchText = {};
        SchemaDatabaseTest::TearDown();
    }

    // The program's services, but for the backup, the shared-folder semaphore and the preference file,
    // which are not the database's.
    AppDienste Dienste() {
        AppDienste d = StandardDienste();
        d.autoDatensicherung = [] {};
        d.schreibeSemaphore = [] {};
        d.speichern = [this] { prefDateiNachCommit_ = !db().InTransaction(); };
        d.schliesseDatenbank = [] {
            GlobaleDaten::Datenbank->Commit();
            GlobaleDaten::Datenbank = nullptr;
        };
        return d;
    }

    // What another workstation finds of the quit.
    struct Gespeichert {
        std::int64_t texte = 0, statusPlaetze = 0;
        std::string zaehler;
    };
    Gespeichert Lies() {
        auto other = tdb().OpenAnother();
        EXPECT_TRUE(other);
        Gespeichert g;
        auto n = [&other](const std::string& sql) {
            auto rs = other->Select(sql);
            EXPECT_TRUE(rs && !rs->AtEnd()) << other->ErrorMessage();
            return rs && !rs->AtEnd() ? rs->Int64Value("n") : -1;
        };
        g.texte = n("SELECT COUNT(*) AS n FROM Voreinstellung WHERE Mandant = 'Standard' AND Feld = 'DynBuchText'");
        g.statusPlaetze = n("SELECT COUNT(*) AS n FROM Voreinstellung WHERE Feld LIKE 'Win6Status%'");
        auto rs = other->Select("SELECT Wert FROM Voreinstellung WHERE Feld = 'LastUniqueID'");
        g.zaehler = rs && !rs->AtEnd() ? rs->StringValue("Wert") : "";
        other->Rollback();
        return g;
    }

    void Beende() {
        App app(Dienste());
        Status::Instance().Show();
        EXPECT_FALSE(app.Event_CancelClose());
        EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
        EXPECT_FALSE(db().InTransaction());
    }

    // A write of the setting refused, as a full disk would refuse it.
    void Verweigere(const std::string& feld, int nummer) {
        const std::string bedingung = "NEW.Feld = '" + feld + "' AND NEW.Nummer = " + std::to_string(nummer);
        if (IsPostgres()) {
            ASSERT_TRUE(db().Execute("CREATE FUNCTION verweigere() RETURNS trigger AS $$ BEGIN IF " + bedingung +
                                     " THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
            ASSERT_TRUE(db().Execute("CREATE TRIGGER verweigert BEFORE INSERT OR UPDATE ON Voreinstellung FOR EACH "
                                     "ROW EXECUTE FUNCTION verweigere()"));
        } else {
            for (const char* wann : {"INSERT", "UPDATE"})
                ASSERT_TRUE(db().Execute(std::string("CREATE TRIGGER verweigert") + wann + " BEFORE " + wann +
                                         " ON Voreinstellung WHEN " + bedingung +
                                         " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        }
        ASSERT_TRUE(db().Commit());
    }

    // The stored open flag of a window, as another workstation reads it.
    std::string Flag(const std::string& fenster) {
        auto other = tdb().OpenAnother();
        EXPECT_TRUE(other);
        auto rs = other->Select("SELECT Wert FROM Voreinstellung WHERE Mandant = 'Standard' AND Feld = ?",
                                {"Offen" + fenster});
        const std::string wert = rs && !rs->AtEnd() ? rs->StringValue("Wert") : "";
        other->Rollback();
        return wert;
    }

    std::shared_ptr<Voreinstellungen> vorEin_;
    bool prefDateiNachCommit_ = false;
};

TEST_P(AppStartQuitTest, StoresWindowPlacesCounterAndTexts) {
    RequireDisplay();
    Beende();
    const Gespeichert g = Lies();
    EXPECT_EQ(g.texte, 30);
    EXPECT_GE(g.statusPlaetze, 1) << "the status window's place, for the next start";
    EXPECT_EQ(g.zaehler, "987654321012");
    EXPECT_TRUE(prefDateiNachCommit_) << "the preference file is written after the commit";
}

// The last text is refused, as a full disk would refuse it: nothing of the quit is stored, neither the
// texts before it nor the window place nor the counter.
TEST_P(AppStartQuitTest, ARefusedWriteStoresNothingOfTheQuit) {
    RequireDisplay();
    Verweigere("DynBuchText", 30);
    const std::string zaehlerVorher = Lies().zaehler;
    Beende();
    const Gespeichert g = Lies();
    EXPECT_EQ(g.texte, 0);
    EXPECT_EQ(g.statusPlaetze, 0);
    EXPECT_EQ(g.zaehler, zaehlerVorher);
}

// The start forgets the flags of the editors left open, all in one transaction: a refused write leaves
// every flag as it was.
TEST_P(AppStartQuitTest, StartClearsTheEditorsFlagsTogetherOrNotAtAll) {
    RequireDisplay();
    for (const char* fenster : {"Journal", "KontoAendern", "PersKtoEinfuegen"})
        ASSERT_TRUE(GlobaleDaten::VorEin->SetOffen(fenster));
    Verweigere("OffenPersKtoEinfuegen", 1);
    {
        App app(Dienste());
        app.FensterOeffnen();
    }
    EXPECT_EQ(Flag("KontoAendern"), "1") << "cleared before the refused flag, and rolled back with it";
    EXPECT_EQ(Flag("PersKtoEinfuegen"), "1");

    ASSERT_TRUE(
        db().Execute(IsPostgres() ? "DROP TRIGGER verweigert ON Voreinstellung" : "DROP TRIGGER verweigertUPDATE"));
    if (!IsPostgres()) {
        ASSERT_TRUE(db().Execute("DROP TRIGGER verweigertINSERT"));
    }
    ASSERT_TRUE(db().Commit());
    {
        App app(Dienste());
        app.FensterOeffnen();
    }
    EXPECT_EQ(Flag("KontoAendern"), "0");
    EXPECT_EQ(Flag("PersKtoEinfuegen"), "0");
    EXPECT_EQ(Flag("Journal"), "1") << "a list comes back at the next start";
    EXPECT_FALSE(db().InTransaction());
}

INSTANTIATE_BACKENDS(AppStartQuitTest);

} // namespace
