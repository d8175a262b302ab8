#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/DBAktualisieren.h"
#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/SumQueries.h"
#include "support/SchemaDatabase.h"
#include "ui/DialogHilfsroutinenNummern.h"

namespace {

using platform::db::Blob;
using platform::db::Connection;
using platform::db::DateTime;
using platform::db::Kind;
using platform::db::Value;
using testsupport::Lower;

// A value for every column type that no upgrade step rewrites (never the cost centre 1000).
Value Sample(DBSchema::ColumnType type, int row, int column, bool postgres) {
    using T = DBSchema::ColumnType;
    switch (type) {
    case T::VarChar:
        return Value("v" + std::to_string(row) + "_" + std::to_string(column));
    case T::Integer:
        return Value(100 * row + column);
    case T::SmallInt:
        return Value(row + column);
    case T::Int64:
        return Value(static_cast<long long>(1000000) * row + column);
    case T::Double:
        return Value(row + 0.5);
    case T::Boolean:
        return Value((row + column) % 2 == 0);
    case T::Date:
        return Value(DateTime{2020 + row, 1 + column % 12, 1 + column % 28});
    case T::Blob:
        if (postgres)
            return Value(0);
        return Value(Blob{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column)});
    }
    return Value();
}

// Fills every table of an older schema with two rows of every client (two clients), so that an upgrade
// can be checked to keep each of them.
void FillRows(Connection& db, int schema) {
    const bool pg = db.kind() == Kind::PostgreSQL;
    for (const auto& t : DBSchema::TablesAt(schema)) {
        if (Lower(t.name) == "voreinstellung")
            continue;
        for (int row = 1; row <= 4; ++row) {
            platform::db::Record r;
            int j = 0;
            for (const auto& c : t.columns) {
                const std::string name = Lower(c.name);
                if (name == "id")
                    r.SetText(c.name, std::to_string(row));
                else if (name == "mandant")
                    r.SetText(c.name, row <= 2 ? "Haus A" : "Haus B");
                else
                    r.Set(c.name, Sample(c.type, row, j, pg));
                ++j;
            }
            ASSERT_TRUE(db.InsertRecord(t.name, r)) << t.name << ": " << db.ErrorMessage();
        }
    }
    ASSERT_TRUE(db.Commit());
}

using Rows = std::map<std::string, std::map<std::string, std::string>>; // ID -> column -> value text

Rows ReadRows(Connection& db, const std::string& table) {
    Rows out;
    auto rs = db.Select("SELECT * FROM " + table);
    for (; rs && !rs->AtEnd(); rs->MoveNext()) {
        auto& row = out[rs->StringValue("ID")];
        for (int i = 0; i < rs->FieldCount(); ++i)
            row[Lower(rs->ColumnName(i))] = rs->Field(i).AsText();
    }
    return out;
}

std::string Text(Connection& db, const std::string& sql, const platform::db::Params& params = {}) {
    auto rs = db.Select(sql, params);
    if (!rs || rs->AtEnd())
        return "<none>";
    return rs->Field(0).AsText();
}

