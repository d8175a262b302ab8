#include "platform/db/Database.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace platform::db {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string FormatDouble(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc())
        return "0";
    return std::string(buf, end);
}

bool ParseInt(const std::string& s, std::int64_t& out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(*b)))
        ++b;
    if (b < e && *b == '+')
        ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

bool ParseDouble(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(*b)))
        ++b;
    if (b < e && *b == '+')
        ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p != b;
}

bool IsIdentifier(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_'))
        return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// The first word of a statement decides whether it writes; selects and the like run outside a
// transaction so that reading never holds a lock.
bool IsWriteStatement(const std::string& sql) {
    std::size_t i = 0;
    while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '('))
        ++i;
    std::size_t j = i;
    while (j < sql.size() && std::isalpha(static_cast<unsigned char>(sql[j])))
        ++j;
    const std::string word = Lower(sql.substr(i, j - i));
    return !(word == "select" || word == "with" || word == "explain" || word == "pragma" || word == "show" ||
             word == "values");
}

// The table a simple "SELECT ... FROM name" reads, so that its rows can be edited and written back.
std::string SourceTable(const std::string& sql) {
    const std::string low = Lower(sql);
    std::size_t pos = 0;
    while ((pos = low.find("from", pos)) != std::string::npos) {
        const bool before = pos == 0 || std::isspace(static_cast<unsigned char>(low[pos - 1]));
        const bool after = pos + 4 < low.size() && std::isspace(static_cast<unsigned char>(low[pos + 4]));
        if (before && after) {
            std::size_t s = pos + 4;
            while (s < sql.size() && std::isspace(static_cast<unsigned char>(sql[s])))
                ++s;
            std::size_t e = s;
            while (e < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[e])) || sql[e] == '_'))
                ++e;
            return sql.substr(s, e - s);
        }
        pos += 4;
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// DateTime

