#pragma once
// The database schema of the program as one data table: every table with its columns and indices, each
// item marked with the schema number from which on it exists (and, for the few things an upgrade step
// removes, the number from which on it is gone). Creating a database, every upgrade step and the tests
// all read this one table, so the three can never disagree.
//
// Also the creation of a new database (all tables, their indices, the PostgreSQL primary keys and the
// first rows of Voreinstellung) and the adaptation of creation statements to the PostgreSQL server.

#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace DBSchema {

// The schema number of a database this program creates and to which it upgrades an older one. Ten is
// the number of the last upgrade step inherited from earlier releases; step 10, our own, adds the
// covering indices of the balance sums and so raises the number to 11; step 11 widens the amounts of
// the open items on PostgreSQL (12); step 12 adds the indices through which the usage checks of
// accounts and tax keys ask statement positions and allocation keys (13); step 13 indexes the journal
// identifiers by number (14); step 14 indexes the leading numbers of the voucher numbers, from which the
// next voucher number is proposed (15); step 15 adds those through which the usage checks of cost
// centres and personal accounts ask recurring bookings, debit positions, allocation keys and statements
// (16); step 16 adds the indices through which the usage check of a property asks the journal,
// recurring bookings, debit positions, statements and economic plans, and the clean-up of an unsaved
// property asks for its identifier (17); step 17 indexes the booking numbers of a year, from which every
// posting draws its own (18).
constexpr int kSchemaVersion = 18;

// The number a journal identifier stands for: its leading digits read as a number, as each database
// spells it. The seed of the identifier counter asks for the greatest of them, and the index
// BuchungenIDZahl holds them, so that the question reads one index entry: both must spell the
// expression exactly alike (SQLite even compares the letter case of the type name) for the database to
// see that the index answers it.
inline constexpr const char* kIDZahlSQLite = "CAST(ID AS INTEGER)";
inline constexpr const char* kIDZahlPostgres = "(CAST(SUBSTRING(ID FROM '^[0-9]+') AS numeric))";
const char* IDZahl(platform::db::Kind kind);

// The leading whole number of a voucher number: the digits at its start after blanks and tabs, with their
// sign, 0 for a voucher that begins with none ("12.5" gives 12, "R-9" and an empty voucher 0). The index
// BuchungenMJBzM holds it after client and year, so that the highest one of a year is read from the
// index's end; a query must spell it exactly so. SQLite's cast of a text takes just such a leading number;
// PostgreSQL casts whole texts only, so the number is cut out first, and read as numeric, because a
// voucher may hold more digits than 64 bits take and a cast that failed would refuse the booking.
inline constexpr const char* kBelegZahlSQLite = "CAST(BelegNummer AS INTEGER)";
inline constexpr const char* kBelegZahlPostgres =
    "(CAST(COALESCE(SUBSTRING(BelegNummer FROM '^[ \t]*([+-]?[0-9]+)'), '0') AS numeric))";
const char* BelegNummerZahl(platform::db::Kind kind);

// Declared column types as the creation statements name them.
enum class ColumnType { VarChar, Integer, SmallInt, Int64, Double, Boolean, Date, Blob };

// `since`: the lowest schema number of a database that has the item; `until`: the lowest schema number
// that no longer has it (0 when it is still there). An upgrade step numbered n brings what has
// since == n + 1, since step n runs on databases of schema n or lower.
struct ColumnDef {
    const char* name;
    ColumnType type;
    int since = 1;
    int until = 0;
    // From this schema number on the column holds 64-bit amounts on PostgreSQL (declared Int64 there, as
    // every other amount); 0 when it never changed. SQLite stores every integer in 64 bits whatever the
    // declaration, so its files keep the declared type.
    int pgInt64Since = 0;
    bool ExistsAt(int schema) const { return schema >= since && (until == 0 || schema < until); }
};

