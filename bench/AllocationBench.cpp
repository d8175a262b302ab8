// The allocation engines on a generated property of 500 units with one occupant each, 40 key lines (20
// of them with SUMME over a unit constant in the base total and in the share) and five years of values,
// in a local SQLite file.
//
//   StatementCold          one occupant's statement with a lookup memo of its own (target: 100 ms)
//   AllStatementsOneRun    the statements of all 500 occupants under one run's memo (target: 5 s)
//   StatementWithoutMemo   one statement asking the database for everything, as the engine did before
//   PlanCold               one occupant's economic plan with a memo of its own
//   AllPlansOneRun         the plans of all 500 occupants under one run's memo
//
// The counter "lookups/statement" is the number of queries the memo sent per statement or plan.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "statements/AbrechnungBerechnen.h"
#include "statements/WiPlanBerechnen.h"
#include "support/PropertyGenerator.h"

namespace {

namespace fs = std::filesystem;

const benchsupport::PropertyShape kShape;

class Liste : public PositionsListe {
public:
    int zeilen = 0;
    void SetzeSchrift(const std::string&, std::int64_t) override {}
    int ZeileAnhaengen() override { return zeilen++; }
    void SetzeText(int, int, const std::string&) override {}
    void SetzeAusrichtung(int, int, Ausrichtung) override {}
    void SetzeHaken(int, int, bool) override {}
};

class Abrechnung : public AbrechnungListe {
public:
    explicit Abrechnung(int einheit)
        : eingaben_{"1", "2023", "12", "2023", std::to_string(10000 + einheit), std::to_string(einheit), "1"} {}
    Liste liste;
    PositionsListe& Hauptliste() override { return liste; }
    AbrechnungEingaben Eingaben() override { return eingaben_; }
    void SetzeSummen(const std::string&, const std::string&, const std::string&) override {}
    void DimErgebnis(bool) override {}
    void Meldung(const std::string&) override { std::abort(); }

private:
    AbrechnungEingaben eingaben_;
};

class Plan : public WiPlanListe {
public:
    explicit Plan(int einheit) : eingaben_{"2024", std::to_string(10000 + einheit), std::to_string(einheit), "1"} {}
    Liste liste;
    PositionsListe& Hauptliste() override { return liste; }
    WiPlanEingaben Eingaben() override { return eingaben_; }
    void SetzeSumme(const std::string&) override {}
    void DimErgebnis() override {}
    void Meldung(const std::string&) override { std::abort(); }

private:
    WiPlanEingaben eingaben_;
};

class Property {
public:
    static Property& Get() {
        static Property property;
        return property;
    }
    ~Property() {
        GlobaleDaten::VorEin.reset();
        GlobaleDaten::Datenbank = nullptr;
        db_.Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    Property() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = (fs::path(base && *base ? base : "/tmp") / "linvexa-allocation.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern;
        const std::string file = (dir_ / "property.sqlite").string();
        if (!DBSchema::DBAnlegen(file, true, false))
            std::abort();
        platform::db::ConnectParams params;
        params.path = file;
        if (!db_.Connect(params))
            std::abort();
        benchsupport::GenerateProperty(db_, kShape);
        GlobaleDaten::Datenbank = &db_;
        GlobaleDaten::DatenbankTyp = 3;
        GlobaleDaten::Mandant = kShape.client;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    }

    fs::path dir_;
    platform::db::Connection db_{platform::db::Kind::SQLite};
};

void Statement(AbrechnungBerechnen& engine, int einheit) {
    Abrechnung fenster(einheit);
    if (!engine.ErstelleListeBerechnen(fenster) || fenster.liste.zeilen < 40)
        std::abort();
}

void BM_StatementCold(benchmark::State& state) {
    Property::Get();
    std::int64_t lookups = 0;
    for (auto _ : state) {
        AbrechnungBerechnen engine;
        AbrechnungBerechnen::Lauf lauf(engine);
        Statement(engine, 1);
        lookups = lauf.Memo().Abfragen();
    }
    state.counters["lookups/statement"] = static_cast<double>(lookups);
}
BENCHMARK(BM_StatementCold)->Unit(benchmark::kMillisecond);

void BM_AllStatementsOneRun(benchmark::State& state) {
    Property::Get();
    std::int64_t lookups = 0;
    for (auto _ : state) {
        AbrechnungBerechnen engine;
        AbrechnungBerechnen::Lauf lauf(engine);
        for (int e = 1; e <= kShape.units; ++e)
            Statement(engine, e);
        lookups = lauf.Memo().Abfragen();
    }
    state.counters["lookups/statement"] = static_cast<double>(lookups) / kShape.units;
    state.counters["statements/s"] =
        benchmark::Counter(static_cast<double>(kShape.units), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AllStatementsOneRun)->Unit(benchmark::kMillisecond);

void BM_StatementWithoutMemo(benchmark::State& state) {
    Property::Get();
    std::int64_t lookups = 0;
    for (auto _ : state) {
        AbrechnungBerechnen engine;
        AbrechnungBerechnen::Lauf lauf(engine, false);
        Statement(engine, 1);
        lookups = lauf.Memo().Abfragen();
    }
    state.counters["lookups/statement"] = static_cast<double>(lookups);
}
BENCHMARK(BM_StatementWithoutMemo)->Unit(benchmark::kMillisecond)->Iterations(1);

void Plaene(WiPlanBerechnen& engine, int von, int bis) {
    for (int e = von; e <= bis; ++e) {
        Plan fenster(e);
        if (!engine.ErstelleListeBerechnen(fenster) || fenster.liste.zeilen < 20)
            std::abort();
    }
}

void BM_PlanCold(benchmark::State& state) {
    Property::Get();
    std::int64_t lookups = 0;
    for (auto _ : state) {
        WiPlanBerechnen engine;
        WiPlanBerechnen::Lauf lauf(engine);
        Plaene(engine, 1, 1);
        lookups = lauf.Memo().Abfragen();
    }
    state.counters["lookups/statement"] = static_cast<double>(lookups);
}
BENCHMARK(BM_PlanCold)->Unit(benchmark::kMillisecond);

void BM_AllPlansOneRun(benchmark::State& state) {
    Property::Get();
    std::int64_t lookups = 0;
    for (auto _ : state) {
        WiPlanBerechnen engine;
        WiPlanBerechnen::Lauf lauf(engine);
        Plaene(engine, 1, kShape.units);
        lookups = lauf.Memo().Abfragen();
    }
    state.counters["lookups/statement"] = static_cast<double>(lookups) / kShape.units;
}
BENCHMARK(BM_AllPlansOneRun)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
