#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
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

// The index on the identifiers' numbers must answer exactly what reading every identifier answers:
// identifiers of one to fifteen digits (the counter is exact up to there), some with a text after their
// digits, some without any digit.
TEST_P(UniqueID, SeedIsTheNumericallyGreatestOfIdentifiersOfAnyLength) {
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> laenge(1, 15), ziffer(0, 9), art(0, 9);
    for (int runde = 0; runde < 3; ++runde) {
        SCOPED_TRACE(runde);
        ASSERT_TRUE(db().Execute("DELETE FROM Buchungen"));
        double erwartet = 0;
        std::set<std::string> ids;
        for (int i = 0; i < 300; ++i) {
            std::string id;
            const int n = laenge(rng);
            id += static_cast<char>('1' + ziffer(rng) % 9);
            for (int k = 1; k < n; ++k)
                id += static_cast<char>('0' + ziffer(rng));
            double zahl = std::stod(id);
            const int a = art(rng);
            if (a == 0) {
                id += "x"; // digits, then a text
            } else if (a == 1) {
                id = "bench-" + id; // no leading digit: counts as 0
                zahl = 0;
            }
            if (!ids.insert(id).second)
                continue; // an identifier is unique
            erwartet = std::max(erwartet, zahl);
            ASSERT_TRUE(db().Execute("INSERT INTO Buchungen (ID, Mandant) VALUES (?, 'Standard')", {id}));
        }
        ASSERT_TRUE(db().Commit());
        EXPECT_EQ(Hilfsroutinen::UniqueIDSeed(db()), erwartet);
    }
}

// Another workstation books with an identifier it drew from the clock and its own counter, past the
// counter stored in the database (a workstation of an older release, or a booking restored from a
// backup); this one's next start takes the greatest journal identifier by number nonetheless.
TEST_P(UniqueID, SeedSeesABookingOfAnotherWorkstation) {
    Stored("1700000000");
    Booking("99999999");
    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->Execute("INSERT INTO Buchungen (ID, Mandant) VALUES (?, 'Standard')", {"9200000000000"}));
    ASSERT_TRUE(other->Commit());
    Hilfsroutinen::LadeUniqueID();
    EXPECT_EQ(GlobaleDaten::LastUniqueID, 9200000000000.0);
    EXPECT_EQ(Hilfsroutinen::GetUniqueID(), "9200000000001");
}

// The seed reads one entry of the index on the identifiers' numbers, not the journal: the plan of the
// very statement it runs, on a journal large enough for the server to weigh its choices.
TEST_P(UniqueID, SeedReadsTheIndexOfTheIdentifiersNumbers) {
    const std::string sql = Hilfsroutinen::UniqueIDSeedSQL(db().kind());
    std::string plan;
    if (IsPostgres()) {
        ASSERT_TRUE(db().Execute("INSERT INTO Buchungen (ID, Mandant) SELECT CAST(n AS VARCHAR), 'Standard' FROM "
                                 "generate_series(1, 20000) AS n"));
        ASSERT_TRUE(db().Commit());
        ASSERT_TRUE(db().Execute("ANALYZE Buchungen"));
        auto rs = db().Select("EXPLAIN " + sql);
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            plan += rs->Field(0).AsText() + "\n";
        SCOPED_TRACE(plan);
        EXPECT_NE(plan.find("Scan Backward using buchungenidzahl"), std::string::npos);
        EXPECT_EQ(plan.find("Seq Scan"), std::string::npos);
    } else {
        auto rs = db().Select("EXPLAIN QUERY PLAN " + sql);
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            plan += rs->StringValue("detail") + "\n";
        SCOPED_TRACE(plan);
        EXPECT_NE(plan.find("SEARCH Buchungen USING INDEX BuchungenIDZahl"), std::string::npos);
        EXPECT_EQ(plan.find("SCAN"), std::string::npos);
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
