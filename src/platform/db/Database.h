#pragma once
// The database connection of the program: one class for the three kinds of database the preference
// file can name, with bound parameters only, materialised record sets and the error state of the
// last statement. The layer never commits; callers commit at the end of a logical operation.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::db {

// Kinds as stored in GlobaleDaten.DatenbankTyp and in the preference file.
enum class Kind { SQLite = 3, CubeSQL = 4, PostgreSQL = 5 };

// A calendar date with an optional time of day. A year of 1715 or earlier stands for "no date" in the
// program's rules; this layer only stores and reads it.
struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool HasTime() const { return hour != 0 || minute != 0 || second != 0; }
    // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" when a time is set.
    std::string ToSQL() const;
    static std::optional<DateTime> FromSQL(const std::string& text);
    auto operator<=>(const DateTime&) const = default;
};

using Blob = std::vector<std::uint8_t>;

class Value {
public:
    enum class Type { Null, Integer, Double, Text, Blob, Boolean, Date };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(long long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(unsigned v) : data_(static_cast<std::int64_t>(v)) {}
    Value(double v) : data_(v) {}
    Value(bool v) : data_(v) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(std::string_view v) : data_(std::string(v)) {}
    Value(const DateTime& v) : data_(v) {}
    Value(Blob v) : data_(std::move(v)) {}

    Type type() const;
    bool IsNull() const { return type() == Type::Null; }
    // Conversions as a record set reads them: text of numbers, numbers of text; null gives 0 / "".
    std::string AsText() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    bool AsBool() const;
    std::optional<DateTime> AsDate() const;
    Blob AsBlob() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string, Blob, bool, DateTime> data_;
};

using Params = std::vector<Value>;

// A row of named column values for Connection::InsertRecord.
class Record {
public:
    void Set(const std::string& column, Value v);
    void SetText(const std::string& c, const std::string& v) { Set(c, Value(v)); }
    void SetInteger(const std::string& c, std::int64_t v) { Set(c, Value(static_cast<long long>(v))); }
    void SetDouble(const std::string& c, double v) { Set(c, Value(v)); }
    void SetBoolean(const std::string& c, bool v) { Set(c, Value(v)); }
    void SetDate(const std::string& c, const DateTime& v) { Set(c, Value(v)); }
    void SetBlob(const std::string& c, Blob v) { Set(c, Value(std::move(v))); }
    void SetNull(const std::string& c) { Set(c, Value()); }
    const std::vector<std::pair<std::string, Value>>& Columns() const { return columns_; }

private:
    std::vector<std::pair<std::string, Value>> columns_;
};

class Connection;

// The result of a select, read row by row. Columns are found without regard to letter case because
// PostgreSQL folds unquoted names to lower case.
class RecordSet {
public:
    std::int64_t RecordCount() const { return static_cast<std::int64_t>(rows_.size()); }
    bool AtEnd() const { return pos_ >= rows_.size(); }
    void MoveNext() { if (pos_ < rows_.size()) ++pos_; }
    void MoveFirst() { pos_ = 0; }
    // Stands on the row of that index, or at the end when there is none.
    void MoveTo(std::size_t row) { pos_ = row < rows_.size() ? row : rows_.size(); }
    std::size_t Position() const { return pos_; }

    int FieldCount() const { return static_cast<int>(names_.size()); }
    const std::string& ColumnName(int index) const { return names_.at(static_cast<std::size_t>(index)); }
    bool HasColumn(const std::string& name) const;

    // Typed reads of the current row; an unknown column throws (a programming error).
    const Value& Field(const std::string& name) const;
    const Value& Field(int index) const;
    std::string StringValue(const std::string& name) const { return Field(name).AsText(); }
    std::int64_t Int64Value(const std::string& name) const { return Field(name).AsInt64(); }
    int IntegerValue(const std::string& name) const { return static_cast<int>(Field(name).AsInt64()); }
    double DoubleValue(const std::string& name) const { return Field(name).AsDouble(); }
    bool BooleanValue(const std::string& name) const { return Field(name).AsBool(); }
    std::optional<DateTime> DateValue(const std::string& name) const { return Field(name).AsDate(); }
    Blob BlobValue(const std::string& name) const { return Field(name).AsBlob(); }
    bool IsNull(const std::string& name) const { return Field(name).IsNull(); }

    // Edit the current row in place and write it back to the table of the select.
    void Edit();
    void SetField(const std::string& name, Value v);
    bool Update();
    void Close() { rows_.clear(); pos_ = 0; }

private:
    friend class Connection;
    int IndexOf(const std::string& name) const;

    Connection* owner_ = nullptr;
    std::string table_;
    std::vector<std::string> names_;
    std::map<std::string, int> index_; // lower-case name -> column
    std::vector<std::vector<Value>> rows_;
    std::size_t pos_ = 0;
    bool editing_ = false;
    std::vector<Value> original_;
    std::vector<bool> changed_;
};

// Parameters of a connection, filled from the preference file.
struct ConnectParams {
    std::string path;         // SQLite file
    std::string host;         // server
    int port = 0;
    std::string databaseName;
    std::string user;
    std::string password;     // never logged
    int busyTimeoutMs = 1000; // SQLite: wait this long for another writer before reporting code 5
};

class Connection {
public:
    explicit Connection(Kind kind);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Kind kind() const { return kind_; }
    bool Connect(const ConnectParams& params);
    bool IsConnected() const;
    void Close();

