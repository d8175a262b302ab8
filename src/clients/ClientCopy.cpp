#include "clients/ClientCopy.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/ProgressDisplay.h"

namespace ClientCopy {

using DBKind = platform::db::Kind;
using platform::db::Params;

namespace {

// Rows read per select; big enough that a slice costs little more than its rows, small enough that a
// client of millions of rows copies in a few megabytes.
constexpr std::int64_t kSlice = 2000;
// A multi-row insert stays well below the parameter limits of both backends.
constexpr std::size_t kMaxRowsPerInsert = 500;
constexpr std::size_t kMaxParamsPerInsert = 30000;

// The SQL table of a column list ("Dokumente:Satz" is a second list of Dokumente).
std::string SqlTable(const Table& spec) {
    const std::string name = spec.name;
    return name.substr(0, name.find(':'));
}

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

int ColumnIndex(const RecordSet& rs, const std::string& name) {
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (SameName(rs.ColumnName(i), name))
            return i;
    return -1;
}

// The eight tables of the identifier mapping in the order tried, with the natural key of each.
struct MapTable {
    const char* table;
    const char* key;
    bool integer;
};
constexpr MapTable kMapTables[] = {
    {"Personenkonten", "Konto", true}, {"Objekte", "Nummer", true}, {"Einheiten", "Nummer", true},
    {"Konstanten", "Name", false},     {"Kosten", "Name", false},   {"Texte", "Name", false},
    {"Zahlungen", "Name", false},      {"Zaehler", "Name", false},
};

bool IsMapTable(const std::string& table) {
    return std::any_of(std::begin(kMapTables), std::end(kMapTables),
                       [&](const MapTable& t) { return table == t.table; });
}

std::string KeyText(const Value& v, bool integer) {
    return integer ? std::to_string(v.AsInt64()) : v.AsText();
}

[[noreturn]] void Fail(Connection& db, const std::string& what) {
    // The error check logs the message and ends the program for a locked database.
    Debug::DBErrorDebug(db);
    throw CopyError(what + ": " + (db.ErrorMessage().empty() ? "no result" : db.ErrorMessage()));
}

} // namespace

Value Convert(const Value& v, Kind kind) {
    if (v.IsNull())
        return Value();
    switch (kind) {
    case Kind::Text:
        return v.type() == Value::Type::Text ? v : Value(v.AsText());
    case Kind::Integer:
    case Kind::Int64:
        return Value(static_cast<long long>(v.AsInt64()));
    case Kind::Double:
        return Value(v.AsDouble());
    case Kind::Boolean:
        return Value(v.AsBool());
    case Kind::Date: {
        if (auto d = v.AsDate())
            return Value(*d);
        // An empty text is how some older files say "no date".
        const std::string text = v.AsText();
        return text.empty() ? Value() : Value(text);
    }
    case Kind::Picture:
        return v;
    }
    return v;
}

// ---------------------------------------------------------------------------------------------------
// Buffered multi-row inserts

struct Context::Batch {
    const Table* spec = nullptr;
    std::string table;
    std::size_t maxRows = 1;
    std::size_t rows = 0;
    Params params;
    std::string fullSQL;

