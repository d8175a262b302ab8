// The reorganisation: derived data rebuilt, indices rebuilt per backend, compaction, default values and
// the integrity check.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Berechnungen.h"
#include "core/Bestaende.h"
#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/ProgressDisplay.h"
#include "support/LedgerFixture.h"
#include "support/TempDir.h"

using testsupport::kClientA;
using testsupport::kClientB;

namespace {

class BestaendeReorgTest : public testsupport::LedgerFixture {
protected:
    std::int64_t Rows(const std::string& table, const std::string& client) {
        return CountWhere(table, "Mandant = ?", {client});
    }
    static constexpr const char* kDerived[] = {"BestandSach",   "BestandPers",    "SummePers",
                                               "SummeSachSoll", "SummeSachHaben", "SummeSachWert"};
};

TEST_P(BestaendeReorgTest, QuickModeRebuildsTheClientsDerivedData) {
    Konto(1000, 1, 1, 5);
    Konto(2000, 2, 2);
    PersKonto(10001);
    Buche("1", 2022, 1, 1000, 2000, 100);
    Buche("2", 2023, 1, 1000, 2000, 50, 3, 3);
    Posten("3", 2023, 1, 10001, 1000, 70, 0);
    GlobaleDaten::BuchungsJahr = 2023;
    for (const auto& client : {kClientA, kClientB}) {
        UseClient(client);
        Bestaende::TestBestand();
        Berechnungen::BerechneSachBestand(1000, 1, 1, 1, 12, 2023);
        Berechnungen::BerechneSachBestand(1000, 3, 1, 1, 1, 12, 2023);
        Berechnungen::BerechneSachBestand(1000, 3, 1, 1, 1, 12, 2023);
        std::int64_t s = 0, h = 0;
        Berechnungen::BerechnePersSumme(10001, 1, 12, 2023, s, h);
    }
    UseClient(kClientA);
    // A wrong balance row, as an edited start value or an interrupted pass leaves it.
    ASSERT_TRUE(db().Execute("UPDATE BestandSach SET Bestand = ? WHERE Mandant = ?", {999, kClientA}));
    ASSERT_FALSE(GlobaleDaten::SpeicherPufferSach->empty());
    const auto otherBefore = Rows("SummeSachWert", kClientB);
    progress.clear();

    Bestaende::ErstellBestand(false);

    EXPECT_TRUE(GlobaleDaten::SpeicherPufferSach->empty());
    for (const char* table : {"SummePers", "SummeSachSoll", "SummeSachHaben", "SummeSachWert"})
        EXPECT_EQ(Rows(table, kClientA), 0) << table;
    EXPECT_EQ(Rows("SummeSachWert", kClientB), otherBefore);
    std::int64_t bestand = 0;
    std::string stamp;
    ASSERT_TRUE(BestandRow("BestandSach", 1000, 2023, bestand, stamp));
    EXPECT_EQ(bestand, 155);
    EXPECT_NE(stamp, "0");
    ASSERT_TRUE(BestandRow("BestandPers", 10001, 2023, bestand, stamp));
    EXPECT_EQ(bestand, 70);
    EXPECT_EQ(Rows("BestandSach", kClientA), 4);
    EXPECT_TRUE(Flag("Konten", 1000));
    EXPECT_TRUE(Flag("Personenkonten", 10001));
    EXPECT_FALSE(db().InTransaction());
    EXPECT_TRUE(shownMessages.empty());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress[0], "show");
    EXPECT_EQ(progress[1], "start:Reorganize entries...:0");
    EXPECT_EQ(progress.back(), "close");
    EXPECT_EQ(std::find(progress.begin(), progress.end(), "start:Update indexes...:47"), progress.end());
    EXPECT_NE(std::find(progress.begin(), progress.end(), "start:Check database...:0"), progress.end());
}

TEST_P(BestaendeReorgTest, ClientWithoutJournalKeepsItsFlagsAndEmptyTables) {
    Konto(1000, 1, 1, 5, true);
    Konto(2000, 1, 1, 5, false);
    Bestaende::ErstellBestand(false);
    for (const char* table : kDerived)
        EXPECT_EQ(Rows(table, kClientA), 0) << table;
    EXPECT_TRUE(Flag("Konten", 1000));
    EXPECT_FALSE(Flag("Konten", 2000));
}

TEST_P(BestaendeReorgTest, IndexStatementsPerBackend) {
    const auto& tables = Bestaende::ReIndexTabellen();
    ASSERT_EQ(tables.size(), 46u);
    EXPECT_EQ(tables.front(), "Abrechnungen");
    EXPECT_EQ(tables.back(), "ZaehlerStaende");
    EXPECT_EQ(std::count(tables.begin(), tables.end(), "Layout"), 0);
    // Every table of the schema but Layout, each once.
    std::vector<std::string> schema;
    for (const auto& t : DBSchema::TablesAt(DBSchema::kSchemaVersion))
        if (std::string(t.name) != "Layout")
            schema.push_back(t.name);
    std::vector<std::string> sorted = tables;
    std::sort(sorted.begin(), sorted.end());
    std::sort(schema.begin(), schema.end());
    EXPECT_EQ(sorted, schema);

    EXPECT_EQ(Bestaende::ReIndexStatement(db(), "Buchungen"),
              IsPostgres() ? "REINDEX TABLE Buchungen" : "REINDEX Buchungen");
    ASSERT_TRUE(db().Commit());
    for (const auto& table : tables) {
        Bestaende::ReIndex(db(), table);
        EXPECT_FALSE(db().Error()) << table << ": " << db().ErrorMessage();
    }
    ASSERT_TRUE(db().Commit());
}

