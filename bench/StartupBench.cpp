// Start-up and quit of a client of 1,000,000 journal rows in one year over 200 ledger accounts, 1,000
// personal accounts and 100 cost centres, in a local SQLite file named by the preference file, as the
// program opens it. Every iteration starts from a closed database with a fresh connection (the file
// itself stays in the system's cache) and runs the database side of the start and of the quit in the
// program's order (the windows and the toolkit are not part of it):
//
//   open      the preference file read, the file checked and brought to the current schema, connected
//   settings  the settings the start reads: client, users, bookkeeping mode, the recent booking texts,
//             the accounting period, and the walk over the windows' open flags with its writes
//   seed      the unique-ID counter seeded from the stored counter and the journal
//   pass      the yearly balance pass
//   start     the four together: the start before the status window
//   quit      window places, the ID counter and the recent booking texts stored, the preference file,
//             the database committed and closed
//
//   StartAfterNewBookings   the first start after one new booking in each of the 200 ledger accounts
//   StartUnchanged          a later start, nothing booked in between
//   IdSeedTenMillionRows    the seed alone over a lean journal of 10,000,000 identifiers
//
// Each phase is a counter in milliseconds, the mean of the iterations (--benchmark_repetitions gives
// medians over runs). LINVEXA_BENCH_STARTUP_DIR names a folder that keeps the generated databases
// between runs; LINVEXA_BENCH_STARTUP_ROWS sets another size of the journal, to see which phase grows
// with it; LINVEXA_BENCH_STARTUP_COLD=1 drops the file from the system's cache before every start.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/App.h"
#include "app/FensterTabelle.h"
#include "core/Berechnungen.h"
#include "core/Bestaende.h"
#include "core/DBInterface.h"
#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/OpenDatabase.h"
#include "core/Schluesselbund.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "platform/Clock.h"
#include "support/JournalGenerator.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kClient = "Bench";
// Windows left open at the quit: their places are stored, and their flags read at the next start, which
// forgets the editors' flags.
const char* const kFenster[] = {"Status", "Journal", "Kontenplan", "KontoAendern", "PersKtoListe", "PersKtoEinfuegen"};

// The accounting year the start sets: the calendar year, the change month being January.
std::int64_t Jahr() {
    const auto heute = platform::Clock::Now();
    return App::BuchungsJahrFuer(heute.year, heute.month, 0);
}

