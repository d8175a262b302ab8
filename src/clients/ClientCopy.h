#pragma once
// The machinery under MandantVerwalten's client copy: for every copied table the list of columns it
// writes (name, kind, rule), one row copy that every table copy runs with hooks for child rows and
// pictures, and the state of one copy run (identifier blocks, buffered inserts, the identifier map).
//
// The source is read in slices ordered by identifier, so a client of any size copies in bounded
// memory; rows are written as multi-row inserts; identifiers are reserved per table in one draw.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/db/Database.h"

namespace ClientCopy {

using platform::db::Connection;
using platform::db::RecordSet;
using platform::db::Value;

// The kind a column is read from the source row and written to the new row in.
enum class Kind { Text, Integer, Int64, Double, Boolean, Date, Picture };

enum class Rule {
    NewID,        // a new unique identifier
    TargetClient, // the target client's name
    Copied,       // the source row's value in the column's kind; a null stays null
    SetFalse,     // false whatever the source holds (balance flags, rebuilt from the target's own rows)
    Mapped,       // the target client's counterpart of the source identifier (GetNeuID), or empty text
    NewHeaderID,  // a second new identifier, to which the header's child rows point
    ParentID,     // the target identifier of the parent the child rows are copied for
    NoPicture,    // empty at the insert; the picture step fills it
};

struct Column {
    const char* name;
    Kind kind;
    Rule rule;
};

struct Table {
    const char* name;
    std::vector<Column> columns;
    // The column that names the parent (child tables only): the rows are selected by it.
    const char* parentColumn = nullptr;
    const Column* Find(const std::string& column) const;
};

// Every copied table's columns in the order written; the two Dokumente lists are "Dokumente" (whole
// client, MotherID mapped) and "Dokumente:Satz" (one record's documents, MotherID the target record).
const std::vector<Table>& Tables();
// The table's column list; throws std::out_of_range for a table that is not copied.
const Table& Spec(const std::string& name);

// Raised by every table copy on a failure; what() names the table and the database's message.
class CopyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One copy run between a source and a target client.
class Context {
public:
    Context(Connection& source, std::string sourceClient, Connection& target, std::string targetClient);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Connection& source;
    const std::string sourceClient;
    Connection& target;
    const std::string targetClient;

    // Reserves identifiers for about `count` rows of the table in one draw; NewID hands them out and
    // draws again, for as many as were reserved, when they run out.
    void Reserve(const std::string& table, std::int64_t count);
    std::string NewID(const std::string& table);

    // GetNeuID within the run. Its answers are kept as long as none of the eight tables it reads is
    // written, which after the master data means for the rest of the run.
    std::string Map(const std::string& id);

    // Buffers the row for a multi-row insert into the table; the values follow the spec's columns.
    void Insert(const Table& spec, std::vector<Value> row);
    void Flush(const std::string& table);
    void FlushAll();
    // Writes what is buffered and leaves the identifier counter where the next draw must start
    // (on a local target that is not the program's own database, in its stored counter). Throws.
    void Finish();

    // Source records whose documents this run has copied with them (statements): the copy of all
    // documents leaves those out instead of adding each a second time, attached to nothing.
    std::unordered_set<std::string> documentsCopied;

    // The number of source rows of the table (and parent) that a copy will read; throws on failure.
    std::int64_t CountSource(const std::string& table, const std::string& where = {}, const Value& param = {});

private:
    struct Pool {
        double next = 0;
        double last = -1;
        std::int64_t hint = 0;
    };
    struct Batch;
    void Draw(Pool& pool, std::int64_t count);

    double* counter_ = nullptr;
    double localCounter_ = 0;
    bool storeCounterInTarget_ = false;
    std::map<std::string, Pool> pools_;
    std::map<std::string, std::unique_ptr<Batch>> batches_;
    std::optional<std::unordered_map<std::string, std::string>> map_;
};

// The identifier map that GetNeuID answers from, for every identifier of the source client at once:
// the same answers as asking GetNeuID for each, from two selects per table.
std::unordered_map<std::string, std::string> BuildIDMap(Connection& source, const std::string& sourceClient,
                                                        Connection& target, const std::string& targetClient);

struct Parent {
    std::string sourceID; // the rows whose parentColumn holds this are copied
    std::string targetID; // and point to this
};

// Called after each row is inserted (or buffered): the source row, positioned, and the values of the
// new row in the spec's column order.
using AfterRow = std::function<void(const RecordSet& sourceRow, const std::vector<Value>& newRow)>;

struct RowCopyOptions {
    std::optional<Parent> parent;
    AfterRow after;
    bool flushEachRow = false;                  // the row must be in the target before `after` runs
    bool reserve = true;                        // reserve identifiers for the table from a count of the source rows
    std::function<bool(const RecordSet&)> skip; // rows for which this answers true are not copied
};

// Copies the source client's rows of the table (of the parent, for a child table) into the target
// client as the spec says; answers the number of rows. Throws CopyError.
std::int64_t CopyRows(Context& ctx, const Table& spec, const RowCopyOptions& options = {});

// Reads the source client's rows of a table in slices ordered by identifier (rows without one first)
// and calls `row` for each; `where` (with one parameter) narrows the selection. Throws CopyError.
void ForEachSourceRow(Context& ctx, const std::string& table, const std::string& where, const Value& param,
                      const std::function<void(const RecordSet&)>& row);

// The driver's sequence: master data first, so that the identifier mapping finds the target's copies
// of personal accounts, properties, units and definitions before the tables that refer to them.
enum class Gate { Always, Bewegungsdaten, Voreinstellungen, Buchhaltung, BewegungsdatenUndBuchhaltung };
struct Step {
    int number;
    const char* routine;
    Gate gate;
    void (*run)(Context&);
};
const std::vector<Step>& Steps();
bool Runs(Gate gate, bool mitBewegungsdaten, bool mitVoreinstellungen, bool mitBuchhaltung);

// A source value in the kind of its column: a null stays null, a date stays a date where it is one.
Value Convert(const Value& v, Kind kind);

} // namespace ClientCopy
