#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "support/SchemaDatabase.h"

namespace {

using platform::db::Connection;
using platform::db::Kind;

double Now() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

class UniqueID : public testsupport::SchemaDatabaseTest {
protected:
    void SetUp() override {
        SchemaDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::Datenbank = &db();
        GlobaleDaten::DatenbankTyp = IsPostgres() ? 5 : 3;
        GlobaleDaten::LastUniqueID = 0;
    }
    void TearDown() override {
        GlobaleDaten::Datenbank = nullptr;
        GlobaleDaten::DatenbankTyp = 0;
        GlobaleDaten::LastUniqueID = 0;
        SchemaDatabaseTest::TearDown();
    }
    void Booking(const std::string& id) {
        ASSERT_TRUE(db().Execute("INSERT INTO Buchungen (ID, Mandant) VALUES (?, 'Standard')", {id}));
        ASSERT_TRUE(db().Commit());
    }
    void Stored(const std::string& wert) {
        ASSERT_TRUE(db().Execute("DELETE FROM Voreinstellung WHERE Feld = 'LastUniqueID'"));
        ASSERT_TRUE(db().Execute(
            "INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES ('_Allg_', 'LastUniqueID', 1, ?)",
            {wert}));
        ASSERT_TRUE(db().Commit());
    }
};

TEST_P(UniqueID, SeedTakesTheGreatestBookingIdentifierByNumber) {
    // In text order "999" is the greatest; by number the eleven-digit one is.
    for (const char* id : {"5", "99999999999", "999"})
        Booking(id);
    Hilfsroutinen::LadeUniqueID();
    EXPECT_EQ(GlobaleDaten::LastUniqueID, 99999999999.0);
    EXPECT_EQ(Hilfsroutinen::GetUniqueID(), "100000000000");
}

TEST_P(UniqueID, SeedIsTheLargestOfStoredCounterClockAndBookings) {
    struct Case {
        const char* stored; // empty: no row
        const char* booking;
        double expectAtLeast;
        bool exact;
    };
    const double now = Now();
    const Case cases[] = {
        {"", "", now, false},
        {"500000000000", "12", 500000000000.0, true},
        {"7", "400000000000x", 400000000000.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.booking);
        ASSERT_TRUE(db().Execute("DELETE FROM Buchungen"));
        ASSERT_TRUE(db().Execute("DELETE FROM Voreinstellung WHERE Feld = 'LastUniqueID'"));
        ASSERT_TRUE(db().Commit());
        if (*c.stored)
            Stored(c.stored);
        if (*c.booking)
            Booking(c.booking);
        Hilfsroutinen::LadeUniqueID();
        if (c.exact)
            EXPECT_EQ(GlobaleDaten::LastUniqueID, c.expectAtLeast);
        else
            EXPECT_GE(GlobaleDaten::LastUniqueID, c.expectAtLeast);
        EXPECT_LE(GlobaleDaten::LastUniqueID, std::max(c.expectAtLeast, Now()));
    }
}

TEST_P(UniqueID, NeverRepeatAcrossARestart) {
    Hilfsroutinen::LadeUniqueID();
    // Drawn faster than the clock moves, the counter runs ahead of it.
    GlobaleDaten::LastUniqueID = Now() + 1000;
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(seen.insert(Hilfsroutinen::GetUniqueID()).second);
    Hilfsroutinen::SpeichereUniqueID(); // at quit
    EXPECT_FALSE(db().InTransaction());

    GlobaleDaten::LastUniqueID = 0; // the next start
    Hilfsroutinen::LadeUniqueID();
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(seen.insert(Hilfsroutinen::GetUniqueID()).second);
}

TEST_P(UniqueID, StoringNeverLowersTheStoredCounter) {
    Stored("900000000000");
    GlobaleDaten::LastUniqueID = 5;
    Hilfsroutinen::SpeichereUniqueID();
    auto rs = db().Select("SELECT Wert FROM Voreinstellung WHERE Feld = 'LastUniqueID'");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->StringValue("Wert"), "900000000000");
    EXPECT_EQ(rs->RecordCount(), 1);
}

INSTANTIATE_BACKENDS(UniqueID);

class UniqueIDServer : public UniqueID {};

TEST_P(UniqueIDServer, TwoWorkstationsTakingTurnsNeverShareAnIdentifier) {
    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other);
    // Each workstation has its own counter in memory, seeded at its own start.
    Hilfsroutinen::LadeUniqueID();
    double counterA = GlobaleDaten::LastUniqueID;
    double counterB = GlobaleDaten::LastUniqueID;
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(seen.insert(Hilfsroutinen::DrawUniqueID(db(), Kind::PostgreSQL, counterA)).second);
        ASSERT_TRUE(seen.insert(Hilfsroutinen::DrawUniqueID(*other, Kind::PostgreSQL, counterB)).second);
    }
}

TEST_P(UniqueIDServer, TwoWorkstationsDrawingAtOnceNeverShareAnIdentifier) {
    auto second = tdb().OpenAnother();
    ASSERT_TRUE(second);
    // A caller's own uncommitted work on one of them does not change the outcome, and is not committed
    // by drawing.
    ASSERT_TRUE(db().Execute("INSERT INTO Objekte (ID, Mandant, Nummer) VALUES ('1', 'Standard', 1)"));
    constexpr int kEach = 150;
    std::vector<std::string> a, b;
    auto draw = [](Connection& c, std::vector<std::string>& out) {
        double counter = 0;
        for (int i = 0; i < kEach; ++i)
            out.push_back(Hilfsroutinen::DrawUniqueID(c, Kind::PostgreSQL, counter));
    };
    std::thread ta(draw, std::ref(db()), std::ref(a));
    std::thread tb(draw, std::ref(*second), std::ref(b));
    ta.join();
    tb.join();
    std::set<std::string> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    EXPECT_EQ(all.size(), static_cast<std::size_t>(2 * kEach));
    EXPECT_TRUE(db().InTransaction());
    ASSERT_TRUE(db().Rollback());
    auto left = second->Select("SELECT ID FROM Objekte");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->RecordCount(), 0);
}

TEST_P(UniqueIDServer, SeveralCounterRowsBecomeOne) {
    // Rows left by two workstations that made the missing row at the same moment.
    for (const char* wert : {"800000000000", "800000000001"})
        ASSERT_TRUE(db().Execute(
            "INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES ('_Allg_', 'LastUniqueID', 1, ?)",
            {wert}));
    ASSERT_TRUE(db().Commit());
    double counter = 0;
    EXPECT_EQ(Hilfsroutinen::DrawUniqueID(db(), Kind::PostgreSQL, counter), "800000000002");
    auto rs = db().Select("SELECT Wert FROM Voreinstellung WHERE Feld = 'LastUniqueID'");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 1);
}

// A local file has one workstation at a time; sharing is a server's.
INSTANTIATE_TEST_SUITE_P(Server, UniqueIDServer, ::testing::Values(testsupport::Backend::PostgreSQL),
                         testsupport::BackendNamer());

} // namespace
