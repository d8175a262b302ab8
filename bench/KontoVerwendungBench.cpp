// The usage checks of the master-data lists before a deletion, on a generated client of 1,000,000 journal
// rows, on a local SQLite file and, when LINVEXA_BENCH_PG names a server ("host:port", superuser "linvexa"
// trusted on loopback, as the test harness starts one), on PostgreSQL:
// - an account, through every reference of the account list's fifteen checks: well under 20 ms;
// - a cost centre (each has about 10,000 bookings on either side) and a personal account, through each
//   of their questions alone and through all of them: under 1 ms per question. Each is one EXISTS that an
//   index answers, so the journal's size does not enter; the select-everything test it replaces is
//   measured beside it for comparison;
// - the personal-account list of a client with 10,000 accounts: the select and the cells of every row,
//   and, when a display is at hand, the whole list window built and shown: under 300 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/DBInterface.h"
#include "core/DBInterfaceStammdaten.h"
#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "ledger/PersKtoAnzeigen.h"
#include "ledger/StammdatenListen.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "support/JournalGenerator.h"
#include "ui/ListColumns.h"

namespace {

namespace fs = std::filesystem;
using platform::db::Connection;
using platform::db::Kind;

benchsupport::JournalShape Shape() {
    benchsupport::JournalShape shape;
    shape.storedSums = false;
    return shape;
}

// The client whose personal-account list is built, apart from the journal's client.
const std::string kListe = "Liste";
constexpr int kListenKonten = 10000;

// 10,000 personal accounts with names and addresses, as a large owners' association has them.
void FuellePersonenkonten(Connection& db) {
    for (int i = 0; i < kListenKonten; ++i) {
        platform::db::Record r;
        r.SetText("ID", "L" + std::to_string(i));
        r.SetText("Mandant", kListe);
        r.SetInteger("Konto", 10000 + (static_cast<std::int64_t>(i) * 7919) % 90000);
        r.SetInteger("KundenArt", 1 + i % 2);
        r.SetInteger("AbrechnungArt", 2);
        r.SetInteger("SachKonto", 1400);
        r.SetText("KdName", "Eigentuemer " + std::to_string(i));
        r.SetText("KdStrasse", "Hauptstrasse " + std::to_string(1 + i % 200));
        r.SetText("KdPLZ", std::to_string(10000 + i % 80000));
        r.SetText("KdOrt", "Musterstadt");
        r.SetText("KdLand", "Germany");
        r.SetInteger("OnlineKonto", 1 + i % 4);
        r.SetInteger("MahnungTage1", 14);
        r.SetInteger("MahnungTage2", 28);
        r.SetInteger("MahnungTage3", 42);
        if (!db.InsertRecord("Personenkonten", r))
            std::abort();
    }
    platform::db::Record k;
    k.SetText("ID", "LK");
    k.SetText("Mandant", kListe);
    k.SetInteger("Konto", 1400);
    k.SetInteger("AuswerteArt", 1);
    if (!db.InsertRecord("Konten", k) || !db.Commit())
        std::abort();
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
        FuellePersonenkonten(conn_);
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
        FuellePersonenkonten(conn_);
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

Buecher* Beginne(benchmark::State& state, Kind kind, const std::string& mandant) {
    Buecher* b = Hole(kind);
    if (!b) {
        state.SkipWithError("LINVEXA_BENCH_PG is not set");
        return nullptr;
    }
    GlobaleDaten::Datenbank = b->db;
    GlobaleDaten::Mandant = mandant;
    return b;
}

void Ende(Buecher* b) {
    b->db->Commit();
    GlobaleDaten::Datenbank = nullptr;
}

// One question of a cost centre's usage check, for cost centres that about 10,000 bookings name on each
// side; the range argument is the question's place in the check's order.
void CostCentreQuestion(benchmark::State& state, Kind kind) {
    Buecher* b = Beginne(state, kind, Shape().client);
    if (!b)
        return;
    const auto referenz = StammdatenSpeichern::KostStellPruefungen()[static_cast<std::size_t>(state.range(0))];
    std::size_t i = 0;
    for (auto _ : state) {
        const auto benutzt =
            DBInterface::DBReferenziertKostStell(referenz, b->data.costCentres[i++ % b->data.costCentres.size()]);
        if (!benutzt)
            state.SkipWithError("a usage query failed");
        benchmark::DoNotOptimize(benutzt);
    }
    Ende(b);
}

// The whole check: a used cost centre stops at the journal's first question, an unused one asks all ten.
void CostCentreUsage(benchmark::State& state, Kind kind, bool benutzt) {
    Buecher* b = Beginne(state, kind, Shape().client);
    if (!b)
        return;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::int64_t nummer = benutzt ? b->data.costCentres[i++ % b->data.costCentres.size()] : 999;
        const auto v = StammdatenSpeichern::KostStellVerwendung(nummer);
        if (v == StammdatenSpeichern::Verwendung::Fehler)
            state.SkipWithError("a usage query failed");
        benchmark::DoNotOptimize(v);
    }
    Ende(b);
}

// The select-everything test the question replaces, for comparison: it reads every matching row.
void CostCentreSelectAll(benchmark::State& state, Kind kind) {
    Buecher* b = Beginne(state, kind, Shape().client);
    if (!b)
        return;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DBInterface::DBAvailBuchungenHabenKstSt(b->data.costCentres[i++ % b->data.costCentres.size()]));
    Ende(b);
}