    std::string SQL(std::size_t n) const {
        std::string sql = "INSERT INTO " + table + " (";
        std::string row = "(";
        for (std::size_t i = 0; i < spec->columns.size(); ++i) {
            sql += (i ? ", " : "") + std::string(spec->columns[i].name);
            row += i ? ", ?" : "?";
        }
        row += ")";
        sql += ") VALUES ";
        sql.reserve(sql.size() + n * (row.size() + 2));
        for (std::size_t r = 0; r < n; ++r)
            sql += (r ? ", " : "") + row;
        return sql;
    }
};

Context::Context(Connection& src, std::string srcClient, Connection& tgt, std::string tgtClient)
    : source(src), sourceClient(std::move(srcClient)), target(tgt), targetClient(std::move(tgtClient)) {
    if (&target == GlobaleDaten::Datenbank) {
        counter_ = &GlobaleDaten::LastUniqueID;
    } else {
        // Another database than the program's own: its identifiers must stay above what it holds and
        // what its own counter will hand out, and its stored counter learns what this copy used.
        const double now = static_cast<double>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        localCounter_ = std::max(GlobaleDaten::LastUniqueID, now);
        if (target.kind() == DBKind::SQLite) {
            localCounter_ = std::max(localCounter_, Hilfsroutinen::UniqueIDSeed(target));
            storeCounterInTarget_ = true;
        }
        counter_ = &localCounter_;
    }
}

Context::~Context() = default;

void Context::Draw(Pool& pool, std::int64_t count) {
    count = std::max<std::int64_t>(count, 1);
    const double first = Hilfsroutinen::DrawUniqueIDBlock(target, target.kind(), *counter_, count);
    pool.next = first;
    pool.last = first + static_cast<double>(count - 1);
}

void Context::Reserve(const std::string& table, std::int64_t count) {
    Pool& pool = pools_[table];
    pool.hint = std::max<std::int64_t>(count, 1);
    const double left = pool.last - pool.next + 1;
    if (count > 0 && left < static_cast<double>(count))
        Draw(pool, count);
}

std::string Context::NewID(const std::string& table) {
    Pool& pool = pools_[table];
    if (pool.next > pool.last)
        Draw(pool, std::max<std::int64_t>(pool.hint, 16));
    const double id = pool.next;
    pool.next += 1;
    return Hilfsroutinen::FormatUniqueID(id);
}

std::string Context::Map(const std::string& id) {
    if (id.empty())
        return {};
    if (!map_) {
        // The map reads the target: rows still buffered for it must be there first.
        FlushAll();
        map_ = BuildIDMap(source, sourceClient, target, targetClient);
    }
    auto it = map_->find(id);
    return it == map_->end() ? std::string() : it->second;
}

void Context::Insert(const Table& spec, std::vector<Value> row) {
    const std::string table = SqlTable(spec);
    auto& batch = batches_[table];
    if (batch && batch->spec != &spec) {
        // The other column list of the same table.
        Flush(table);
        batch.reset();
    }
    if (!batch) {
        batch = std::make_unique<Batch>();
        batch->spec = &spec;
        batch->table = table;
        batch->maxRows = std::clamp<std::size_t>(kMaxParamsPerInsert / spec.columns.size(), 1, kMaxRowsPerInsert);
        batch->fullSQL = batch->SQL(batch->maxRows);
        batch->params.reserve(batch->maxRows * spec.columns.size());
    }
    for (auto& v : row)
        batch->params.push_back(std::move(v));
    if (++batch->rows >= batch->maxRows)
        Flush(table);
}

void Context::Flush(const std::string& table) {
    auto it = batches_.find(table);
    if (it == batches_.end() || !it->second || it->second->rows == 0)
        return;
    Batch& batch = *it->second;
    const std::string sql = batch.rows == batch.maxRows ? batch.fullSQL : batch.SQL(batch.rows);
    const bool ok = target.Execute(sql, batch.params);
    batch.params.clear();
    batch.rows = 0;
    if (IsMapTable(table))
        map_.reset();
    if (!ok)
        Fail(target, "The rows of " + table + " could not be written");
}

void Context::FlushAll() {
    for (auto& [table, batch] : batches_)
        Flush(table);
}

void Context::Finish() {
    FlushAll();
    if (storeCounterInTarget_ && !Hilfsroutinen::RaiseStoredUniqueID(target, *counter_))
        Fail(target, "The identifier counter could not be stored");
}

std::int64_t Context::CountSource(const std::string& table, const std::string& where, const Value& param) {
    Params params{sourceClient};
    if (!where.empty())
        params.push_back(param);
    auto rs = source.Select("SELECT COUNT(*) AS n FROM " + table + " WHERE Mandant = ?" +
                                (where.empty() ? std::string() : " AND " + where),
                            params);
    if (!rs || rs->AtEnd())
        Fail(source, "The rows of " + table + " could not be read");
    return rs->Field(0).AsInt64();
}

// ---------------------------------------------------------------------------------------------------
// Reading the source

void ForEachSourceRow(Context& ctx, const std::string& table, const std::string& where, const Value& param,
                      const std::function<void(const RecordSet&)>& row) {
    Connection& db = ctx.source;
    const bool pg = db.kind() == DBKind::PostgreSQL;
    // The identifier orders the slices; on a local file, where nothing keeps two rows from sharing one,
    // the row number breaks ties. Every server table has its primary key on ID.
    const std::string base = std::string("SELECT *") + (pg ? "" : ", rowid AS linvexa_rowid") + " FROM " + table +
                             " WHERE Mandant = ?" + (where.empty() ? std::string() : " AND " + where);
    Params params{ctx.sourceClient};
    if (!where.empty())
        params.push_back(param);
    const std::string limit = " LIMIT " + std::to_string(kSlice);

    auto run = [&](const std::string& sql, const Params& p) {
        auto rs = db.Select(sql, p);
        if (!rs)
            Fail(db, "The rows of " + table + " could not be read");
        return rs;
    };

    // Rows without an identifier, which the slices by identifier cannot reach.
    if (pg) {
        auto rs = run(base + " AND ID IS NULL", params);
        for (; !rs->AtEnd(); rs->MoveNext())
            row(*rs);
    } else {
        std::int64_t after = -1;
        for (;;) {
            Params p = params;
            p.emplace_back(static_cast<long long>(after));
            auto rs = run(base + " AND ID IS NULL AND rowid > ? ORDER BY rowid" + limit, p);
            const int rid = ColumnIndex(*rs, "linvexa_rowid");
            for (; !rs->AtEnd(); rs->MoveNext()) {
                row(*rs);
                after = rs->Field(rid).AsInt64();
            }
            if (rs->RecordCount() < kSlice)
                break;
        }
    }

    bool first = true;
    std::string lastID;
    std::int64_t lastRow = 0;
    for (;;) {
        Params p = params;
        std::string sql = base;
        if (first) {
            sql += " AND ID IS NOT NULL";
        } else if (pg) {
            sql += " AND ID > ?";
            p.emplace_back(lastID);
        } else {
            sql += " AND ID >= ? AND (ID > ? OR rowid > ?)";
            p.emplace_back(lastID);
            p.emplace_back(lastID);
            p.emplace_back(static_cast<long long>(lastRow));
        }
        sql += pg ? " ORDER BY ID" : " ORDER BY ID, rowid";
        auto rs = run(sql + limit, p);
        const int id = ColumnIndex(*rs, "ID");
        const int rid = pg ? -1 : ColumnIndex(*rs, "linvexa_rowid");
        for (; !rs->AtEnd(); rs->MoveNext()) {
            row(*rs);
            lastID = rs->Field(id).AsText();
            if (rid >= 0)
                lastRow = rs->Field(rid).AsInt64();
        }
        if (rs->RecordCount() < kSlice)
            break;
        first = false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Large tables into a local file

namespace {

// From this many rows on, and when they are at least a quarter of what the table holds already, a
// local target builds the table's indices afresh after the rows are in instead of updating each of them
// row by row: sorting once is many times faster than a journal's two dozen tree searches per row.
constexpr std::int64_t kBulkRows = 20000;

// Drops the table's indices in the copy's transaction and creates them again from their own
// definitions; a rollback brings them back as they were. The indices that the slices of the source are
// read through stay, in case source and target are one file.
class RebuiltIndices {
public:
    RebuiltIndices(Connection& db, const std::string& table, std::int64_t rows) : db_(db) {
        if (db.kind() != DBKind::SQLite || rows < kBulkRows)
            return;
        auto count = db.Select("SELECT COUNT(*) FROM " + table);
        if (!count || count->AtEnd() || rows * 4 < count->Field(0).AsInt64())
            return;
        auto rs = db.Select("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS "
                            "NOT NULL",
                            {table});
        if (!rs)
            Fail(db, "The indices of " + table + " could not be read");
        std::vector<std::pair<std::string, std::string>> indices;
        for (; !rs->AtEnd(); rs->MoveNext())
            indices.emplace_back(rs->Field(0).AsText(), rs->Field(1).AsText());
        for (const auto& [name, sql] : indices) {
            if (ServesSlices(name))
                continue;
            // The name comes from the database's own catalogue.
            if (!db.Execute("DROP INDEX \"" + name + "\""))
                Fail(db, "The index " + name + " could not be dropped");
            creates_.push_back(sql);
        }
    }
    // Creates the indices again; the table's rows must all be written.
    void Restore() {
        if (creates_.empty())
            return;
        // SQLite sorts the keys of a new index in runs the size of its page cache, and sorts runs on
        // helper threads: small runs in parallel are several times faster than one large run.
        const std::int64_t cache = Pragma("cache_size");
        const std::int64_t threads = Pragma("threads");
        db_.Execute("PRAGMA cache_size = -1024");
        db_.Execute("PRAGMA threads = 8");
        bool ok = true;
        for (const auto& sql : creates_)
            if (ok && !db_.Execute(sql))
                ok = false;
        const std::string message = db_.ErrorMessage();
        db_.Execute("PRAGMA cache_size = " + std::to_string(cache));
        db_.Execute("PRAGMA threads = " + std::to_string(threads));
        creates_.clear();
        if (!ok)
            throw CopyError("An index could not be created again: " + message);
    }

private:
    std::int64_t Pragma(const char* name) {
        auto rs = db_.Select(std::string("PRAGMA ") + name);
        return rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : 0;
    }

    bool ServesSlices(const std::string& index) {
        auto cols = db_.Select("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {index});
        std::vector<std::string> names;
        for (; cols && !cols->AtEnd(); cols->MoveNext())
            names.push_back(cols->Field(0).AsText());
        const bool id = !names.empty() && SameName(names[0], "ID");
        const bool clientID = names.size() >= 2 && SameName(names[0], "Mandant") && SameName(names[1], "ID");
        return id || clientID;
    }

    Connection& db_;
    std::vector<std::string> creates_;
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// The row copy

std::int64_t CopyRows(Context& ctx, const Table& spec, const RowCopyOptions& options) {
    const std::string table = SqlTable(spec);
    std::string where;
    Value param;
    if (options.parent) {
        where = std::string(spec.parentColumn) + " = ?";
        param = Value(options.parent->sourceID);
    }
    std::optional<RebuiltIndices> indices;
    if (options.reserve) {
        const auto ids = std::count_if(spec.columns.begin(), spec.columns.end(), [](const Column& c) {
            return c.rule == Rule::NewID || c.rule == Rule::NewHeaderID;
        });
        const std::int64_t rows = ctx.CountSource(table, where, param);
        ctx.Reserve(table, rows * ids);
        if (!options.after && !options.parent) {
            ctx.Flush(table);
            indices.emplace(ctx.target, table, rows);
        }
    }

    std::int64_t copied = 0;
    const RecordSet* indexed = nullptr;
    std::vector<int> index(spec.columns.size(), -1);
    ForEachSourceRow(ctx, table, where, param, [&](const RecordSet& rs) {
        if (indexed != &rs) {
            // A new slice: find the columns once, and refuse a source that lacks one.
            for (std::size_t i = 0; i < spec.columns.size(); ++i) {
                const Column& c = spec.columns[i];
                if (c.rule != Rule::Copied && c.rule != Rule::Mapped)
                    continue;
                index[i] = ColumnIndex(rs, c.name);
                if (index[i] < 0)
                    throw CopyError("The table " + table + " of the source database has no column " + c.name + ".");
            }
            indexed = &rs;
        }
        if (options.skip && options.skip(rs))
            return;
        std::vector<Value> values;
        values.reserve(spec.columns.size());
        for (std::size_t i = 0; i < spec.columns.size(); ++i) {
            const Column& c = spec.columns[i];
            switch (c.rule) {
            case Rule::NewID:
            case Rule::NewHeaderID:
                values.emplace_back(ctx.NewID(table));
                break;
            case Rule::TargetClient:
                values.emplace_back(ctx.targetClient);
                break;
            case Rule::Copied:
                values.push_back(Convert(rs.Field(index[i]), c.kind));
                break;
            case Rule::SetFalse:
                values.emplace_back(false);
                break;
            case Rule::Mapped:
                values.emplace_back(ctx.Map(rs.Field(index[i]).AsText()));
                break;
            case Rule::ParentID:
                values.emplace_back(options.parent ? options.parent->targetID : std::string());
                break;
            case Rule::NoPicture:
                values.emplace_back();
                break;
            }
        }
        if (options.after) {
            const std::vector<Value> copy = values;
            ctx.Insert(spec, std::move(values));
            if (options.flushEachRow)
                ctx.Flush(table);
            options.after(rs, copy);
        } else {
            ctx.Insert(spec, std::move(values));
            if (options.flushEachRow)
                ctx.Flush(table);
        }
        ++copied;
        ProgressDisplay::Step();
    });
    if (indices) {
        ctx.Flush(table);
        indices->Restore();
    }
    return copied;
}

// ---------------------------------------------------------------------------------------------------
// The identifier map

std::unordered_map<std::string, std::string> BuildIDMap(Connection& source, const std::string& sourceClient,
                                                        Connection& target, const std::string& targetClient) {
    std::unordered_map<std::string, std::string> map;
    for (const MapTable& t : kMapTables) {
        const std::string sql = std::string("SELECT ID, ") + t.key + " FROM " + t.table + " WHERE Mandant = ?";
        auto src = source.Select(sql, {sourceClient});
        auto tgt = target.Select(sql, {targetClient});
        // A table that cannot be read gives no match, as in GetNeuID.
        if (!src || !tgt)
            continue;
        // Source identifiers that occur once, with their key.
        std::unordered_map<std::string, std::pair<int, std::string>> ids;
        for (; !src->AtEnd(); src->MoveNext()) {
            const Value& id = src->Field(0);
            if (id.IsNull())
                continue;
            auto& entry = ids[id.AsText()];
            entry.first += 1;
            entry.second = KeyText(src->Field(1), t.integer);
        }
        // Keys that occur once in the target client, with their identifier. A row without a key
        // matches no key, as a comparison with null matches nothing.
        std::unordered_map<std::string, std::pair<int, std::string>> keys;
        for (; !tgt->AtEnd(); tgt->MoveNext()) {
            if (tgt->Field(1).IsNull())
                continue;
            auto& entry = keys[KeyText(tgt->Field(1), t.integer)];
            entry.first += 1;
            entry.second = tgt->Field(0).AsText();
        }
        for (const auto& [id, entry] : ids) {
            if (entry.first != 1)
                continue;
            auto k = keys.find(entry.second);
            if (k != keys.end() && k->second.first == 1)
                map.emplace(id, k->second.second); // an earlier table's answer stands
        }
    }
    return map;
}

} // namespace ClientCopy
