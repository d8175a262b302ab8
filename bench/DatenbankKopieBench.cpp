// The copy of a whole database between a local file and a PostgreSQL server, as the copy dialogs run it:
// a generated file of 1,000,000 journal rows with their open items is copied onto a new server database
// (LocalToServer), and that server database into a new local file (ServerToLocal). The server is the
// one LINVEXA_TEST_PG names ("host:port", superuser "linvexa", as the test harness starts it).
//
// Counters: rows/s counts every row written; peak_MB is the process's peak resident memory during the
// copy. The aim is at least 20,000 rows/s each way in under 200 MB. LINVEXA_BENCH_COPY_ROWS sets
// another journal size.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "clients/DatenbankKopie.h"
#include "core/DBSchema.h"
#include "support/JournalGenerator.h"

namespace {

namespace fs = std::filesystem;
using platform::db::Connection;
using platform::db::Kind;

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

struct Daten {
    static Daten& Get() {
        static Daten d;
        return d;
    }
    ~Daten() {
        lokal.Close();
        server.Close();
        if (!serverName.empty() && admin.IsConnected())
            admin.ExecuteOutsideTransaction("DROP DATABASE IF EXISTS " + serverName + " WITH (FORCE)");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    Connection lokal{Kind::SQLite};
    Connection server{Kind::PostgreSQL};
    Connection admin{Kind::PostgreSQL};
    std::string serverName;
    bool serverBereit = false;

private:
    Daten() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = (fs::path(base && *base ? base : "/tmp") / "linvexa-dbcopy.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir = pattern;
        benchsupport::JournalShape shape;
        const char* rows = std::getenv("LINVEXA_BENCH_COPY_ROWS");
        shape.rows = rows && *rows ? std::atoll(rows) : 1'000'000;
        shape.accountRows = true;
        benchsupport::CreateJournalDatabase((dir / "quelle.sqlite").string(), shape);
        platform::db::ConnectParams p;
        p.path = (dir / "quelle.sqlite").string();
        if (!lokal.Connect(p))
            std::abort();
        const char* env = std::getenv("LINVEXA_TEST_PG");
        if (!env || !*env)
            return;
        const std::string hostPort = env;
        platform::db::ConnectParams sp;
        sp.host = hostPort.substr(0, hostPort.find(':'));
        sp.port = std::atoi(hostPort.substr(hostPort.find(':') + 1).c_str());
        sp.user = "linvexa";
        sp.databaseName = "postgres";
        serverName = "linvexa_bench_dbcopy_" + std::to_string(getpid());
        if (!admin.Connect(sp) ||
            !admin.ExecuteOutsideTransaction("CREATE DATABASE " + serverName + " TEMPLATE template0 ENCODING 'UTF8'"))
            return;
        sp.databaseName = serverName;
        serverBereit = server.Connect(sp) && DBSchema::DBAnlegen(server, true, true, Kind::PostgreSQL);
    }
};

void Kopiere(benchmark::State& state, Connection& quelle, Connection& ziel) {
    double peak = 0;
    std::int64_t zeilen = 0;
    for (auto _ : state) {
        ResetPeak();
        const auto e = DatenbankKopie::Kopiere(quelle, ziel);
        if (!e.ok) {
            state.SkipWithError(e.meldung.c_str());
            break;
        }
        zeilen = e.zeilen;
        peak = PeakMB();
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(zeilen), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peak;
}

void BM_LocalToServer(benchmark::State& state) {
    auto& d = Daten::Get();
    if (!d.serverBereit) {
        state.SkipWithError("no PostgreSQL server (set LINVEXA_TEST_PG)");
        for (auto _ : state) {
        }
        return;
    }
    Kopiere(state, d.lokal, d.server);
}
BENCHMARK(BM_LocalToServer)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_ServerToLocal(benchmark::State& state) {
    auto& d = Daten::Get();
    if (!d.serverBereit) {
        state.SkipWithError("no PostgreSQL server (set LINVEXA_TEST_PG)");
        for (auto _ : state) {
        }
        return;
    }
    const std::string datei = (d.dir / "ziel.sqlite").string();
    if (!DBSchema::DBAnlegen(datei, true, true))
        std::abort();
    Connection ziel(Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = datei;
    if (!ziel.Connect(p))
        std::abort();
    Kopiere(state, d.server, ziel);
    ziel.Close();
}
BENCHMARK(BM_ServerToLocal)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