std::string DateTime::ToSQL() const {
    char buf[40];
    if (HasTime())
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

std::optional<DateTime> DateTime::FromSQL(const std::string& text) {
    // Accepts "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" and the "T" separated form, with optional fractions
    // or zone suffixes as PostgreSQL may print them.
    auto num = [&](std::size_t at, std::size_t len, int& out) {
        if (at + len > text.size())
            return false;
        int v = 0;
        for (std::size_t k = at; k < at + len; ++k) {
            if (!std::isdigit(static_cast<unsigned char>(text[k])))
                return false;
            v = v * 10 + (text[k] - '0');
        }
        out = v;
        return true;
    };
    DateTime d;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    if (!num(0, 4, d.year) || !num(5, 2, d.month) || !num(8, 2, d.day))
        return std::nullopt;
    if (text.size() >= 19 && (text[10] == ' ' || text[10] == 'T') && text[13] == ':' && text[16] == ':') {
        if (!num(11, 2, d.hour) || !num(14, 2, d.minute) || !num(17, 2, d.second))
            return std::nullopt;
    }
    return d;
}

// ---------------------------------------------------------------------------------------------------
// Value

Value::Type Value::type() const {
    switch (data_.index()) {
    case 1: return Type::Integer;
    case 2: return Type::Double;
    case 3: return Type::Text;
    case 4: return Type::Blob;
    case 5: return Type::Boolean;
    case 6: return Type::Date;
    default: return Type::Null;
    }
}

std::string Value::AsText() const {
    switch (type()) {
    case Type::Integer: return std::to_string(std::get<std::int64_t>(data_));
    case Type::Double: return FormatDouble(std::get<double>(data_));
    case Type::Text: return std::get<std::string>(data_);
    case Type::Blob: {
        const auto& b = std::get<Blob>(data_);
        return std::string(b.begin(), b.end());
    }
    case Type::Boolean: return std::get<bool>(data_) ? "1" : "0";
    case Type::Date: return std::get<DateTime>(data_).ToSQL();
    case Type::Null: break;
    }
    return {};
}

std::int64_t Value::AsInt64() const {
    switch (type()) {
    case Type::Integer: return std::get<std::int64_t>(data_);
    case Type::Double: {
        const double d = std::get<double>(data_);
        if (d >= 9.2233720368547758e18 || d <= -9.2233720368547758e18)
            return d > 0 ? INT64_MAX : INT64_MIN;
        return static_cast<std::int64_t>(d);
    }
    case Type::Boolean: return std::get<bool>(data_) ? 1 : 0;
    case Type::Text: {
        const auto& s = std::get<std::string>(data_);
        std::int64_t v = 0;
        if (ParseInt(s, v))
            return v;
        double d = 0;
        if (ParseDouble(s, d))
            return Value(d).AsInt64();
        if (s == "t" || s == "true")
            return 1;
        return 0;
    }
    default: return 0;
    }
}

double Value::AsDouble() const {
    switch (type()) {
    case Type::Integer: return static_cast<double>(std::get<std::int64_t>(data_));
    case Type::Double: return std::get<double>(data_);
    case Type::Boolean: return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::Text: {
        double d = 0;
        return ParseDouble(std::get<std::string>(data_), d) ? d : 0.0;
    }
    default: return 0.0;
    }
}

bool Value::AsBool() const {
    switch (type()) {
    case Type::Boolean: return std::get<bool>(data_);
    case Type::Integer: return std::get<std::int64_t>(data_) != 0;
    case Type::Double: return std::get<double>(data_) != 0.0;
    case Type::Text: {
        const std::string s = Lower(std::get<std::string>(data_));
        if (s == "t" || s == "true" || s == "yes" || s == "on")
            return true;
        std::int64_t v = 0;
        return ParseInt(s, v) && v != 0;
    }
    default: return false;
    }
}

std::optional<DateTime> Value::AsDate() const {
    if (type() == Type::Date)
        return std::get<DateTime>(data_);
    if (type() == Type::Text)
        return DateTime::FromSQL(std::get<std::string>(data_));
    return std::nullopt;
}

Blob Value::AsBlob() const {
    if (type() == Type::Blob)
        return std::get<Blob>(data_);
    const std::string s = AsText();
    return Blob(s.begin(), s.end());
}

// ---------------------------------------------------------------------------------------------------
// Record

void Record::Set(const std::string& column, Value v) {
    for (auto& [name, value] : columns_) {
        if (Lower(name) == Lower(column)) {
            value = std::move(v);
            return;
        }
    }
    columns_.emplace_back(column, std::move(v));
}

// ---------------------------------------------------------------------------------------------------
// RecordSet

int RecordSet::IndexOf(const std::string& name) const {
    auto it = index_.find(Lower(name));
    return it == index_.end() ? -1 : it->second;
}

bool RecordSet::HasColumn(const std::string& name) const { return IndexOf(name) >= 0; }

const Value& RecordSet::Field(const std::string& name) const {
    const int i = IndexOf(name);
    if (i < 0)
        throw std::out_of_range("record set has no column " + name);
    return Field(i);
}

const Value& RecordSet::Field(int index) const {
    if (AtEnd())
        throw std::out_of_range("record set is at its end");
    return rows_[pos_].at(static_cast<std::size_t>(index));
}

void RecordSet::Edit() {
    if (AtEnd())
        throw std::out_of_range("record set is at its end");
    editing_ = true;
    original_ = rows_[pos_];
    changed_.assign(names_.size(), false);
}

void RecordSet::SetField(const std::string& name, Value v) {
    if (!editing_)
        Edit();
    const int i = IndexOf(name);
    if (i < 0)
        throw std::out_of_range("record set has no column " + name);
    rows_[pos_][static_cast<std::size_t>(i)] = std::move(v);
    changed_[static_cast<std::size_t>(i)] = true;
}

bool RecordSet::Update() {
    if (!editing_ || owner_ == nullptr)
        return false;
    editing_ = false;
    if (!IsIdentifier(table_)) {
        owner_->SetError(1, "The record set cannot be updated: its table is unknown.");
        return false;
    }
    std::string set;
    Params params;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (!changed_[i])
            continue;
        if (!set.empty())
            set += ", ";
        set += names_[i] + " = ?";
        params.push_back(rows_[pos_][i]);
    }
    if (set.empty())
        return true;

    // Rows are found again by their identifier where the table has one (with the client, which
    // scopes every identifier); otherwise by all the values the row had when it was read.
    std::string where;
    const int id = IndexOf("ID");
    const int client = IndexOf("Mandant");
    auto addCondition = [&](std::size_t i) {
        if (!where.empty())
            where += " AND ";
        if (original_[i].IsNull()) {
            where += names_[i] + " IS NULL";
        } else {
            where += names_[i] + " = ?";
            params.push_back(original_[i]);
        }
    };
    if (id >= 0 && !original_[static_cast<std::size_t>(id)].IsNull()) {
        addCondition(static_cast<std::size_t>(id));
        if (client >= 0)
            addCondition(static_cast<std::size_t>(client));
    } else {
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (IsIdentifier(names_[i]))
                addCondition(i);
    }
    const std::string rowKey = owner_->kind() == Kind::PostgreSQL ? "ctid" : "rowid";
    const std::string sql = "UPDATE " + table_ + " SET " + set + " WHERE " + rowKey + " = (SELECT " + rowKey +
                            " FROM " + table_ + " WHERE " + where + " LIMIT 1)";
    return owner_->Execute(sql, params);
}

