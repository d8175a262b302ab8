#include "platform/db/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace platform::db;
using testsupport::Backend;

namespace {

class ConnectionTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        testsupport::DatabaseTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        const std::string blob = IsPostgres() ? "BYTEA" : "BLOB";
        ASSERT_TRUE(db().Execute("CREATE TABLE T (Mandant VARCHAR(50), ID VARCHAR(30), Name TEXT, Zahl BIGINT, "
                                 "Wert DOUBLE PRECISION, Flag BOOLEAN, Datum DATE, Daten " +
                                 blob + ")"))
            << db().ErrorMessage();
        ASSERT_TRUE(db().Commit());
    }
};

TEST_P(ConnectionTest, HostileTextRoundTripsLiterally) {
    const std::string texts[] = {"O'Brien", "'; drop table T; --", "a\"b\\c", "Ünïcödé €", "日本語", "?", "$1", ""};
    int n = 0;
    for (const auto& t : texts)
        ASSERT_TRUE(db().Execute("INSERT INTO T (Mandant, ID, Name) VALUES (?, ?, ?)", {"M", std::to_string(n++), t}))
            << db().ErrorMessage();
    for (const auto& t : texts) {
        auto rs = db().Select("SELECT Name FROM T WHERE Mandant = ? AND Name = ?", {"M", t});
        ASSERT_TRUE(rs) << db().ErrorMessage();
        ASSERT_EQ(rs->RecordCount(), 1) << t;
        EXPECT_EQ(rs->StringValue("Name"), t);
    }
    auto all = db().Select("SELECT count(*) AS N FROM T");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Int64Value("n"), 8);
}

TEST_P(ConnectionTest, FailedStatementSetsErrorAndKeepsEarlierWrites) {
    ASSERT_TRUE(db().Execute("INSERT INTO T (Mandant, ID, Name) VALUES (?, ?, ?)", {"M", "1", "first"}));
    EXPECT_FALSE(db().Error());
    EXPECT_FALSE(db().Execute("INSERT INTO NoSuchTable (X) VALUES (?)", {1}));
    EXPECT_TRUE(db().Error());
    EXPECT_NE(db().ErrorCode(), 0);
    EXPECT_FALSE(db().ErrorMessage().empty());
    EXPECT_EQ(db().Select("SELECT * FROM NoSuchTable"), nullptr);
    EXPECT_TRUE(db().Error());
    ASSERT_TRUE(db().Execute("INSERT INTO T (Mandant, ID, Name) VALUES (?, ?, ?)", {"M", "2", "second"}));
    EXPECT_FALSE(db().Error());
    ASSERT_TRUE(db().Commit());
    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other);
    auto rs = other->Select("SELECT Name FROM T ORDER BY ID");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->StringValue("Name"), "first");
}

// Without statement savepoints a run writes faster and gives everything up on a failure: on PostgreSQL
// the failed statement ends the transaction's usefulness, and the rollback leaves nothing behind.
TEST_P(ConnectionTest, WithoutStatementSavepointsAFailureIsUndoneWhole) {
    EXPECT_TRUE(db().StatementSavepoints());
    db().SetStatementSavepoints(false);
    ASSERT_TRUE(db().Execute("INSERT INTO T (Mandant, ID, Name) VALUES (?, ?, ?)", {"M", "1", "first"}));
    EXPECT_FALSE(db().Execute("INSERT INTO NoSuchTable (X) VALUES (?)", {1}));
    if (IsPostgres()) {
        EXPECT_FALSE(db().Execute("INSERT INTO T (Mandant, ID, Name) VALUES (?, ?, ?)", {"M", "2", "second"}));
    }
    ASSERT_TRUE(db().Rollback());
    db().SetStatementSavepoints(true);
    auto rs = db().Select("SELECT COUNT(*) AS N FROM T");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Int64Value("n"), 0);
    db().Rollback();
}

