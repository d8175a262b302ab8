#pragma once
// A test database that holds the program's full schema, and readers of the live catalogue (tables,
// columns, indices, primary keys) of SQLite and PostgreSQL for comparing a database with the schema
// definition.

#include <map>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "support/TestDatabase.h"

namespace testsupport {

// Creates every table and index of the current schema with the first rows of Voreinstellung (client
// "Standard", schema number, version), as a new database of the program has them. Fails the test when a
// statement fails.
void CreateSchema(platform::db::Connection& db, platform::db::Kind kind);
// Creates the schema of an older schema number (for upgrade tests) and stores that number. Commits.
void CreateSchemaAt(platform::db::Connection& db, platform::db::Kind kind, int schema);

// A database test whose database already holds the full schema.
class SchemaDatabaseTest : public DatabaseTest {
protected:
    void SetUp() override;
};

struct CatalogColumn {
    std::string name; // lower case
    std::string type; // lower case, as the database reports it (SQLite: the declared type; PostgreSQL: data_type)
    bool operator==(const CatalogColumn&) const = default;
};

// How the catalogue readers name a part of an index key that is an expression rather than a column.
inline const std::string kExpressionKey = "(expression)";

struct CatalogIndex {
    std::string table;                // lower case
    std::vector<std::string> columns; // lower case, in index order; an expression as kExpressionKey
    bool operator==(const CatalogIndex&) const = default;
};

// A key part of the schema definition as the catalogue readers name it: the column in lower case, or
// kExpressionKey for an expression.
std::string CatalogKey(const char* column);

// Names of the user tables, lower case, sorted.
std::vector<std::string> CatalogTables(platform::db::Connection& db);
// The columns of a table in their order.
std::vector<CatalogColumn> CatalogColumns(platform::db::Connection& db, const std::string& table);
// Every index but the primary keys, by lower-case name.
std::map<std::string, CatalogIndex> CatalogIndices(platform::db::Connection& db);
// PostgreSQL: the primary key of each table, by lower-case table name (constraint name, columns).
std::map<std::string, std::pair<std::string, std::vector<std::string>>>
CatalogPrimaryKeys(platform::db::Connection& db);

std::string Lower(std::string s);

} // namespace testsupport