// ---------------------------------------------------------------------------------------------------
// Connection

struct Connection::SQLiteState {
    sqlite3* db = nullptr;
    // Statements run before, by their text, the most recent last: a statement run again (an insert
    // repeated for thousands of rows) is bound anew instead of parsed anew. They are kept reset, so
    // they hold no lock and never keep a schema change or VACUUM from running.
    std::vector<std::pair<std::string, sqlite3_stmt*>> prepared;
    static constexpr std::size_t kPrepared = 32;

    sqlite3_stmt* Take(const std::string& sql) {
        for (auto it = prepared.rbegin(); it != prepared.rend(); ++it) {
            if (it->first == sql) {
                sqlite3_stmt* st = it->second;
                prepared.erase(std::next(it).base());
                return st;
            }
        }
        return nullptr;
    }
    void Keep(const std::string& sql, sqlite3_stmt* st) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (prepared.size() >= kPrepared) {
            sqlite3_finalize(prepared.front().second);
            prepared.erase(prepared.begin());
        }
        prepared.emplace_back(sql, st);
    }
    ~SQLiteState() {
        for (auto& entry : prepared)
            sqlite3_finalize(entry.second);
        if (db)
            sqlite3_close_v2(db);
    }
};

struct Connection::PGState {
    PGconn* conn = nullptr;
    ~PGState() {
        if (conn)
            PQfinish(conn);
    }
};

Connection::Connection(Kind kind) : kind_(kind) {}

Connection::~Connection() { Close(); }

void Connection::SetError(int code, std::string message, std::string state) {
    ++failedStatements_;
    errorCode_ = code == 0 ? 1 : code;
    errorMessage_ = std::move(message);

    errorState_ = std::move(state);
}

void Connection::ClearError() {
    errorCode_ = 0;
    errorMessage_.clear();
    errorState_.clear();
}

bool Connection::IsConnected() const {
    if (sqlite_)
        return sqlite_->db != nullptr;
    if (pg_)
        return pg_->conn != nullptr && PQstatus(pg_->conn) == CONNECTION_OK;
    return false;
}

