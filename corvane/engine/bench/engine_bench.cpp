// Benchmarks of the development engine over the full integral of 3^13 columns: the loops with
// the filter test (no filter, a mixed filter set), and the database writes on their own.
#include "corvane/engine/Development.h"
#include "corvane/engine/Prepared.h"

#include "corvane/engine/bench/work_folder.h"
#include "db/database.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace corvane {
namespace {

using bench::kPassword;

// Builds the model shared by the development benchmarks. The caller owns it and may still add
// filters before prepare and make_shape take it.
std::unique_ptr<Module1> full_integral() {
    auto m = std::make_unique<Module1>();
    m->reset_all();
    m->set_start_flags();
    for (int mm = 1; mm <= 13; ++mm) {
        for (int s = 1; s <= 3; ++s) {
            m->pron(mm, s) = 1;
            // The last two terms belong to the else branch, so sign 1 gets a plain 45 here, which
            // is overwritten after the loop.
            m->picc(mm, s) = s == 1 ? 45 : (s == 2 ? 30 : 25) + (mm % 3) - 1;
        }
        // Sign 1 takes the remainder so that each match adds up to 100: match 2 has 31 and 26,
        // leaving 43; match 3 has 29 and 24, leaving 47.
        m->picc(mm, 1) = 100 - m->picc(mm, 2).toDouble() - m->picc(mm, 3).toDouble();
        m->nsegni(mm) = 3;
    }
    // These three calls come after the loop, once the signs, percentages and sign counts of all 13
    // matches are in place.
    m->calc_fdt();
    m->mk_lsegni();
    m->mk_lperc();
    return m;
}

// Interruptions (general and one band), presences, an AND link, OR filters, consecutiveness and
// the column distance: a realistic mix in which a share of the columns survives.
void mixed_filters(Module1& m) {
    m.int_on = 1;
    m.int_gen = 1;
    m.int_min = 5;
    m.int_max = 9;
    m.int_fasce(4, 5) = 1;

    m.pres_on = 1;
    for (int s = 1; s <= 3; ++s) {
        m.pres(s, 15) = 1;
        // Count c goes in slot c + 1, so 3 to 6 set slots 4 to 7; cons_gen below uses the same
        // shift, with length 0 in slot 1.
        for (int c = 3; c <= 6; ++c)
            m.pres(s, c + 1) = 1;
    }

    m.qand_on = 1;
    for (int f = 1; f <= 3; ++f) {
        // The step of 3 keeps the filters disjoint: filter 1 takes matches 2, 5, 8, 11, filter 2
        // takes 3, 6, 9, 12, filter 3 takes 4, 7, 10, 13. Match 1 is in none.
        for (int mm = 1 + f; mm <= 13; mm += 3) {
            m.qand(mm, f, 1) = 1;
            m.qand(mm, f, 2) = f == 2 ? 2 : 0;
        }
        for (int p = 1; p <= 3; ++p)
            m.qand_pti(f, p + 1) = 1;
        m.qand_pti(f, 15) = 1;
    }
    m.qand_lfil(1, 1) = 2;
    m.qand_lfil(1, 2) = 1;
    m.qand_lfil(1, 3) = 2;
    m.qand_lpti(1, 1) = 2;
    m.qand_lpti(1, 2) = 1;
    m.qand_lpti(1, 3) = 2;
    m.qand_lfil(2, 1) = 1;
    m.qand_lfil(2, 2) = 3;
    m.qand_lpti(2, 1) = 1;
    m.qand_lpti(2, 2) = 1;

    m.qor_on = 1;
    for (int f = 1; f <= 4; ++f) {
        // Here the four filters split all 13 matches between them: filter 1 takes 1, 5, 9 and 13,
        // the others three each.
        for (int mm = f; mm <= 13; mm += 4)
            m.qor(mm, f, 1) = 3;
        m.qor_pti(f, 2) = 1;
        m.qor_pti(f, 3) = 1;
        m.qor_pti(f, 15) = 1;
    }

    m.cons_on = 1;
    for (int s = 1; s <= 3; ++s) {
        m.cons_gen(s, 15) = 1;
        for (int len = 0; len <= 3; ++len)
            m.cons_gen(s, len + 1) = 1;
    }

    m.distc_on = 1;
    m.distc_simm = 1;
    m.distc_sum = 450;
    m.distc_d = 4;
}

// Model, filters and shape are set up outside the loop, so the time covers only the development
// and the storing of its rows.
void develop(benchmark::State& state, bool filters) {
    auto m = full_integral();
    if (filters) mixed_filters(*m);
    const Prepared p = prepare(*m);
    const Shape shape = make_shape(*m);
    std::vector<Row> rows;
    // Room for every column, the most that can be accepted, keeps reallocation out of the timing;
    // clear() then keeps that capacity between iterations.
    rows.reserve(static_cast<std::size_t>(shape.total));
    for (auto _ : state) {
        rows.clear();
        svil(shape, p, rows, RunControl{});
        benchmark::DoNotOptimize(rows.data());
    }
    // The rate flag multiplies the columns of one pass by the iteration count before dividing by
    // the time, so shape.total is given for a single pass.
    state.counters["columns/s"] =
        benchmark::Counter(static_cast<double>(shape.total), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["accepted"] = static_cast<double>(rows.size());
}

void BM_DevelopNoFilter(benchmark::State& state) {
    develop(state, false);
}
void BM_DevelopMixedFilters(benchmark::State& state) {
    develop(state, true);
}
BENCHMARK(BM_DevelopNoFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DevelopMixedFilters)->Unit(benchmark::kMillisecond);

// The filter test alone on the same columns, without storing the rows.
void BM_FilterTestOnly(benchmark::State& state) {
    auto m = full_integral();
    mixed_filters(*m);
    const Prepared p = prepare(*m);
    const Shape shape = make_shape(*m);
    Long accepted = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports one development and not the sum over the
        // iterations.
        accepted = 0;
        svil(
            shape, p, [&](Long, Integer) { ++accepted; }, RunControl{});
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["columns/s"] =
        benchmark::Counter(static_cast<double>(shape.total), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["accepted"] = static_cast<double>(accepted);
}
BENCHMARK(BM_FilterTestOnly)->Unit(benchmark::kMillisecond);

// Writing rows into "finale" of a fresh work database, in one transaction with one statement.
void BM_WriteRows(benchmark::State& state) {
    const std::string dir = bench::make_work_folder();
    if (dir.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::vector<Row> rows(static_cast<std::size_t>(state.range(0)));
    // Positions start at 1 and the second value cycles through 0 to 1300: index 1301 gives
    // position 1302 with value 0.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = Row{static_cast<Long>(i + 1), static_cast<Integer>(i % 1301)};
    for (auto _ : state) {
        // The template copy and the opening stay out of the timing, while the commit and the close
        // are counted with the inserts.
        state.PauseTiming();
        db::copyTemplate(dir + "sist.bak", dir + "sist.mdb");
        db::Database d = db::Database::open(dir + "sist.mdb", db::connectString(kPassword));
        state.ResumeTiming();
        // The transaction is opened and committed here, around write_rows.
        d.beginTransaction();
        write_rows(d, "finale", rows, RunControl{});
        d.commit();
        d.close();
    }
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(rows.size()), benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteRows)->Arg(100000)->Arg(1594323)->Unit(benchmark::kMillisecond);

// The whole run on the full integral with the mixed filters: template copy, loops, one
// transaction of inserts. Reports the loop time and the write time apart.
void BM_RunDevelopment(benchmark::State& state) {
    const std::string dir = bench::make_work_folder();
    if (dir.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto m = full_integral();
    if (state.range(0) != 0) mixed_filters(*m);
    double test = 0, write = 0;
    Long kept = 0;
    for (auto _ : state) {
        const RunResult r = run_development(*m, RunOptions{dir, kPassword}, RunControl{});
        // Seconds are summed over the iterations and averaged by kAvgIterations below: 0.8 s over
        // 4 iterations is reported as 200 ms.
        test += r.test_seconds;
        write += r.write_seconds;
        kept = r.n_fin0;
    }
    state.counters["test_ms"] = benchmark::Counter(test * 1000, benchmark::Counter::kAvgIterations);
    state.counters["write_ms"] = benchmark::Counter(write * 1000, benchmark::Counter::kAvgIterations);
    state.counters["accepted"] = static_cast<double>(kept);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RunDevelopment)->Arg(0)->Arg(1)->ArgName("filters")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane

// Expands to the definition of main, so it has to stay outside the namespaces.
BENCHMARK_MAIN();
