// The client copy on a generated client of 1,000,000 journal rows with their open items (one booking
// in five has a personal-account side), 200 ledger accounts, 1,000 personal accounts and 100 cost
// centres, in a local SQLite file.
//
//   CopyIntoFreshFile        the client copied into a new, empty database file
//   CopyIntoSecondClient     the client copied into a second client of its own file
//   PostgreSQL...            the same two copies with a PostgreSQL server as the target, when
//                            LINVEXA_TEST_PG names one ("host:port", superuser "linvexa", as the test
//                            harness starts it); figures only
//
// Counters: rows/s counts every copied row (journal, open items, accounts, personal accounts);
// peak_MB is the process's peak resident memory during the copy. Each copy runs once: it is long
// enough to measure and leaves its rows behind. LINVEXA_BENCH_COPY_ROWS sets another journal size.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "clients/MandantVerwalten.h"
#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "support/JournalGenerator.h"

namespace {

namespace fs = std::filesystem;
using platform::db::Connection;
using platform::db::Kind;

benchsupport::JournalShape Shape() {
    benchsupport::JournalShape shape;
    shape.client = "Bench";
    const char* rows = std::getenv("LINVEXA_BENCH_COPY_ROWS");
    shape.rows = rows && *rows ? std::atoll(rows) : 1'000'000;
    shape.accounts = 200;
    shape.costCentres = 100;
    shape.personalAccounts = 1000;
    shape.storedSums = false;
    shape.accountRows = true;
    return shape;
}

// Peak resident memory from now on: the kernel's high-water mark is reset, then read after the work.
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

class Source {
public:
    static Source& Get() {
        static Source source;
        return source;
    }
    ~Source() {
        db.Close();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    const benchsupport::JournalShape shape = Shape();
    std::int64_t rows = 0;
    fs::path dir;
    Connection db{Kind::SQLite};

private:
    Source() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = (fs::path(base && *base ? base : "/tmp") / "linvexa-copy.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir = pattern;
        const auto data = benchsupport::CreateJournalDatabase((dir / "source.sqlite").string(), shape);
        rows = data.bookings + data.openItems + shape.accounts + shape.personalAccounts;
        platform::db::ConnectParams params;
        params.path = (dir / "source.sqlite").string();
        if (!db.Connect(params))
            std::abort();
        auto n = db.Select("SELECT COUNT(*) FROM OP WHERE Mandant = ?", {shape.client});
        if (!n || n->AtEnd() || n->Field(0).AsInt64() != data.openItems)
            std::abort();
    }
};

void Copy(benchmark::State& state, Connection& source, Connection& target, const std::string& client) {
    auto& src = Source::Get();
    GlobaleDaten::Datenbank = &target;
    GlobaleDaten::DatenbankTyp = static_cast<std::int64_t>(target.kind());
    Hilfsroutinen::LadeUniqueID();
    double peak = 0;
    for (auto _ : state) {
        ResetPeak();
        std::string fehler;
        if (!MandantVerwalten::KopiereMandant(true, false, true, source, src.shape.client, target, client, &fehler)) {
            state.SkipWithError(fehler.c_str());
            break;
        }
        peak = PeakMB();
    }
    auto n = target.Select("SELECT COUNT(*) FROM Buchungen WHERE Mandant = ?", {client});
    if (!n || n->AtEnd() || n->Field(0).AsInt64() != src.shape.rows)
        state.SkipWithError("the copy lacks journal rows");
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(src.rows), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peak;
    GlobaleDaten::Datenbank = nullptr;
}

void BM_CopyIntoFreshFile(benchmark::State& state) {
    auto& src = Source::Get();
    const std::string file = (src.dir / "fresh.sqlite").string();
    if (!DBSchema::DBAnlegen(file, false, false))
        std::abort();
    Connection target(Kind::SQLite);
    platform::db::ConnectParams params;
    params.path = file;
    if (!target.Connect(params))
        std::abort();
    Copy(state, src.db, target, "Kopie");
    target.Close();
    fs::remove(file);
}
BENCHMARK(BM_CopyIntoFreshFile)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_CopyIntoSecondClient(benchmark::State& state) {
    auto& src = Source::Get();
    Copy(state, src.db, src.db, "Kopie");
}
BENCHMARK(BM_CopyIntoSecondClient)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// A database of its own on the server named by LINVEXA_TEST_PG, dropped again at the end.
class Server {
public:
    explicit Server(const char* what) {
        const char* env = std::getenv("LINVEXA_TEST_PG");
        if (!env || !*env)
            return;
        const std::string hostPort = env;
        params_.host = hostPort.substr(0, hostPort.find(':'));
        params_.port = std::atoi(hostPort.substr(hostPort.find(':') + 1).c_str());
        params_.user = "linvexa";
        params_.databaseName = "postgres";
        name_ = std::string("linvexa_bench_") + what + "_" + std::to_string(getpid());
        if (!admin_.Connect(params_) ||
            !admin_.ExecuteOutsideTransaction("CREATE DATABASE " + name_ + " TEMPLATE template0 ENCODING 'UTF8'"))
            return;
        params_.databaseName = name_;
        if (db.Connect(params_) && DBSchema::DBAnlegen(db, false, false, Kind::PostgreSQL))
            ready = true;
    }
    ~Server() {
        db.Close();
        if (!name_.empty() && admin_.IsConnected())
            admin_.ExecuteOutsideTransaction("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    }
    Connection db{Kind::PostgreSQL};
    bool ready = false;

private:
    platform::db::ConnectParams params_;
    std::string name_;
    Connection admin_{Kind::PostgreSQL};
};

void BM_PostgreSQLFromFileAndIntoSecondClient(benchmark::State& state) {
    Server server("copy");
    if (!server.ready) {
        state.SkipWithError("no PostgreSQL server (set LINVEXA_TEST_PG)");
        for (auto _ : state) {
        }
        return;
    }
    auto& src = Source::Get();
    if (state.range(0) == 0) {
        Copy(state, src.db, server.db, "Kopie");
        return;
    }
    // The client is first brought onto the server, then copied there into a second client.
    GlobaleDaten::Datenbank = &server.db;
    GlobaleDaten::DatenbankTyp = 5;
    Hilfsroutinen::LadeUniqueID();
    std::string fehler;
    if (!MandantVerwalten::KopiereMandant(true, false, true, src.db, src.shape.client, server.db, src.shape.client,
                                          &fehler)) {
        state.SkipWithError(fehler.c_str());
        for (auto _ : state) {
        }
        return;
    }
    Copy(state, server.db, server.db, "Kopie");
}
BENCHMARK(BM_PostgreSQLFromFileAndIntoSecondClient)
    ->ArgName("within")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