// The upgraded database has what a new one has: every table, every column with its type (an added
// column stands at the end of its table, so columns are compared without their order), every index,
// and on PostgreSQL every primary key.
void ExpectCurrentSchema(Connection& db) {
    const bool pg = db.kind() == Kind::PostgreSQL;
    const auto tables = DBSchema::TablesAt(DBSchema::kSchemaVersion);
    std::vector<std::string> names;
    std::map<std::string, testsupport::CatalogIndex> wantIndices;
    for (const auto& t : tables) {
        names.push_back(Lower(t.name));
        std::set<std::pair<std::string, std::string>> want, have;
        for (const auto& c : t.columns)
            want.insert({Lower(c.name), Lower(pg ? DBSchema::PostgresTypeName(DBSchema::TypeOn(c, Kind::PostgreSQL))
                                                 : DBSchema::TypeName(c.type))});
        for (const auto& c : testsupport::CatalogColumns(db, t.name))
            have.insert({c.name, c.type});
        EXPECT_EQ(have, want) << t.name;
        for (const auto& i : t.indices) {
            auto& w = wantIndices[Lower(i.name)];
            w.table = Lower(t.name);
            for (const char* c : i.ColumnsOn(db.kind()))
                w.columns.push_back(testsupport::CatalogKey(c));
        }
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(testsupport::CatalogTables(db), names);
    EXPECT_EQ(testsupport::CatalogIndices(db), wantIndices);
    if (pg) {
        const auto keys = testsupport::CatalogPrimaryKeys(db);
        EXPECT_EQ(keys.size(), tables.size());
        for (const auto& [table, key] : keys)
            EXPECT_EQ(key.first, table + "_pkey");
    }
}

class DBAktualisierenTest : public testsupport::DatabaseTest {
protected:
    Kind kind() { return tdb().kind(); }
    void MakeSchema(int schema) {
        testsupport::CreateSchemaAt(db(), kind(), schema);
        FillRows(db(), schema);
    }
    void Upgrade() {
        EXPECT_TRUE(DBAktualisieren::AktualisiereDB(db(), kind())) << db().ErrorMessage();
        EXPECT_FALSE(db().InTransaction());
        EXPECT_EQ(Hilfsroutinen::GetDBSchema(db()), DBSchema::kSchemaVersion);
    }
};

TEST_P(DBAktualisierenTest, EveryOlderSchemaUpgradesKeepingEveryRow) {
    for (int schema = 1; schema < DBSchema::kSchemaVersion; ++schema) {
        SCOPED_TRACE("from schema " + std::to_string(schema));
        auto t = testsupport::TestDatabase::Create(GetParam());
        ASSERT_TRUE(t);
        Connection& db = t->db();
        testsupport::CreateSchemaAt(db, t->kind(), schema);
        FillRows(db, schema);
        std::map<std::string, Rows> before;
        for (const auto& def : DBSchema::TablesAt(schema))
            if (def.ExistsAt(DBSchema::kSchemaVersion) && Lower(def.name) != "voreinstellung")
                before[def.name] = ReadRows(db, def.name);

        EXPECT_TRUE(DBAktualisieren::AktualisiereDB(db, t->kind()));
        EXPECT_EQ(Hilfsroutinen::GetDBSchema(db), DBSchema::kSchemaVersion);
        ExpectCurrentSchema(db);

        for (const auto& [table, rows] : before) {
            const Rows after = ReadRows(db, table);
            ASSERT_EQ(after.size(), rows.size()) << table;
            for (const auto& [id, cols] : rows) {
                const auto& now = after.at(id);
                for (const auto& [col, value] : cols) {
                    if (col == "betrag" && !now.count("betrag")) {
                        // The single amount of the value tables became net and gross.
                        EXPECT_EQ(now.at("netto"), value) << table << " " << id;
                        EXPECT_EQ(now.at("brutto"), value) << table << " " << id;
                        continue;
                    }
                    EXPECT_EQ(now.at(col), value) << table << "." << col << " row " << id;
                }
            }
        }
    }
}

TEST_P(DBAktualisierenTest, Step01MovesCostCentre1000ToNoneInTheListedColumnsOnly) {
    MakeSchema(1);
    ASSERT_TRUE(db().Execute("UPDATE Buchungen SET SollKstSt = 1000, HabenKstSt = 1000000000 WHERE ID = '1'"));
    ASSERT_TRUE(db().Execute("UPDATE VerteilSchluessel SET NettoKostStell = 1000 WHERE Mandant = 'Haus B'"));
    ASSERT_TRUE(db().Execute("UPDATE SummeSachHaben SET KostSt = 1000"));
    ASSERT_TRUE(db().Execute("UPDATE Kostenstellen SET Kostenstelle = 1000")); // not a reference: stays
    ASSERT_TRUE(db().Commit());
    Upgrade();
    EXPECT_EQ(Text(db(), "SELECT SollKstSt FROM Buchungen WHERE ID = '1'"), "1000000000");
    EXPECT_EQ(Text(db(), "SELECT HabenKstSt FROM Buchungen WHERE ID = '1'"), "1000000000");
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM VerteilSchluessel WHERE NettoKostStell = 1000000000"), "2");
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM SummeSachHaben WHERE KostSt = 1000000000"), "4");
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM Kostenstellen WHERE Kostenstelle = 1000"), "4");
}

TEST_P(DBAktualisierenTest, Step02SplitsTheSingleAmountIntoNetAndGross) {
    MakeSchema(2);
    ASSERT_TRUE(db().Execute("UPDATE KostenWerte SET Betrag = 250 WHERE ID = '3'"));
    ASSERT_TRUE(db().Execute("DELETE FROM ZahlungBetraege")); // an empty table is rebuilt empty
    ASSERT_TRUE(db().Commit());
    const Rows before = ReadRows(db(), "KostenWerte");
    Upgrade();
    const Rows after = ReadRows(db(), "KostenWerte");
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after.at("3").at("netto"), "250");
    EXPECT_EQ(after.at("3").at("brutto"), "250");
    for (const char* col : {"mandant", "kostenid", "objektid", "aenderbar", "anzahl", "datumvon", "datumbis"})
        EXPECT_EQ(after.at("3").at(col), before.at("3").at(col)) << col;
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM ZahlungBetraege"), "0");
    const auto tables = testsupport::CatalogTables(db());
    for (const char* temp : {"kostenwertetemp", "zahlungbetraegetemp", "zaehlerstaendetemp"})
        EXPECT_EQ(std::count(tables.begin(), tables.end(), temp), 0) << temp;
}

