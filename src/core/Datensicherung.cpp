#include "core/Datensicherung.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/DBAktualisieren.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/MandantDaten.h"
#include "core/Resourcen.h"
#include "core/ServerSemaphore.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "core/ZeitUtils.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"

namespace Datensicherung {

namespace fs = std::filesystem;
using platform::db::Connection;

namespace {

// The balance tables are derived data: the restore rebuilds them from the restored journal.
const std::set<std::string> kAbgeleiteteTabellen = {"BestandSach",    "BestandPers",   "SummePers",
                                                    "SummeSachHaben", "SummeSachSoll", "SummeSachWert"};

std::optional<fs::path> FrageOrdner() {
    fs::path start = platform::Files::HomeFolder() / "Documents";
    if (!platform::Files::IsFolder(start))
        start = platform::Files::HomeFolder();
    return Environment::Current().selectFolder(ResBackupTitel(), ResBackupPrompt(), start);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}

// The columns a table has in a database, by lower-case name.
std::set<std::string> Spalten(Connection& db, const std::string& tabelle) {
    std::set<std::string> spalten;
    auto rs = db.Select("SELECT * FROM " + tabelle + " WHERE 1 = 0");
    if (rs)
        for (int i = 0; i < rs->FieldCount(); ++i)
            spalten.insert(Lower(rs->ColumnName(i)));
    return spalten;
}

bool KopiereTabelle(Connection& sicherung, Connection& ziel, const std::string& tabelle, const std::string& mandant) {
    auto rs = sicherung.Select("SELECT * FROM " + tabelle + " WHERE Mandant = ?", {mandant});
    if (!rs)
        return false;
    const auto zielSpalten = Spalten(ziel, tabelle);
    if (zielSpalten.empty())
        return false;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        platform::db::Record r;
        for (int i = 0; i < rs->FieldCount(); ++i)
            if (zielSpalten.count(Lower(rs->ColumnName(i))))
                r.Set(rs->ColumnName(i), rs->Field(i));
        if (!ziel.InsertRecord(tabelle, r)) {
            Debug::DBErrorDebug(ziel);
            return false;
        }
        Environment::Current().yield();
    }
    return true;
}

} // namespace

bool SicherungFaellig(std::int64_t intervall, Environment::Seconds seitLetzter) {
    switch (intervall) {
    case 0:
        return true;
    case 1:
        return seitLetzter > 86400;
    case 2:
        return seitLetzter > 604800;
    case 3:
        return seitLetzter > 2592000;
    default:
        return false;
    }
}

bool IsOrdnerVorhanden(const std::optional<fs::path>& ordner) {
    return ordner && platform::Files::Exists(*ordner);
}

bool IsDBDatei(const std::string& prefix, const fs::path& item) {
    std::string name = item.filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    if (name.size() >= 4) {
        const std::string ende = name.substr(name.size() - 4);
        if (ende == ".vdb" || ende == ".rsd")
            name.resize(name.size() - 4);
    }
    if (name.size() != prefix.size() + 11)
        return false;
    return StringUtils::IstPositivZahl(name.substr(prefix.size() + 1));
}

void LoeschAltSicherungen(const std::string& dateiName, const fs::path& ordner) {
    auto& env = Environment::Current();
    const std::string ziel = ZeitUtils::GetDBZielname(dateiName);
    const std::string prefix = ziel.substr(0, ziel.size() - 15);
    std::vector<std::string> gefunden;
    for (const auto& item : platform::Files::ListFolder(ordner)) {
        if (IsDBDatei(prefix, item))
            gefunden.push_back(item.string());
        env.yield();
    }
    std::sort(gefunden.begin(), gefunden.end());
    // A kept number below 1 would ask to delete more backups than exist; it keeps the new one alone.
    const std::int64_t behalten = std::max<std::int64_t>(1, GlobaleDaten::VorEin->GetMaxBackup());
    const std::int64_t anzahl = static_cast<std::int64_t>(gefunden.size());
    if (anzahl < behalten)
        return;
    for (std::int64_t i = 0; i < anzahl - behalten + 1; ++i) {
        platform::Files::Delete(gefunden[static_cast<std::size_t>(i)]);
        env.yield();
    }
}