TEST_P(ConnectionTest, RollbackDropsUncommittedWrites) {
    ASSERT_TRUE(db().Execute("INSERT INTO T (Mandant, ID) VALUES (?, ?)", {"M", "1"}));
    EXPECT_TRUE(db().InTransaction());
    ASSERT_TRUE(db().Rollback());
    auto rs = db().Select("SELECT ID FROM T");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 0);
}

TEST_P(ConnectionTest, ColumnsAreFoundInAnyCase) {
    ASSERT_TRUE(db().Execute("INSERT INTO T (Mandant, ID, Name) VALUES (?, ?, ?)", {"M", "1", "x"}));
    auto rs = db().Select("SELECT Mandant, Name FROM T");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->StringValue("NAME"), "x");
    EXPECT_EQ(rs->StringValue("name"), "x");
    EXPECT_EQ(rs->StringValue("Mandant"), "M");
    EXPECT_TRUE(rs->HasColumn("mAnDaNt"));
    EXPECT_FALSE(rs->HasColumn("Other"));
}

TEST_P(ConnectionTest, TypedValuesRoundTrip) {
    const std::int64_t extremes[] = {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
                                     0, -1, 4294967296LL};
    int n = 0;
    for (auto v : extremes) {
        Record r;
        r.SetText("Mandant", "M");
        r.SetText("ID", std::to_string(n++));
        r.SetInteger("Zahl", v);
        r.SetDouble("Wert", 0.1 + n);
        r.SetBoolean("Flag", n % 2 == 0);
        r.SetDate("Datum", DateTime{2024, 2, 29});
        r.SetBlob("Daten", Blob{0, 1, 2, 255, 0, 39});
        ASSERT_TRUE(db().InsertRecord("T", r)) << db().ErrorMessage();
    }
    auto rs = db().Select("SELECT ID, Zahl, Wert, Flag, Datum, Daten FROM T ORDER BY Zahl");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 5);
    EXPECT_EQ(rs->Int64Value("Zahl"), std::numeric_limits<std::int64_t>::min());
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const int id = rs->IntegerValue("ID");
        EXPECT_EQ(rs->Int64Value("Zahl"), extremes[id]);
        EXPECT_DOUBLE_EQ(rs->DoubleValue("Wert"), 0.1 + (id + 1));
        EXPECT_EQ(rs->BooleanValue("Flag"), (id + 1) % 2 == 0);
        ASSERT_TRUE(rs->DateValue("Datum"));
        EXPECT_EQ(*rs->DateValue("Datum"), (DateTime{2024, 2, 29}));
        EXPECT_EQ(rs->BlobValue("Daten"), (Blob{0, 1, 2, 255, 0, 39}));
    }
    // Bound integers compare with integers; extremes as parameters too.
    auto one = db().Select("SELECT ID FROM T WHERE Zahl = ?", {static_cast<long long>(extremes[0])});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->RecordCount(), 1);
}

TEST_P(ConnectionTest, NullsReadAsEmptyAndTestAsNull) {
    ASSERT_TRUE(
        db().Execute("INSERT INTO T (Mandant, ID, Name, Zahl) VALUES (?, ?, ?, ?)", {"M", "1", nullptr, nullptr}));
    auto rs = db().Select("SELECT Name, Zahl, Datum FROM T");
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->IsNull("Name"));
    EXPECT_EQ(rs->StringValue("Name"), "");
    EXPECT_EQ(rs->Int64Value("Zahl"), 0);
    EXPECT_FALSE(rs->DateValue("Datum"));
}

