// The data layer's hot queries on a generated client of 1,000,000 journal rows (200 accounts, 100 cost
// centres, 12 months) in a local SQLite file. Rows per second count the rows the queries hand back.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "core/DBInterface.h"
#include "core/GlobaleDaten.h"
#include "support/JournalGenerator.h"

namespace {

namespace fs = std::filesystem;
using namespace DBInterface;

// The generated database, made once per run in a folder of its own and removed at the end.
class Journal {
public:
    static Journal& Get() {
        static Journal journal;
        return journal;
    }
    ~Journal() {
        GlobaleDaten::Datenbank = nullptr;
        db_.Close();
        std::error_code ec;
        if (!dir_.empty())
            fs::remove_all(dir_, ec);
    }

    const benchsupport::JournalShape shape;
    benchsupport::GeneratedJournal data;

private:
    // LINVEXA_BENCH_DB names a database file to keep between runs: generated when it does not exist yet,
    // reused as it is when it does.
    Journal() {
        std::string file;
        const char* keep = std::getenv("LINVEXA_BENCH_DB");
        if (keep && *keep) {
            file = keep;
        } else {
            const char* base = std::getenv("TMPDIR");
            std::string pattern = (fs::path(base && *base ? base : "/tmp") / "linvexa-bench.XXXXXX").string();
            if (!mkdtemp(pattern.data()))
                std::abort();
            dir_ = pattern;
            file = (dir_ / "journal.sqlite").string();
        }
        if (fs::exists(file))
            data = benchsupport::DescribeJournal(shape);
        else
            data = benchsupport::CreateJournalDatabase(file, shape);
        platform::db::ConnectParams params;
        params.path = file;
        if (!db_.Connect(params))
            std::abort();
        GlobaleDaten::Datenbank = &db_;
        GlobaleDaten::Mandant = shape.client;
    }

    fs::path dir_;
    platform::db::Connection db_{platform::db::Kind::SQLite};
};

void Count(benchmark::State& state, std::int64_t rows) {
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
    state.counters["rows/call"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}

std::int64_t RowsOf(const RecordSetPtr& rs) {
    if (!rs)
        std::abort();
    return rs->RecordCount();
}

// Debit and credit sums of the rows, as an account inquiry adds them up.
std::int64_t AddUp(const RecordSetPtr& rs, std::int64_t konto, std::int64_t& soll, std::int64_t& haben) {
    if (!rs)
        std::abort();
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::int64_t betrag = rs->Int64Value("Betrag");
        if (rs->Int64Value("Soll") == konto)
            soll += betrag;
        if (rs->Int64Value("Haben") == konto)
            haben += betrag;
    }
    return rs->RecordCount();
}

void BM_JournalOneMonth(benchmark::State& state) {
    auto& j = Journal::Get();
    std::int64_t rows = 0, month = 0;
    for (auto _ : state) {
        rows += RowsOf(DBSelBuchungenZeitraum(1 + month, 1 + month, j.shape.year));
        month = (month + 1) % 12;
    }
    Count(state, rows);
}
BENCHMARK(BM_JournalOneMonth)->Unit(benchmark::kMillisecond);

void BM_PeriodSumsOneAccountYear(benchmark::State& state) {
    auto& j = Journal::Get();
    std::int64_t rows = 0, soll = 0, haben = 0;
    std::size_t k = 0;
    for (auto _ : state) {
        const std::int64_t konto = j.data.accounts[k++ % j.data.accounts.size()];
        rows += AddUp(DBSelBuchungenZeitraumKonto(1, 12, j.shape.year, konto), konto, soll, haben);
    }
    benchmark::DoNotOptimize(soll + haben);
    Count(state, rows);
}
BENCHMARK(BM_PeriodSumsOneAccountYear)->Unit(benchmark::kMillisecond);

// The cost-centre evaluation's question: one account with one cost centre, both sides, a year.
void BM_PeriodSumsAccountCostCentreYear(benchmark::State& state) {
    auto& j = Journal::Get();
    std::int64_t rows = 0, soll = 0, haben = 0;
    std::size_t k = 0;
    for (auto _ : state) {
        const std::int64_t konto = j.data.accounts[k % j.data.accounts.size()];
        const std::int64_t kst = j.data.costCentres[k % j.data.costCentres.size()];
        ++k;
        rows += AddUp(DBSelBuchungenSollZeitraum(konto, kst, 1, 12, j.shape.year), konto, soll, haben);
        rows += AddUp(DBSelBuchungenHabenZeitraum(konto, kst, 1, 12, j.shape.year), konto, soll, haben);
    }
    benchmark::DoNotOptimize(soll + haben);
    Count(state, rows);
}
BENCHMARK(BM_PeriodSumsAccountCostCentreYear)->Unit(benchmark::kMillisecond);

// The year sums of every account from the journal, month by month, so that a month's rows are held at
// a time and not the whole year's.
void BM_PeriodSumsAllAccountsYear(benchmark::State& state) {
    auto& j = Journal::Get();
    std::int64_t rows = 0;
    std::unordered_map<std::int64_t, std::int64_t> saldo;
    for (auto _ : state) {
        saldo.clear();
        for (std::int64_t month = 1; month <= 12; ++month) {
            auto rs = DBSelBuchungenZeitraum(month, month, j.shape.year);
            rows += RowsOf(rs);
            for (; !rs->AtEnd(); rs->MoveNext()) {
                const std::int64_t betrag = rs->Int64Value("Betrag");
                saldo[rs->Int64Value("Soll")] += betrag;
                saldo[rs->Int64Value("Haben")] -= betrag;
            }
        }
    }
    benchmark::DoNotOptimize(saldo.size());
    Count(state, rows);
}
BENCHMARK(BM_PeriodSumsAllAccountsYear)->Unit(benchmark::kMillisecond);

// The stored year sums of every account over all cost centres, as the balances read their cache.
void BM_StoredSumsAllAccountsYear(benchmark::State& state) {
    auto& j = Journal::Get();
    std::int64_t rows = 0;
    for (auto _ : state)
        for (const std::int64_t konto : j.data.accounts)
            rows += RowsOf(DBSelSummeSachZeitraum(konto, benchsupport::kAllCostCentres, 1, 12, j.shape.year));
    Count(state, rows);
}
BENCHMARK(BM_StoredSumsAllAccountsYear)->Unit(benchmark::kMillisecond);

void BM_OpenItemsOnePersonalAccount(benchmark::State& state) {
    auto& j = Journal::Get();
    std::int64_t rows = 0;
    std::size_t k = 0;
    for (auto _ : state)
        rows += RowsOf(DBSelOPKdNr(j.data.personalAccounts[k++ % j.data.personalAccounts.size()]));
    Count(state, rows);
}
BENCHMARK(BM_OpenItemsOnePersonalAccount)->Unit(benchmark::kMicrosecond);

void BM_UnclearedItemsOnePersonalAccount(benchmark::State& state) {
    auto& j = Journal::Get();
    std::int64_t rows = 0;
    std::size_t k = 0;
    for (auto _ : state)
        rows +=
            RowsOf(DBSelOPKdNrZeitraum(j.data.personalAccounts[k++ % j.data.personalAccounts.size()], j.shape.year));
    Count(state, rows);
}
BENCHMARK(BM_UnclearedItemsOnePersonalAccount)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