TEST_P(DBAktualisierenTest, Step02KeepsTheOldTableWhenTheRebuildFails) {
    MakeSchema(2);
    // A leftover table of the temporary name makes moving the old table aside fail.
    ASSERT_TRUE(db().Execute("CREATE TABLE ZaehlerStaendeTemp (ID VarChar)"));
    ASSERT_TRUE(db().Commit());
    EXPECT_FALSE(DBAktualisieren::AktualisiereDB(db(), kind()));
    EXPECT_EQ(Hilfsroutinen::GetDBSchema(db()), 2);
    // The whole step went back: the tables rebuilt before the failure have their single amount again.
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM KostenWerte WHERE Betrag IS NOT NULL"), "4");
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM ZaehlerStaende WHERE Betrag IS NOT NULL"), "4");

    // Once the obstacle is gone the step runs again, whole, and the rest follow.
    ASSERT_TRUE(db().Execute("DROP TABLE ZaehlerStaendeTemp"));
    ASSERT_TRUE(db().Commit());
    Upgrade();
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM ZaehlerStaende WHERE Netto = Brutto"), "4");
}

TEST_P(DBAktualisierenTest, Step03GivesStatementPositionsTwoDecimals) {
    MakeSchema(3);
    Upgrade();
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM AbrechPositionen WHERE UmlageNachkomma = 2"), "4");
}

TEST_P(DBAktualisierenTest, Step04GivesEveryClientsPersonalAccountsASingleDebitMandate) {
    MakeSchema(4);
    Upgrade();
    const Rows rows = ReadRows(db(), "Personenkonten");
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& [id, cols] : rows) {
        EXPECT_EQ(cols.at("mandatsid"), "") << id;
        EXPECT_EQ(cols.at("mandatsdatum"), "1715-01-01") << id;
        EXPECT_EQ(cols.at("mandatsart"), "4") << id;
    }
    // Added columns follow the ones the table had.
    const auto cols = testsupport::CatalogColumns(db(), "Personenkonten");
    ASSERT_EQ(cols.size(), 32u);
    EXPECT_EQ(cols[28].name, "textfeld");
    EXPECT_EQ(cols[29].name, "mandatsid");
    const auto tables = testsupport::CatalogTables(db());
    EXPECT_EQ(std::count(tables.begin(), tables.end(), "hibiscuszuweisung"), 0);
    EXPECT_EQ(std::count(tables.begin(), tables.end(), "bankzuweisungsplitt"), 1);
}

