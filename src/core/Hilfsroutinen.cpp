#include "core/Hilfsroutinen.h"

#include <charconv>

#include "core/DBSchema.h"
#include "core/SchemaSupport.h"

namespace Hilfsroutinen {

using platform::db::Connection;

namespace {

void ReplaceAllgRow(Connection& db, const std::string& feld, const std::string& wert, bool anyMandant) {
    if (anyMandant)
        db.Execute("DELETE FROM Voreinstellung WHERE Feld = ? AND Nummer = 1", {feld});
    else
        db.Execute("DELETE FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = 1",
                   {schemasupport::AllgMandant(), feld});
    platform::db::Record r;
    r.SetText("Mandant", schemasupport::AllgMandant());
    r.SetText("Feld", feld);
    r.SetInteger("Nummer", 1);
    r.SetText("Wert", wert);
    db.InsertRecord("Voreinstellung", r);
    schemasupport::CheckDBError(db);
    db.Commit();
}

} // namespace

void SetDBVersion(Connection& db) {
    ReplaceAllgRow(db, "Version", schemasupport::ProgVersion(), false);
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
                        {schemasupport::AllgMandant(), "Version"});
    if (!rs || rs->AtEnd())
        return "8.0";
    return rs->StringValue("Wert");
}

std::int64_t Faktorisieren(std::int64_t n) {
    std::int64_t f = 1;
    for (std::int64_t i = 0; i < n && i < 18; ++i)
        f *= 10;
    return f;
}

} // namespace Hilfsroutinen
