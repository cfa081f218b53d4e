// Benchmarks of Marbelo's outputs over a work file of every column of the first `n` numbers
// (n = 32: C(32, 8) = 10,518,300 columns, 84 M lines): the checking, the statistics and the print
// window's count, each one reading of the file. The file goes to a folder of the temporary
// directory and is written once per size.
#include "marbelo/outputs/Uscite.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <unistd.h>

namespace marbelo {
namespace {

namespace fs = std::filesystem;

// The folder of the work files, removed when the benchmarks end.
struct Cartella {
    fs::path dir = fs::temp_directory_path() / ("marbelo-outputs-bench-" + std::to_string(::getpid()));
    ~Cartella() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

std::string workFile(int n) {
    static Cartella cartella;
    static std::map<int, std::string> made;
    if (auto it = made.find(n); it != made.end()) return it->second;
    Modsist m;
    const fs::path& dir = cartella.dir;
    fs::create_directories(dir);
    m.dirprog = dir.string() + "/";
    m.azz_cond();
    m.azz_cond2();
    m.nuovo_sis();
    for (std::size_t k = 1; k <= static_cast<std::size_t>(n); ++k)
        m.condizioni.segni(k) = 1;
    m.conta_segni();
    m.nome_last = "last" + std::to_string(n) + ".tpr";
    sviluppo(m, ElabControl{});
    return made[n] = m.path(m.nome_last);
}

void BM_Spoglio(benchmark::State& state) {
    const std::string path = workFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(spoglio(path, 0xFFu, ElabControl{}).npt8);
}

void BM_Statistiche(benchmark::State& state) {
    const std::string path = workFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(statistiche(path, ElabControl{}).ncolfile);
}

void BM_ContaColonne(benchmark::State& state) {
    const std::string path = workFile(static_cast<int>(state.range(0)));
    std::string why;
    for (auto _ : state)
        benchmark::DoNotOptimize(conta_colonne(path, ElabControl{}, why));
}

BENCHMARK(BM_Spoglio)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Statistiche)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ContaColonne)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace marbelo

BENCHMARK_MAIN();
