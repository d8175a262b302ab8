// The quit with the program's own services on a database of either backend: the places of the windows,
// the identifier counter and the recent booking texts are stored together or not at all.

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

class AppQuitTest : public testsupport::SchemaDatabaseTest {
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

    std::shared_ptr<Voreinstellungen> vorEin_;
    bool prefDateiNachCommit_ = false;
};

TEST_P(AppQuitTest, StoresWindowPlacesCounterAndTexts) {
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
TEST_P(AppQuitTest, ARefusedWriteStoresNothingOfTheQuit) {
    RequireDisplay();
    if (IsPostgres()) {
        ASSERT_TRUE(db().Execute("CREATE FUNCTION verweigere() RETURNS trigger AS $$ BEGIN IF NEW.Feld = "
                                 "'DynBuchText' AND NEW.Nummer = 30 THEN RAISE EXCEPTION 'refused'; END IF; RETURN "
                                 "NEW; END $$ LANGUAGE plpgsql"));
        ASSERT_TRUE(db().Execute("CREATE TRIGGER verweigert BEFORE INSERT OR UPDATE ON Voreinstellung FOR EACH ROW "
                                 "EXECUTE FUNCTION verweigere()"));
    } else {
        for (const char* wann : {"INSERT", "UPDATE"})
            ASSERT_TRUE(db().Execute(std::string("CREATE TRIGGER verweigert") + wann + " BEFORE " + wann +
                                     " ON Voreinstellung WHEN NEW.Feld = 'DynBuchText' AND NEW.Nummer = 30 "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    ASSERT_TRUE(db().Commit());
    const std::string zaehlerVorher = Lies().zaehler;
    Beende();
    const Gespeichert g = Lies();
    EXPECT_EQ(g.texte, 0);
    EXPECT_EQ(g.statusPlaetze, 0);
    EXPECT_EQ(g.zaehler, zaehlerVorher);
}

INSTANTIATE_BACKENDS(AppQuitTest);

} // namespace