bool Connection::Connect(const ConnectParams& p) {
    Close();
    ClearError();
    params_ = p;
    switch (kind_) {
    case Kind::SQLite: {
        sqlite_ = std::make_unique<SQLiteState>();
        const int rc = sqlite3_open_v2(p.path.c_str(), &sqlite_->db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            SetError(rc, sqlite_->db ? sqlite3_errmsg(sqlite_->db) : "The database file cannot be opened.");
            sqlite_.reset();
            return false;
        }
        sqlite3_extended_result_codes(sqlite_->db, 0);
        sqlite3_busy_timeout(sqlite_->db, std::max(0, p.busyTimeoutMs));
        // The file must really be a database: reading its schema fails at once otherwise.
        if (!SQLiteExec("SELECT count(*) FROM sqlite_master")) {
            sqlite_.reset();
            return false;
        }
        return true;
    }
    case Kind::PostgreSQL: {
        pg_ = std::make_unique<PGState>();
        // Parameters are passed as keys and values, never as one assembled string, so that no
        // typed value can add options of its own.
        const std::string port = p.port > 0 ? std::to_string(p.port) : std::string();
        std::vector<const char*> keys;
        std::vector<const char*> values;
        auto add = [&](const char* k, const std::string& v) {
            if (!v.empty()) {
                keys.push_back(k);
                values.push_back(v.c_str());
            }
        };
        const std::string encoding = "UTF8";
        const std::string timeout = "10";
        add("host", p.host);
        add("port", port);
        add("dbname", p.databaseName);
        add("user", p.user);
        add("password", p.password);
        add("client_encoding", encoding);
        add("connect_timeout", timeout);
        keys.push_back(nullptr);
        values.push_back(nullptr);
        pg_->conn = PQconnectdbParams(keys.data(), values.data(), 0);
        if (pg_->conn == nullptr || PQstatus(pg_->conn) != CONNECTION_OK) {
            std::string msg = pg_->conn ? PQerrorMessage(pg_->conn) : "out of memory";
            while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' '))
                msg.pop_back();
            SetError(1, msg);
            pg_.reset();
            return false;
        }
        PGresult* r = PQexec(pg_->conn, "SET client_min_messages TO warning");
        PQclear(r);
        return true;
    }
    case Kind::CubeSQL:
        SetError(1, "This build has no cubeSQL client; use a local file or a PostgreSQL server.");
        return false;
    }
    return false;
}

Connection* Connection::Auxiliary() {
    if (!IsConnected())
        return nullptr;
    if (!auxiliary_ || !auxiliary_->IsConnected()) {
        auto aux = std::make_unique<Connection>(kind_);
        if (!aux->Connect(params_)) {
            SetError(aux->ErrorCode(), aux->ErrorMessage());
            return nullptr;
        }
        auxiliary_ = std::move(aux);
    }
    return auxiliary_.get();
}

void Connection::Close() {
    if (auxiliary_) {
        auxiliary_->Rollback();
        auxiliary_.reset();
    }
    sqlite_.reset();
    pg_.reset();
    inTransaction_ = false;
}

std::string Connection::ToDollarParams(const std::string& sql) {
    std::string out;
    out.reserve(sql.size() + 16);
    int n = 0;
    char quote = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (quote) {
            out += c;
            if (c == quote) {
                if (i + 1 < sql.size() && sql[i + 1] == quote) {
                    out += sql[++i];
                } else {
                    quote = 0;
                }
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
            out += c;
        } else if (c == '?') {
            out += '$' + std::to_string(++n);
        } else {
            out += c;
        }
    }
    return out;
}

bool Connection::SQLiteExec(const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(sqlite_->db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        SetError(rc, err ? err : sqlite3_errmsg(sqlite_->db));
        sqlite3_free(err);
        return false;
    }
    return true;
}

bool Connection::BeginIfNeeded() {
    if (inTransaction_)
        return true;
    if (sqlite_) {
        if (!sqlite3_get_autocommit(sqlite_->db)) {
            inTransaction_ = true;
            return true;
        }
        if (!SQLiteExec("BEGIN"))
            return false;
    } else if (pg_) {
        PGresult* r = PQexec(pg_->conn, "BEGIN");
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok)
            SetError(1, PQerrorMessage(pg_->conn));
        PQclear(r);
        if (!ok)
            return false;
    } else {
        return false;
    }
    inTransaction_ = true;
    return true;
}

