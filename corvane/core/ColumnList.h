#pragma once
// The current result in its two outside forms: the column list database "stampa.mdb" (table
// colonne, rebuilt from its empty template "stampa.bak"), which the preview and the outputs
// read, and the column text file "*.col" (Windows-1252, CR LF line ends). No widgets: the
// callers show the progress (prog_cnt) and the messages.
//
// The current result is the reduction held in memory when rid_fatta is -1 (rid_col, rid_pos,
// rid_perc), otherwise table finale of "sist.mdb" in stored order. Column numbers decode into
// signs with the weights of nsegni and the chosen signs lsegni, which must describe the
// forecast that produced them (callers run mk_lsegni first).

#include "corvane/core/ColumnNumber.h"
#include "corvane/core/Module1.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace db {
class Database;
}

namespace corvane {

// A refused or failed build. what() is the Italian text for the user.
class ColumnListError : public std::runtime_error {
  public:
    enum class Kind {
        Changed,  // the system has changed since its development
        NoResult, // there is no valid development result (annulla is true)
        BadData,  // a stored column does not belong to the current forecast
        Failed,   // a file or database operation failed
    };
    ColumnListError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

// The 13 signs as text through a sign table: segni ("1", "X", "2") for the database,
// segni_col ("1", "2", "4") for the text file.
std::string column_text(const Column& codes, const Arr<String, 3>& table);

// Field percentuale of a column: its average percentage perc / 13 formatted "###0.000" under
// the regional settings (500 gives "38,462" on an Italian machine).
std::string percentuale(long perc);

enum class ColonneOrder { Percentuale, Posizione };

// The preview's query over table colonne. percentuale holds regional text, which sorts as
// text ("9,000" above "38,462", "100,000" below "99,000"), so the percentage order compares it
// as a number; equal percentages come by ascending posizione, the same order on every run.
std::string colonne_query(ColonneOrder order);

// Called while a long build runs, at most about every 30 ms, so the caller can let its
// progress timers run (they show prog_cnt). May be empty.
using YieldFn = std::function<void()>;

// Rebuilds "stampa.mdb" from a fresh copy of "stampa.bak" with one row per column of the
// current result (posizione, colonna through segni, percentuale), in the result's order, with an
// index for each order of colonne_query. prog_cnt counts the rows. The copy is filled beside
// "stampa.mdb" and renamed over it when complete, so a failure, or a stop by an exception that
// `yield` throws, leaves the previous file as it was. The caller sets stampa_ok afterwards.
// Throws ColumnListError (BadData, Failed), or what `yield` throws.
void mk_stampa(Module1& m, const YieldFn& yield = {});

// Writes the column text file at `path`: the header line int_file when it is not blank, one
// line per column (13 digits through segni_col), then the lines "0" and "20". After a reduction
// (rid_fatta -1) table finale of "sist.mdb" is first rewritten with the reduced columns, and
// stays so. The file is written beside `path` and renamed over it at the end. prog_cnt counts
// the column lines. Refuses (NoResult) when annulla is true: an aborted or missing development
// writes nothing. Throws ColumnListError (NoResult, BadData, Failed).
void mk_colfile(Module1& m, const std::string& path, const YieldFn& yield = {});

// Replaces the rows of table finale of an open working database with the columns 1..n_fin(0)
// of the reduction arrays, in reduction order. The caller checks that the arrays hold them and
// runs it inside its transaction.
void write_reduction_into_finale(db::Database& d, const Module1& m);

// The checks of "Genera file colonnare" before its save dialog: throws ColumnListError with
// Changed ("Il sistema è stato cambiato. Prima di generare il file .COL è necessaria una nuova
// elaborazione.", shown with the title "Avvertenza" and the exclamation icon) when sist_cmp
// reports a change, NoResult when annulla is true.
void check_colfile_allowed(const Module1& m);

// "Genera file colonnare" after its save dialog: the checks above, mk_lsegni, mk_colfile.
void genera_file_colonnare(Module1& m, const std::string& path, const YieldFn& yield = {});

} // namespace corvane