    // Statements use "?" for parameters on every backend.
    bool Execute(const std::string& sql, const Params& params = {});
    std::unique_ptr<RecordSet> Select(const std::string& sql, const Params& params = {});
    bool InsertRecord(const std::string& table, const Record& record);
    // Runs a statement that may not stand in a transaction (VACUUM, CREATE DATABASE). Refused while
    // uncommitted work is open, so it can never commit someone else's writes.
    bool ExecuteOutsideTransaction(const std::string& sql);
    // Inside a user-action scope, Commit() only answers whether the action is still sound and leaves the
    // real commit to the end of the outermost scope; Rollback() undoes the open work at once and dooms
    // the action, so nothing written later in it can be committed either.
    bool Commit();
    bool Rollback();
    bool InTransaction() const { return inTransaction_; }

    // User-action scopes (core/TransactionScope.h is the one way to open them). Scopes nest by joining
    // the outer one; EndScope of the outermost commits when `commit` is set and nothing failed, else
    // rolls back, and answers whether the action was committed. Inner ends only pass on a failure.
    void BeginScope();
    bool EndScope(bool commit);
    int ScopeDepth() const { return scopeDepth_; }
    bool ScopeFailed() const { return scopeFailed_; }
    void FailScope();
    // Runs `action` once the current action is committed: after the outermost scope's commit, or at once
    // when no scope is open. Dropped when the action rolls back.
    void AtCommit(std::function<void()> action);
    // Grows by one with every rollback of uncommitted work, so caches in memory can tell that values
    // they took from inside a transaction may no longer be in the database.
    std::uint64_t RollbackGeneration() const { return rollbackGeneration_; }

    // A second connection to the same database, opened on first use and owned by this one, for work
    // that must commit on its own without committing this connection's open transaction (drawing from
    // a counter shared by several workstations). Null when it cannot be opened.
    Connection* Auxiliary();

    // Error state of the last statement.
    bool Error() const { return errorCode_ != 0; }
    // Grows with every statement that fails, so a routine that runs several statements without answering
    // whether they worked can be judged by the count before and after it.
    std::uint64_t FailedStatements() const { return failedStatements_; }

    // Test hook: asked before every statement the connection runs (Execute, Select, InsertRecord, and the
    // commit of a transaction, as "COMMIT"); an answer of false makes that statement fail as a refusing
    // database would, without running it. A test may also end the process here to see what a crash at
    // that point leaves. Unset in the program.
    std::function<bool(const std::string& sql)> BeforeStatement;
    int ErrorCode() const { return errorCode_; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    // PostgreSQL's five-character SQLSTATE of the last error, empty elsewhere.
    const std::string& ErrorState() const { return errorState_; }

    // PostgreSQL large objects; they only live inside a transaction, which these open as a write does.
    std::int64_t LargeObjectCreate();
    bool LargeObjectWrite(std::int64_t oid, const Blob& data);
    std::optional<Blob> LargeObjectRead(std::int64_t oid);
    bool LargeObjectUnlink(std::int64_t oid);

    // Replaces each "?" outside quotes by "$n"; exposed for tests.
    static std::string ToDollarParams(const std::string& sql);

private:
    friend class RecordSet;
    struct SQLiteState;
    struct PGState;
    void SetError(int code, std::string message, std::string state = {});
    void ClearError();
    bool BeginIfNeeded();
    bool SQLiteExec(const char* sql);
    bool PGRun(const std::string& sql, const Params& params, RecordSet* into);
    bool SQLiteRun(const std::string& sql, const Params& params, RecordSet* into, bool isWrite);

    Kind kind_;
    ConnectParams params_;
    std::unique_ptr<Connection> auxiliary_;
    std::unique_ptr<SQLiteState> sqlite_;
    std::unique_ptr<PGState> pg_;
    bool RealCommit();
    bool RealRollback();

    bool inTransaction_ = false;
    int scopeDepth_ = 0;
    bool scopeFailed_ = false;
    std::vector<std::function<void()>> atCommit_;
    std::uint64_t rollbackGeneration_ = 0;
    bool Refused(const std::string& sql);
    std::uint64_t failedStatements_ = 0;
    int errorCode_ = 0;
    std::string errorMessage_;
    std::string errorState_;
};

// The error code SQLite gives for a database another connection holds locked.
constexpr int kDatabaseLocked = 5;

// Copies a SQLite database file through SQLite's online backup, never byte by byte: the copy holds what
// was committed when it was taken, whether the file is open in this or another process, and whatever
// journal or write-ahead log lies beside it. The copy is written as a partial copy beside the target
// (platform::Files::PartialCopyName) and renamed into place once complete, after SQLite has settled the
// target's own journal; a target another connection is writing, or a journal without its database, is
// left alone and the copy refused. False with the reason on any failure; the target is then unchanged.
bool CopyDatabase(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);
// Deletes a database file that is to be replaced by a new one, after SQLite has settled its journal, so
// that no journal of it is left to be rolled back into the new database. Refused (false with the
// reason) while another connection writes to it, or when a journal lies there without its database.
// A missing file with nothing beside it is no error.
bool RemoveDatabase(const std::filesystem::path& file, std::string* error = nullptr);

} // namespace platform::db
