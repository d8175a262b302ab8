#include "core/ServerSemaphore.h"

#include <vector>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/db/Database.h"

namespace ServerSemaphore {

namespace fs = std::filesystem;
using Environment::Seconds;

namespace {

std::optional<fs::path>& ProgrammOrdner() {
    static std::optional<fs::path> ordner;
    return ordner;
}

// A path can be used when the folder that would hold it can be reached; the file need not exist.
bool Erreichbar(const fs::path& pfad) {
    if (pfad.empty())
        return false;
    const fs::path ordner = pfad.parent_path();
    return ordner.empty() || platform::Files::IsFolder(ordner);
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::string zeile;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            zeile += c;
        }
    }
    if (!zeile.empty())
        zeilen.push_back(zeile);
    return zeilen;
}

std::string Zeile(const std::vector<std::string>& zeilen, std::size_t n) {
    return n < zeilen.size() ? zeilen[n] : std::string();
}

bool GleicherPfad(const fs::path& a, const fs::path& b) {
    std::error_code ec1, ec2;
    const fs::path ca = fs::weakly_canonical(a, ec1), cb = fs::weakly_canonical(b, ec2);
    return (ec1 || ec2) ? a.lexically_normal() == b.lexically_normal() : ca == cb;
}

void BeendeErzwungen() {
    GlobaleDaten::ForceQuit = true;
    Environment::Current().quit();
}

struct Warten {
    bool erreichbar = false;
    Seconds stempel = 0;
};

// Looks for the server folder until it can be reached or the wait has run out, pausing between two
// looks so that a folder that is slow to mount does not keep the processor busy.
Warten WarteAufServer(const fs::path& semaphore) {
    auto& env = Environment::Current();
    const Seconds start = env.now();
    for (;;) {
        env.yield();
        const bool ok = Erreichbar(semaphore);
        const Seconds stempel = env.now();
        env.yield();
        if (ok)
            return {true, stempel};
        if (stempel - start > kWarteSekunden)
            return {false, stempel};
        env.sleep(kWartePause);
    }
}

// The start-up test reads the semaphore and then writes it; a lock file created exclusively keeps a
// second computer from doing the same in between.
enum class Sperre { Genommen, Besetzt, Unmoeglich };

fs::path SperrPfad(const fs::path& semaphore) {
    return semaphore.string() + ".lock";
}

Sperre NimmSperre(const fs::path& semaphore) {
    auto& env = Environment::Current();
    const fs::path sperre = SperrPfad(semaphore);
    const Seconds start = env.now();
    for (;;) {
        const std::string inhalt = StringUtils::IntegerText(env.now()) + "\n" + env.macAddress() + "\n";
        switch (platform::Files::CreateExclusive(sperre, inhalt)) {
        case platform::Files::CreateResult::Created:
            return Sperre::Genommen;
        case platform::Files::CreateResult::Failed:
            return Sperre::Unmoeglich;
        case platform::Files::CreateResult::Exists:
            break;
        }
        const auto zeit = env.modificationTime(sperre);
        if (zeit && env.now() - *zeit > kSperreVerwaist) {
            platform::Files::Delete(sperre);
            continue;
        }
        if (env.now() - start > kWarteSekunden)
            return Sperre::Besetzt;
        env.yield();
        env.sleep(kWartePause);
    }
}

// The connection values of the preference file, read without disturbing the ones in force.
class VerbindungsWerteSichern {
public:
    VerbindungsWerteSichern()
        : typ_(GlobaleDaten::DatenbankTyp), pfad_(GlobaleDaten::DatenbankPfad), name_(GlobaleDaten::DatenbankName),
          host_(GlobaleDaten::DatenbankHost), port_(GlobaleDaten::DatenbankPort),
          user_(GlobaleDaten::DatenbankUserName), passwort_(GlobaleDaten::DatenbankPassword) {}
    ~VerbindungsWerteSichern() {
        GlobaleDaten::DatenbankTyp = typ_;
        GlobaleDaten::DatenbankPfad = pfad_;
        GlobaleDaten::DatenbankName = name_;
        GlobaleDaten::DatenbankHost = host_;
        GlobaleDaten::DatenbankPort = port_;
        GlobaleDaten::DatenbankUserName = user_;
        GlobaleDaten::DatenbankPassword = passwort_;
    }

private:
    std::int64_t typ_;
    std::string pfad_, name_, host_;
    std::int64_t port_;
    std::string user_, passwort_;
};

} // namespace