TEST_P(DBAktualisierenTest, Step04RunsWithoutTheOldAssignmentTables) {
    MakeSchema(4);
    ASSERT_TRUE(db().Execute("DROP TABLE DTAZuweisung"));
    ASSERT_TRUE(db().Execute("DROP TABLE MacGiroZuweisung"));
    ASSERT_TRUE(db().Commit());
    Upgrade();
}

TEST_P(DBAktualisierenTest, Step05MarksMeterReadingsAsNotInitial) {
    MakeSchema(5);
    Upgrade();
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM ZaehlerStaende WHERE InitialWert = ?", {false}), "4");
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM Funktionen"), "0");
}

TEST_P(DBAktualisierenTest, Step06PutsAllocationKeysIntoSectionA) {
    MakeSchema(6);
    Upgrade();
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM VerteilSchluessel WHERE Abschnitt = 'A'"), "4");
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM AbrechPositionen WHERE ZwischenSumme = ?", {false}), "4");
}

TEST_P(DBAktualisierenTest, Step07AddsAbbreviationsAndEconomicPlans) {
    MakeSchema(7);
    Upgrade();
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM FestTexte WHERE Kuerzel = ''"), "4");
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM VerteilSchluessel WHERE Wirtschaftsplan = 0"), "4");
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM WiPlanPositionen"), "0");
    const auto cols = testsupport::CatalogColumns(db(), "VerteilSchluessel");
    EXPECT_EQ(cols.back().name, "wirtschaftsplan");
    EXPECT_EQ(cols.back().type, IsPostgres() ? "numeric" : "int64");
}

TEST_P(DBAktualisierenTest, Step07FailureIsNotRecordedAndRunsAgain) {
    MakeSchema(7);
    // A table of the name the step creates makes the step fail after it added its columns.
    ASSERT_TRUE(db().Execute("CREATE TABLE WiPlanPositionen (ID VarChar)"));
    ASSERT_TRUE(db().Commit());
    EXPECT_FALSE(DBAktualisieren::AktualisiereDB(db(), kind()));
    EXPECT_EQ(Hilfsroutinen::GetDBSchema(db()), 7);
    const auto cols = testsupport::CatalogColumns(db(), "FestTexte");
    EXPECT_EQ(cols.size(), 5u) << "the column added before the failure went back with the step";
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM FestTexte"), "4");

    ASSERT_TRUE(db().Execute("DROP TABLE WiPlanPositionen"));
    ASSERT_TRUE(db().Commit());
    Upgrade();
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM FestTexte WHERE Kuerzel = ''"), "4");
}

TEST_P(DBAktualisierenTest, Step08GivesValuesAnEmptyText) {
    MakeSchema(8);
    Upgrade();
    for (const char* t : {"KostenWerte", "ZahlungBetraege", "ZaehlerStaende"})
        EXPECT_EQ(Text(db(), std::string("SELECT COUNT(*) FROM ") + t + " WHERE Textfeld = ''"), "4") << t;
}

TEST_P(DBAktualisierenTest, Step10AddsTheCoveringIndices) {
    MakeSchema(10);
    // A database that already has one of them, from an earlier run of the step.
    ASSERT_TRUE(db().Execute("Create Index BuchungenMJSMBt on Buchungen (Mandant, BuchungsJahr, Soll, BuchungsMonat, "
                             "Betrag)"));
    ASSERT_TRUE(db().Commit());
    Upgrade();
    const auto idx = testsupport::CatalogIndices(db());
    for (const char* name : {"buchungenmjsmbt", "buchungenmjhmbt", "buchungenmjskmbt", "buchungenmjhkmbt",
                             "buchungenmjspmbt", "buchungenmjhpmbt", "opmkajmsh"})
        EXPECT_EQ(idx.count(name), 1u) << name;
}

TEST_P(DBAktualisierenTest, Step13IndexesTheIdentifiersByNumber) {
    MakeSchema(13);
    // Identifiers of an older journal, one longer than the rest.
    ASSERT_TRUE(
        db().Execute("INSERT INTO Buchungen (ID, Mandant) VALUES ('12345678901', 'Haus A'), ('987', 'Haus B')"));
    ASSERT_TRUE(db().Commit());
    Upgrade();
    const auto idx = testsupport::CatalogIndices(db());
    const auto it = idx.find("buchungenidzahl");
    ASSERT_NE(it, idx.end());
    EXPECT_EQ(it->second.columns, std::vector<std::string>{testsupport::kExpressionKey});
    EXPECT_EQ(Hilfsroutinen::UniqueIDSeed(db()), 12345678901.0);
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM Buchungen"), "6");
}

