// Rebuilding the column list database "stampa.mdb" from a developed full integral of 3^13
// columns (1,594,323 rows), as the progress windows and the preview do before the outputs, on an
// Italian machine: the rows of table finale of the keyed working database decoded into signs,
// the regional percentage text, both indexes of the preview. The rows come in development order,
// or in descending percentage order as a "Prime N" development leaves them. The yield is an empty
// function, called as often as the windows' event loop would be.

#include "corvane/core/ColumnList.h"
#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/engine/Development.h"
#include "corvane/engine/bench/work_folder.h"
#include "vb/number.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace corvane {
namespace {

constexpr Long kIntegral = 1594323;

// The benchmarks' work folder with the shipped template of the column list and a passwords
// file giving the work databases its password; removed at the end of the benchmark.
struct Folder {
    std::string path;
    Folder() : path(bench::make_work_folder()) {
        if (path.empty()) return;
        std::filesystem::copy_file(std::string(CORVANE_PROGRAM_DIR) + "/stampa.bak", path + "stampa.bak");
        std::ofstream(path + "passwords.conf") << "work=" << bench::kPassword << "\n";
        load_passwords(path);
    }
    ~Folder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
};

// The model after a development of the full integral in `app`, with percentages that differ
// from match to match so that the sums spread; `byPercentage` asks for the "Prime N" mode keeping
// every column, which stores them by descending percentage.
std::unique_ptr<Module1> developedIntegral(const std::string& app, bool byPercentage) {
    auto m = std::make_unique<Module1>();
    m->app_path = app;
    m->reset_all();
    m->set_start_flags();
    for (std::size_t i = 1; i <= 13; ++i) {
        for (std::size_t s = 1; s <= 3; ++s)
            m->pron(i, s) = 1;
        m->nsegni(i) = 3;
        m->picc(i, 2) = static_cast<double>(20 + i % 4 * 3);
        m->picc(i, 3) = static_cast<double>(15 + i % 5 * 2);
        m->picc(i, 1) = 100 - m->picc(i, 2).toDouble() - m->picc(i, 3).toDouble();
    }
    if (byPercentage) {
        m->picc_on = 1;
        m->picc_mprime = 1;
        m->picc_mfasce = 0;
        m->picc_escl = 0;
        m->picc_n = kIntegral;
    }
    m->calc_fdt();
    run_development(*m, RunOptions{app, bench::kPassword}, RunControl{});
    m->mk_lsegni();
    return m;
}

double threadCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_RebuildColumnList(benchmark::State& state) {
    vb::setRegional({U',', U'.'});
    const Folder folder;
    if (folder.path.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto m = developedIntegral(folder.path, state.range(0) != 0);
    if (m->n_fin(0) != kIntegral) {
        state.SkipWithError("the development did not keep every column");
        return;
    }
    long yields = 0;
    double mainCpu = 0;
    for (auto _ : state) {
        const double before = threadCpuSeconds();
        mk_stampa(*m, [&yields] { ++yields; });
        mainCpu += threadCpuSeconds() - before;
    }
    if (m->prog_cnt != kIntegral) state.SkipWithError("the column list lacks rows");
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(kIntegral), benchmark::Counter::kIsIterationInvariantRate);
    // The calling thread's own share: the interface thread that the rebuild keeps busy.
    state.counters["main_cpu_ms"] = benchmark::Counter(mainCpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["yields"] =
        benchmark::Counter(static_cast<double>(yields), benchmark::Counter::kAvgIterations);
    vb::setRegionalFromLocale("C");
}
BENCHMARK(BM_RebuildColumnList)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("byPercentage")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
} // namespace corvane

BENCHMARK_MAIN();
