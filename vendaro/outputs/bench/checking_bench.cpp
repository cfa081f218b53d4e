// The check, the developed-column statistics and the historical yield of the full integral
// system (4^12 = 16,777,216 columns): one check against a result, one statistics pass, and the
// yield over an archive of 2000 contests (the set of the developed columns built once).

#include "vendaro/core/Module1.h"
#include "vendaro/outputs/Checking.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The full integral: every sign at every position, every column developed.
const vendaro::Module1& fullIntegral() {
    static const std::unique_ptr<vendaro::Module1> m = [] {
        auto s = std::make_unique<vendaro::Module1>();
        for (std::size_t p = 1; p <= 12; ++p)
            for (std::size_t k = 1; k <= 4; ++k)
                s->base(p, k) = 1;
        const vendaro::Long n = 16777216;
        s->col_num.resize(static_cast<std::size_t>(n) + 1);
        for (vendaro::Long i = 1; i <= n; ++i)
            s->col_num[static_cast<std::size_t>(i)] = i;
        s->n_col = n;
        return s;
    }();
    return *m;
}

// 2000 contests; one in ten has a void match.
std::vector<std::string> archive() {
    std::mt19937 rng(7);
    std::vector<std::string> out;
    for (int c = 0; c < 2000; ++c) {
        std::string col;
        for (int p = 0; p < 12; ++p)
            col += "012M"[rng() % 4];
        if (c % 10 == 0) col[4] = col[5] = '-';
        out.push_back(col);
    }
    return out;
}

void BM_CheckFullIntegral(benchmark::State& state) {
    const vendaro::Module1& m = fullIntegral();
    const vendaro::Base base(m);
    for (auto _ : state)
        benchmark::DoNotOptimize(vendaro::check_columns(base, m.col_num, m.n_col, "012M012M0120"));
}
BENCHMARK(BM_CheckFullIntegral)->Unit(benchmark::kMillisecond);

void BM_StatisticsFullIntegral(benchmark::State& state) {
    const vendaro::Module1& m = fullIntegral();
    const vendaro::Base base(m);
    vendaro::ColumnStats s;
    for (auto _ : state)
        benchmark::DoNotOptimize(vendaro::column_stats(base, m.col_num, m.n_col, s));
}
BENCHMARK(BM_StatisticsFullIntegral)->Unit(benchmark::kMillisecond);

void BM_YieldFullIntegral2000Contests(benchmark::State& state) {
    const vendaro::Module1& m = fullIntegral();
    const vendaro::Base base(m);
    const std::vector<std::string> contests = archive();
    for (auto _ : state) {
        const vendaro::DevelopedSet set(base, m.col_num, m.n_col);
        std::int64_t lines = 0;
        for (const std::string& c : contests)
            lines += set.wins(c).w4;
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_YieldFullIntegral2000Contests)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