TEST_P(DBAktualisierenTest, Step17IndexesTheBookingNumbersOfAYear) {
    MakeSchema(17);
    ASSERT_TRUE(db().Execute("INSERT INTO Buchungen (ID, Mandant, BuchungsJahr, BuchNummer) VALUES ('b901', 'Haus A', "
                             "2024, 41), ('b902', 'Haus A', 2023, 99)"));
    ASSERT_TRUE(db().Commit());
    Upgrade();
    const auto idx = testsupport::CatalogIndices(db());
    const auto it = idx.find("buchungenmjbn");
    ASSERT_NE(it, idx.end());
    EXPECT_EQ(it->second.columns, (std::vector<std::string>{"mandant", "buchungsjahr", "buchnummer"}));
    EXPECT_EQ(DialogHilfsroutinen::DrawBookingNumber(db(), "Haus A", 2024), 42);
    db().Rollback();
}

// 30,000,000.00 does not fit the 32-bit integers the open items had on a PostgreSQL server.
TEST_P(DBAktualisierenTest, Step11StoresAndSumsOpenItemsAboveThirtyTwoBits) {
    constexpr std::int64_t kBetrag = 3'000'000'000;
    for (const bool upgraded : {true, false}) {
        SCOPED_TRACE(upgraded ? "upgraded from schema 11" : "created new");
        auto t = testsupport::TestDatabase::Create(GetParam());
        ASSERT_TRUE(t);
        Connection& db = t->db();
        if (upgraded) {
            testsupport::CreateSchemaAt(db, t->kind(), 11);
            ASSERT_TRUE(DBAktualisieren::AktualisiereDB(db, t->kind())) << db.ErrorMessage();
        } else {
            testsupport::CreateSchema(db, t->kind());
        }
        for (const char* id : {"1", "2"})
            ASSERT_TRUE(db.Execute("INSERT INTO OP (ID, Mandant, KundenNr, BuchungsJahr, BuchungsMonat, Soll, Haben) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                                   {id, "Muster", 10001, 2026, 1, static_cast<long long>(kBetrag), 0}))
                << db.ErrorMessage();
        ASSERT_TRUE(db.Commit());
        GlobaleDaten::Datenbank = &db;
        GlobaleDaten::Mandant = "Muster";
        const auto sums = SumQueries::PersonalYearSums(10001, 2026);
        GlobaleDaten::Datenbank = nullptr;
        GlobaleDaten::Mandant.clear();
        ASSERT_TRUE(sums);
        EXPECT_EQ(sums->soll, 2 * kBetrag);
        auto rs = db.Select("SELECT Soll FROM OP WHERE ID = ?", {"1"});
        ASSERT_TRUE(rs && !rs->AtEnd());
        EXPECT_EQ(rs->Int64Value("Soll"), kBetrag);
    }
}

TEST_P(DBAktualisierenTest, CurrentSchemaRunsNoStepAndRewritesTheVersion) {
    testsupport::CreateSchema(db(), kind());
    ASSERT_TRUE(db().Execute("UPDATE Voreinstellung SET Wert = '9.1' WHERE Feld = 'Version'"));
    ASSERT_TRUE(db().Commit());
    Upgrade();
    EXPECT_EQ(Hilfsroutinen::GetDBVersion(db()), Hilfsroutinen::GetDBVersion(db()));
    EXPECT_NE(Hilfsroutinen::GetDBVersion(db()), "9.1");
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM Voreinstellung WHERE Feld = 'Schema'"), "1");
}

// A database of the current schema and version opens without a write, so without a flush to disk at
// every start.
TEST_P(DBAktualisierenTest, CurrentSchemaAndVersionWriteNothing) {
    testsupport::CreateSchema(db(), kind());
    Upgrade();
    ASSERT_TRUE(db().Execute("CREATE TABLE Geschrieben (n INTEGER)"));
    if (IsPostgres()) {
        ASSERT_TRUE(db().Execute("CREATE FUNCTION merke() RETURNS trigger AS $$ BEGIN INSERT INTO Geschrieben "
                                 "VALUES (1); RETURN NULL; END $$ LANGUAGE plpgsql"));
        ASSERT_TRUE(db().Execute("CREATE TRIGGER gemerkt AFTER INSERT OR UPDATE OR DELETE ON Voreinstellung FOR "
                                 "EACH STATEMENT EXECUTE FUNCTION merke()"));
    } else {
        for (const char* wann : {"INSERT", "UPDATE", "DELETE"})
            ASSERT_TRUE(db().Execute(std::string("CREATE TRIGGER gemerkt") + wann + " AFTER " + wann +
                                     " ON Voreinstellung BEGIN INSERT INTO Geschrieben VALUES (1); END"));
    }
    ASSERT_TRUE(db().Commit());
    Upgrade();
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM Geschrieben"), "0");
    // An older version is still replaced.
    ASSERT_TRUE(db().Execute("UPDATE Voreinstellung SET Wert = '9.1' WHERE Feld = 'Version'"));
    ASSERT_TRUE(db().Execute("DELETE FROM Geschrieben"));
    ASSERT_TRUE(db().Commit());
    Upgrade();
    EXPECT_NE(Text(db(), "SELECT COUNT(*) FROM Geschrieben"), "0");
    EXPECT_NE(Hilfsroutinen::GetDBVersion(db()), "9.1");
}

INSTANTIATE_BACKENDS(DBAktualisierenTest);

} // namespace

namespace {

class DBAktualisierenLayoutTest : public testsupport::DatabaseTest {};

void OldRow(Connection& db, const std::string& mandant, const std::string& feld, int nummer, const std::string& wert) {
    ASSERT_TRUE(db.Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES (?, ?, ?, ?)",
                           {mandant, feld, nummer, wert}));
}

TEST_P(DBAktualisierenLayoutTest, Step09MovesTheLayoutElementsWithTheirPictures) {
    testsupport::CreateSchemaAt(db(), tdb().kind(), 9);
    const std::string logo = std::string(LINVEXA_TEST_DATA) + "/schema/logo.png";
    // Ordered by client, key and number: Adresse, then Logo of Haus A, then Logo of Haus B.
    const char* frame[] = {"12.7", "30", "200", "50"};
    for (int n = 1; n <= 4; ++n)
        OldRow(db(), "Haus A", "LayoutAbrechTitel6Adresse", n, frame[n - 1]);
    OldRow(db(), "Haus A", "LayoutAbrechTitel6Adresse", 5, "_Leer_");
    OldRow(db(), "Haus A", "LayoutAbrechTitel6Adresse", 6, "{\\rtf Brief_Leer_kopf}");
    OldRow(db(), "Haus A", "LayoutAbrechTitel6Adresse", 7, "ignored");
    for (int n = 1; n <= 4; ++n)
        OldRow(db(), "Haus A", "LayoutAbrechTitel6Logo", n, std::to_string(n * 10));
    OldRow(db(), "Haus A", "LayoutAbrechTitel6Logo", 5, logo);
    OldRow(db(), "Haus A", "LayoutAbrechTitel6Logo", 6, "_Leer_");
    // Only a text row: frame and picture carry over from the element before.
    OldRow(db(), "Haus B", "LayoutAbrechTitel6Logo", 6, "");
    OldRow(db(), "Haus B", "LayoutBrief2Kopf", 6, "alt");
    OldRow(db(), "Haus B", "Sprache", 1, "de");
    ASSERT_TRUE(db().Commit());

    ASSERT_TRUE(DBAktualisieren::AktualisiereDB(db(), tdb().kind()));
    auto rs = db().Select("SELECT * FROM Layout ORDER BY Mandant, Art, Name");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 4);
    struct Want {
        const char* mandant;
        const char* art;
        const char* name;
        int bs, links, oben, breite, hoehe;
        const char* text;
        bool bild;
    };
    const Want want[] = {
        {"Haus A", "AbrechTitel", "Adresse", 6, 12, 30, 200, 50, "{\\rtf Briefkopf}", false},
        {"Haus A", "AbrechTitel", "Logo", 6, 10, 20, 30, 40, "", true},
        {"Haus B", "AbrechTitel", "Logo", 6, 10, 20, 30, 40, "", true},
        {"Haus B", "Brief", "Kopf", 2, 10, 20, 30, 40, "alt", true},
    };
    std::set<std::string> ids;
    for (const auto& w : want) {
        ASSERT_FALSE(rs->AtEnd());
        SCOPED_TRACE(std::string(w.mandant) + " " + w.name);
        EXPECT_EQ(rs->StringValue("Mandant"), w.mandant);
        EXPECT_EQ(rs->StringValue("Art"), w.art);
        EXPECT_EQ(rs->StringValue("Name"), w.name);
        EXPECT_EQ(rs->IntegerValue("Betriebssystem"), w.bs);
        EXPECT_EQ(rs->IntegerValue("Links"), w.links);
        EXPECT_EQ(rs->IntegerValue("Oben"), w.oben);
        EXPECT_EQ(rs->IntegerValue("Breite"), w.breite);
        EXPECT_EQ(rs->IntegerValue("Hoehe"), w.hoehe);
        EXPECT_EQ(rs->StringValue("Text"), w.text);
        ids.insert(rs->StringValue("ID"));
        if (!IsPostgres()) {
            const Blob pict = rs->BlobValue("BildPict");
            EXPECT_EQ(!pict.empty(), w.bild);
            if (w.bild) {
                ASSERT_GE(pict.size(), 8u);
                EXPECT_EQ(pict[1], 'P'); // a PNG
                EXPECT_EQ(rs->BlobValue("BildJPEG"), pict);
            }
        } else {
            const std::int64_t pict = rs->Int64Value("BildPict"), jpeg = rs->Int64Value("BildJPEG");
            EXPECT_EQ(pict != 0, w.bild);
            if (w.bild) {
                EXPECT_NE(pict, jpeg);
                for (std::int64_t oid : {pict, jpeg}) {
                    const auto data = db().LargeObjectRead(oid);
                    ASSERT_TRUE(data);
                    ASSERT_GE(data->size(), 2u);
                    EXPECT_EQ((*data)[0], 0xFF); // a JPEG
                    EXPECT_EQ((*data)[1], 0xD8);
                }
                db().Rollback();
            }
        }
        rs->MoveNext();
    }
    EXPECT_EQ(ids.size(), 4u);
    // Later identifiers start above those the migration drew.
    double highest = 0;
    for (const auto& id : ids)
        highest = std::max(highest, std::stod(id));
    EXPECT_GE(std::stod(Text(db(), "SELECT Wert FROM Voreinstellung WHERE Feld = 'LastUniqueID'")), highest);
    // The old rows stay.
    EXPECT_EQ(Text(db(), "SELECT COUNT(*) FROM Voreinstellung WHERE Feld LIKE 'Layout%'"), "15");
}

INSTANTIATE_BACKENDS(DBAktualisierenLayoutTest);

TEST(DBAktualisierenLayout, SplitsTheOldKey) {
    struct Case {
        const char* feld;
        const char* art;
        int bs;
        const char* name;
    };
    const Case cases[] = {
        {"LayoutAbrechTitel6Logo", "AbrechTitel", 6, "Logo"},
        {"LayoutBrief2Kopf3", "Brief", 2, "Kopf3"},
        {"LayoutXYZ", "XY", 0, ""},
        {"Layout", "", 0, ""},
        {"Layout6Logo", "", 6, "Logo"},
    };
    for (const auto& c : cases) {
        std::string art, name;
        int bs = -1;
        DBAktualisieren::GetLayoutFeldWerte(c.feld, art, bs, name);
        EXPECT_EQ(art, c.art) << c.feld;
        EXPECT_EQ(bs, c.bs) << c.feld;
        EXPECT_EQ(name, c.name) << c.feld;
    }
}

} // namespace