bool Connection::SQLiteRun(const std::string& sql, const Params& params, RecordSet* into, bool isWrite) {
    sqlite3* db = sqlite_->db;
    if (isWrite && !BeginIfNeeded())
        return false;
    const char* tail = nullptr;
    int rc = SQLITE_OK;
    sqlite3_stmt* st = sqlite_->Take(sql);
    if (st == nullptr) {
        rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, &tail);
        if (rc != SQLITE_OK) {
            SetError(sqlite3_errcode(db), sqlite3_errmsg(db));
            return false;
        }
    }
    if (st == nullptr)
        return true; // empty statement
    // Only a text that is one whole statement is kept for the next run.
    const bool keep = tail == nullptr || std::all_of(tail, sql.c_str() + sql.size(), [](char c) {
                          return std::isspace(static_cast<unsigned char>(c)) != 0;
                      });
    SQLiteState* state = sqlite_.get();
    auto release = [state, keep, &sql](sqlite3_stmt* s) {
        if (keep)
            state->Keep(sql, s);
        else
            sqlite3_finalize(s);
    };
    std::unique_ptr<sqlite3_stmt, decltype(release)> guard(st, release);
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(st)) {
        SetError(SQLITE_RANGE, "The statement expects " + std::to_string(sqlite3_bind_parameter_count(st)) +
                                   " parameters but was given " + std::to_string(params.size()) + ".");
        return false;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const Value& v = params[i];
        switch (v.type()) {
        case Value::Type::Null: rc = sqlite3_bind_null(st, k); break;
        case Value::Type::Integer: rc = sqlite3_bind_int64(st, k, v.AsInt64()); break;
        case Value::Type::Boolean: rc = sqlite3_bind_int64(st, k, v.AsBool() ? 1 : 0); break;
        case Value::Type::Double: rc = sqlite3_bind_double(st, k, v.AsDouble()); break;
        case Value::Type::Text:
        case Value::Type::Date: {
            const std::string t = v.AsText();
            rc = sqlite3_bind_text(st, k, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case Value::Type::Blob: {
            const Blob b = v.AsBlob();
            rc = sqlite3_bind_blob(st, k, b.empty() ? "" : static_cast<const void*>(b.data()),
                                   static_cast<int>(b.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK) {
            SetError(rc, sqlite3_errmsg(db));
            return false;
        }
    }
    // The columns are read after the first step: a kept statement whose tables changed since is prepared
    // again by that step, with the columns the tables have now.
    rc = sqlite3_step(st);
    const int cols = sqlite3_column_count(st);
    if (into) {
        into->names_.clear();
        into->index_.clear();
        for (int c = 0; c < cols; ++c) {
            const char* name = sqlite3_column_name(st, c);
            into->names_.emplace_back(name ? name : "");
            into->index_.emplace(Lower(into->names_.back()), c);
        }
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        if (!into)
            continue;
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(cols));
        for (int c = 0; c < cols; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: row.emplace_back(static_cast<long long>(sqlite3_column_int64(st, c))); break;
            case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(st, c)); break;
            case SQLITE_TEXT:
                row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                             static_cast<std::size_t>(sqlite3_column_bytes(st, c))));
                break;
            case SQLITE_BLOB: {
                const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(st, c));
                row.emplace_back(Blob(p, p + sqlite3_column_bytes(st, c)));
                break;
            }
            default: row.emplace_back(); break;
            }
        }
        into->rows_.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        SetError(sqlite3_errcode(db), sqlite3_errmsg(db));
        return false;
    }
    if (!sqlite3_get_autocommit(db))
        inTransaction_ = true;
    return true;
}

