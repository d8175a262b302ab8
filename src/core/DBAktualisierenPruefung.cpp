// The checks of a local database file before the program uses it.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

#include "core/DBAktualisieren.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "platform/FileState.h"
#include "platform/LocalizedText.h"

namespace DBAktualisieren {

namespace {

std::function<void(const std::string&)>& Abbruch() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

// The leading whole number of a version part; 0 for none, nothing when its digits exceed 64 bits.
std::optional<std::int64_t> Teil(const std::string& version, int index) {
    std::size_t pos = 0;
    for (int i = 0; i < index; ++i) {
        pos = version.find('.', pos);
        if (pos == std::string::npos)
            return 0;
        ++pos;
    }
    std::size_t end = pos;
    while (end < version.size() && version[end] >= '0' && version[end] <= '9')
        ++end;
    return StringUtils::ReadWholeNumber(std::string_view(version).substr(pos, end - pos));
}

std::string Stempel(const platform::files::Date& d) {
    auto zwei = [](int n) {
        const std::string s = std::to_string(n % 100);
        return s.size() < 2 ? "0" + s : s;
    };
    return zwei(d.year) + zwei(d.month) + zwei(d.day);
}

} // namespace

std::string ResSchreibGeschuetzt() {
    return platform::LocalizedText::Lookup(
        "DBAktualisieren.ResSchreibGeschuetzt",
        "The database is write protected.\r\r^P cannot use it therefore. Please remove the write protection and "
        "start ^P again.");
}

std::string ResSchreibGesperrt() {
    return platform::LocalizedText::Lookup(
        "DBAktualisieren.ResSchreibGesperrt",
        "The database is locked.\r\r^P cannot use it therefore. Please remove the write protection and start ^P "
        "again.");
}

std::string ResNeuerMeldung() {
    return platform::LocalizedText::Lookup(
        "DBAktualisieren.ResNeuerMeldung",
        "You used a newer Version of ^P the last time.\r\rThe selected database can't be used with this version "
        "of ^P.");
}

std::string ResBackupAusgewählt() {
    return platform::LocalizedText::Lookup(
        "DBAktualisieren.ResBackupAusgewählt",
        "You selected a backup file of ^P.\r\rPlease select a valid database file or remove the date (Format: "
        "-YYMMDDHHMM) from the file.");
}

std::string Meldung(Pruefergebnis ergebnis) {
    switch (ergebnis) {
    case Pruefergebnis::SchreibGeschuetzt:
        return StringUtils::ErsetzeText(ResSchreibGeschuetzt());
    case Pruefergebnis::SchreibGesperrt:
        return StringUtils::ErsetzeText(ResSchreibGesperrt());
    case Pruefergebnis::Neuer:
        return StringUtils::ErsetzeText(ResNeuerMeldung());
    case Pruefergebnis::Backup:
        return StringUtils::ErsetzeText(ResBackupAusgewählt());
    case Pruefergebnis::Erlaubt:
        break;
    }
    return {};
}

std::string KorrigereVersion(const std::string& version) {
    return version.size() >= 2 && version[1] == '.' ? "0" + version : version;
}

bool TesteNeuer(const std::string& programmVersion, const std::string& gespeicherteVersion) {
    // As numbers: 10.12 is newer than 10.2. A patch release never changes what a database holds.
    const auto progMajor = Teil(programmVersion, 0), dbMajor = Teil(gespeicherteVersion, 0);
    const auto progMinor = Teil(programmVersion, 1), dbMinor = Teil(gespeicherteVersion, 1);
    // A version that cannot be read as numbers cannot be shown to be older: the file is refused as one
    // of a newer program rather than opened on a guess.
    if (!progMajor || !dbMajor || !progMinor || !dbMinor)
        return true;
    if (*progMajor != *dbMajor)
        return *dbMajor > *progMajor;
    return *dbMinor > *progMinor;
}

bool TesteBackup(const std::filesystem::path& datei) {
    const std::string name = datei.filename().string();
    const auto strich = name.find('-');
    if (strich == std::string::npos)
        return false;
    const std::string stempel = name.substr(strich + 1, 6);
    const auto geaendert = platform::files::ModificationDate(datei);
    if (geaendert && stempel == Stempel(*geaendert))
        return true;
    const auto erstellt = platform::files::CreationDate(datei);
    return erstellt && stempel == Stempel(*erstellt);
}

Pruefergebnis Pruefe(const std::filesystem::path& datei, bool backupTesten) {
    if (!platform::files::IsWritable(datei))
        return Pruefergebnis::SchreibGeschuetzt;
    if (platform::files::IsLocked(datei))
        return Pruefergebnis::SchreibGesperrt;
    Connection db(Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = datei.string();
    if (!db.Connect(p))
        return Pruefergebnis::Erlaubt;
    // Reading only: the check leaves the file as it found it.
    const std::string gespeichert = Hilfsroutinen::GetDBVersion(db);
    db.Close();
    if (TesteNeuer(StringUtils::GetProgVersion(), gespeichert))
        return Pruefergebnis::Neuer;
    if (backupTesten && TesteBackup(datei))
        return Pruefergebnis::Backup;
    return Pruefergebnis::Erlaubt;
}

void SetzeAbbruch(std::function<void(const std::string&)> handler) {
    Abbruch() = std::move(handler);
}

bool Versionspruefung(const std::filesystem::path& datei, bool backupTesten) {
    const Pruefergebnis e = Pruefe(datei, backupTesten);
    if (e != Pruefergebnis::Erlaubt) {
        // The quit that follows skips its quit-time work.
        GlobaleDaten::ForceQuit = true;
        if (Abbruch()) {
            Abbruch()(Meldung(e));
        } else {
            std::cerr << Meldung(e) << std::endl;
            std::exit(EXIT_FAILURE);
        }
        return false;
    }
    AktualisiereDB(datei);
    return true;
}

bool AktualisiereDB(const std::filesystem::path& datei) {
    if (!platform::files::IsWritable(datei))
        return false;
    Connection db(Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = datei.string();
    if (!db.Connect(p))
        return false;
    const bool ok = AktualisiereDB(db, Kind::SQLite);
    db.Commit();
    db.Close();
    return ok;
}

} // namespace DBAktualisieren
