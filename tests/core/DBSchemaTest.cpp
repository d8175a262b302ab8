#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/DBSchema.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "support/KilledWriter.h"
#include "support/SchemaDatabase.h"

namespace {

using platform::db::Kind;
using testsupport::Backend;
using testsupport::CatalogColumns;
using testsupport::CatalogIndices;
using testsupport::Lower;

class DBSchemaCreation : public testsupport::SchemaDatabaseTest {};

std::string ExpectedType(bool postgres, DBSchema::ColumnType t) {
    return Lower(postgres ? DBSchema::PostgresTypeName(t) : DBSchema::TypeName(t));
}

TEST_P(DBSchemaCreation, CatalogueMatchesTheDefinitionColumnByColumn) {
    const auto tables = DBSchema::TablesAt(DBSchema::kSchemaVersion);
    std::vector<std::string> names;
    for (const auto& t : tables)
        names.push_back(Lower(t.name));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(testsupport::CatalogTables(db()), names);

    const auto indices = CatalogIndices(db());
    std::size_t expectedIndices = 0;
    for (const auto& t : tables) {
        std::vector<testsupport::CatalogColumn> expected;
        for (const auto& c : t.columns)
            expected.push_back({Lower(c.name), ExpectedType(IsPostgres(), DBSchema::TypeOn(c, db().kind()))});
        EXPECT_EQ(CatalogColumns(db(), t.name), expected) << t.name;
        for (const auto& i : t.indices) {
            ++expectedIndices;
            testsupport::CatalogIndex want{Lower(t.name), {}};
            for (const char* c : i.ColumnsOn(db().kind()))
                want.columns.push_back(testsupport::CatalogKey(c));
            const auto it = indices.find(Lower(i.name));
            ASSERT_NE(it, indices.end()) << i.name;
            EXPECT_EQ(it->second, want) << i.name;
        }
    }
    EXPECT_EQ(indices.size(), expectedIndices);

    if (IsPostgres()) {
        const auto keys = testsupport::CatalogPrimaryKeys(db());
        EXPECT_EQ(keys.size(), tables.size());
        for (const auto& t : tables) {
            const auto it = keys.find(Lower(t.name));
            ASSERT_NE(it, keys.end()) << t.name;
            EXPECT_EQ(it->second.first, Lower(t.name) + "_pkey");
            const std::vector<std::string> cols = Lower(t.name) == "voreinstellung"
                                                      ? std::vector<std::string>{"mandant", "feld", "nummer", "wert"}
                                                      : std::vector<std::string>{"id"};
            EXPECT_EQ(it->second.second, cols) << t.name;
        }
    }
}

// A few rows of the schema written out literally, so that a slip in the definition itself shows.
TEST_P(DBSchemaCreation, SpotChecksAgainstTheWrittenSchema) {
    struct Case {
        const char* table;
        std::size_t position; // from 1
        const char* column;
        const char* sqliteType;
        const char* pgType;
    };
    const Case cases[] = {
        {"Personenkonten", 26, "mandatsid", "VarChar", "character varying"},
        {"Personenkonten", 27, "mandatsdatum", "Date", "date"},
        {"Personenkonten", 32, "textfeld", "VarChar", "character varying"},
        {"ZaehlerStaende", 6, "initialwert", "Boolean", "boolean"},
        {"VerteilSchluessel", 3, "abschnitt", "VarChar", "character varying"},
        {"VerteilSchluessel", 17, "wirtschaftsplan", "Int64", "numeric"},
        {"Buchungen", 7, "buchnummer", "Int64", "numeric"},
        {"Buchungen", 22, "leistanzahl", "Double", "double precision"},
        {"OP", 13, "soll", "Integer", "numeric"},
        {"Layout", 11, "bildpict", "Blob", "oid"},
        {"Layout", 5, "betriebssystem", "SmallInt", "smallint"},
        {"Voreinstellung", 1, "mandant", "VarChar", "character varying"},
        {"Benutzer", 2, "benutzerid", "VarChar", "character varying"},
        {"Funktionen", 5, "textfeld", "VarChar", "character varying"},
        {"StandardVerteilSchluessel", 8, "nachkommastellen", "VarChar", "character varying"},
        {"KostenWerte", 11, "textfeld", "VarChar", "character varying"},
    };
    for (const auto& c : cases) {
        const auto cols = CatalogColumns(db(), c.table);
        ASSERT_GE(cols.size(), c.position) << c.table;
        EXPECT_EQ(cols[c.position - 1].name, c.column) << c.table;
        EXPECT_EQ(cols[c.position - 1].type, Lower(IsPostgres() ? c.pgType : c.sqliteType))
            << c.table << "." << c.column;
    }
    EXPECT_EQ(CatalogColumns(db(), "Abrechnungen").size(), 35u);
    EXPECT_EQ(CatalogColumns(db(), "Voreinstellung").size(), 4u);

    const auto idx = CatalogIndices(db());
    const std::map<std::string, testsupport::CatalogIndex> literal = {
        {"objekterid", {"objekte", {"id"}}},
        {"wiplanpositionennid", {"wiplanpositionen", {"id"}}},
        {"dokumentem", {"dokumente", {"motherid"}}},
        {"bankxitemsdm", {"bankxitems", {"datum", "mandant"}}},
        {"buchungenmbbbi", {"buchungen", {"mandant", "belegnummer", "buchungsmonat", "buchungsjahr", "id"}}},
        {"personenkontenmkai", {"personenkonten", {"mandant", "kundenart", "id"}}},
        {"dauerbuchungenmssli", {"dauerbuchungen", {"mandant", "steuerschluessel", "id"}}},
        {"bankzuweisungmaeefffvi",
         {"bankzuweisung",
          {"mandant", "bankart", "bankeigenbank", "bankeigenkonto", "bankfremdbank", "bankfremdinhaber",
           "bankfremdkonto", "banktext", "id"}}},
        {"voreinstellungmfwn", {"voreinstellung", {"mandant", "feld", "wert", "nummer"}}},
        {"buchungenmjsmbt", {"buchungen", {"mandant", "buchungsjahr", "soll", "buchungsmonat", "betrag"}}},
        {"buchungenmjhkmbt",
         {"buchungen", {"mandant", "buchungsjahr", "haben", "habenkstst", "buchungsmonat", "betrag"}}},
        {"buchungenmjhpmbt", {"buchungen", {"mandant", "buchungsjahr", "habenpers", "buchungsmonat", "betrag"}}},
        {"opmkajmsh",
         {"op", {"mandant", "kundennr", "ausgleichsnr", "buchungsjahr", "buchungsmonat", "soll", "haben"}}},
        {"buchungenidzahl", {"buchungen", {testsupport::kExpressionKey}}},
        {"buchungenmjbzm", {"buchungen", {"mandant", "buchungsjahr", testsupport::kExpressionKey, "buchungsmonat"}}},
        {"buchungenmjbn", {"buchungen", {"mandant", "buchungsjahr", "buchnummer"}}},
    };
    for (const auto& [name, want] : literal) {
        const auto it = idx.find(name);
        ASSERT_NE(it, idx.end()) << name;
        EXPECT_EQ(it->second, want) << name;
    }
    EXPECT_EQ(testsupport::CatalogTables(db()).size(), 47u);
    // The inherited indices, our covering ones, those of the usage checks of accounts and tax keys, the
    // identifiers' numbers and the voucher numbers', those of the usage checks of cost centres and
    // personal accounts, those of the usage check and clean-up of properties, and the booking numbers'.
    EXPECT_EQ(idx.size(), 243u + 7u + 5u + 1u + 1u + 5u + 6u + 1u);
    for (const char* name :
         {"abrechpositionenmki", "abrechpositionenmsi", "verteilschluesselmbi", "verteilschluesselmni",
          "verteilschluesselmnsi", "dauerbuchungenmshki", "dauerbuchungenmsski", "sollstellungenmshki",
          "verteilschluesselmnki", "abrechnungenmpi", "buchungenmlo", "dauerbuchungenmlo", "sollstellungenmlo",
          "abrechnungenmo", "wirtschaftsplanmo", "objektemi"})
        EXPECT_TRUE(idx.count(name)) << name;
}

TEST_P(DBSchemaCreation, WritesTheFirstRowsOfVoreinstellung) {
    auto rs = db().Select("SELECT Mandant, Feld, Nummer, Wert FROM Voreinstellung ORDER BY Feld");
    ASSERT_TRUE(rs);
    std::vector<std::vector<std::string>> rows;
    for (; !rs->AtEnd(); rs->MoveNext())
        rows.push_back(
            {rs->StringValue("Mandant"), rs->StringValue("Feld"), rs->StringValue("Nummer"), rs->StringValue("Wert")});
    const std::vector<std::vector<std::string>> want = {
        {"_Allg_", "Mandanten", "1", "Standard"},
        {"_Allg_", "Schema", "1", std::to_string(DBSchema::kSchemaVersion)},
        {"_Allg_", "Version", "1", StringUtils::GetProgVersion()},
    };
    EXPECT_EQ(rows, want);
    EXPECT_EQ(Hilfsroutinen::GetDBSchema(db()), DBSchema::kSchemaVersion);
    EXPECT_EQ(Hilfsroutinen::GetDBVersion(db()), StringUtils::GetProgVersion());
    EXPECT_FALSE(db().InTransaction());
}

TEST_P(DBSchemaCreation, VoreinstellungKeysOnPostgresOnly) {
    // The client list is several rows under one key and number: accepted everywhere.
    EXPECT_TRUE(db().Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES (?, ?, ?, ?)",
                             {"_Allg_", "Mandanten", 1, "Zweiter"}));
    const bool duplicate = db().Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES (?, ?, ?, ?)",
                                        {"_Allg_", "Mandanten", 1, "Zweiter"});
    const bool withNull = db().Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES (?, ?, ?, ?)",
                                       {"_Allg_", "Leer", 1, nullptr});
    EXPECT_EQ(duplicate, !IsPostgres());
    EXPECT_EQ(withNull, !IsPostgres());
    db().Rollback();
}