bool SichereDatei(const fs::path& ziel) {
    auto& env = Environment::Current();
    env.showProgress("Daten werden gesichert...");
    Connection* db = GlobaleDaten::Datenbank;
    const fs::path quelle = GlobaleDaten::DatenbankPfad;
    // What was done so far belongs in the backup.
    if (db)
        db->Commit();
    // SQLite copies the open database itself, so the connection stays open and the copy holds exactly
    // the committed state; the backup replaces an older one of the same minute only once it is complete,
    // and a backup killed midway leaves a partial copy that the next backup into the folder removes.
    std::string fehler;
    const bool ok = platform::db::CopyDatabase(quelle, ziel, &fehler);
    if (ok && GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetLetztDatensicherung(static_cast<double>(env.now()));
    env.closeProgress();
    if (!ok)
        Debug::SchreibeDebug("Backup could not be written: " + fehler);
    return ok;
}

void Datensicherung() {
    if (GlobaleDaten::DatenbankTyp > 3 || !GlobaleDaten::VorEin)
        return;
    auto& env = Environment::Current();
    auto& vorEin = *GlobaleDaten::VorEin;
    const std::string gespeichert = vorEin.GetBackupOrdnerPfad();
    fs::path ordner;
    if (gespeichert.empty()) {
        env.message(ResBackNichtGewaehlt());
        const auto gewaehlt = FrageOrdner();
        if (!gewaehlt)
            return;
        vorEin.SetBackupOrdnerPfad(gewaehlt->string());
        ordner = *gewaehlt;
    } else {
        ordner = gespeichert;
        // A stored path that names no place in the file system cannot be looked for.
        if (!ordner.is_absolute()) {
            env.message(ResBackNichtGefunden());
            return;
        }
    }
    if (!IsOrdnerVorhanden(ordner)) {
        env.message(ResBackNichtGefunden());
        const auto gewaehlt = FrageOrdner();
        if (!gewaehlt)
            return;
        vorEin.SetBackupOrdnerPfad(gewaehlt->string());
        ordner = *gewaehlt;
        if (!IsOrdnerVorhanden(ordner))
            return;
    }
    const fs::path datenbank = GlobaleDaten::DatenbankPfad;
    if (datenbank.filename().empty()) {
        env.message(ResBackNichtGefunden());
        return;
    }
    const std::string name = datenbank.filename().string();
    LoeschAltSicherungen(name, ordner);
    SichereDatei(ordner / ZeitUtils::GetDBZielname(name));
}

void AutoDatensicherung() {
    if (!GlobaleDaten::VorEin)
        return;
    auto& vorEin = *GlobaleDaten::VorEin;
    if (vorEin.GetBerechtigungLeser())
        return;
    const auto seit = Environment::Current().now() - static_cast<Environment::Seconds>(vorEin.GetLetztDatensicherung());
    if (SicherungFaellig(vorEin.GetDatensicherung(), seit))
        Datensicherung();
}

bool TesteEinMandant(Connection& db) {
    auto rs = db.Select("SELECT Wert FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = 1 AND Wert = ?",
                        {GlobaleDaten::AllgMandant(), "Mandanten", GlobaleDaten::Mandant});
    return rs && rs->RecordCount() == 1;
}

bool StelleMandantWiederHer(Connection& sicherung, Connection& ziel, const std::string& mandant) {
    // The deletion and the copied rows are committed together: a failure on the way leaves the client
    // as it was instead of deleted.
    bool ok = MandantDaten::LoescheOhneCommit(ziel, mandant);
    for (const auto& tabelle : MandantDaten::Tabellen()) {
        if (!ok)
            break;
        if (kAbgeleiteteTabellen.count(tabelle) == 0)
            ok = KopiereTabelle(sicherung, ziel, tabelle, mandant);
    }
    if (ok)
        ok = ziel.Commit();
    if (!ok)
        ziel.Rollback();
    return ok;
}

void RueckSicherung() {
    auto& env = Environment::Current();
    const auto datei = env.openFile(".rsd");
    if (!datei)
        return;
    if (!DBAktualisieren::Versionspruefung(*datei, false))
        return;
    Connection sicherung(platform::db::Kind::SQLite);
    platform::db::ConnectParams params;
    params.path = datei->string();
    if (!sicherung.Connect(params)) {
        env.message(ResDatenbankFehlerhaft());
        return;
    }
    GlobaleDaten::FensterStatusSpeichern = false;
    env.resetUndo();
    env.closeWindows();
    env.saveStatusWindow();
    GlobaleDaten::FensterStatusSpeichern = true;

    bool wiederhergestellt = false;
    if (!TesteEinMandant(sicherung)) {
        env.message(ResMandantFehlt());
    } else if (env.caution(ResHazardRestore(), ResHazardimportTitel(), Resourcen::ResOK(), Resourcen::ResAbbrechen())) {
        env.showProgress(ResFortschrittRestore());
        wiederhergestellt = GlobaleDaten::Datenbank &&
                            StelleMandantWiederHer(sicherung, *GlobaleDaten::Datenbank, GlobaleDaten::Mandant);
        sicherung.Commit();
        sicherung.Close();
        env.closeProgress();
        if (!wiederhergestellt)
            env.message(ResRestoreFehler());
    }
    if (!wiederhergestellt) {
        sicherung.Close();
        env.openWindows();
        return;
    }
    env.rebuildBalances(false);
    env.updateStatusWindow();
    GlobaleDaten::Datenbank->Commit();
    env.message(StringUtils::ErsetzeText(ResRestoreErfolgreich()));
    GlobaleDaten::ForceQuit = true;
    ServerSemaphore::SchreibeSemaphore();
    env.quit();
}

} // namespace Datensicherung