bool Connection::PGRun(const std::string& sql, const Params& params, RecordSet* into) {
    PGconn* c = pg_->conn;
    // Inside a transaction a failed statement would abort everything before it; a savepoint per
    // statement keeps the earlier uncommitted work, as SQLite does.
    const bool write = IsWriteStatement(sql);
    if (write && !BeginIfNeeded())
        return false;
    const bool guarded = inTransaction_;
    if (guarded) {
        PGresult* r = PQexec(c, "SAVEPOINT linvexa_stmt");
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok) {
            SetError(1, PQerrorMessage(c));
            return false;
        }
    }
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size(), nullptr);
    std::vector<int> lengths(params.size(), 0);
    std::vector<int> formats(params.size(), 0);
    std::vector<Oid> types(params.size(), 0);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const Value& v = params[i];
        switch (v.type()) {
        case Value::Type::Null: break;
        case Value::Type::Boolean: texts[i] = v.AsBool() ? "true" : "false"; values[i] = texts[i].c_str(); break;
        case Value::Type::Blob: {
            const Blob b = v.AsBlob();
            texts[i].assign(b.begin(), b.end());
            values[i] = texts[i].data();
            lengths[i] = static_cast<int>(texts[i].size());
            formats[i] = 1;
            types[i] = 17; // bytea
            break;
        }
        default: texts[i] = v.AsText(); values[i] = texts[i].c_str(); break;
        }
    }
    // Parameters other than blobs go as text of unknown type, so the server infers each from its
    // use: a number compared with a text column stays a text comparison, as on SQLite.
    const std::string text = ToDollarParams(sql);
    PGresult* r = PQexecParams(c, text.c_str(), static_cast<int>(params.size()), types.data(), values.data(),
                               lengths.data(), formats.data(), 0);
    const ExecStatusType status = PQresultStatus(r);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok) {
        std::string msg = PQresultErrorMessage(r);
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' '))
            msg.pop_back();
        const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        SetError(1, msg, state ? state : "");
    } else if (into) {
        const int cols = PQnfields(r);
        const int rows = PQntuples(r);
        into->names_.clear();
        into->index_.clear();
        std::vector<Oid> ctypes(static_cast<std::size_t>(cols));
        for (int k = 0; k < cols; ++k) {
            into->names_.emplace_back(PQfname(r, k));
            into->index_.emplace(Lower(into->names_.back()), k);
            ctypes[static_cast<std::size_t>(k)] = PQftype(r, k);
        }
        into->rows_.reserve(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row) {
            std::vector<Value> vals;
            vals.reserve(static_cast<std::size_t>(cols));
            for (int k = 0; k < cols; ++k) {
                if (PQgetisnull(r, row, k)) {
                    vals.emplace_back();
                    continue;
                }
                const char* s = PQgetvalue(r, row, k);
                const Oid t = ctypes[static_cast<std::size_t>(k)];
                switch (t) {
                case 16: vals.emplace_back(s[0] == 't'); break; // bool
                case 20:
                case 21:
                case 23:
                case 26: { // int8, int2, int4, oid
                    std::int64_t v = 0;
                    ParseInt(s, v);
                    vals.emplace_back(static_cast<long long>(v));
                    break;
                }
                case 700:
                case 701: { // float4, float8
                    double d = 0;
                    ParseDouble(s, d);
                    vals.emplace_back(d);
                    break;
                }
                case 17: { // bytea, in hex text form
                    std::size_t len = 0;
                    unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &len);
                    vals.emplace_back(Blob(raw, raw + len));
                    PQfreemem(raw);
                    break;
                }
                default: vals.emplace_back(std::string(s, static_cast<std::size_t>(PQgetlength(r, row, k)))); break;
                }
            }
            into->rows_.push_back(std::move(vals));
        }
    }
    PQclear(r);
    if (guarded) {
        PGresult* r2 = PQexec(c, ok ? "RELEASE SAVEPOINT linvexa_stmt" : "ROLLBACK TO SAVEPOINT linvexa_stmt");
        PQclear(r2);
        if (!ok) {
            PGresult* r3 = PQexec(c, "RELEASE SAVEPOINT linvexa_stmt");
            PQclear(r3);
        }
    }
    return ok;
}

bool Connection::Refused(const std::string& sql) {
    if (!BeforeStatement || BeforeStatement(sql))
        return false;
    SetError(1, "The statement was refused: " + sql);
    return true;
}

bool Connection::Execute(const std::string& sql, const Params& params) {
    ClearError();
    if (!IsConnected()) {
        SetError(1, "The database is not open.");
        return false;
    }
    if (Refused(sql))
        return false;
    if (sqlite_)
        return SQLiteRun(sql, params, nullptr, IsWriteStatement(sql));
    return PGRun(sql, params, nullptr);
}