TEST_P(DBSchemaCreation, SecondCreationFailsAndKeepsTheStoredSchema) {
    Hilfsroutinen::SetDBSchema(db(), 7);
    EXPECT_FALSE(DBSchema::DBAnlegen(db(), true, false, tdb().kind()));
    EXPECT_EQ(Hilfsroutinen::GetDBSchema(db()), 7);
    auto rs = db().Select("SELECT Wert FROM Voreinstellung WHERE Feld = ?", {"Mandanten"});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 1);
}

INSTANTIATE_BACKENDS(DBSchemaCreation);

TEST(DBSchemaStatements, TypeAdaptationPerKind) {
    struct Case {
        Kind kind;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {Kind::PostgreSQL, "Create Table X (A Int64, B Double, C Blob, D VarChar)",
         "Create Table X (A decimal, B double precision, C OID, D VarChar)"},
        {Kind::SQLite, "Create Table X (A Int64, B Double, C Blob)", "Create Table X (A Int64, B Double, C Blob)"},
        {Kind::CubeSQL, "Create Table X (A Int64, B Double, C Blob)", "Create Table X (A Int64, B Double, C Blob)"},
        {Kind::PostgreSQL, "Create Index XI on X (ID)", "Create Index XI on X (ID)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DBSchema::SetDBTyp(c.kind, c.in), c.out);
}

TEST(DBSchemaStatements, OlderSchemaNumbersGiveTheOlderTables) {
    // Before step 02 the value tables had one amount; after it net and gross, later a text.
    const auto* kw = DBSchema::FindTable("kostenwerte");
    ASSERT_TRUE(kw);
    EXPECT_EQ(DBSchema::CreateTableSQL(*kw, 3),
              "Create Table KostenWerte (ID VarChar, Mandant VarChar, KostenID VarChar, ObjektID VarChar, Aenderbar "
              "Boolean, Anzahl Double, DatumVon Date, DatumBis Date, Netto Int64, Brutto Int64)");
    EXPECT_EQ(DBSchema::CreateTableSQL(*DBSchema::FindTable("ZaehlerStaende"), 2),
              "Create Table ZaehlerStaende (ID VarChar, Mandant VarChar, ZaehlerID VarChar, Aenderbar Boolean, "
              "ObjektID VarChar, Stand Double, Datum Date, Betrag Int64)");
    EXPECT_EQ(DBSchema::CreateIndexSQL(*kw, *kw->FindIndex("KostenWerteMD")),
              "Create Index KostenWerteMD on KostenWerte (Mandant, DatumBis)");

    auto names = [](int schema) {
        std::set<std::string> s;
        for (const auto& t : DBSchema::TablesAt(schema))
            s.insert(t.name);
        return s;
    };
    EXPECT_EQ(names(DBSchema::kSchemaVersion).size(), 47u);
    EXPECT_FALSE(names(9).count("Layout"));
    EXPECT_TRUE(names(10).count("Layout"));
    EXPECT_TRUE(names(4).count("HibiscusZuweisung"));
    EXPECT_FALSE(names(4).count("BankZuweisung"));
    EXPECT_FALSE(names(5).count("HibiscusZuweisung"));
    EXPECT_FALSE(names(5).count("Funktionen"));
    EXPECT_FALSE(names(7).count("Wirtschaftsplan"));
}

TEST(DBSchemaFile, CreatingAFileReplacesWhatWasThere) {
    testsupport::TempDir dir;
    const std::string path = dir.File("Objects.rsd");
    {
        std::ofstream f(path);
        f << "not a database";
    }
    ASSERT_TRUE(DBSchema::DBAnlegen(path, true, false));
    platform::db::Connection db(Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = path;
    ASSERT_TRUE(db.Connect(p));
    EXPECT_EQ(testsupport::CatalogTables(db).size(), 47u);
    EXPECT_EQ(Hilfsroutinen::GetDBSchema(db), DBSchema::kSchemaVersion);
}

TEST(DBSchemaFile, ANewFileInPlaceOfAKilledWritersDatabaseStartsSound) {
    // The old file's journal would otherwise be rolled back into the new database.
    testsupport::TempDir dir;
    const std::string path = dir.File("Objects.rsd");
    testsupport::CreateProbeRows(path, 3000);
    ASSERT_TRUE(testsupport::KillWriterMidTransaction(path));
    ASSERT_TRUE(DBSchema::DBAnlegen(path, true, false));
    platform::db::Connection db(Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = path;
    ASSERT_TRUE(db.Connect(p));
    EXPECT_EQ(testsupport::IntegrityCheck(db), "ok");
    EXPECT_EQ(testsupport::CatalogTables(db).size(), 47u);
    EXPECT_EQ(db.Select("SELECT * FROM Probe"), nullptr) << "the old file's rows came back";
}

} // namespace
