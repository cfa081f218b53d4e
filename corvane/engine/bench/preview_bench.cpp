// Opening the elaboration window's preview over the column list of the full integral of 3^13
// columns (1,594,323 rows): the grid's model counts the rows and reads the first screen, in
// either order. The column list is built once, by mk_stampa, as the preview button builds it.
#include "corvane/core/ColumnList.h"
#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/engine/bench/work_folder.h"
#include "db/database.h"
#include "dbgrid/querymodel.h"
#include "vb/number.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace corvane {
namespace {

constexpr long long kIntegral = 1594323;

// The program folder with "stampa.mdb" holding every column of the full integral.
const std::string& column_list_folder() {
    static const std::string dir = [] {
        vb::setRegional({U',', U'.'});
        const std::string d = bench::make_work_folder();
        if (d.empty()) return d;
        {
            db::Database t = db::Database::create(d + "stampa.bak");
            t.execute("CREATE TABLE colonne (IDcol INTEGER PRIMARY KEY AUTOINCREMENT, posizione INTEGER, "
                      "colonna TEXT, percentuale TEXT)");
            db::Database s = db::Database::create(d + "sist.mdb", connect(PasswordKey::Work));
            s.execute("CREATE TABLE finale (pos INTEGER, perc INTEGER)");
            db::Statement ins = s.prepare("INSERT INTO finale (pos, perc) VALUES (?, ?)");
            s.beginTransaction();
            for (long long p = 1; p <= kIntegral; ++p) {
                ins.bindInt64(1, p);
                ins.bindInt64(2, 300 + (p * 7919) % 700);
                ins.run();
            }
            s.commit();
        }
        Module1 m;
        m.reset_all();
        m.app_path = d;
        for (std::size_t i = 1; i <= 13; ++i) {
            m.nsegni(i) = 3;
            for (std::size_t s = 1; s <= 3; ++s)
                m.pron(i, s) = 1;
        }
        m.mk_lsegni();
        m.n_fin(0) = static_cast<Long>(kIntegral);
        const auto start = std::chrono::steady_clock::now();
        mk_stampa(m);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::fprintf(stderr, "mk_stampa of %lld rows with its two indexes: %.2f s\n", kIntegral,
                     took.count());
        return d;
    }();
    return dir;
}

// The preview's binding: the model over the query, then the rows of a first screen.
void BM_PreviewOpens(benchmark::State& state) {
    const std::string& dir = column_list_folder();
    if (dir.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const ColonneOrder order = state.range(0) ? ColonneOrder::Posizione : ColonneOrder::Percentuale;
    for (auto _ : state) {
        dbgrid::QueryModel grid;
        grid.setQuery(db::Database::open(dir + "stampa.mdb"), colonne_query(order));
        for (int r = 0; r < 30; ++r)
            benchmark::DoNotOptimize(grid.value(r, 1));
        if (grid.rowCount() != kIntegral) state.SkipWithError("the column list lacks rows");
    }
}
BENCHMARK(BM_PreviewOpens)->Arg(0)->Arg(1)->ArgName("byPosition")->Unit(benchmark::kMillisecond);

// Jumping about the list (dragging the scroll bar): a screen of 30 rows at one of 64 places
// spread over it, none of them read before, each through a new cursor on the index.
void BM_PreviewJump(benchmark::State& state) {
    const std::string& dir = column_list_folder();
    if (dir.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    dbgrid::QueryModel grid;
    grid.setQuery(db::Database::open(dir + "stampa.mdb"), colonne_query(ColonneOrder::Percentuale));
    int at = 0;
    for (auto _ : state) {
        const int last = grid.rowCount() - 1 - (at++ % 64) * (grid.rowCount() / 64);
        for (int r = last - 29; r <= last; ++r)
            benchmark::DoNotOptimize(grid.value(r, 1));
    }
}
BENCHMARK(BM_PreviewJump)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane

BENCHMARK_MAIN();