// LINVEXA_BENCH_STARTUP_ROWS sets another size of the journal, for comparing how the phases grow.
std::int64_t Zeilen() {
    const char* zeilen = std::getenv("LINVEXA_BENCH_STARTUP_ROWS");
    return zeilen && *zeilen ? std::atoll(zeilen) : 1'000'000;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

fs::path Ordner() {
    static const fs::path ordner = [] {
        const char* keep = std::getenv("LINVEXA_BENCH_STARTUP_DIR");
        if (keep && *keep) {
            fs::create_directories(keep);
            return fs::path(keep);
        }
        const char* base = std::getenv("TMPDIR");
        std::string pattern = (fs::path(base && *base ? base : "/tmp") / "linvexa-startup.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return fs::path(pattern);
    }();
    return ordner;
}

void Raeume() {
    if (!std::getenv("LINVEXA_BENCH_STARTUP_DIR") || !*std::getenv("LINVEXA_BENCH_STARTUP_DIR")) {
        std::error_code ec;
        fs::remove_all(Ordner(), ec);
    }
}

struct Phasen {
    double open = 0, settings = 0, seed = 0, pass = 0, quit = 0;
};

class Books {
public:
    static Books& Get() {
        static Books books;
        return books;
    }
    ~Books() {
        OpenDatabase::CommitAndClose();
        GlobaleDaten::VorEin.reset();
        Raeume();
    }

    benchsupport::GeneratedJournal data;

    // One new booking in each ledger account (pairs of accounts), marked as a posting marks it, committed.
    void Buche() {
        platform::db::Connection db(platform::db::Kind::SQLite);
        platform::db::ConnectParams params;
        params.path = datei_.string();
        if (!db.Connect(params))
            std::abort();
        GlobaleDaten::Datenbank = &db;
        for (std::size_t i = 0; i + 1 < data.accounts.size(); i += 2) {
            const std::int64_t soll = data.accounts[i], haben = data.accounts[i + 1];
            platform::db::Record r;
            r.SetText("ID", Hilfsroutinen::GetUniqueID());
            r.SetText("Mandant", kClient);
            r.SetInteger("BuchungsJahr", Jahr());
            r.SetInteger("BuchungsMonat", 6);
            r.SetInteger("Soll", soll);
            r.SetInteger("Haben", haben);
            r.SetInteger("SollKstSt", 1);
            r.SetInteger("HabenKstSt", 2);
            r.SetInteger("SollPers", benchsupport::kNoPersonalAccount);
            r.SetInteger("HabenPers", benchsupport::kNoPersonalAccount);
            r.SetInteger("Betrag", 12345);
            r.SetText("Textfeld", "Bench");
            if (!db.InsertRecord("Buchungen", r))
                std::abort();
            Berechnungen::SetzeSachDirty(soll, Jahr());
            Berechnungen::SetzeSachDirty(haben, Jahr());
        }
        if (!db.Commit())
            std::abort();
        GlobaleDaten::Datenbank = nullptr;
    }

    // The database side of the start, as App::Initialise runs it, then the quit as App::Event_CancelClose
    // runs it. The phases' times go to `p`.
    void StartUndEnde(Phasen& p) {
        if (const char* kalt = std::getenv("LINVEXA_BENCH_STARTUP_COLD"); kalt && *kalt == '1')
            Verdraenge();
        GlobaleDaten::PrefOrdner = Ordner();
        GlobaleDaten::LastUniqueID = 0;
        GlobaleDaten::Mandant.clear();
        GlobaleDaten::DynBuchText = {};

        auto t0 = Clock::now();
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>(Voreinstellungen::DatenbankOeffnen{});
        if (GlobaleDaten::VorEin->ProgrammBeenden() || !GlobaleDaten::Datenbank)
            std::abort();
        auto t1 = Clock::now();

        Voreinstellungen& vorEin = *GlobaleDaten::VorEin;
        benchmark::DoNotOptimize(vorEin.GetLinuxDistributionEingestellt());
        Berechnungen::SpeicherPufferCreate();
        GlobaleDaten::Mandant = vorEin.GetStandardMandant();
        if (GlobaleDaten::Mandant != kClient)
            std::abort();
        auto t2 = Clock::now();
        Hilfsroutinen::LadeUniqueID();
        auto t3 = Clock::now();
        vorEin.SetVerwalter(true);
        vorEin.SetBenutzerName("");
        vorEin.SetBerechtigung(3);
        Schluesselbund::Schluesselinit();
        benchmark::DoNotOptimize(Hilfsroutinen::IsBenutzerVerwaltung());
        vorEin.SetBuchhaltung(DBInterface::DBAvailKonten());
        Hilfsroutinen::LadeDynBuchTexte();
        GlobaleDaten::BuchungsJahr = Jahr();
        benchmark::DoNotOptimize(vorEin.GetWechselMonat());
        auto t4 = Clock::now();
        Bestaende::TestBestand();
        auto t5 = Clock::now();
        // The remembered windows: the walk over their open flags (no window class is part of this
        // program here, so none opens), then the places the windows read.
        if (!vorEin.GetFensterMerken())
            std::abort();
        FensterTabelle::FensterOeffnen(Umgebung());
        for (const char* fenster : kFenster) {
            std::int64_t l = 0, t = 0, w = 0, h = 0;
            benchmark::DoNotOptimize(vorEin.GetFensterInfo(fenster, l, t, w, h));
        }
        benchmark::DoNotOptimize(vorEin.GetInitFenster());
        benchmark::DoNotOptimize(vorEin.GetAutoUpdate());
        auto t6 = Clock::now();
        if (GlobaleDaten::DynBuchText[30].empty())
            std::abort();

        // A text used during the run, as the booking entry leaves it, and windows left open.
        GlobaleDaten::DynBuchText[1] = "Rent " + std::to_string(++laeufe_);
        for (const char* fenster : kFenster)
            vorEin.SetOffen(fenster);
        auto t7 = Clock::now();
        Quit(vorEin);
        auto t8 = Clock::now();

        p.open += Ms(t1 - t0);
        p.settings += Ms(t2 - t1) + Ms(t4 - t3) + Ms(t6 - t5);
        p.seed += Ms(t3 - t2);
        p.pass += Ms(t5 - t4);
        p.quit += Ms(t8 - t7);
        GlobaleDaten::VorEin.reset();
    }

    // The walks of the window table on the settings, as the program's windows would see them.
    static FensterTabelle::Umgebung Umgebung() {
        FensterTabelle::Umgebung u;
        u.istOffen = [](const std::string& n) { return GlobaleDaten::VorEin->IstOffen(n); };
        u.resetOffen = [](const std::string& n) { GlobaleDaten::VorEin->ResetOffen(n); };
        u.bearbeiter = [] { return GlobaleDaten::VorEin->GetBerechtigungBearbeiter(); };
        u.fensterAnPosition = [](std::size_t) -> const void* { return nullptr; };
        return u;
    }

    // As App::Event_CancelClose with App::SpeichereBeimBeenden: the database's part in one transaction,
    // then the preference file, then the database closed.
    void Quit(Voreinstellungen& vorEin) {
        GlobaleDaten::FensterStatusSpeichern = false;
        {
            TransactionScope scope;
            // Each window closed stores its place; the status window's place too.
            FensterTabelle::FensterSchliessen(Umgebung());
            for (const char* fenster : kFenster)
                vorEin.SetFensterInfo(fenster, 10, 20, 800, 600);
            Hilfsroutinen::SpeichereUniqueID();
            Hilfsroutinen::SpeichereDynBuchTexte();
            if (!scope.Commit())
                std::abort();
        }
        vorEin.Speichern();
        OpenDatabase::CommitAndClose();
    }

private:
    // The file out of the system's cache, as after a reboot.
    void Verdraenge() {
        const int fd = ::open(datei_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            std::abort();
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }

    Books() {
        benchsupport::JournalShape shape;
        shape.client = kClient;
        shape.rows = Zeilen();
        shape.accounts = 200;
        shape.costCentres = 100;
        shape.personalAccounts = 1000;
        shape.years = 1;
        shape.year = Jahr();
        shape.storedSums = false;
        shape.accountRows = true;
        datei_ = Ordner() / ("journal-" + std::to_string(shape.rows) + "-" + std::to_string(shape.year) + ".sqlite");
        const bool neu = !fs::exists(datei_);
        data = neu ? benchsupport::CreateJournalDatabase(datei_.string(), shape) : benchsupport::DescribeJournal(shape);

        GlobaleDaten::PrefOrdner = Ordner();
        GlobaleDaten::DatenbankTyp = 3;
        GlobaleDaten::DatenbankPfad = datei_.string();
        if (!Voreinstellungen().Speichern())
            std::abort();
        if (neu)
            Einrichten();
        // The yearly balance rows and the counter as earlier starts leave them.
        Phasen p;
        StartUndEnde(p);
    }

    // The settings of a client in use: the default client, the recent texts, the window places.
    void Einrichten() {
        platform::db::Connection db(platform::db::Kind::SQLite);
        platform::db::ConnectParams params;
        params.path = datei_.string();
        if (!db.Connect(params))
            std::abort();
        GlobaleDaten::Datenbank = &db;
        GlobaleDaten::Mandant = kClient;
        {
            Voreinstellungen vorEin;
            vorEin.InsertMandant(kClient);
            vorEin.SetStandardMandant(kClient);
            for (std::int64_t i = 1; i <= 30; ++i)
                vorEin.SetDynBuchText(i, "Booking text " + std::to_string(i));
            for (const char* fenster : kFenster)
                vorEin.SetFensterInfo(fenster, 10, 20, 800, 600);
        }
        db.Commit();
        GlobaleDaten::Datenbank = nullptr;
    }

    fs::path datei_;
    int laeufe_ = 0;
};

void Zaehler(benchmark::State& state, const Phasen& p) {
    const auto n = static_cast<double>(state.iterations());
    state.counters["open"] = p.open / n;
    state.counters["settings"] = p.settings / n;
    state.counters["seed"] = p.seed / n;
    state.counters["pass"] = p.pass / n;
    state.counters["start"] = (p.open + p.settings + p.seed + p.pass) / n;
    state.counters["quit"] = p.quit / n;
}

void BM_StartAfterNewBookings(benchmark::State& state) {
    auto& b = Books::Get();
    Phasen p;
    for (auto _ : state) {
        b.Buche();
        b.StartUndEnde(p);
    }
    Zaehler(state, p);
}
BENCHMARK(BM_StartAfterNewBookings)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartUnchanged(benchmark::State& state) {
    auto& b = Books::Get();
    Phasen p;
    for (auto _ : state)
        b.StartUndEnde(p);
    Zaehler(state, p);
}
BENCHMARK(BM_StartUnchanged)->Unit(benchmark::kMillisecond)->Iterations(5);

// A lean journal of 10,000,000 rows, identifiers 1 to 10,000,000 (one to eight digits) and one of eleven
// digits, in a database of the full schema. Of the journal's indices only the one on the identifiers'
// numbers is kept: the seed reads no other, and all of them would take gigabytes.
class Identifiers {
public:
    static Identifiers& Get() {
        static Identifiers ids;
        return ids;
    }
    std::string datei;

private:
    Identifiers() {
        datei = (Ordner() / "identifiers.sqlite").string();
        if (fs::exists(datei))
            return;
        if (!DBSchema::DBAnlegen(datei, true, false))
            std::abort();
        platform::db::Connection db(platform::db::Kind::SQLite);
        platform::db::ConnectParams params;
        params.path = datei;
        if (!db.Connect(params))
            std::abort();
        db.Execute("PRAGMA synchronous = OFF");
        std::vector<std::string> behalten;
        for (const auto& sql : benchsupport::DropIndices(db, "Buchungen"))
            if (sql.find("BuchungenIDZahl") != std::string::npos)
                behalten.push_back(sql);
        if (behalten.size() != 1)
            std::abort();
        if (!db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000000) "
                        "INSERT INTO Buchungen (ID, Mandant) SELECT CAST(i AS TEXT), ? FROM n",
                        {kClient}))
            std::abort();
        // The greatest by number, though not by text; above the stored counter and the clock.
        if (!db.Execute("INSERT INTO Buchungen (ID, Mandant) VALUES ('99999999999', ?)", {kClient}))
            std::abort();
        benchsupport::CreateIndices(db, behalten);
        if (!db.Commit())
            std::abort();
    }
};

void BM_IdSeedTenMillionRows(benchmark::State& state) {
    auto& ids = Identifiers::Get();
    double seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh connection, as at a start, its schema read.
        platform::db::Connection db(platform::db::Kind::SQLite);
        platform::db::ConnectParams params;
        params.path = ids.datei;
        if (!db.Connect(params))
            std::abort();
        state.ResumeTiming();
        seed = Hilfsroutinen::UniqueIDSeed(db);
    }
    if (seed != 99999999999.0)
        std::abort();
}
BENCHMARK(BM_IdSeedTenMillionRows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