struct IndexDef {
    const char* name;
    std::vector<const char*> columns; // spelled as the creation statement spells them
    int since = 1;
    int until = 0;
    // PostgreSQL's spelling where it differs from `columns` (an expression); empty where it does not.
    std::vector<const char*> pgColumns = {};
    const std::vector<const char*>& ColumnsOn(platform::db::Kind kind) const {
        return kind == platform::db::Kind::PostgreSQL && !pgColumns.empty() ? pgColumns : columns;
    }
    bool ExistsAt(int schema) const { return schema >= since && (until == 0 || schema < until); }
};

struct TableDef {
    const char* name;
    std::vector<ColumnDef> columns;
    std::vector<IndexDef> indices;
    int since = 1;
    int until = 0;
    bool ExistsAt(int schema) const { return schema >= since && (until == 0 || schema < until); }
    const ColumnDef* FindColumn(const std::string& column) const;
    const IndexDef* FindIndex(const std::string& index) const;
};

// Every table that any schema number has had, in the order in which a new database creates them.
const std::vector<TableDef>& AllTables();
// The tables of a database of the given schema number, each reduced to the columns and indices it has
// there, in creation order.
std::vector<TableDef> TablesAt(int schema);
// A table of the current schema by name (letter case ignored); null when there is none.
const TableDef* FindTable(const std::string& name);

const char* TypeName(ColumnType type);
// The type as a PostgreSQL server reports it in information_schema.columns.data_type.
const char* PostgresTypeName(ColumnType type);

// The declared type of the column in a database of the kind at the schema number.
ColumnType TypeOn(const ColumnDef& column, platform::db::Kind kind, int schema = kSchemaVersion);

// "Create Table Name (Col Type, ...)" with the columns the table has at the given schema number, typed
// for the kind (before SetDBTyp adapts the names of the types to a PostgreSQL server).
std::string CreateTableSQL(const TableDef& table, int schema = kSchemaVersion,
                           platform::db::Kind kind = platform::db::Kind::SQLite);
// "Create Index Name on Table (Col, ...)", the key spelled for the kind.
std::string CreateIndexSQL(const TableDef& table, const IndexDef& index,
                           platform::db::Kind kind = platform::db::Kind::SQLite);

// The statement adapted to the database kind: on PostgreSQL Int64 becomes decimal, Double double
// precision and Blob OID; other kinds get the text unchanged.
std::string SetDBTyp(platform::db::Kind kind, const std::string& sql);

// On PostgreSQL adds the table's primary key over ID (Voreinstellung: over all four columns); does
// nothing elsewhere. A failure sets `fehler`; a set flag stays set.
void AddPrimaryKey(platform::db::Connection& db, platform::db::Kind kind, const std::string& table, bool& fehler);

// Creates the tables, keys and indices of the given schema number on an open connection. Every statement
// runs even after one failed; the answer is false when any failed. Commits nothing.
bool CreateTables(platform::db::Connection& db, platform::db::Kind kind, int schema = kSchemaVersion);

// Writes the client-list row of the first client and commits.
void VorgabeInit(platform::db::Connection& db, const std::string& mandant);

// Creates the full schema and the first rows of Voreinstellung on an open connection: the first client
// "Standard" when `standardMandant`, then the schema number and the program version. When a creation
// statement failed the answer is false, and the first rows are not written, so that a run against a
// database that already holds the tables never overwrites its stored schema number.
bool DBAnlegen(platform::db::Connection& db, bool standardMandant, bool einstellungenSpeichern,
               platform::db::Kind kind);

// Creates a new local SQLite database file with the full schema; an existing file at that place is
// replaced. The file stays after a failed creation, holding what was created.
bool DBAnlegen(const std::string& datei, bool standardMandant, bool einstellungenSpeichern,
               platform::db::Kind kind = platform::db::Kind::SQLite);

// English default of the message shown when a creation failed.
std::string ResDBKannNichtErstelltWerden();

} // namespace DBSchema