TEST_P(ConnectionTest, EditAndUpdateWriteTheCurrentRowOnly) {
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            db().Execute("INSERT INTO T (Mandant, ID, Name) VALUES (?, ?, ?)", {"M", std::to_string(i), "same"}));
    auto rs = db().Select("SELECT ID, Name FROM T WHERE Mandant = ? ORDER BY ID", {"M"});
    ASSERT_TRUE(rs);
    rs->MoveNext();
    rs->Edit();
    rs->SetField("Name", "changed");
    ASSERT_TRUE(rs->Update()) << db().ErrorMessage();
    auto check = db().Select("SELECT ID FROM T WHERE Name = ?", {"changed"});
    ASSERT_TRUE(check);
    ASSERT_EQ(check->RecordCount(), 1);
    EXPECT_EQ(check->StringValue("ID"), "1");

    // Without an ID column only one of several equal rows changes.
    auto noId = db().Select("SELECT Name FROM T WHERE Name = ?", {"same"});
    ASSERT_TRUE(noId);
    noId->Edit();
    noId->SetField("Name", "once");
    ASSERT_TRUE(noId->Update()) << db().ErrorMessage();
    auto count = db().Select("SELECT count(*) AS N FROM T WHERE Name = ?", {"once"});
    EXPECT_EQ(count->Int64Value("N"), 1);
}

TEST_P(ConnectionTest, ParameterCountMismatchIsAnError) {
    EXPECT_FALSE(db().Execute("INSERT INTO T (Mandant, ID) VALUES (?, ?)", {"M"}));
    EXPECT_TRUE(db().Error());
}

TEST_P(ConnectionTest, QuestionMarksInLiteralsAreNotParameters) {
    ASSERT_TRUE(db().Execute("INSERT INTO T (Mandant, ID, Name) VALUES (?, ?, 'what?')", {"M", "1"}))
        << db().ErrorMessage();
    auto rs = db().Select("SELECT Name FROM T WHERE Name = 'what?' AND ID = ?", {"1"});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 1);
}

TEST_P(ConnectionTest, InsertRecordRefusesNamesThatAreNotIdentifiers) {
    Record r;
    r.SetText("Name) VALUES ('x'); --", "x");
    EXPECT_FALSE(db().InsertRecord("T", r));
    EXPECT_TRUE(db().Error());
    Record ok;
    ok.SetText("Name", "x");
    EXPECT_FALSE(db().InsertRecord("T; DROP TABLE T", ok));
}

TEST_P(ConnectionTest, OutsideTransactionRefusedWhileWorkIsOpen) {
    ASSERT_TRUE(db().Execute("INSERT INTO T (Mandant, ID) VALUES (?, ?)", {"M", "1"}));
    EXPECT_FALSE(db().ExecuteOutsideTransaction("VACUUM"));
    ASSERT_TRUE(db().Commit());
    EXPECT_TRUE(db().ExecuteOutsideTransaction("VACUUM")) << db().ErrorMessage();
}

// A statement run again is bound anew instead of parsed anew; it must still follow the schema as it
// is now, and a kept statement must never hold a lock or keep a VACUUM from running.
TEST_P(ConnectionTest, ARepeatedStatementFollowsSchemaChanges) {
    ASSERT_TRUE(db().Execute("CREATE TABLE Wiederholt (A INTEGER)"));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(db().Execute("INSERT INTO Wiederholt (A) VALUES (?)", {i}));
    auto rs = db().Select("SELECT * FROM Wiederholt ORDER BY A");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 3);
    ASSERT_TRUE(db().Execute("DROP TABLE Wiederholt"));
    ASSERT_TRUE(db().Execute("CREATE TABLE Wiederholt (A INTEGER, B VARCHAR(10))"));
    ASSERT_TRUE(db().Execute("INSERT INTO Wiederholt (A, B) VALUES (?, ?)", {7, "x"}));
    rs = db().Select("SELECT * FROM Wiederholt ORDER BY A");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->FieldCount(), 2);
    EXPECT_EQ(rs->StringValue("B"), "x");
    ASSERT_TRUE(db().Commit());
    EXPECT_TRUE(db().ExecuteOutsideTransaction("VACUUM")) << db().ErrorMessage();
    // A second connection can write: nothing kept holds the file.
    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->Execute("INSERT INTO Wiederholt (A) VALUES (?)", {8})) << other->ErrorMessage();
    EXPECT_TRUE(other->Commit());
}

INSTANTIATE_BACKENDS(ConnectionTest);

