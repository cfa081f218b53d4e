// The historical yield of a full integral system (3^13 columns) over an archive of 2000
// contests: building the set of developed columns and scoring every contest, from column texts
// in memory and from the column list database "stampa.mdb".

#include "corvane/outputs/Checking.h"
#include "corvane/outputs/Statistics.h"
#include "db/database.h"
#include "db/statement.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// Makes the texts up front, which keeps their generation out of the timed loops. Match 1 is the
// most significant digit, so the element at index k is the column whose ColumnSet code is k.
std::vector<std::string> fullIntegral() {
    std::vector<std::string> out;
    out.reserve(corvane::ColumnSet::kCodes);
    const char signs[] = "1X2";
    std::string col(13, '1');
    for (std::uint32_t code = 0; code < corvane::ColumnSet::kCodes; ++code) {
        std::uint32_t c = code;
        for (int i = 12; i >= 0; --i) {
            col[static_cast<std::size_t>(i)] = signs[c % 3];
            c /= 3;
        }
        out.push_back(col);
    }
    return out;
}

// 2000 contests; one in ten has a void match, one in fifty two.
std::vector<std::string> archive() {
    // The fixed seed gives the same contests on every call, so both benchmarks score the same
    // archive.
    std::mt19937 rng(7);
    const char signs[] = "1X2";
    std::vector<std::string> out;
    for (int i = 0; i < 2000; ++i) {
        std::string col(13, '1');
        for (char& c : col)
            c = signs[rng() % 3];
        if (i % 10 == 0) col[rng() % 13] = '-';
        // A multiple of 50 is also one of 10, so these 40 contests already hold a "-"; this draw
        // picks index 7 to 12, matches 8 to 13.
        if (i % 50 == 0) col[(rng() % 6) + 7] = '-';
        out.push_back(col);
    }
    return out;
}

void BM_YieldFullIntegral(benchmark::State& state) {
    const std::vector<std::string> developed = fullIntegral();
    const std::vector<std::string> contests = archive();
    for (auto _ : state) {
        // A new set for each pass, so its allocation and the 1594323 insertions are timed with the
        // scoring. As every column is present, a contest without "-" adds 26 to the sum and one
        // with a single "-" adds 3.
        corvane::ColumnSet set;
        for (const std::string& c : developed)
            set.add(c);
        long long twelves = 0;
        for (const std::string& c : contests)
            twelves += corvane::score(set, c).t12;
        // Keeps the compiler from dropping the scoring as unused work.
        benchmark::DoNotOptimize(twelves);
    }
}
BENCHMARK(BM_YieldFullIntegral)->Unit(benchmark::kMillisecond);

void BM_YieldFromColumnList(benchmark::State& state) {
    char tmpl[] = "/tmp/corvane_yield_XXXXXX";
    // mkdtemp writes the real name over the X's, so tmpl must be a writable array; the path below
    // and the final removal rely on the changed text.
    if (!::mkdtemp(tmpl)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = std::string(tmpl) + "/stampa.mdb";
    {
        // The block closes the statement and the database before a reader opens the file.
        db::Database d = db::Database::create(path);
        d.execute("CREATE TABLE colonne (IDcol INTEGER PRIMARY KEY AUTOINCREMENT, posizione INTEGER, colonna "
                  "TEXT, percentuale TEXT)");
        d.beginTransaction();
        db::Statement ins =
            d.prepare("INSERT INTO colonne (posizione, colonna, percentuale) VALUES (?, ?, ?)");
        long long pos = 0;
        for (const std::string& c : fullIntegral()) {
            ins.bindInt64(1, ++pos);
            ins.bindText(2, c);
            ins.bindText(3, "33,333");
            ins.run();
        }
        d.commit();
    }
    const std::vector<std::string> contests = archive();
    for (auto _ : state) {
        corvane::ColumnSet set;
        // The reader is made anew for each pass to start again at the first row, so opening the
        // file is timed too.
        corvane::ColumnListReader rd(path);
        while (rd.next())
            set.add(rd.colonna());
        long long twelves = 0;
        for (const std::string& c : contests)
            twelves += corvane::score(set, c).t12;
        benchmark::DoNotOptimize(twelves);
    }
    std::filesystem::remove_all(tmpl);
}
BENCHMARK(BM_YieldFromColumnList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
