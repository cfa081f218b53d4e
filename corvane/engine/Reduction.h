#pragma once
// The reduction with guarantee of the elaboration window: the current list of columns shrinks to
// a reduced system in which every column of the list differs from some kept column in at most one
// match (N-1, rid_sel 2) or two matches (N-2, rid_sel 3). The result lives in the model's
// reduction arrays rid_col, rid_pos, rid_perc (columns 1..n_fin(1)), marked by rid_fatta = -1.
//
// Two methods:
// - the integral system reduced with N-1 is read from the prepared table d<D>t<T>g12 of
//   "sisridsw.mdb" in the program folder (load_prepared);
// - otherwise the developed columns of table finale of "sist.mdb" are loaded by descending perc,
//   equal sums by ascending pos (extract2), and reduced by the greedy covering (greedy_cover):
//   in list order, a column is kept unless a column kept before it differs from it in fewer
//   than rid_sel matches. The covering looks the candidate up in a bitmap of the columns within
//   rid_sel - 1 of a kept column, which keeps exactly the columns, and in the order, of comparing
//   every candidate with every kept column.
//
// Everything runs on the caller's thread; loading and covering call `yield` at most every
// `yield_interval` and poll `stop` and the model's annulla every few thousand columns.
//
// Safe states where the window's procedure leaves it open:
// - A missing "sisridsw.mdb", a missing or empty table, a row of N1 that does not read, a
//   forecast whose counts and signs disagree, a finale row whose pos does not decode, or a
//   database failure: the run ends as `failed` with a message for the user. No partial result is
//   left in force. An earlier reduction is put back as it was (rid_fatta, n_fin(1), the arrays);
//   a prepared table that cannot be read never touches it. Without an earlier reduction, when
//   the list was the integral reduced directly (ListSource::integral), the model is left with
//   rid_fatta 0, annulla true and n_fin(0) = 0, as after an aborted development, and the caller
//   must not set annulla back to false.
// - An abort (stop, or annulla set during the run) while an earlier reduction is in force: the
//   earlier reduction is copied before the loading overwrites the arrays and put back afterwards,
//   so rid_fatta = -1 always goes with complete arrays. annulla becomes false again.
// - A greedy reduction is asked while the list is the integral reduced directly (no development
//   wrote finale), or finale does not hold n_fin(0) rows: the run ends as `needs_development`
//   and changes nothing; the caller tells the user to develop the system first.
// - The greedy covering works only on the rows actually loaded.
// - An integral whose matches all have one sign (no table can name its shape) is its own
//   reduction: one column, pos 1, without reading "sisridsw.mdb".

#include "corvane/core/ColumnNumber.h"
#include "corvane/core/Module1.h"
#include "db/database.h"
#include "runctl/runctl.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane {

// A reduction that cannot run: the text is shown to the user as it stands.
class ReductionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The window's side of a reduction: `yield` lets the interface handle its events (the window's
// "&Annulla", repaints); `stop` true asks the run to stop, polled beside the model's annulla;
// `progress(kept)` shows "Colonne rid.", called with 100, 200, 300, ... as the kept columns reach
// them.
using ReductionControl = runctl::Control<Long>;

// grp_pesi: grp_pesi(13) = 1; for m = 12..1, 0 when nsegni(m) < 2, else the product of nsegni(j)
// over j = m+1..13 (index 0 unused).
Arr<Long, 13> mkgroup(const Arr<Byte, 13>& nsegni);

// Name of the prepared table of an integral with `doubles` matches of two signs and `triples`
// of three: "d5t2g12".
std::string prepared_table_name(int doubles, int triples);

// A reduced system read from a prepared table, not yet in the model: the sign codes (index
// 1..13) and the Column number of each row, in table order.
struct PreparedReduction {
    std::vector<Column> cols;
    std::vector<Long> pos;
};

// Reads the prepared table d<D>t<T>g12 for the forecast of sign counts `nsegni` and chosen signs
// `lsegni` from the database at `sisridsw_path` (no password), touching nothing of the model.
// Throws ReductionError for an incomplete forecast, a missing file or table, an empty table or a
// bad row.
PreparedReduction read_prepared(const Arr<Byte, 13>& nsegni, const Arr2<Byte, 13, 3>& lsegni,
                                const std::string& sisridsw_path);
// rid_sel := 2; the rows into columns 1..R of the arrays (sized 0..R, col_cap unchanged):
// rid_pos the Column number, rid_perc 0, rid_col the signs. Returns R.
Long install_prepared(Module1& m, const PreparedReduction& p);
// The prepared-table method: read_prepared, then install_prepared. On a refusal the model is as
// it was.
Long load_prepared(Module1& m, const std::string& sisridsw_path);

struct LoadOutcome {
    Long loaded = 0;
    bool aborted = false;
};

// extract2: sizes the arrays to 0..col_cap (contents dropped), then loads the rows of finale of
// `work` by descending perc, equal sums by ascending pos, into columns 1..loaded, decoding pos
// with the current forecast. Growth: whenever the rows loaded reach col_cap, col_cap grows by
// the starting capacity and the arrays keep their contents (3000 rows with col_cap 3000: one
// growth, to 6000). Throws ReductionError when nsegni and lsegni disagree or a pos does not
// decode, db::Error on a database failure.
LoadOutcome extract2(Module1& m, db::Database& work, const ReductionControl& ctl);

struct CoverOutcome {
    Long kept = 0;
    bool aborted = false;
};

// The greedy covering of columns 1..n of the arrays with threshold t (2 for N-1, 3 for N-2):
// the kept columns are compacted into slots 1..kept in list order. On an abort the slots hold
// a partial compaction. Throws ReductionError for a sign code outside 1..3.
CoverOutcome greedy_cover(Module1& m, Long n, int threshold, const ReductionControl& ctl);

// Where the list that n_fin(0) counts comes from.
enum class ListSource {
    developed, // table finale of "sist.mdb", written by the last development
    integral,  // the integral system reduced directly, without a development
};

struct ReductionOptions {
    std::string folder;        // the program folder, ending with the separator; empty: app_path
    std::string work_password; // password of "sist.mdb"
    Byte kind = 2;             // the option chosen: 2 "N-1", 3 "N-2"
    ListSource source = ListSource::developed;
    // The prepared table already read for the current forecast (the start command reads it
    // before it changes anything); null: the reduction reads it.
    const PreparedReduction* prepared = nullptr;
};

enum class ReductionStatus { completed, aborted, failed, needs_development, nothing_to_do };

struct ReductionResult {
    ReductionStatus status = ReductionStatus::nothing_to_do;
    bool prepared = false; // the prepared-table method ran
    bool restored = false; // an earlier reduction was put back
    Long listed = 0;       // n_fin(0): columns of the list
    Long loaded = 0;       // rows loaded from finale
    Long kept = 0;         // columns kept (n_fin(1) when completed)
    std::string message;   // for failed and needs_development
    std::chrono::system_clock::time_point start{}, end{};
    double load_seconds = 0;
    double cover_seconds = 0;
};

// The reduction (frmelab.auto_red) without the window: with n_fin(0) = 0 nothing happens
// (nothing_to_do). When no filter is enabled and kind is 2, the prepared-table method; otherwise
// extract2 and the greedy covering with threshold kind. A completed reduction sets rid_sel,
// n_fin(1) = kept, rid_fatta = -1 and stampa_ok = 0; an aborted one sets annulla false and keeps
// rid_fatta, n_fin(1), stampa_ok and any earlier reduction; see the file comment for failures.
ReductionResult auto_red(Module1& m, const ReductionOptions& options, const ReductionControl& ctl);

} // namespace corvane
