// Benchmarks of the reduction with guarantee on the full integral of 3^13 columns, developed with
// a percentage range that accepts every column (so the list is ordered by real percentage sums):
// the whole reduction (loading from "sist.mdb" and the greedy covering) with N-1 and N-2, and the
// greedy covering alone on the loaded arrays.
#include "corvane/engine/Development.h"
#include "corvane/engine/Reduction.h"

#include "corvane/engine/bench/work_folder.h"
#include "db/database.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {
namespace {

using bench::kPassword;

std::unique_ptr<Module1> full_integral() {
    auto m = std::make_unique<Module1>();
    m->reset_all();
    m->set_start_flags();
    for (int mm = 1; mm <= 13; ++mm) {
        m->picc(mm, 2) = 27 + mm % 5;
        m->picc(mm, 3) = 20 + (mm * 7) % 9;
        m->picc(mm, 1) = 100 - m->picc(mm, 2).toDouble() - m->picc(mm, 3).toDouble();
        for (int s = 1; s <= 3; ++s)
            m->pron(mm, s) = 1;
        m->nsegni(mm) = 3;
    }
    m->calc_fdt();
    m->mk_lsegni();
    // One percentage range over every average: a filter that accepts every column.
    m->picc_on = 1;
    m->picc_mfasce = 1;
    m->picc_mprime = 0;
    m->prange(1, 1) = 0;
    m->prange(1, 2) = 100;
    m->prange(1, 3) = 1;
    return m;
}

// The developed integral in a work folder, made once for every benchmark.
struct Developed {
    std::string dir;
    std::unique_ptr<Module1> model;
    Long rows = 0;
};

const Developed& developed() {
    static const Developed d = [] {
        Developed r;
        r.dir = bench::make_work_folder();
        if (r.dir.empty()) return r;
        r.model = full_integral();
        const RunResult run = run_development(*r.model, RunOptions{r.dir, kPassword}, RunControl{});
        r.rows = run.aborted ? 0 : run.n_fin0;
        return r;
    }();
    return d;
}

struct Cleanup {
    ~Cleanup() {
        if (!developed().dir.empty()) std::filesystem::remove_all(developed().dir);
    }
};

// The developed integral with its list loaded into rid_col, rid_pos and rid_perc as the reduction
// loads it; nothing, the benchmark skipped, when the development did not complete.
std::optional<Module1> loaded_integral(benchmark::State& state) {
    static Cleanup cleanup;
    const Developed& d = developed();
    if (d.rows != 1594323) {
        state.SkipWithError("the integral was not developed in full");
        return std::nullopt;
    }
    Module1 m = *d.model;
    m.annulla = false;
    db::Database work = db::Database::open(d.dir + "sist.mdb", db::connectString(kPassword));
    extract2(m, work, ReductionControl{});
    return m;
}

void reduce(benchmark::State& state) {
    static Cleanup cleanup;
    const Developed& d = developed();
    if (d.rows != 1594323) {
        state.SkipWithError("the integral was not developed in full");
        return;
    }
    Module1 m = *d.model;
    ReductionOptions opt{d.dir, kPassword, static_cast<Byte>(state.range(0)), ListSource::developed};
    double load = 0, cover = 0;
    Long kept = 0;
    for (auto _ : state) {
        m.rid_fatta = 0;
        m.annulla = false;
        const ReductionResult r = auto_red(m, opt, ReductionControl{});
        if (r.status != ReductionStatus::completed) {
            state.SkipWithError(r.message.c_str());
            return;
        }
        load += r.load_seconds;
        cover += r.cover_seconds;
        kept = r.kept;
    }
    state.counters["load_ms"] = benchmark::Counter(load * 1000, benchmark::Counter::kAvgIterations);
    state.counters["cover_ms"] = benchmark::Counter(cover * 1000, benchmark::Counter::kAvgIterations);
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(reduce)
    ->Name("BM_ReduceIntegral")
    ->Arg(2)
    ->Arg(3)
    ->ArgName("rid_sel")
    ->Unit(benchmark::kMillisecond);

void cover_only(benchmark::State& state) {
    const std::optional<Module1> integral = loaded_integral(state);
    if (!integral) return;
    const Module1& loaded = *integral;
    const Long rows = developed().rows;
    Module1 m = loaded;
    Long kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m.rid_col = loaded.rid_col;
        m.rid_pos = loaded.rid_pos;
        m.rid_perc = loaded.rid_perc;
        state.ResumeTiming();
        kept = greedy_cover(m, rows, static_cast<int>(state.range(0)), ReductionControl{}).kept;
    }
    state.counters["columns/s"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(cover_only)
    ->Name("BM_GreedyCover")
    ->Arg(2)
    ->Arg(3)
    ->ArgName("threshold")
    ->Unit(benchmark::kMillisecond);

// The pairwise greedy on the first columns of the same list, for scale: its cost grows with the
// columns times the kept ones, so the full list would take hours.
void pairwise_prefix(benchmark::State& state) {
    std::optional<Module1> integral = loaded_integral(state);
    if (!integral) return;
    Module1& m = *integral;
    const Long n = static_cast<Long>(state.range(0));
    const int t = static_cast<int>(state.range(1));
    std::vector<const Byte*> kept;
    for (auto _ : state) {
        kept.clear();
        for (Long i = 1; i <= n; ++i) {
            const Byte* c = m.rid_col.column(static_cast<std::size_t>(i));
            bool covered = false;
            for (std::size_t s = kept.size(); s-- > 0 && !covered;) {
                int diff = 0;
                for (int mm = 1; mm <= 13 && diff < t; ++mm)
                    diff += c[mm] != kept[s][mm];
                covered = diff < t;
            }
            if (!covered) kept.push_back(c);
        }
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["kept"] = static_cast<double>(kept.size());
}
BENCHMARK(pairwise_prefix)
    ->Name("BM_PairwiseGreedyPrefix")
    ->Args({20000, 2})
    ->Args({20000, 3})
    ->ArgNames({"columns", "threshold"})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane

BENCHMARK_MAIN();
