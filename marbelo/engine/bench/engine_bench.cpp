// Benchmarks of Marbelo's engine over all 32 numbers (C(32, 8) = 10,518,300 columns): the
// development into "last.tpr" without conditions and with a mixed set of conditions, and one
// reduction pass of the whole integral with N-1 and with N-2. The files go to a folder of the
// temporary directory.
#include "marbelo/engine/Riduzione.h"
#include "marbelo/engine/Sviluppo.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace marbelo {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<Modsist> fullSystem() {
    auto m = std::make_unique<Modsist>();
    const fs::path dir = fs::temp_directory_path() / ("marbelo-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    m->dirprog = dir.string() + "/";
    m->azz_cond();
    m->azz_cond2();
    m->tab_colonne();
    m->nuovo_sis();
    for (std::size_t k = 1; k <= 32; ++k)
        m->condizioni.segni(k) = 1;
    m->conta_segni();
    return m;
}

// Fixed numbers, patterns and longest run, even/odd limits and runs, two sections, a filter,
// sums, parallels, symmetries and distances: a realistic mix in which a share survives.
void mixedConditions(Condizioni& c) {
    c.fixon = 1, c.fisse(7) = 1;
    c.conson = c.ccon = c.cgon = 1, c.pcons(8, 4) = c.pcons(8, 21) = 1, c.cgenmax = 4;
    c.pdenable = c.pdlimen = c.pdconsen = 1, c.parimin = 2, c.parimax = 6, c.paricons = 4, c.dispcons = 4;
    c.secenable = 1;
    c.sez(1, 1) = 1, c.sez(1, 2) = 16, c.sez(1, 3) = 2, c.sez(1, 4) = 6, c.sez(1, 5) = 3, c.sez(1, 6) = 1;
    c.sez(2, 1) = 17, c.sez(2, 2) = 32, c.sez(2, 3) = 2, c.sez(2, 4) = 6, c.sez(2, 5) = 3, c.sez(2, 6) = 1;
    c.filton = 1;
    const int formula[] = {3, 8, 12, 19, 25, 30};
    for (std::size_t i = 1; i <= 6; ++i)
        c.filt(i, 1) = static_cast<Integer>(formula[i - 1]);
    c.filt(33, 1) = 6, c.filt(34, 1) = 1, c.punti(1, 1) = c.punti(2, 1) = c.punti(3, 1) = 1;
    c.sumenable = 1, c.somme(1, 1) = 100, c.somme(2, 1) = 170, c.somme(3, 1) = 1;
    c.paron = 1, c.par(0) = c.par(1) = c.par(2) = 1;
    c.simmon = 1, c.simm(0) = c.simm(1) = c.simm(2) = 1;
    c.distsenable = 1, c.dist(1, 32) = 1;
    for (std::size_t d = 1; d <= 12; ++d)
        c.dist(1, d) = 1;
}

void develop(benchmark::State& state, bool conditions) {
    auto m = fullSystem();
    if (conditions) mixedConditions(m->condizioni);
    for (auto _ : state) {
        m->inizia_elab();
        if (sviluppo(*m, {}).esito != Esito::Completo) state.SkipWithError("development failed");
    }
    state.counters["columns"] = static_cast<double>(m->colfin);
    state.counters["MB"] = static_cast<double>(fs::file_size(m->path(m->nome_last))) / 1e6;
    fs::remove_all(m->dirprog);
}

void reduce(benchmark::State& state, bool gar7) {
    auto m = fullSystem();
    m->condizioni.gar6 = gar7 ? 0 : 1;
    m->condizioni.gar7 = gar7 ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        m->inizia_elab();
        if (sviluppo(*m, {}).esito != Esito::Completo) state.SkipWithError("development failed");
        state.ResumeTiming();
        if (rid_grande(*m, {}).esito != Esito::Completo) state.SkipWithError("reduction failed");
    }
    state.counters["kept"] = static_cast<double>(m->colfin);
    fs::remove_all(m->dirprog);
}

void BM_DevelopmentFull(benchmark::State& s) {
    develop(s, false);
}
void BM_DevelopmentConditioned(benchmark::State& s) {
    develop(s, true);
}
void BM_ReductionN1(benchmark::State& s) {
    reduce(s, true);
}
void BM_ReductionN2(benchmark::State& s) {
    reduce(s, false);
}
BENCHMARK(BM_DevelopmentFull)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_DevelopmentConditioned)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ReductionN1)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ReductionN2)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace marbelo

BENCHMARK_MAIN();
