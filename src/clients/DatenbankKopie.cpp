#include "clients/DatenbankKopie.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/DBSchema.h"
#include "core/TransactionScope.h"
#include "platform/db/Database.h"

namespace DatenbankKopie {

namespace {

using platform::db::Connection;
using platform::db::Kind;
using platform::db::Params;
using platform::db::Value;
using T = DBSchema::ColumnType;

constexpr std::size_t kMaxParams = 30000;
constexpr std::size_t kMaxZeilen = 500;

struct Fehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Klein(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A name of the schema, quoted as the database spells it: PostgreSQL folded the unquoted names of the
// creation statements to lower case.
std::string Name(Kind kind, const std::string& name) {
    return "\"" + (kind == Kind::PostgreSQL ? Klein(name) : name) + "\"";
}

void Pruefe(bool ok, Connection& db, const std::string& was) {
    if (!ok)
        throw Fehler(was + ": " + db.ErrorMessage());
}

class Tabelle {
public:
    Tabelle(Connection& quelle, Connection& ziel, const DBSchema::TableDef& def, const Optionen& o)
        : quelle_(quelle), ziel_(ziel), def_(def), optionen_(o) {
        for (const auto& c : def.columns) {
            spalten_ += (spalten_.empty() ? "" : ", ") + Name(quelle.kind(), c.name);
            zielSpalten_ += (zielSpalten_.empty() ? "" : ", ") + Name(ziel.kind(), c.name);
            if (std::string(c.name) == "ID")
                hatID_ = true;
        }
        maxZeilen_ = std::clamp<std::size_t>(kMaxParams / def.columns.size(), 1, kMaxZeilen);
    }

    std::int64_t Kopiere() {
        Leere();
        // Filling a table and then indexing it is many times faster than keeping its indices up to date
        // row by row; the copy's transaction covers both, so the target never lacks an index.
        for (const auto& index : def_.indices)
            Pruefe(ziel_.Execute(std::string("DROP INDEX IF EXISTS ") + Name(ziel_.kind(), index.name)), ziel_,
                   std::string("The indices of ") + def_.name + " cannot be rebuilt");
        if (quelle_.kind() == Kind::SQLite)
            LeseNachRowid();
        else if (hatID_)
            LeseNachID();
        else
            LeseAlles();
        Schreibe();
        for (const auto& index : def_.indices)
            Pruefe(ziel_.Execute(DBSchema::CreateIndexSQL(def_, index, ziel_.kind())), ziel_,
                   std::string("The indices of ") + def_.name + " cannot be rebuilt");
        return geschrieben_;
    }

private:
    void Leere() {
        if (def_.name == std::string("Layout") && ziel_.kind() == Kind::PostgreSQL)
            LoescheBilder();
        Pruefe(ziel_.Execute("DELETE FROM " + Name(ziel_.kind(), def_.name)), ziel_,
               std::string("The table ") + def_.name + " cannot be emptied");
    }

    // The large objects of the target's pictures go with their rows.
    void LoescheBilder() {
        auto rs = ziel_.Select("SELECT BildPict, BildJPEG FROM Layout");
        Pruefe(rs != nullptr, ziel_, "The layout pictures cannot be read");
        std::vector<std::int64_t> oids;
        for (; !rs->AtEnd(); rs->MoveNext())
            for (const char* s : {"BildPict", "BildJPEG"})
                if (!rs->IsNull(s) && rs->Int64Value(s) > 0)
                    oids.push_back(rs->Int64Value(s));
        std::sort(oids.begin(), oids.end());
        oids.erase(std::unique(oids.begin(), oids.end()), oids.end());
        for (auto oid : oids)
            ziel_.LargeObjectUnlink(oid);
    }

    // A local file is read by its row numbers, which every row has once, whatever its ID.
    void LeseNachRowid() {
        versatz_ = 1;
        std::int64_t letzte = -1;
        for (;;) {
            auto rs =
                quelle_.Select("SELECT rowid AS lv_rowid, " + spalten_ + " FROM " + Name(quelle_.kind(), def_.name) +
                                   " WHERE rowid > ? ORDER BY rowid LIMIT " + std::to_string(kScheibe),
                               {Value(static_cast<long long>(letzte))});
            Pruefe(rs != nullptr, quelle_, std::string("The table ") + def_.name + " cannot be read");
            if (rs->AtEnd())
                return;
            for (; !rs->AtEnd(); rs->MoveNext()) {
                letzte = rs->Int64Value("lv_rowid");
                Zeile(*rs);
            }
            Scheibe();
        }
    }

    // The server's tables have their primary key over ID.
    void LeseNachID() {
        std::optional<std::string> letzte;
        for (;;) {
            const std::string tabelle = Name(quelle_.kind(), def_.name);
            const std::string limit = " ORDER BY \"id\" LIMIT " + std::to_string(kScheibe);
            auto rs = letzte ? quelle_.Select("SELECT " + spalten_ + " FROM " + tabelle + " WHERE \"id\" > ?" + limit,
                                              {Value(*letzte)})
                             : quelle_.Select("SELECT " + spalten_ + " FROM " + tabelle + limit);
            Pruefe(rs != nullptr, quelle_, std::string("The table ") + def_.name + " cannot be read");
            if (rs->AtEnd())
                return;
            for (; !rs->AtEnd(); rs->MoveNext()) {
                letzte = rs->StringValue("ID");
                Zeile(*rs);
            }
            Scheibe();
        }
    }

    void LeseAlles() {
        auto rs = quelle_.Select("SELECT " + spalten_ + " FROM " + Name(quelle_.kind(), def_.name));
        Pruefe(rs != nullptr, quelle_, std::string("The table ") + def_.name + " cannot be read");
        for (; !rs->AtEnd(); rs->MoveNext())
            Zeile(*rs);
        Scheibe();
    }

    void Scheibe() {
        if (optionen_.fortschritt)
            optionen_.fortschritt(def_.name);
    }

    bool Auslassen(const platform::db::RecordSet& rs) const {
        return optionen_.voreinstellungFiltern && def_.name == std::string("Voreinstellung") &&
               (rs.StringValue("Wert").empty() || rs.StringValue("Mandant").empty());
    }

    void Zeile(const platform::db::RecordSet& rs) {
        if (Auslassen(rs))
            return;
        // The select names the columns in the schema's order, after the row number where there is one:
        // read by position, not looked up by name a million times.
        for (std::size_t i = 0; i < def_.columns.size(); ++i)
            werte_.push_back(Wert(rs.Field(static_cast<int>(i + versatz_)), def_.columns[i]));
        if (++zeilen_ >= maxZeilen_)
            Schreibe();
    }

    Value Wert(const Value& v, const DBSchema::ColumnDef& c) {
        if (v.IsNull())
            return Value();
        switch (c.type) {
        case T::VarChar:
            return v.type() == Value::Type::Text ? v : Value(v.AsText());
        case T::Integer:
        case T::SmallInt:
        case T::Int64:
            return Value(static_cast<long long>(v.AsInt64()));
        case T::Double:
            return Value(v.AsDouble());
        case T::Boolean:
            return Value(v.AsBool());
        case T::Date:
            if (auto d = v.AsDate())
                return Value(*d);
            return Value();
        case T::Blob:
            return Bild(v);
        }
        return v;
    }

    // A picture column: bytes in a local file, the number of a large object on the PostgreSQL server.
    Value Bild(const Value& v) {
        std::optional<platform::db::Blob> daten;
        if (quelle_.kind() == Kind::PostgreSQL) {
            const std::int64_t oid = v.AsInt64();
            if (oid <= 0)
                return Value();
            daten = quelle_.LargeObjectRead(oid);
            if (!daten)
                throw Fehler(std::string("A layout picture cannot be read: ") + quelle_.ErrorMessage());
        } else {
            daten = v.AsBlob();
        }
        if (daten->empty())
            return Value();
        if (ziel_.kind() != Kind::PostgreSQL)
            return Value(std::move(*daten));
        const std::int64_t oid = ziel_.LargeObjectCreate();
        if (oid <= 0 || !ziel_.LargeObjectWrite(oid, *daten))
            throw Fehler(std::string("A layout picture cannot be written: ") + ziel_.ErrorMessage());
        return Value(static_cast<long long>(oid));
    }

    void Schreibe() {
        if (zeilen_ == 0)
            return;
        std::string zeile = "(";
        for (std::size_t i = 0; i < def_.columns.size(); ++i)
            zeile += i ? ", ?" : "?";
        zeile += ")";
        std::string sql = "INSERT INTO " + Name(ziel_.kind(), def_.name) + " (" + zielSpalten_ + ") VALUES ";
        sql.reserve(sql.size() + zeilen_ * (zeile.size() + 2));
        for (std::size_t r = 0; r < zeilen_; ++r)
            sql += (r ? ", " : "") + zeile;
        Pruefe(ziel_.Execute(sql, werte_), ziel_, std::string("The rows of ") + def_.name + " cannot be written");
        geschrieben_ += static_cast<std::int64_t>(zeilen_);
        werte_.clear();
        zeilen_ = 0;
    }

    Connection& quelle_;
    Connection& ziel_;
    const DBSchema::TableDef& def_;
    const Optionen& optionen_;
    std::string spalten_;
    std::string zielSpalten_;
    bool hatID_ = false;
    std::size_t versatz_ = 0;
    std::size_t maxZeilen_ = 1;
    std::size_t zeilen_ = 0;
    Params werte_;
    std::int64_t geschrieben_ = 0;
};

} // namespace

Ergebnis Kopiere(Connection& quelle, Connection& ziel, const Optionen& optionen) {
    Ergebnis e;
    // Any failure gives the whole copy up, so no statement needs a savepoint of its own.
    struct Sicherungspunkte {
        Connection& db;
        bool vorher;
        ~Sicherungspunkte() { db.SetStatementSavepoints(vorher); }
    } sicherungspunkte{ziel, ziel.StatementSavepoints()};
    ziel.SetStatementSavepoints(false);
    TransactionScope scope(ziel);
    try {
        for (const auto& def : DBSchema::TablesAt(DBSchema::kSchemaVersion)) {
            Tabelle tabelle(quelle, ziel, def, optionen);
            e.zeilen += tabelle.Kopiere();
        }
    } catch (const Fehler& f) {
        scope.Rollback();
        e.meldung = f.what();
        return e;
    }
    e.ok = scope.Commit();
    if (!e.ok)
        e.meldung = ziel.ErrorMessage();
    return e;
}

} // namespace DatenbankKopie
