// The booking window's entry on a generated client of 1,000,000 journal rows, 200 ledger and 10,000
// personal accounts: opening the window (the controls' openings and the window's), the refresh after a
// change elsewhere, and the reset after a posting, each with automatic voucher numbers, so that the
// proposal of the next voucher number is part of opening and refresh. On a local SQLite file and, when
// LINVEXA_BENCH_PG names a server ("host:port", superuser "linvexa" trusted on loopback, as the test
// harness starts one), on PostgreSQL. The target is under 200 ms each: the voucher proposal is read from
// the end of its index, and no menu list is read until a menu opens. The last benchmark opens the
// largest menu, the 10,000 debtors, to show what that costs.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "ledger/booking/BookingClearing.h"
#include "ledger/booking/BookingEntryForm.h"
#include "ledger/booking/BookingModes.h"
#include "ledger/booking/BookingPosting.h"
#include "support/JournalGenerator.h"

namespace {

namespace fs = std::filesystem;
using platform::db::Connection;
using platform::db::Kind;
using Form = BookingEntryForm;

benchsupport::JournalShape Shape() {
    benchsupport::JournalShape shape;
    shape.storedSums = false;
    shape.accountRows = true;
    shape.personalAccounts = 10000;
    return shape;
}

class Buecher {
public:
    virtual ~Buecher() = default;
    Connection* db = nullptr;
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
        benchsupport::CreateJournalDatabase(file, Shape());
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
        benchsupport::GenerateJournal(conn_, Shape());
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

class KeineBuchung : public BookingPosting {
public:
    bool Buche(Form&) override { return true; }
};

class KeinAusgleich : public BookingClearing {
public:
    bool IstOffen() const override { return false; }
    void Zeige() override {}
};

// The client's books in force, with automatic voucher numbers, as the window sees them.
class Sitzung {
public:
    explicit Sitzung(Connection& db) {
        GlobaleDaten::Datenbank = &db;
        GlobaleDaten::Mandant = Shape().client;
        GlobaleDaten::BuchungsJahr = Shape().year;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        GlobaleDaten::VorEin->SetAutoBelegNummer(true);
        db.Commit();
    }
    ~Sitzung() {
        GlobaleDaten::VorEin.reset();
        GlobaleDaten::Datenbank = nullptr;
    }

    std::unique_ptr<Form> Oeffne() {
        auto f = std::make_unique<Form>(modi, buchung, ausgleich);
        f->Monat_Open();
        f->Punkt_Open();
        f->JahrText_Open();
        f->BelegNummer_Open();
        f->BelegDatum_Open();
        for (Form::Seite s : {Form::Seite::Soll, Form::Seite::Haben}) {
            f->KtoPop_Open(s);
            f->PersPop_Open(s);
        }
        f->SteuerSchlPop_Open();
        f->DynTextPop_Open();
        f->TextPop_Open();
        for (Form::Menue m :
             {Form::Menue::LeistungKostenPop, Form::Menue::LeistungZaehlerPop, Form::Menue::LeistungZahlungPop})
            f->LeistungPop_Open(m);
        f->Event_Open();
        return f;
    }
    // A booking of a personal account to a ledger account, as typed.
    static void Fuelle(Form& f) {
        for (const auto& [feld, text] :
             {std::pair{Form::Feld::SollKto, "12345"}, std::pair{Form::Feld::HabenKto, "1000"},
              std::pair{Form::Feld::Betrag, "119,00"}, std::pair{Form::Feld::Text, "Rent"}}) {
            f.UebernimmText(feld, text);
            f.Geaendert(feld);
        }
        f.Kto_LostFocus(Form::Seite::Haben);
    }

    BookingModes modi;
    KeineBuchung buchung;
    KeinAusgleich ausgleich;
};

void Oeffnen(benchmark::State& state, Kind kind) {
    Buecher* b = Hole(kind);
    if (!b) {
        state.SkipWithError("LINVEXA_BENCH_PG is not set");
        return;
    }
    Sitzung sitzung(*b->db);
    for (auto _ : state) {
        auto form = sitzung.Oeffne();
        benchmark::DoNotOptimize(form->Text(Form::Feld::BelegNummer));
    }
}

void Aktualisieren(benchmark::State& state, Kind kind) {
    Buecher* b = Hole(kind);
    if (!b) {
        state.SkipWithError("LINVEXA_BENCH_PG is not set");
        return;
    }
    Sitzung sitzung(*b->db);
    auto form = sitzung.Oeffne();
    Sitzung::Fuelle(*form);
    for (auto _ : state) {
        form->Aktualisiere();
        benchmark::DoNotOptimize(form->K(Form::Knopf::OK).aktiv);
    }
}

void ZuruecksetzenNachBuchung(benchmark::State& state, Kind kind) {
    Buecher* b = Hole(kind);
    if (!b) {
        state.SkipWithError("LINVEXA_BENCH_PG is not set");
        return;
    }
    Sitzung sitzung(*b->db);
    auto form = sitzung.Oeffne();
    for (auto _ : state) {
        state.PauseTiming();
        Sitzung::Fuelle(*form);
        state.ResumeTiming();
        form->DialogLoeschen();
        benchmark::DoNotOptimize(form->K(Form::Knopf::OK).aktiv);
    }
}

void PersonenkontenMenue(benchmark::State& state, Kind kind) {
    Buecher* b = Hole(kind);
    if (!b) {
        state.SkipWithError("LINVEXA_BENCH_PG is not set");
        return;
    }
    Sitzung sitzung(*b->db);
    auto form = sitzung.Oeffne();
    for (auto _ : state) {
        form->PersPop_MouseDown(Form::Seite::Soll);
        benchmark::DoNotOptimize(form->Eintraege(Form::Menue::SollPersPop).entries.size());
    }
}

} // namespace

BENCHMARK_CAPTURE(Oeffnen, SQLite, Kind::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Aktualisieren, SQLite, Kind::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZuruecksetzenNachBuchung, SQLite, Kind::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PersonenkontenMenue, SQLite, Kind::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Oeffnen, PostgreSQL, Kind::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Aktualisieren, PostgreSQL, Kind::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZuruecksetzenNachBuchung, PostgreSQL, Kind::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PersonenkontenMenue, PostgreSQL, Kind::PostgreSQL)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
