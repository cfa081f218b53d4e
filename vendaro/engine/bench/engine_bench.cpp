// Benchmarks of Vendaro's engine over the full integral of 4^12 = 16,777,216 columns: the whole
// development run without filters and with a mixed filter set, and the reduction of the whole
// integral with N-1 and N-2.
#include "vendaro/engine/Development.h"
#include "vendaro/engine/Reduction.h"

#include "vb/number.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace vendaro {
namespace {

// Times the engine on a base with all four signs on all twelve positions. The model is built here
// with percentages that add up to 100 on each position, as 22, 35, 25 and 18 on position 2. The
// development benchmarks run it whole, with or without the mixed filters, while the reduction
// benchmark develops it once and then reduces fresh copies of the two lists.
std::unique_ptr<Module1> full_integral() {
    vb::setRegional(vb::Regional{U',', U'.'});
    auto m = std::make_unique<Module1>();
    for (std::size_t k = 1; k <= 4; ++k)
        m->segni_cod(k) = static_cast<Byte>(k);
    m->rst_all();
    for (std::size_t p = 1; p <= 12; ++p) {
        const Integer pc[4] = {static_cast<Integer>(20 + p % 3), 35, 25, static_cast<Integer>(20 - p % 3)};
        for (std::size_t s = 1; s <= 4; ++s) {
            m->base(p, s) = 1;
            m->picchetto(p, s) = pc[s - 1];
        }
    }
    return m;
}

// Presences, interruptions, consecutiveness, AND filters with a link, OR filters, exact results,
// column distance and picchetto bands: a realistic mix in which a share of the columns survives.
void mixed_filters(Module1& m) {
    m.pres_on = 1;
    for (std::size_t s = 1; s <= 4; ++s) {
        m.pres(14, s) = 1;
        for (std::size_t c = 1; c <= 5; ++c)
            m.pres(c + 1, s) = 1;
    }
    m.int_on = 1;
    m.int_gen = 1;
    m.int_min = 6;
    m.int_max = 10;

    m.cons_on = 1;
    for (std::size_t s = 1; s <= 4; ++s) {
        m.cons_ptigen(s, 14) = 1;
        // Entry v + 1 stands for a run of v equal signs and entry 1 for a sign that never occurs,
        // so runs of up to three are admitted.
        for (std::size_t v = 0; v <= 3; ++v)
            m.cons_ptigen(s, v + 1) = 1;
    }

    m.qand_on = 1;
    for (std::size_t f = 1; f <= 3; ++f) {
        m.ptiand_mat(f, 14) = 1;
        // Filter 1 reads positions 1, 4, 7 and 10 and gives a point for each that holds sign 1 or
        // 4; of the possible 0 to 4 points, 1 to 3 are admitted below.
        for (std::size_t i = f; i <= 12; i += 3) {
            m.qand_mat(i, f, 1) = static_cast<Byte>(f);
            m.qand_mat(i, f, 2) = 4;
        }
        for (std::size_t pts = 1; pts <= 3; ++pts)
            m.ptiand_mat(f, pts + 1) = 1;
    }
    // Entry 1 is how many filters the link joins, and their numbers follow. The admitted totals
    // are stored the same way: two values, 2 and 3, so one of the three filters may fail.
    m.link_mat(1, 1) = 3;
    for (std::size_t k = 1; k <= 3; ++k)
        m.link_mat(1, k + 1) = static_cast<Byte>(k);
    m.ptilink_mat(1, 1) = 2;
    m.ptilink_mat(1, 2) = 2;
    m.ptilink_mat(1, 3) = 3;

    m.qor_on = 1;
    for (std::size_t f = 1; f <= 4; ++f) {
        m.ptior_mat(f, 14) = 1;
        for (std::size_t i = f; i <= 12; i += 4)
            m.qor_mat(i, f, 1) = 2;
        m.ptior_mat(f, 2) = 1;
        m.ptior_mat(f, 3) = 1;
    }

    m.exp_on = 1;
    m.exp_ris(1, 16) = 0;
    m.exp_ris(3, 1) = 0;

    m.distc_on = 1;
    m.distc_modo = 1;
    // 330 / 12 is 27.5, so with a tolerance of 3 the average must lie between 24.5 and 30.5, which
    // is a column value from 294 to 366.
    m.distc_rifperc = 330;
    m.distc_sim = 3;

    m.picc_on = 1;
    m.picc_fasce(1, 1) = 24;
    m.picc_fasce(1, 2) = 29.5f;
}

void develop(benchmark::State& state, bool filters) {
    auto m = full_integral();
    if (filters) mixed_filters(*m);
    ElabResult r;
    for (auto _ : state) {
        r = elab_esegui(*m, {});
        benchmark::DoNotOptimize(m->col_num.data());
    }
    state.counters["columns/s"] =
        benchmark::Counter(static_cast<double>(r.n_integr), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["accepted"] = static_cast<double>(r.n_cond);
    // Taken from the last run only, and just the loops, whereas the benchmark's own time covers
    // the whole call.
    state.counters["loops_ms"] = r.develop_seconds * 1000;
}

void BM_DevelopNoFilter(benchmark::State& state) {
    develop(state, false);
}
void BM_DevelopMixedFilters(benchmark::State& state) {
    develop(state, true);
}
BENCHMARK(BM_DevelopNoFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DevelopMixedFilters)->Unit(benchmark::kMillisecond);

// The reduction alone of the developed integral (16,777,216 candidates).
void BM_Reduce(benchmark::State& state) {
    // The library enters this function several times, so the costly development is done once and
    // kept unchanged as the source of every copy.
    static const std::unique_ptr<Module1> developed = [] {
        auto m = full_integral();
        elab_esegui(*m, {});
        return m;
    }();
    const auto copy = std::make_unique<Module1>(*developed);
    Module1& work = *copy;
    work.rid_gar = static_cast<Byte>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // The reduction shrinks the lists in place, so both lists and their length must be
        // restored together, outside the timing, or the next iteration would start from an already
        // reduced list.
        work.col_num = developed->col_num;
        work.col_perc = developed->col_perc;
        work.n_col = developed->n_col;
        state.ResumeTiming();
        autored(work, {});
    }
    state.counters["kept"] = static_cast<double>(work.n_col);
    state.counters["candidates/s"] = benchmark::Counter(static_cast<double>(developed->n_col),
                                                        benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Reduce)->Arg(2)->Arg(3)->ArgName("rid_gar")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vendaro

BENCHMARK_MAIN();
