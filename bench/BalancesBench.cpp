// Balances on a generated client of 1,000,000 journal rows over 200 ledger accounts, 2,000 personal
// accounts, 100 cost centres and five years (2019 to 2023) in a local SQLite file.
//
//   ReferenceGroupedSums       the floor: the debit and the credit sums of every account of 2023 by one
//                              grouped query per side over the covering indices
//   BalancesColdAllAccounts    the balances of all ledger accounts for 2023 with empty caches
//   BalancesWarmAllAccounts    the same again, answered from the caches
//   ...PerAccount              the same questions asked one account at a time, for comparison
//   YearPassAfterOldBooking    the yearly balance pass after one new booking in 2019
//   InvalidateOneAccount       what a posting does for one touched account with cached values
//
// Rows per second count the journal rows of the year the balances stand on.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/Berechnungen.h"
#include "core/Bestaende.h"
#include "core/DBInterface.h"
#include "core/GlobaleDaten.h"
#include "core/SumQueries.h"
#include "support/JournalGenerator.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kYear = 2023;
constexpr std::int64_t kOldYear = 2019;

benchsupport::JournalShape Shape() {
    benchsupport::JournalShape shape;
    shape.client = "Bench";
    shape.rows = 1'000'000;
    shape.accounts = 200;
    shape.costCentres = 100;
    shape.personalAccounts = 2000;
    shape.years = 5;
    shape.year = kYear;
    shape.storedSums = false;
    shape.accountRows = true;
    return shape;
}

class Books {
public:
    static Books& Get() {
        static Books books;
        return books;
    }
    ~Books() {
        GlobaleDaten::Datenbank = nullptr;
        db_.Close();
        std::error_code ec;
        if (!dir_.empty())
            fs::remove_all(dir_, ec);
    }

    const benchsupport::JournalShape shape = Shape();
    benchsupport::GeneratedJournal data;
    std::vector<Berechnungen::SachKontoArt> konten;
    std::int64_t rowsOfYear = 0;
    std::int64_t posted = 0;

    platform::db::Connection& db() { return db_; }

    void EmptyCaches() {
        DBInterface::DBDelSummeSachSoll();
        DBInterface::DBDelSummeSachHaben();
        DBInterface::DBDelSummeSach();
        Berechnungen::SpeicherPufferClear();
        db_.Commit();
    }

private:
    // LINVEXA_BENCH_BALANCES_DB names a database file to keep between runs.
    Books() {
        std::string file;
        const char* keep = std::getenv("LINVEXA_BENCH_BALANCES_DB");
        if (keep && *keep) {
            file = keep;
        } else {
            const char* base = std::getenv("TMPDIR");
            std::string pattern = (fs::path(base && *base ? base : "/tmp") / "linvexa-balances.XXXXXX").string();
            if (!mkdtemp(pattern.data()))
                std::abort();
            dir_ = pattern;
            file = (dir_ / "journal.sqlite").string();
        }
        data =
            fs::exists(file) ? benchsupport::DescribeJournal(shape) : benchsupport::CreateJournalDatabase(file, shape);
        platform::db::ConnectParams params;
        params.path = file;
        if (!db_.Connect(params))
            std::abort();
        GlobaleDaten::Datenbank = &db_;
        GlobaleDaten::DatenbankTyp = 3;
        GlobaleDaten::Mandant = shape.client;
        GlobaleDaten::BuchungsJahr = kYear;
        Berechnungen::SpeicherPufferCreate();
        // The yearly balance rows, as the start-up check leaves them.
        Bestaende::TestBestand();

        auto rs = DBInterface::DBSelKonten();
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            konten.push_back({rs->Int64Value("Konto"), rs->Int64Value("KontenArt"), rs->Int64Value("AuswerteArt")});
        auto n = db_.Select("SELECT COUNT(*) AS N FROM Buchungen WHERE Mandant = ? AND BuchungsJahr = ?",
                            {shape.client, static_cast<long long>(kYear)});
        rowsOfYear = n ? n->Int64Value("N") : 0;
        if (konten.size() != 200 || rowsOfYear == 0)
            std::abort();
    }

    fs::path dir_;
    platform::db::Connection db_{platform::db::Kind::SQLite};
};

