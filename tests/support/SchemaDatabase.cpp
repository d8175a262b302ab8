#include "support/SchemaDatabase.h"

#include <algorithm>
#include <cctype>

#include "core/DBSchema.h"
#include "core/Hilfsroutinen.h"

namespace testsupport {

using platform::db::Connection;
using platform::db::Kind;

std::string Lower(std::string s) {
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void CreateSchema(Connection& db, Kind kind) {
    ASSERT_TRUE(DBSchema::DBAnlegen(db, true, false, kind)) << db.ErrorMessage();
}

void CreateSchemaAt(Connection& db, Kind kind, int schema) {
    ASSERT_TRUE(DBSchema::CreateTables(db, kind, schema)) << db.ErrorMessage();
    Hilfsroutinen::SetDBSchema(db, schema);
    ASSERT_FALSE(db.InTransaction());
}

void SchemaDatabaseTest::SetUp() {
    DatabaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    CreateSchema(db(), tdb().kind());
}

std::string CatalogKey(const char* column) {
    const std::string c = column;
    const bool name =
        !c.empty() && std::all_of(c.begin(), c.end(), [](unsigned char ch) { return std::isalnum(ch) || ch == '_'; });
    return name ? Lower(c) : kExpressionKey;
}

std::vector<std::string> CatalogTables(Connection& db) {
    std::vector<std::string> out;
    std::unique_ptr<platform::db::RecordSet> rs;
    if (db.kind() == Kind::PostgreSQL)
        rs = db.Select("SELECT table_name AS name FROM information_schema.tables WHERE table_schema = 'public' AND "
                       "table_type = 'BASE TABLE'");
    else
        rs = db.Select("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        out.push_back(Lower(rs->StringValue("name")));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<CatalogColumn> CatalogColumns(Connection& db, const std::string& table) {
    std::vector<CatalogColumn> out;
    std::unique_ptr<platform::db::RecordSet> rs;
    if (db.kind() == Kind::PostgreSQL)
        rs = db.Select("SELECT column_name AS name, data_type AS type FROM information_schema.columns WHERE "
                       "table_schema = 'public' AND table_name = ? ORDER BY ordinal_position",
                       {Lower(table)});
    else
        rs = db.Select("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {table});
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        out.push_back({Lower(rs->StringValue("name")), Lower(rs->StringValue("type"))});
    return out;
}

std::map<std::string, CatalogIndex> CatalogIndices(Connection& db) {
    std::map<std::string, CatalogIndex> out;
    if (db.kind() == Kind::PostgreSQL) {
        // An expression in the key has attribute number 0 and no column.
        auto rs = db.Select("SELECT i.relname AS idx, t.relname AS tab, a.attname AS col FROM pg_index x "
                            "JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid "
                            "JOIN pg_namespace n ON n.oid = t.relnamespace "
                            "CROSS JOIN LATERAL unnest(x.indkey) WITH ORDINALITY AS k(attnum, ord) "
                            "LEFT JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = k.attnum AND k.attnum > 0 "
                            "WHERE n.nspname = 'public' AND NOT x.indisprimary ORDER BY i.relname, k.ord");
        for (; rs && !rs->AtEnd(); rs->MoveNext()) {
            auto& idx = out[Lower(rs->StringValue("idx"))];
            idx.table = Lower(rs->StringValue("tab"));
            idx.columns.push_back(rs->IsNull("col") ? kExpressionKey : Lower(rs->StringValue("col")));
        }
        return out;
    }
    auto rs = db.Select("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    for (; rs && !rs->AtEnd(); rs->MoveNext()) {
        CatalogIndex idx;
        idx.table = Lower(rs->StringValue("tbl_name"));
        // An expression in the key has column number -2 and no name.
        auto cols = db.Select("SELECT name, cid FROM pragma_index_info(?) ORDER BY seqno", {rs->StringValue("name")});
        for (; cols && !cols->AtEnd(); cols->MoveNext())
            idx.columns.push_back(cols->Int64Value("cid") == -2 ? kExpressionKey : Lower(cols->StringValue("name")));
        out[Lower(rs->StringValue("name"))] = idx;
    }
    return out;
}

std::map<std::string, std::pair<std::string, std::vector<std::string>>> CatalogPrimaryKeys(Connection& db) {
    std::map<std::string, std::pair<std::string, std::vector<std::string>>> out;
    auto rs = db.Select("SELECT tc.table_name AS tab, tc.constraint_name AS con, k.column_name AS col FROM "
                        "information_schema.table_constraints tc JOIN information_schema.key_column_usage k ON "
                        "k.constraint_name = tc.constraint_name AND k.table_schema = tc.table_schema WHERE "
                        "tc.table_schema = 'public' AND tc.constraint_type = 'PRIMARY KEY' "
                        "ORDER BY tc.table_name, k.ordinal_position");
    for (; rs && !rs->AtEnd(); rs->MoveNext()) {
        auto& pk = out[Lower(rs->StringValue("tab"))];
        pk.first = rs->StringValue("con");
        pk.second.push_back(Lower(rs->StringValue("col")));
    }
    return out;
}

} // namespace testsupport