TEST_P(BestaendeReorgTest, FullModeRebuildsIndicesCompactsAndAddsDefaultValues) {
    Add("Objekte", {{"ID", "O1"}, {"Nummer", 1}});
    Add("Einheiten", {{"ID", "E1"}, {"Nummer", 1}});
    Add("Einheiten", {{"ID", "E2"}, {"Nummer", 2}});
    PersKonto(10001);
    Add("Konstanten", {{"ID", "C1"}, {"Name", "Area"}, {"Ebene", 2}, {"VorgabeWert", 0.0}});
    Add("Konstanten", {{"ID", "C2"}, {"Name", "Share"}, {"Ebene", 3}, {"VorgabeWert", 12.5}});
    Add("Texte", {{"ID", "T1"}, {"Name", "Floor"}, {"Ebene", 1}, {"VorgabeWert", ""}});
    Add("Texte", {{"ID", "T2"}, {"Name", "Door"}, {"Ebene", 2}, {"VorgabeWert", "left"}});
    // An existing value keeps what it holds.
    Add("TextInhalte", {{"ID", "V1"}, {"TextID", "T2"}, {"ObjektID", "E1"}, {"Wert", "right"}});
    progress.clear();

    Bestaende::ErstellBestand(true);

    EXPECT_NE(std::find(progress.begin(), progress.end(), "start:Update indexes...:47"), progress.end());
    EXPECT_EQ(std::count(progress.begin(), progress.end(), "step"), 47);
    EXPECT_FALSE(db().InTransaction());
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(quitRequests, 0);

    auto values = [&](const char* table, const char* column) {
        std::vector<std::string> out;
        auto rs = db().Select(std::string("SELECT ") + column + ", ObjektID, Wert FROM " + table +
                                  " WHERE Mandant = ? ORDER BY " + column + ", ObjektID",
                              {kClientA});
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            out.push_back(rs->StringValue(column) + "/" + rs->StringValue("ObjektID") + "=" + rs->StringValue("Wert"));
        return out;
    };
    auto constants = [&] {
        std::vector<std::pair<std::string, double>> out;
        auto rs = db().Select("SELECT KonstantenID, ObjektID, Wert FROM KonstantenWerte WHERE Mandant = ? ORDER BY "
                              "KonstantenID, ObjektID",
                              {kClientA});
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            out.emplace_back(rs->StringValue("KonstantenID") + "/" + rs->StringValue("ObjektID"),
                             rs->DoubleValue("Wert"));
        return out;
    };
    EXPECT_EQ(constants(),
              (std::vector<std::pair<std::string, double>>{{"C1/E1", 0.0}, {"C1/E2", 0.0}, {"C2/P10001", 12.5}}));
    EXPECT_EQ(values("TextInhalte", "TextID"), (std::vector<std::string>{"T1/O1=", "T2/E1=right", "T2/E2=left"}));
    EXPECT_EQ(Rows("KonstantenWerte", kClientB), 0) << "only the current client's entities";

    const auto before = Rows("KonstantenWerte", kClientA) + Rows("TextInhalte", kClientA);
    Bestaende::ErstellBestand(true);
    EXPECT_EQ(Rows("KonstantenWerte", kClientA) + Rows("TextInhalte", kClientA), before);
}

TEST_P(BestaendeReorgTest, SoundDatabasePassesTheIntegrityCheckSilently) {
    Bestaende::DBIntegrity();
    EXPECT_TRUE(shownMessages.empty());
    EXPECT_EQ(progress, (std::vector<std::string>{"start:Check database...:0"}));
}

INSTANTIATE_BACKENDS(BestaendeReorgTest);

// A damaged file: an index whose definition no longer matches its entries.
TEST(BestaendeIntegrity, EveryReportedFaultShowsTheMessageOnce) {
    testsupport::TempDir dir;
    platform::db::Connection db(platform::db::Kind::SQLite);
    platform::db::ConnectParams params;
    params.path = (dir.path() / "damaged.sqlite").string();
    ASSERT_TRUE(db.Connect(params));
    ASSERT_TRUE(db.Execute("CREATE TABLE t (a INTEGER, b INTEGER)"));
    ASSERT_TRUE(db.Execute("CREATE INDEX ti ON t (a)"));
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(db.Execute("INSERT INTO t (a, b) VALUES (?, ?)", {i, 10 * i}));
    ASSERT_TRUE(db.Commit());
    ASSERT_TRUE(db.ExecuteOutsideTransaction("PRAGMA writable_schema = ON"));
    ASSERT_TRUE(db.ExecuteOutsideTransaction("UPDATE sqlite_master SET sql = 'CREATE INDEX ti ON t (b)' WHERE "
                                             "name = 'ti'"));
    db.Close();
    ASSERT_TRUE(db.Connect(params));
    auto check = db.Select("PRAGMA integrity_check");
    ASSERT_TRUE(check);
    int faults = 0;
    for (; !check->AtEnd(); check->MoveNext())
        faults += check->Field(0).AsText() != "ok";
    ASSERT_GT(faults, 1);

    std::vector<std::string> shown;
    ProgressDisplay::Connect({{}, {}, {}, {}, [&](const std::string& text) { shown.push_back(text); }});
    GlobaleDaten::Datenbank = &db;
    Bestaende::DBIntegrity();
    GlobaleDaten::Datenbank = nullptr;
    ProgressDisplay::Connect({});
    EXPECT_EQ(static_cast<int>(shown.size()), faults);
    EXPECT_EQ(shown.front(), Bestaende::ResDBIntegratyFehler());
    EXPECT_NE(shown.front().find("\r\rThis can lead"), std::string::npos);
}

} // namespace
