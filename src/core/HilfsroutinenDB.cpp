#include "core/Hilfsroutinen.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "core/DBSchema.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"

namespace Hilfsroutinen {

using platform::db::Connection;

namespace {

void ReplaceAllgRow(Connection& db, const std::string& feld, const std::string& wert, bool anyMandant) {
    if (anyMandant)
        db.Execute("DELETE FROM Voreinstellung WHERE Feld = ? AND Nummer = 1", {feld});
    else
        db.Execute("DELETE FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = 1",
                   {GlobaleDaten::AllgMandant(), feld});
    platform::db::Record r;
    r.SetText("Mandant", GlobaleDaten::AllgMandant());
    r.SetText("Feld", feld);
    r.SetInteger("Nummer", 1);
    r.SetText("Wert", wert);
    db.InsertRecord("Voreinstellung", r);
    Debug::DBErrorDebug(db);
    db.Commit();
}

// A text's leading digits as a number; 0 without any.
double LeadingNumber(const std::string& text) {
    double n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

double NowSeconds() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

long long AsInteger(double v) {
    return static_cast<long long>(std::floor(v));
}

// The numeric value of the counter row's Wert, in the dialect of the connection.
std::string StoredNumberSQL(const Connection& db) {
    return db.kind() == platform::db::Kind::PostgreSQL
               ? "CAST(COALESCE(SUBSTRING(Wert FROM '^[0-9]+'), '0') AS numeric)"
               : "CAST(Wert AS INTEGER)";
}

double StoredUniqueID(Connection& db) {
    auto rs = db.Select("SELECT Wert FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = 1",
                        {GlobaleDaten::AllgMandant(), "LastUniqueID"});
    double best = 0;
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        best = std::max(best, LeadingNumber(rs->StringValue("Wert")));
    return best;
}

// Leaves exactly one counter row, holding the greatest value any had (at least the counter and the
// clock). On the server a lock keeps two repairs from running at once; several rows are deleted before
// their greatest value is taken, so that every value another workstation committed meanwhile is seen.
// A single row is left alone: the draw found none only because the row it waited for had been replaced.
void RepairCounterRow(Connection& db, double counter) {
    const bool pg = db.kind() == platform::db::Kind::PostgreSQL;
    // The key is a fixed number of ours, shared by every workstation of the program.
    if (pg)
        db.Select("SELECT pg_advisory_lock(7305118)");
    const std::string allg = GlobaleDaten::AllgMandant();
    auto count = db.Select("SELECT COUNT(*) AS n FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = 1",
                           {allg, "LastUniqueID"});
    const std::int64_t rows = count && !count->AtEnd() ? count->Int64Value("n") : -1;
    if (rows == 0 || rows > 1) {
        double best = std::max(counter, NowSeconds());
        auto rs = db.Select("DELETE FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = 1 RETURNING Wert",
                            {allg, "LastUniqueID"});
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            best = std::max(best, LeadingNumber(rs->StringValue("Wert")));
        if (rs) {
            db.Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES (?, ?, 1, ?)",
                       {allg, "LastUniqueID", FormatUniqueID(best)});
            Debug::DBErrorDebug(db);
        }
    }
    db.Commit();
    if (pg)
        db.Select("SELECT pg_advisory_unlock(7305118)");
}

} // namespace

std::string FormatUniqueID(double value) {
    return std::to_string(value > 0 ? AsInteger(value) : 0);
}

std::string UniqueIDSeedSQL(platform::db::Kind kind) {
    // By number, not by text: "999" is smaller than a ten-digit identifier. Spelled as the index on the
    // identifiers' numbers spells it, the greatest is one index entry, however long the journal.
    return std::string("SELECT MAX(") + DBSchema::IDZahl(kind) + ") AS m FROM Buchungen";
}

double UniqueIDSeed(Connection& db) {
    double seed = StoredUniqueID(db);
    auto rs = db.Select(UniqueIDSeedSQL(db.kind()));
    if (rs && !rs->AtEnd())
        seed = std::max(seed, LeadingNumber(rs->StringValue("m")));
    return seed;
}

bool RaiseStoredUniqueID(Connection& db, double value) {
    GlobaleDaten::LastUniqueID = std::max(GlobaleDaten::LastUniqueID, value);
    const std::string allg = GlobaleDaten::AllgMandant();
    auto rs = db.Select("SELECT Wert FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = 1",
                        {allg, "LastUniqueID"});
    if (!rs)
        return false;
    if (rs->AtEnd()) {
        db.Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES (?, ?, 1, ?)",
                   {allg, "LastUniqueID", FormatUniqueID(value)});
        return !Debug::DBErrorDebug(db);
    }
    const std::string greatest = db.kind() == platform::db::Kind::PostgreSQL ? "GREATEST" : "MAX";
    db.Execute("UPDATE Voreinstellung SET Wert = CAST(" + greatest + "(" + StoredNumberSQL(db) +
                   ", ?) AS VARCHAR) WHERE Mandant = ? AND Feld = ? AND Nummer = 1",
               {AsInteger(value), allg, "LastUniqueID"});
    return !Debug::DBErrorDebug(db);
}