void PersonalAccountQuestion(benchmark::State& state, Kind kind) {
    Buecher* b = Beginne(state, kind, Shape().client);
    if (!b)
        return;
    const auto referenz = StammdatenSpeichern::PersKtoPruefungen()[static_cast<std::size_t>(state.range(0))];
    std::size_t i = 0;
    for (auto _ : state) {
        const std::int64_t konto = b->data.personalAccounts[i++ % b->data.personalAccounts.size()];
        const auto benutzt = DBInterface::DBReferenziertPersKto(referenz, konto, "P" + std::to_string(konto));
        if (!benutzt)
            state.SkipWithError("a usage query failed");
        benchmark::DoNotOptimize(benutzt);
    }
    Ende(b);
}

void PersonalAccountUsage(benchmark::State& state, Kind kind, bool benutzt) {
    Buecher* b = Beginne(state, kind, Shape().client);
    if (!b)
        return;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::int64_t konto = benutzt ? b->data.personalAccounts[i++ % b->data.personalAccounts.size()] : 99999;
        const auto v = StammdatenSpeichern::PersKtoVerwendung({"X", konto});
        if (v == StammdatenSpeichern::Verwendung::Fehler)
            state.SkipWithError("a usage query failed");
        benchmark::DoNotOptimize(v);
    }
    Ende(b);
}

// The rows of the personal-account list with its default columns: the select and every cell.
void PersonalAccountRows(benchmark::State& state, Kind kind) {
    Buecher* b = Beginne(state, kind, kListe);
    if (!b)
        return;
    GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    GlobaleDaten::VorEin->SetBuchhaltung(true);
    const std::string header = PersKtoAnzeigen::ResHauptlisteKonten();
    const auto gezeigt = ListColumns::ShownEntries(header, GlobaleDaten::VorEin->GetSpaltenAktiv("PersKtoListe"), true);
    for (auto _ : state) {
        auto rs = DBInterface::DBSelPersKto(StammdatenListen::PersKtoAbfrage(gezeigt));
        if (!rs || rs->RecordCount() != kListenKonten)
            state.SkipWithError("the list's select failed");
        std::size_t zellen = 0;
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            zellen += StammdatenListen::PersKtoZeile(*rs, gezeigt).size();
        benchmark::DoNotOptimize(zellen);
    }
    GlobaleDaten::VorEin.reset();
    Ende(b);
}

// The list window built and shown, as the master-data command and every refresh build it.
void PersonalAccountList(benchmark::State& state, Kind kind) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display || !platform::gui::Application::InitToolkit()) {
        state.SkipWithError("no display to show the list on");
        return;
    }
    Buecher* b = Beginne(state, kind, kListe);
    if (!b)
        return;
    GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    GlobaleDaten::VorEin->SetBuchhaltung(true);
    PersKtoAnzeigen& fenster = PersKtoAnzeigen::Instance();
    fenster.Show();
    for (auto _ : state) {
        fenster.Aktualisiere();
        platform::gui::Application::DoEvents();
        if (fenster.Hauptliste().RowCount() != kListenKonten)
            state.SkipWithError("the list lacks rows");
    }
    fenster.Close();
    PersKtoAnzeigen::Release();
    platform::gui::Application::DoEvents();
    GlobaleDaten::VorEin.reset();
    Ende(b);
}

} // namespace

BENCHMARK_CAPTURE(CostCentreQuestion, SQLite, Kind::SQLite)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CostCentreQuestion, PostgreSQL, Kind::PostgreSQL)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CostCentreUsage, SQLiteUsed, Kind::SQLite, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CostCentreUsage, SQLiteUnused, Kind::SQLite, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CostCentreUsage, PostgreSQLUsed, Kind::PostgreSQL, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CostCentreUsage, PostgreSQLUnused, Kind::PostgreSQL, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CostCentreSelectAll, SQLite, Kind::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CostCentreSelectAll, PostgreSQL, Kind::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PersonalAccountQuestion, SQLite, Kind::SQLite)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PersonalAccountQuestion, PostgreSQL, Kind::PostgreSQL)
    ->DenseRange(0, 11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PersonalAccountUsage, SQLiteUsed, Kind::SQLite, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PersonalAccountUsage, SQLiteUnused, Kind::SQLite, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PersonalAccountUsage, PostgreSQLUsed, Kind::PostgreSQL, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PersonalAccountUsage, PostgreSQLUnused, Kind::PostgreSQL, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PersonalAccountRows, SQLite, Kind::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PersonalAccountRows, PostgreSQL, Kind::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PersonalAccountList, SQLite, Kind::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PersonalAccountList, PostgreSQL, Kind::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UsageCheck, SQLiteUsedAccount, Kind::SQLite, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UsageCheck, SQLiteUnusedAccount, Kind::SQLite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UsageCheck, PostgreSQLUsedAccount, Kind::PostgreSQL, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UsageCheck, PostgreSQLUnusedAccount, Kind::PostgreSQL, false)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
