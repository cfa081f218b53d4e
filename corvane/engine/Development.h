#pragma once
// The development run: the 13 nested loops over the chosen signs, the filter test of every
// column, the list options of the percentages ("Escludi percentuali uguali", "Prime N") and the
// writing of the result into the working database "sist.mdb".
//
// Everything runs on the caller's thread. The loops never yield per column: every 4096 columns
// they look at a clock, call `yield` when `yield_interval` has passed since the last call and
// poll `stop`, so a stop request is answered within a few milliseconds of the yield that
// delivered it.

#include "corvane/core/Module1.h"
#include "corvane/engine/Prepared.h"
#include "db/database.h"
#include "runctl/runctl.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane {

// One developed column: its Column number and its percentage sum.
struct Row {
    Long pos = 0;
    Integer perc = 0;
    bool operator==(const Row&) const = default;
};

// The window's side of a run: `yield` lets the interface handle its events (the window's
// "&Annulla", repaints); `stop` true asks the run to stop, polled every 4096 columns (and rows
// written); `progress(pass, value, maximum)` shows pass 1 (developed columns, maximum n_int) and
// pass 2 (rows read by the list options, maximum the developed columns): called about 22 times
// per pass, then once with value == maximum when the pass is complete, and with value 0 to empty
// the bar. In a whole run (run_development) pass 1 follows the rows written into the database.
using RunControl = runctl::Control<int, double, double>;

// The loop shape of the current forecast: per match the chosen signs (lsegni) and their
// percentages (lperc). Throws std::invalid_argument when nsegni and lsegni disagree (a count
// above 3, or a listed sign outside 1..3), so the loops never build a column of unknown signs.
struct Shape {
    int n[14] = {};                // nsegni(1..13)
    std::uint64_t bit[14][3] = {}; // column mask bit of the k-th sign of match m
    int perc[14][3] = {};          // lperc(m, k)
    Long total = 0;                // columns of the integral system
};
Shape make_shape(const Module1& m);
Shape make_shape(const Arr<Byte, 13>& nsegni, const Arr2<Byte, 13, 3>& lsegni,
                 const Arr2<Byte, 13, 3>& lperc);

// The development loops: every column of the integral in development order (match 1 outermost,
// the signs of each match in the order of lsegni) is tested with vercond; accepted columns go to
// `rows` (or to `sink`) in ascending pos. Returns false when `ctl.stop` stopped it; `developed`
// then holds the pos of the last column tested.
bool svil(const Shape& shape, const Prepared& p, std::vector<Row>& rows, const RunControl& ctl,
          Long* developed = nullptr);
bool svil(const Shape& shape, const Prepared& p, const std::function<void(Long pos, Integer perc)>& sink,
          const RunControl& ctl, Long* developed = nullptr);

// The list options. With the percentages enabled and some developed column:
// A: ranges with "Escludi percentuali uguali" keep one column per distinct sum;
// B: "Prime N" with it keeps the columns of the first picc_n distinct sums, one each;
// C: "Prime N" alone keeps the first picc_n columns.
enum class ListPass { none, A, B, C };
ListPass list_pass(const Module1& m);
// Reads the developed rows by descending perc, equal sums by ascending pos, and returns the rows
// the pass keeps, in that order. `progress` gets pass-2 progress as in RunControl.
std::vector<Row> postelab(ListPass pass, Long picc_n, const std::vector<Row>& developed,
                          const std::function<void(int, double, double)>& progress = {});

// Writes rows into table `table` ("finale" or "sviluppo") with one prepared statement. The caller
// holds the transaction. With `integral` above 0 the pass-1 progress follows the rows written,
// by their Column number out of `integral`, about 22 times. Returns false when `ctl.stop`
// stopped it.
bool write_rows(db::Database& d, const std::string& table, const std::vector<Row>& rows,
                const RunControl& ctl, Long integral = 0);

struct RunOptions {
    std::string folder;        // the program folder, ending with the separator; empty: app_path
    std::string work_password; // password of "sist.mdb" and "sist.bak"
};

// A development that cannot start. what() is the Italian text for the user.
class DevelopmentRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Everything a development run needs, built from the model without changing it, so that a run
// that cannot start is refused before anything is cleared: the sign lists and the percentage
// table of the current forecast, the prepared filters, the loop shape and the list pass.
struct DevelopmentPlan {
    Arr2<Byte, 13, 3> lsegni;
    Arr2<Byte, 13, 3> lperc; // 0 everywhere unless picc_on, distc_on or distc_simm is 1
    Prepared prepared;
    Shape shape;
    ListPass pass = ListPass::none;
};

// The plan of the current forecast, after the caller has copied the percentage boxes into the
// model (Module1.get_perc). Throws DevelopmentRefused when a chosen sign's percentage is no
// number in 0..255 (while the percentages are needed), when nsegni and the chosen signs
// disagree, or when the template "sist.bak" is not in the program folder.
DevelopmentPlan plan_development(const Module1& m, const RunOptions& options);

struct RunResult {
    bool aborted = false;
    Long n_fin0 = 0;    // columns of the result (n_fin(0))
    Long developed = 0; // columns accepted by the filter test, before the list options
    Long n_int = 0;     // columns of the integral system
    std::chrono::system_clock::time_point t_ini{}, t_fin{}; // t_fin only of a completed run
    double test_seconds = 0;                                // the development loops with the filter test
    double write_seconds = 0;                               // list options and database writes
    // "Prime N" could not be filled: the window shows `warning` (title "Avvertenza").
    bool prime_warning = false;
    std::string warning;
};

// The whole development run of the "&Elabora" command on a plan of the current model:
//  1. stores the plan's lsegni and lperc into the model;
//  2. copies "sist.bak" over "sist.mdb" and opens it with the work password;
//  3. sets n_fin(0) = 0, annulla = false, stampa_ok = 0 and develops, polling `ctl.stop` and the
//     model's annulla;
//  4. writes the accepted rows in one transaction: into finale, or into sviluppo with the rows
//     the list pass keeps into finale; n_fin(0) = the rows of finale.
// A stop (during the loops or the writes) rolls the writes back, closes the database, copies
// "sist.bak" over "sist.mdb" again, leaves annulla true and n_fin(0) at the columns accepted so
// far. A failure (file copy, database) also leaves annulla true, n_fin(0) 0 and an empty
// "sist.mdb" where possible, then rethrows. Sets: lsegni, lperc, n_fin(0), annulla, stampa_ok.
// Leaves rid_fatta, rid_tipo, the snapshot and the window's labels to the caller.
RunResult run_development(Module1& m, const DevelopmentPlan& plan, const RunOptions& options,
                          const RunControl& ctl);
// plan_development, then the run.
RunResult run_development(Module1& m, const RunOptions& options, const RunControl& ctl);

// The warning text of a "Prime N" that could not be filled.
std::string prime_warning_text(Long picc_n, Long kept);

} // namespace corvane