void LadeUniqueID() {
    Connection* db = GlobaleDaten::Datenbank;
    if (!db)
        return;
    GlobaleDaten::LastUniqueID = std::max(UniqueIDSeed(*db), NowSeconds());
}

void SpeichereUniqueID() {
    Connection* db = GlobaleDaten::Datenbank;
    if (!db)
        return;
    if (!RaiseStoredUniqueID(*db, GlobaleDaten::LastUniqueID))
        db->FailScope();
    db->Commit();
}

std::string DrawUniqueID(Connection& caller, platform::db::Kind kind, double& counter) {
    return FormatUniqueID(DrawUniqueIDBlock(caller, kind, counter, 1));
}

double DrawUniqueIDBlock(Connection& caller, platform::db::Kind kind, double& counter, std::int64_t count) {
    if (count < 1)
        count = 1;
    if (kind == platform::db::Kind::SQLite) {
        const double first = AsInteger(counter) + 1.0;
        counter = first + static_cast<double>(count - 1);
        return first;
    }
    // The draw runs and commits on a connection of its own, so that the caller's open transaction (a
    // booking half written, a restore under way) is neither committed early nor held up by the row lock
    // of the shared counter.
    Connection* aux = caller.Auxiliary();
    if (aux == nullptr)
        throw std::runtime_error("No unique identifier could be drawn: " + caller.ErrorMessage());
    Connection& db = *aux;
    // One statement raises the shared counter above the stored value, this workstation's counter and
    // the clock, and hands back what it wrote; the row lock makes a second workstation wait and then
    // continue from the new value.
    const std::string allg = GlobaleDaten::AllgMandant();
    const std::string greatest = db.kind() == platform::db::Kind::PostgreSQL ? "GREATEST" : "MAX";
    const std::string draw = "UPDATE Voreinstellung SET Wert = CAST(" + greatest + "(" + StoredNumberSQL(db) +
                             ", ?, ?) + ? AS VARCHAR) WHERE Mandant = ? AND Feld = ? AND Nummer = 1 RETURNING Wert";
    for (int attempt = 0; attempt < 5; ++attempt) {
        auto rs = db.Select(
            draw, {AsInteger(counter), AsInteger(NowSeconds()), static_cast<long long>(count), allg, "LastUniqueID"});
        double drawn = 0;
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            drawn = std::max(drawn, LeadingNumber(rs->StringValue("Wert")));
        if (drawn > 0 && db.Commit()) {
            counter = drawn;
            return drawn - static_cast<double>(count - 1);
        }
        db.Rollback();
        // No counter row, or several that a single raise cannot move past each other: make it one row
        // again and draw anew, so that the value still comes from the row.
        RepairCounterRow(db, counter);
    }
    throw std::runtime_error("No unique identifier could be drawn: " + db.ErrorMessage());
}

std::string GetUniqueID() {
    Connection* db = GlobaleDaten::Datenbank;
    if (!db) {
        GlobaleDaten::LastUniqueID += 1;
        return FormatUniqueID(GlobaleDaten::LastUniqueID);
    }
    // Types 3 and below are the local file; 4 and 5 the servers.
    const auto kind = GlobaleDaten::DatenbankTyp > 3 ? static_cast<platform::db::Kind>(GlobaleDaten::DatenbankTyp)
                                                     : platform::db::Kind::SQLite;
    return DrawUniqueID(*db, kind, GlobaleDaten::LastUniqueID);
}

void SetDBVersion(Connection& db) {
    ReplaceAllgRow(db, "Version", StringUtils::GetProgVersion(), false);
}

void SetDBSchema(Connection& db, int schema) {
    ReplaceAllgRow(db, "Schema", std::to_string(schema), true);
}

void SetDBSchema(Connection& db) {
    SetDBSchema(db, DBSchema::kSchemaVersion);
}

std::int64_t GetDBSchema(Connection& db) {
    auto rs = db.Select("SELECT Wert FROM Voreinstellung WHERE Feld = ? AND Nummer = 1", {"Schema"});
    if (!rs || rs->AtEnd())
        return 1;
    const std::string w = rs->StringValue("Wert");
    std::int64_t n = 1;
    const auto r = std::from_chars(w.data(), w.data() + w.size(), n);
    return r.ec == std::errc() ? n : 1;
}

std::string GetDBVersion(Connection& db) {
    auto rs = db.Select("SELECT Wert FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = 1",
                        {GlobaleDaten::AllgMandant(), "Version"});
    if (!rs || rs->AtEnd())
        return "8.0";
    return rs->StringValue("Wert");
}

std::int64_t Faktorisieren(std::int64_t n) {
    // 10^18 is the largest power of ten a 64-bit integer holds.
    if (n > 18)
        throw std::overflow_error("10 to the power " + std::to_string(n) + " has no 64-bit value");
    std::int64_t f = 1;
    for (std::int64_t i = 0; i < n; ++i)
        f *= 10;
    return f;
}

} // namespace Hilfsroutinen
