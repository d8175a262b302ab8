// The formula evaluator of amount and quantity fields on long entries, as a pasted or generated text makes
// them; the cost grows in proportion to the length.
//
//   Summands/N        "1,25 + 2 - 0,5 + ..." with N summands, evaluated as an amount entry
//   Products/N        "2 * 1,5 / 1,5 * ..." with N factors
//   Brackets/N        N summands each in brackets with an implied product: "(1 + 2)3 + ..."
//   NestedRefused     100,000 nested brackets, refused at the nesting cap
//
// Items per second count the summands or factors.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/FormelParser.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"

namespace {

std::string Summen(std::int64_t n) {
    static const char* const terms[] = {"1,25", "2", "0,5", "17", "3,75"};
    std::string text = terms[0];
    for (std::int64_t i = 1; i < n; ++i) {
        text += i % 3 == 0 ? " - " : " + ";
        text += terms[i % 5];
    }
    return text;
}

std::string Produkte(std::int64_t n) {
    std::string text = "2";
    for (std::int64_t i = 1; i < n; ++i)
        text += i % 2 ? " * 1,5" : " / 1,5";
    return text;
}

std::string Klammern(std::int64_t n) {
    std::string text = "(1 + 2)3";
    for (std::int64_t i = 1; i < n; ++i)
        text += " + (1 + 2)3";
    return text;
}

// The default amount settings of a client ("," and two decimals), without a database.
void Preferences() {
    if (GlobaleDaten::VorEin)
        return;
    GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    GlobaleDaten::Mandant = "Bench";
}

void Evaluate(benchmark::State& state, const std::string& formula) {
    Preferences();
    std::string fehler;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormelParser::ParseFormelBetrag(formula, fehler));
        if (!fehler.empty())
            state.SkipWithError(fehler.c_str());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["chars"] = static_cast<double>(formula.size());
}

void Summands(benchmark::State& state) {
    Evaluate(state, Summen(state.range(0)));
}

void Products(benchmark::State& state) {
    Evaluate(state, Produkte(state.range(0)));
}

void Brackets(benchmark::State& state) {
    Evaluate(state, Klammern(state.range(0)));
}

void NestedRefused(benchmark::State& state) {
    Preferences();
    const std::string formula = std::string(100000, '(') + "1" + std::string(100000, ')');
    std::string fehler;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormelParser::ParseFormelBetrag(formula, fehler));
        if (fehler.empty())
            state.SkipWithError("the nesting was not refused");
    }
}

} // namespace

BENCHMARK(Summands)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Products)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Brackets)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(NestedRefused)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