std::unique_ptr<RecordSet> Connection::Select(const std::string& sql, const Params& params) {
    ClearError();
    if (!IsConnected()) {
        SetError(1, "The database is not open.");
        return nullptr;
    }
    if (Refused(sql))
        return nullptr;
    auto rs = std::make_unique<RecordSet>();
    rs->owner_ = this;
    rs->table_ = SourceTable(sql);
    const bool ok = sqlite_ ? SQLiteRun(sql, params, rs.get(), false) : PGRun(sql, params, rs.get());
    if (!ok)
        return nullptr;
    return rs;
}

bool Connection::InsertRecord(const std::string& table, const Record& record) {
    ClearError();
    if (!IsIdentifier(table)) {
        SetError(1, "Invalid table name.");
        return false;
    }
    std::string cols;
    std::string marks;
    Params params;
    for (const auto& [name, value] : record.Columns()) {
        if (!IsIdentifier(name)) {
            SetError(1, "Invalid column name.");
            return false;
        }
        if (!cols.empty()) {
            cols += ", ";
            marks += ", ";
        }
        cols += name;
        marks += "?";
        params.push_back(value);
    }
    return Execute("INSERT INTO " + table + " (" + cols + ") VALUES (" + marks + ")", params);
}

bool Connection::ExecuteOutsideTransaction(const std::string& sql) {
    ClearError();
    if (!IsConnected()) {
        SetError(1, "The database is not open.");
        return false;
    }
    if (inTransaction_ || scopeDepth_ > 0 || (sqlite_ && !sqlite3_get_autocommit(sqlite_->db))) {
        SetError(1, "The statement cannot run while a transaction is open.");
        return false;
    }
    if (sqlite_) {
        return SQLiteExec(sql.c_str());
    }
    PGresult* r = PQexec(pg_->conn, sql.c_str());
    const ExecStatusType status = PQresultStatus(r);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok) {
        const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        SetError(1, PQresultErrorMessage(r), state ? state : "");
    }
    PQclear(r);
    return ok;
}

bool Connection::Commit() {
    ClearError();
    if (scopeDepth_ > 0)
        return !scopeFailed_ && IsConnected();
    return RealCommit();
}

bool Connection::Rollback() {
    ClearError();
    if (scopeDepth_ > 0)
        scopeFailed_ = true;
    return RealRollback();
}

bool Connection::RealCommit() {
    if (!IsConnected())
        return false;
    if ((inTransaction_ || (sqlite_ && !sqlite3_get_autocommit(sqlite_->db))) && Refused("COMMIT")) {
        const std::string message = errorMessage_;
        RealRollback();
        SetError(1, message);
        return false;
    }
    if (sqlite_) {
        if (sqlite3_get_autocommit(sqlite_->db)) {
            inTransaction_ = false;
            return true;
        }
        if (!SQLiteExec("COMMIT")) {
            // A commit SQLite refuses (another writer, a full disk) leaves the transaction open; it is
            // not committed, so it is undone rather than left for a later commit to take along.
            const int code = errorCode_;
            const std::string message = errorMessage_;
            RealRollback();
            SetError(code, message);
            return false;
        }
        inTransaction_ = false;
        return true;
    }
    if (!inTransaction_)
        return true;
    PGresult* r = PQexec(pg_->conn, "COMMIT");
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok)
        SetError(1, PQerrorMessage(pg_->conn));
    PQclear(r);
    inTransaction_ = false;
    if (!ok)
        ++rollbackGeneration_;
    return ok;
}

bool Connection::RealRollback() {
    if (!IsConnected())
        return false;
    if (sqlite_) {
        if (!sqlite3_get_autocommit(sqlite_->db)) {
            sqlite3_exec(sqlite_->db, "ROLLBACK", nullptr, nullptr, nullptr);
            ++rollbackGeneration_;
        }
        inTransaction_ = false;
        return true;
    }
    if (inTransaction_) {
        PGresult* r = PQexec(pg_->conn, "ROLLBACK");
        PQclear(r);
        ++rollbackGeneration_;
    }
    inTransaction_ = false;
    return true;
}

