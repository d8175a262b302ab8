// The usage check of one account, as the account list asks it before a deletion, on a generated client
// of 1,000,000 journal rows: every reference of the list's fifteen checks, on a local SQLite file and,
// when LINVEXA_BENCH_PG names a server ("host:port", superuser "linvexa" trusted on loopback, as the test
// harness starts one), on PostgreSQL. The target is well under 20 ms per account: each check is one
// EXISTS that an index answers, so the journal's size does not enter.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "ledger/StammdatenSpeichern.h"
#include "support/JournalGenerator.h"

namespace {

namespace fs = std::filesystem;
using platform::db::Connection;
using platform::db::Kind;

benchsupport::JournalShape Shape() {
    benchsupport::JournalShape shape;
    shape.storedSums = false;
    return shape;
}

class Buecher {
public:
    virtual ~Buecher() = default;
    Connection* db = nullptr;
    benchsupport::GeneratedJournal data;
};

class SQLiteBuecher : public Buecher {
public:
    SQLiteBuecher() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = (fs::path(base && *base ? base : "/tmp") / "linvexa-bench.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern;
        const std::string file = (dir_ / "journal.sqlite").string();
        data = benchsupport::CreateJournalDatabase(file, Shape());
        platform::db::ConnectParams p;
        p.path = file;
        if (!conn_.Connect(p))
            std::abort();
        db = &conn_;
    }
    ~SQLiteBuecher() override {
        conn_.Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    fs::path dir_;
    Connection conn_{Kind::SQLite};
};

class PostgresBuecher : public Buecher {
public:
    explicit PostgresBuecher(const std::string& server) {
        const auto colon = server.rfind(':');
        base_.host = server.substr(0, colon);
        base_.port = colon == std::string::npos ? 5432 : std::atoi(server.c_str() + colon + 1);
        base_.user = "linvexa";
        base_.databaseName = "postgres";
        name_ = "linvexa_bench_" + std::to_string(getpid());
        Connection admin(Kind::PostgreSQL);
        // The name is ours, never input.
        if (!admin.Connect(base_) ||
            !admin.ExecuteOutsideTransaction("CREATE DATABASE " + name_ + " TEMPLATE template0 ENCODING 'UTF8'"))
            std::abort();
        platform::db::ConnectParams p = base_;
        p.databaseName = name_;
        if (!conn_.Connect(p) || !DBSchema::CreateTables(conn_, Kind::PostgreSQL) || !conn_.Commit())
            std::abort();
        data = benchsupport::GenerateJournal(conn_, Shape());
        conn_.ExecuteOutsideTransaction("ANALYZE");
        db = &conn_;
    }
    ~PostgresBuecher() override {
        conn_.Close();
        Connection admin(Kind::PostgreSQL);
        if (admin.Connect(base_))
            admin.ExecuteOutsideTransaction("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    }

private:
    platform::db::ConnectParams base_;
    std::string name_;
    Connection conn_{Kind::PostgreSQL};
};

Buecher* Hole(Kind kind) {
    static std::unique_ptr<Buecher> sqlite, postgres;
    if (kind == Kind::SQLite) {
        if (!sqlite)
            sqlite = std::make_unique<SQLiteBuecher>();
        return sqlite.get();
    }
    const char* server = std::getenv("LINVEXA_BENCH_PG");
    if (!server || !*server)
        return nullptr;
    if (!postgres)
        postgres = std::make_unique<PostgresBuecher>(server);
    return postgres.get();
}

// One account after another: a used one stops at the journal, an unused one (beyond the generated
// accounts) asks all fifteen references, the worst case of a deletion.
void UsageCheck(benchmark::State& state, Kind kind, bool benutzt) {
    Buecher* b = Hole(kind);
    if (!b) {
        state.SkipWithError("LINVEXA_BENCH_PG is not set");
        return;
    }
    GlobaleDaten::Datenbank = b->db;
    GlobaleDaten::Mandant = Shape().client;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::int64_t konto = benutzt ? b->data.accounts[i++ % b->data.accounts.size()] : 9990;
        const auto v = StammdatenSpeichern::KontoVerwendung(konto, StammdatenSpeichern::KontoListenPruefungen());
        if (v == StammdatenSpeichern::Verwendung::Fehler)
            state.SkipWithError("a usage query failed");
        benchmark::DoNotOptimize(v);
    }
    b->db->Commit();
    GlobaleDaten::Datenbank = nullptr;
}

} // namespace

BENCHMARK_CAPTURE(UsageCheck, SQLiteUsedAccount, Kind::SQLite, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UsageCheck, SQLiteUnusedAccount, Kind::SQLite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UsageCheck, PostgreSQLUsedAccount, Kind::PostgreSQL, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UsageCheck, PostgreSQLUnusedAccount, Kind::PostgreSQL, false)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