void RowsOfYear(benchmark::State& state) {
    const auto rows = static_cast<double>(Books::Get().rowsOfYear);
    state.counters["rows/s"] = benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReferenceGroupedSums(benchmark::State& state) {
    Books::Get();
    for (auto _ : state) {
        auto soll = SumQueries::LedgerSumsByAccount(SumQueries::Side::Soll, 1, 12, kYear);
        auto haben = SumQueries::LedgerSumsByAccount(SumQueries::Side::Haben, 1, 12, kYear);
        if (!soll || !haben || soll->size() != 200)
            std::abort();
        benchmark::DoNotOptimize(haben->size());
    }
    RowsOfYear(state);
}
BENCHMARK(BM_ReferenceGroupedSums)->Unit(benchmark::kMillisecond);

void BM_BalancesColdAllAccounts(benchmark::State& state) {
    auto& b = Books::Get();
    for (auto _ : state) {
        state.PauseTiming();
        b.EmptyCaches();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Berechnungen::LedgerBalances(b.konten, 1, 12, kYear));
    }
    b.db().Commit();
    RowsOfYear(state);
}
BENCHMARK(BM_BalancesColdAllAccounts)->Unit(benchmark::kMillisecond);

void BM_BalancesWarmAllAccounts(benchmark::State& state) {
    auto& b = Books::Get();
    Berechnungen::LedgerBalances(b.konten, 1, 12, kYear);
    b.db().Commit();
    for (auto _ : state)
        benchmark::DoNotOptimize(Berechnungen::LedgerBalances(b.konten, 1, 12, kYear));
    RowsOfYear(state);
}
BENCHMARK(BM_BalancesWarmAllAccounts)->Unit(benchmark::kMillisecond);

void BM_BalancesColdPerAccount(benchmark::State& state) {
    auto& b = Books::Get();
    for (auto _ : state) {
        state.PauseTiming();
        b.EmptyCaches();
        state.ResumeTiming();
        for (const auto& k : b.konten)
            benchmark::DoNotOptimize(
                Berechnungen::BerechneSachBestand(k.konto, k.kontenArt, k.auswerteArt, 1, 12, kYear));
    }
    b.db().Commit();
    RowsOfYear(state);
}
BENCHMARK(BM_BalancesColdPerAccount)->Unit(benchmark::kMillisecond);

void BM_BalancesWarmPerAccount(benchmark::State& state) {
    auto& b = Books::Get();
    for (auto _ : state)
        for (const auto& k : b.konten)
            benchmark::DoNotOptimize(
                Berechnungen::BerechneSachBestand(k.konto, k.kontenArt, k.auswerteArt, 1, 12, kYear));
    b.db().Commit();
    RowsOfYear(state);
}
BENCHMARK(BM_BalancesWarmPerAccount)->Unit(benchmark::kMillisecond);

// One booking between two accounts in the oldest year, as a posting writes and marks it; the pass then
// recomputes both accounts' rows of that year and of every later year.
void BM_YearPassAfterOldBooking(benchmark::State& state) {
    auto& b = Books::Get();
    for (auto _ : state) {
        state.PauseTiming();
        const std::int64_t soll = b.data.accounts[static_cast<std::size_t>(b.posted % 200)];
        const std::int64_t haben = b.data.accounts[static_cast<std::size_t>((b.posted + 7) % 200)];
        platform::db::Record r;
        r.SetText("ID", "bench-" + std::to_string(++b.posted));
        r.SetText("Mandant", b.shape.client);
        r.SetInteger("BuchungsJahr", kOldYear);
        r.SetInteger("BuchungsMonat", 6);
        r.SetInteger("Soll", soll);
        r.SetInteger("Haben", haben);
        r.SetInteger("SollKstSt", Berechnungen::kAlleKostenstellen);
        r.SetInteger("HabenKstSt", Berechnungen::kAlleKostenstellen);
        r.SetInteger("Betrag", 12345);
        if (!b.db().InsertRecord("Buchungen", r))
            std::abort();
        Berechnungen::SetzeSachDirty(soll, kOldYear);
        Berechnungen::SetzeSachDirty(haben, kOldYear);
        b.db().Commit();
        state.ResumeTiming();
        Bestaende::TestBestand();
    }
}
BENCHMARK(BM_YearPassAfterOldBooking)->Unit(benchmark::kMillisecond);

// The invalidation a posting runs for one touched account whose balances and sums are cached.
void BM_InvalidateOneAccount(benchmark::State& state) {
    auto& b = Books::Get();
    const auto& k = b.konten[17];
    for (auto _ : state) {
        state.PauseTiming();
        for (std::int64_t kst : {1, 2, 3}) {
            Berechnungen::BerechneSachBestand(k.konto, kst, k.kontenArt, k.auswerteArt, 1, 12, kYear);
            Berechnungen::BerechneSachBestand(k.konto, kst, k.kontenArt, k.auswerteArt, 1, 12, kYear);
        }
        Berechnungen::BerechneSachBestand(k.konto, k.kontenArt, k.auswerteArt, 1, 12, kYear);
        b.db().Commit();
        state.ResumeTiming();
        Berechnungen::SetzeSachDirty(k.konto);
        state.PauseTiming();
        b.db().Commit();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InvalidateOneAccount)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