void Connection::BeginScope() {
    if (scopeDepth_ == 0) {
        scopeFailed_ = false;
        atCommit_.clear();
    }
    ++scopeDepth_;
}

void Connection::FailScope() {
    if (scopeDepth_ > 0)
        scopeFailed_ = true;
}

bool Connection::EndScope(bool commit) {
    if (scopeDepth_ == 0)
        return false;
    if (!commit)
        scopeFailed_ = true;
    if (--scopeDepth_ > 0)
        return !scopeFailed_;
    bool committed = false;
    if (!scopeFailed_) {
        ClearError();
        committed = RealCommit();
    } else {
        // Keep the message of whatever failed; the rollback itself has nothing to say.
        const int code = errorCode_;
        const std::string message = errorMessage_;
        const std::string state = errorState_;
        RealRollback();
        errorCode_ = code;
        errorMessage_ = message;
        errorState_ = state;
    }
    scopeFailed_ = false;
    auto actions = std::move(atCommit_);
    atCommit_.clear();
    if (committed)
        for (auto& action : actions)
            action();
    return committed;
}

void Connection::AtCommit(std::function<void()> action) {
    if (scopeDepth_ > 0)
        atCommit_.push_back(std::move(action));
    else
        action();
}

std::int64_t Connection::LargeObjectCreate() {
    ClearError();
    if (!pg_ || !IsConnected() || !BeginIfNeeded()) {
        SetError(1, "Large objects need a PostgreSQL connection.");
        return 0;
    }
    const Oid oid = lo_creat(pg_->conn, 0x00020000 | 0x00040000); // INV_WRITE | INV_READ
    if (oid == 0)
        SetError(1, PQerrorMessage(pg_->conn));
    return static_cast<std::int64_t>(oid);
}

bool Connection::LargeObjectWrite(std::int64_t oid, const Blob& data) {
    ClearError();
    if (!pg_ || !IsConnected() || !BeginIfNeeded())
        return false;
    const int fd = lo_open(pg_->conn, static_cast<Oid>(oid), 0x00020000);
    if (fd < 0) {
        SetError(1, PQerrorMessage(pg_->conn));
        return false;
    }
    bool ok = lo_truncate(pg_->conn, fd, 0) == 0;
    std::size_t done = 0;
    while (ok && done < data.size()) {
        const std::size_t chunk = std::min<std::size_t>(data.size() - done, 1 << 20);
        const int n = lo_write(pg_->conn, fd, reinterpret_cast<const char*>(data.data() + done), chunk);
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    if (!ok)
        SetError(1, PQerrorMessage(pg_->conn));
    lo_close(pg_->conn, fd);
    return ok;
}

std::optional<Blob> Connection::LargeObjectRead(std::int64_t oid) {
    ClearError();
    if (!pg_ || !IsConnected() || !BeginIfNeeded())
        return std::nullopt;
    const int fd = lo_open(pg_->conn, static_cast<Oid>(oid), 0x00040000);
    if (fd < 0) {
        SetError(1, PQerrorMessage(pg_->conn));
        return std::nullopt;
    }
    Blob out;
    char buf[65536];
    int n;
    while ((n = lo_read(pg_->conn, fd, buf, sizeof buf)) > 0)
        out.insert(out.end(), buf, buf + n);
    lo_close(pg_->conn, fd);
    if (n < 0) {
        SetError(1, PQerrorMessage(pg_->conn));
        return std::nullopt;
    }
    return out;
}

bool Connection::LargeObjectUnlink(std::int64_t oid) {
    ClearError();
    if (!pg_ || !IsConnected() || !BeginIfNeeded())
        return false;
    if (lo_unlink(pg_->conn, static_cast<Oid>(oid)) < 0) {
        SetError(1, PQerrorMessage(pg_->conn));
        return false;
    }
    return true;
}

} // namespace platform::db