void SetProgrammOrdner(std::optional<fs::path> ordner) {
    ProgrammOrdner() = std::move(ordner);
}

fs::path SteuerDateiPfad() {
    const fs::path ordner = ProgrammOrdner() ? *ProgrammOrdner() : platform::Files::ExecutableFolder();
    return ordner / SemaphoreDateiName();
}

bool LeseSemaPref(std::string& semaphorePfad, std::string& serverDBPfad, std::string& befehlVor,
                  std::string& befehlNach) {
    const fs::path datei = SteuerDateiPfad();
    if (!Erreichbar(datei))
        return false;
    const auto bytes = platform::Files::ReadAll(datei);
    if (!bytes)
        return false;
    const auto zeilen = Zeilen(platform::Encoding::ToUtf8(*bytes, platform::Encoding::Charset::MacRoman));
    semaphorePfad = Zeile(zeilen, 0);
    serverDBPfad = Zeile(zeilen, 1);
    befehlVor = Zeile(zeilen, 2);
    befehlNach = Zeile(zeilen, 3);
    Debug::SchreibeDebug("Semaphoren-Preference gelesen");
    return true;
}

void StarteApp(const std::string& befehl) {
    if (befehl.empty())
        return;
    // Neither the output nor the exit status changes the flow: the command only prepares the folder.
    Environment::Current().runCommandLine(befehl, kBefehlTimeout);
}

std::optional<fs::path> GetDBItem() {
    const auto bytes = platform::Files::ReadAll(Voreinstellungen::PrefDateiPfad());
    if (!bytes)
        return std::nullopt;
    std::string pfad;
    {
        VerbindungsWerteSichern sichern;
        if (!Voreinstellungen::LesePrefDateiBytes(*bytes))
            return std::nullopt;
        pfad = GlobaleDaten::DatenbankPfad;
    }
    if (pfad.empty() || !Erreichbar(pfad))
        return std::nullopt;
    return fs::path(pfad);
}

Seconds GetDBZeit() {
    auto& env = Environment::Current();
    const auto datei = GetDBItem();
    if (!datei)
        return env.now();
    const auto zeit = env.modificationTime(*datei);
    return zeit ? *zeit : env.now();
}

bool SchreibeDaten(const fs::path& datei, bool inBenutzung, Seconds zeit) {
    const std::string inhalt = StringUtils::IntegerText(zeit) + "\n" + Environment::Current().macAddress() + "\n" +
                               (inBenutzung ? "1" : "0") + "\n";
    return platform::Files::ReplaceWith(datei, inhalt);
}

bool DBAktualisieren(const std::string& serverDBPfad) {
    if (serverDBPfad.empty())
        return true;
    auto& env = Environment::Current();
    env.showProgress(ResAktualisiereDB());
    const fs::path server = serverDBPfad;
    const auto lokal = GetDBItem();
    if (!Erreichbar(server) || !platform::Files::Exists(server) || !lokal) {
        env.closeProgress();
        env.message(StringUtils::ErsetzeText(ResFehlerDBDateiNichtGefunden()));
        // An ordinary quit: its copy back puts the local file on the server and releases the semaphore.
        env.quit();
        return false;
    }
    const auto lokalZeit = env.modificationTime(*lokal);
    const auto serverZeit = env.modificationTime(server);
    const Seconds lokalSekunden = lokalZeit ? *lokalZeit : 0;
    if (serverZeit && lokalSekunden + kZeitToleranz < *serverZeit && !GleicherPfad(*lokal, server)) {
        // The fetched copy replaces the local file only once it is complete, and only after SQLite has
        // settled what a crash left beside the local file.
        std::string fehler;
        if (platform::db::CopyDatabase(server, *lokal, &fehler))
            Debug::SchreibeDebug("Datenbank von Server geladen");
        else
            Debug::SchreibeDebug("Datenbank vom Server konnte nicht kopiert werden: " + fehler);
    }
    env.closeProgress();
    return true;
}

