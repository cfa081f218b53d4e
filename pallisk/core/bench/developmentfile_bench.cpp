// Writing a development file ".svi" of 100,000 and 1,000,000 sestine (the integral of 25 and of
// 36 numbers are of these sizes), keyed, into a temporary folder: what the limit of ten million
// rows a file rests on. The progress callback is an empty function, called as the wait window's
// would be.

#include "pallisk/core/DevelopmentFile.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace pallisk {
namespace {

void BM_ScriviSviluppo(benchmark::State& state) {
    char tmpl[] = "/tmp/pallisk_svi_XXXXXX";
    if (!::mkdtemp(tmpl)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = std::string(tmpl) + "/bench.svi";
    const RigheSviluppo righe{state.range(0), [](long long k) {
                                  std::array<int, 6> r{};
                                  for (int c = 0; c < 6; ++c)
                                      r[static_cast<std::size_t>(c)] = static_cast<int>((k + c * 7) % 90) + 1;
                                  return r;
                              }};
    for (auto _ : state) {
        const EsitoSalvataggio e = scriviSviluppo(path, ";pwd=bench", righe, [](long long) { return true; });
        benchmark::DoNotOptimize(e);
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(tmpl);
}
BENCHMARK(BM_ScriviSviluppo)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pallisk

BENCHMARK_MAIN();
