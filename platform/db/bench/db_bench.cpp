// Bulk writing and reading through prepared statements, as the development engine does it:
// one transaction, one prepared INSERT, two whole numbers a row, on a keyed database.

#include "db/database.h"
#include "db/statement.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

// The process id keeps two runs at the same time apart. Within one run the benchmarks share this
// path, so each removes the file before creating its own and again at the end.
std::string benchPath() {
    return (std::filesystem::temp_directory_path() / ("db_bench_" + std::to_string(::getpid()) + ".db"))
        .string();
}

void BM_BulkInsert(benchmark::State& state) {
    const std::string path = benchPath();
    const long long rows = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        // Database::create throws when the file exists, so the file of the previous iteration has
        // to go first; removing a missing file is no error.
        std::filesystem::remove(path);
        db::Database d = db::Database::create(path, ";pwd=bench");
        d.executeScript("CREATE TABLE finale (pos INTEGER, perc INTEGER)");
        state.ResumeTiming();
        // The clock covers the transaction, the prepare, the inserts and the commit, and also the
        // destruction of ins and d at the end of the loop body.
        d.beginTransaction();
        db::Statement ins = d.prepare("INSERT INTO finale (pos, perc) VALUES (?, ?)");
        for (long long i = 1; i <= rows; ++i) {
            ins.bindInt64(1, i);
            ins.bindInt64(2, i % 1301);
            ins.run();
        }
        d.commit();
    }
    state.SetItemsProcessed(state.iterations() * rows);
    std::filesystem::remove(path);
}
BENCHMARK(BM_BulkInsert)->Arg(100000)->Arg(1600000)->Unit(benchmark::kMillisecond);

void BM_ReadInStoredOrder(benchmark::State& state) {
    const std::string path = benchPath();
    const long long rows = state.range(0);
    // The table is filled once, outside the timed loop, and the inner scope ends the writing
    // connection before the file is opened for reading.
    std::filesystem::remove(path);
    {
        db::Database d = db::Database::create(path, ";pwd=bench");
        d.executeScript("CREATE TABLE finale (pos INTEGER, perc INTEGER)");
        d.beginTransaction();
        db::Statement ins = d.prepare("INSERT INTO finale VALUES (?, ?)");
        for (long long i = 1; i <= rows; ++i) {
            ins.bindInt64(1, i);
            ins.bindInt64(2, i % 1301);
            ins.run();
        }
        d.commit();
    }
    // One connection serves all iterations, so the cost of opening with a key stays out of the
    // figures and later passes may find pages already cached.
    db::Database d = db::Database::open(path, ";pwd=bench");
    for (auto _ : state) {
        // Neither column is a primary key, so rowid is SQLite's own and follows the order of
        // insertion.
        db::Statement rd = d.prepare("SELECT pos, perc FROM finale ORDER BY rowid");
        long long sum = 0;
        while (rd.step())
            sum += rd.columnInt64(0) + rd.columnInt64(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * rows);
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadInStoredOrder)->Arg(1600000)->Unit(benchmark::kMillisecond);

// Opening a keyed database and reading one value, as every command of the programs does with
// its settings and work files; the same file again and again, or each time a fresh copy.
void BM_OpenKeyed(benchmark::State& state) {
    const std::string path = benchPath();
    std::filesystem::remove(path);
    {
        db::Database d = db::Database::create(path, ";pwd=bench");
        d.executeScript(
            "CREATE TABLE tab_ini (ID_param INTEGER, param TEXT); INSERT INTO tab_ini VALUES (1, '800')");
    }
    const bool copies = state.range(0) == 1;
    const std::string copy = path + ".copy";
    for (auto _ : state) {
        if (copies) {
            // Copying replaces the previous copy and is not timed, so both variants measure the
            // same work: open, one query, close.
            state.PauseTiming();
            db::copyTemplate(path, copy);
            state.ResumeTiming();
        }
        db::Database d = db::Database::open(copies ? copy : path, ";pwd=bench");
        benchmark::DoNotOptimize(d.scalar("SELECT param FROM tab_ini WHERE ID_param = 1"));
    }
    std::filesystem::remove(path);
    // With argument 0 no copy was made, and this call then does nothing.
    std::filesystem::remove(copy);
}
BENCHMARK(BM_OpenKeyed)->ArgName("copy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// This defines main, so it must stand outside the unnamed namespace.
BENCHMARK_MAIN();
