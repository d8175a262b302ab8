#include "clients/QuellDatenbank.h"

#include "core/DBAktualisieren.h"
#include "core/DBSchema.h"
#include "core/Debug.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "platform/Files.h"

namespace QuellDatenbank {

bool HatSchema(platform::db::Connection& db) {
    // Every table of the schema must answer; a table is asked for no row, only whether it is there.
    for (const auto& tabelle : DBSchema::TablesAt(DBSchema::kSchemaVersion))
        if (!db.Select(std::string("SELECT * FROM ") + tabelle.name + " WHERE 1 = 0"))
            return false;
    return true;
}

Ergebnis Oeffne(const std::filesystem::path& datei, const std::string& kopieName) {
    Ergebnis e;
    const std::string keineDB =
        StringUtils::ErsetzeText(StringUtils::ErsetzeText(ResKeineDatenbank()), datei.filename().string());
    if (!platform::Files::Exists(datei) || platform::Files::IsFolder(datei)) {
        e.meldung = keineDB;
        return e;
    }
    // Write protection and locks do not matter to a source that is only read through a copy.
    const auto pruefung = DBAktualisieren::Pruefe(datei, true);
    if (pruefung == DBAktualisieren::Pruefergebnis::Neuer || pruefung == DBAktualisieren::Pruefergebnis::Backup) {
        e.meldung = DBAktualisieren::Meldung(pruefung);
        return e;
    }
    e.kopie = Hilfsroutinen::PrivaterTempOrdner() / kopieName;
    std::string fehler;
    if (!platform::db::CopyDatabase(datei, e.kopie, &fehler)) {
        Debug::SchreibeDebug("A database file cannot be copied: " + fehler);
        e.meldung = keineDB;
        return e;
    }
    auto db = std::make_unique<platform::db::Connection>(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = e.kopie.string();
    if (!db->Connect(p) || !DBAktualisieren::AktualisiereDB(*db, platform::db::Kind::SQLite) || !HatSchema(*db)) {
        Debug::SchreibeDebug("A database file cannot be used as a source: " + db->ErrorMessage());
        db->Rollback();
        db->Close();
        platform::Files::Delete(e.kopie);
        e.meldung = keineDB;
        return e;
    }
    db->Commit();
    e.db = std::move(db);
    return e;
}

} // namespace QuellDatenbank