void DBSichern(const std::string& serverDBPfad) {
    if (serverDBPfad.empty())
        return;
    auto& env = Environment::Current();
    env.showProgress(ResSichereDB());
    const fs::path server = serverDBPfad;
    const auto lokal = GetDBItem();
    bool ok = Erreichbar(server) && lokal && platform::Files::Exists(*lokal);
    if (ok && !GleicherPfad(*lokal, server)) {
        // The local file is still open here: SQLite copies what is committed in it.
        std::string fehler;
        ok = platform::db::CopyDatabase(*lokal, server, &fehler);
        if (ok)
            Debug::SchreibeDebug("Datenbank auf Server geladen");
        else
            Debug::SchreibeDebug("Datenbank konnte nicht auf den Server kopiert werden: " + fehler);
    }
    env.closeProgress();
    if (!ok)
        env.message(StringUtils::ErsetzeText(ResFehlerDBDateiNichtServer()));
}

void TesteSemaphore() {
    std::string semaPfad, serverPfad, vor, nach;
    if (!LeseSemaPref(semaPfad, serverPfad, vor, nach))
        return;
    auto& env = Environment::Current();
    StarteApp(vor);
    const fs::path semaphore = semaPfad;
    const Warten warten = WarteAufServer(semaphore);
    if (!warten.erreichbar || !platform::Files::Exists(semaphore)) {
        if (!env.caution(StringUtils::ErsetzeText(ResSemaNichtGefunden()), ResSemaNichtGefundenTitel(), ResStarten(),
                         Resourcen::ResBeenden()))
            BeendeErzwungen();
        return;
    }
    if (!DBAktualisieren(serverPfad))
        return;

    const Sperre sperre = NimmSperre(semaphore);
    auto gibFrei = [&] {
        if (sperre == Sperre::Genommen)
            platform::Files::Delete(SperrPfad(semaphore));
    };
    bool abgelehnt = sperre == Sperre::Besetzt;
    if (!abgelehnt) {
        if (const auto bytes = platform::Files::ReadAll(semaphore)) {
            const auto zeilen = Zeilen(*bytes);
            const Seconds stempel = StringUtils::Val(Zeile(zeilen, 0));
            if (Zeile(zeilen, 1) != env.macAddress())
                abgelehnt = GetDBZeit() + kZeitToleranz < stempel || Zeile(zeilen, 2) == "1";
        }
    }
    if (abgelehnt) {
        gibFrei();
        env.message(StringUtils::ErsetzeText(ResNichtAktuell()));
        BeendeErzwungen();
        return;
    }
    SchreibeDaten(semaphore, true, warten.stempel);
    gibFrei();
    StarteApp(nach);
}

void SchreibeSemaphore() {
    std::string semaPfad, serverPfad, vor, nach;
    if (!LeseSemaPref(semaPfad, serverPfad, vor, nach))
        return;
    auto& env = Environment::Current();
    StarteApp(vor);
    const fs::path semaphore = semaPfad;
    const Warten warten = WarteAufServer(semaphore);
    if (warten.erreichbar) {
        DBSichern(serverPfad);
        SchreibeDaten(semaphore, false, warten.stempel);
        Debug::SchreibeDebug("Semaphoren-Preference geschrieben");
    } else {
        env.message(StringUtils::ErsetzeText(ResFehlerSemaphoreErstellung(), semaPfad));
    }
    StarteApp(nach);
}

} // namespace ServerSemaphore