TEST(SQLiteConnection, SecondWriterGetsLockedCode) {
    testsupport::TempDir dir;
    ConnectParams p;
    p.path = dir.File("locked.sqlite");
    p.busyTimeoutMs = 50;
    Connection a(Kind::SQLite), b(Kind::SQLite);
    ASSERT_TRUE(a.Connect(p));
    ASSERT_TRUE(a.Execute("CREATE TABLE X (A INTEGER)"));
    ASSERT_TRUE(a.Commit());
    ASSERT_TRUE(b.Connect(p));
    ASSERT_TRUE(a.Execute("INSERT INTO X (A) VALUES (?)", {1}));
    EXPECT_FALSE(b.Execute("INSERT INTO X (A) VALUES (?)", {2}));
    EXPECT_EQ(b.ErrorCode(), kDatabaseLocked);
    ASSERT_TRUE(a.Commit());
    EXPECT_TRUE(b.Execute("INSERT INTO X (A) VALUES (?)", {2})) << b.ErrorMessage();
}

TEST(SQLiteConnection, AFileThatIsNoDatabaseIsRefused) {
    testsupport::TempDir dir;
    {
        std::FILE* f = std::fopen(dir.File("junk.sqlite").c_str(), "wb");
        std::fputs("this is not a database file, just some text that is long enough to be read", f);
        std::fclose(f);
    }
    Connection c(Kind::SQLite);
    ConnectParams p;
    p.path = dir.File("junk.sqlite");
    EXPECT_FALSE(c.Connect(p));
    EXPECT_TRUE(c.Error());
}

TEST(CubeSQLConnection, ConnectFailsWithClearMessage) {
    Connection c(Kind::CubeSQL);
    ConnectParams p;
    p.host = "127.0.0.1";
    EXPECT_FALSE(c.Connect(p));
    EXPECT_NE(c.ErrorMessage().find("cubeSQL"), std::string::npos);
}

TEST(PostgreSQLConnection, FailedConnectDoesNotShowThePassword) {
    Connection c(Kind::PostgreSQL);
    ConnectParams p;
    p.host = "127.0.0.1";
    p.port = 1; // nothing listens there
    p.user = "nobody";
    p.password = "s3cret-Passw0rd";
    p.databaseName = "x";
    EXPECT_FALSE(c.Connect(p));
    EXPECT_EQ(c.ErrorMessage().find("s3cret-Passw0rd"), std::string::npos);
}

struct DollarCase {
    const char* in;
    const char* out;
};

TEST(DollarParams, ConvertsOnlyOutsideQuotes) {
    const DollarCase cases[] = {
        {"SELECT ? , ?", "SELECT $1 , $2"},
        {"WHERE a = '?' AND b = ?", "WHERE a = '?' AND b = $1"},
        {"WHERE a = 'it''s ?' AND b = ?", "WHERE a = 'it''s ?' AND b = $1"},
        {"SELECT \"a?\" FROM t WHERE x = ?", "SELECT \"a?\" FROM t WHERE x = $1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Connection::ToDollarParams(c.in), c.out) << c.in;
}

TEST(DateTimeText, ParsesServerAndFileForms) {
    EXPECT_EQ(DateTime::FromSQL("2024-03-01"), (DateTime{2024, 3, 1}));
    EXPECT_EQ(DateTime::FromSQL("2024-03-01 13:14:15"), (DateTime{2024, 3, 1, 13, 14, 15}));
    EXPECT_EQ(DateTime::FromSQL("2024-03-01T13:14:15.123+01"), (DateTime{2024, 3, 1, 13, 14, 15}));
    EXPECT_FALSE(DateTime::FromSQL("01.03.2024"));
    EXPECT_EQ((DateTime{1715, 1, 1}).ToSQL(), "1715-01-01");
    EXPECT_EQ((DateTime{2024, 3, 1, 1, 2, 3}).ToSQL(), "2024-03-01 01:02:03");
}

} // namespace
