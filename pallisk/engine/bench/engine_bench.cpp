// Benchmarks of Pallisk's engine: the condition test over every sestina (guarantee 6 with
// conditions that keep few rows) and the greedy guarantees 4 and 5 over every sestina, for 30, 50
// and 90 played numbers, with and without conditions. Each iteration is one whole development;
// the counters give the sestine examined and kept.
#include "pallisk/engine/Sviluppo.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace pallisk {
namespace {

std::unique_ptr<Module1> played(int n) {
    auto m = std::make_unique<Module1>();
    m->nGiocati = n;
    for (int p = 1; p <= n; ++p)
        m->giocati(static_cast<std::size_t>(p)) = static_cast<Integer>(p * 90 / n);
    return m;
}

// Sum, even numbers, consecutive pairs, distances and a section group: a mix a player might set,
// which keeps a small share.
void conditions(Condizioni& c) {
    c.sommaMin(1) = 240, c.sommaMax(1) = 250;
    c.pariMin = 3, c.pariMax = 4;
    c.consMax = 1;
    c.distMin = 2, c.distMax = 40;
    for (std::size_t p = 1; p <= 30; ++p)
        c.sezioni(1, p) = static_cast<Long>(p);
    c.nSezioni = 1, c.sezMin(1) = 1, c.sezMax(1) = 2;
    c.condTot = condTotOf(c);
}

void develop(benchmark::State& state, int g, bool withConditions) {
    const int n = static_cast<int>(state.range(0));
    auto m = played(n);
    if (withConditions) conditions(m->cond);
    EsitoSviluppo e;
    for (auto _ : state) {
        Sviluppo s(*m);
        if (s.prepara(g) != Fine::Finito) state.SkipWithError("not prepared");
        e = s.esegui({});
        benchmark::DoNotOptimize(m->sestOk.data());
    }
    state.counters["examined"] = static_cast<double>(e.esaminate);
    state.counters["kept"] = static_cast<double>(e.tenute);
}

void BM_ConditionTest(benchmark::State& state) {
    develop(state, 6, true);
}
void BM_Guarantee4(benchmark::State& state) {
    develop(state, 4, false);
}
void BM_Guarantee4Conditions(benchmark::State& state) {
    develop(state, 4, true);
}
void BM_Guarantee5(benchmark::State& state) {
    develop(state, 5, false);
}
void BM_Guarantee5Conditions(benchmark::State& state) {
    develop(state, 5, true);
}

BENCHMARK(BM_ConditionTest)->Arg(30)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Guarantee4)->Arg(30)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Guarantee4Conditions)->Arg(30)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Guarantee5)->Arg(30)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Guarantee5Conditions)->Arg(30)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pallisk

BENCHMARK_MAIN();
