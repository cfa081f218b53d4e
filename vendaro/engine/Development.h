#pragma once
// The development run of the development window (elab_esegui): every column of the integral
// system of the chosen signs, in development order (position 1 outermost, each position's signs
// in code order), goes through the filter test; the accepted columns fill col_num and col_perc;
// the reduction follows when it is switched on; a completed run takes the elaborated snapshot and
// gives the texts of the window's result labels.
//
// Before calling, the window has read its percentage boxes into picchetto (picc_leggi), the
// column-distance reference distc_rifperc and the exact results exp_ris are current, and the
// window marks the run as in progress, so that closing it sets da_elab.

#include "vendaro/core/Module1.h"
#include "vendaro/engine/ElabControl.h"
#include "vendaro/engine/Prepared.h"

#include <chrono>
#include <string>

namespace vendaro {

struct ElabResult {
    bool stopped = false; // da_elab was set during a yield: no result, no snapshot
    bool reduced = false; // the reduction ran
    Long n_integr = 0;    // columns of the integral system
    Long n_cond = 0;      // columns accepted by the filters
    Long n_col = 0;       // columns of the result
    // The result labels of a completed run.
    std::string lblcolin, lblcolout, lblrid, Lblriduzione, lblmsg, lbltime;
    std::chrono::steady_clock::duration elapsed{};
    double develop_seconds = 0; // the loops with the filter test
    double reduce_seconds = 0;
};

// The run:
//  1. checks the base and prepares the filters (Module1::base_scan, lperc from the typed
//     percentages while picc_on or distc_on is 1, otherwise 0, prepare()); a base with a position
//     without signs, a bad filter value or a guarantee other than 2 and 3 while the reduction is
//     on throws DevelopmentRefused before anything else of the model changes (nsegni, lsegni and
//     lperc are put back);
//  2. sets da_elab false and n_integr, yields once, then develops: n_col, col_num(1..n_col) and
//     col_perc; the lists start at 10000 entries and grow by 10000 whenever they are full;
//  3. reduces with autored when rid_on is 1 and some column was accepted;
//  4. takes the snapshot and returns the label texts.
// A stop (da_elab true after a yield) ends the run at once: the lists are cut back to index 1,
// n_col keeps the count reached, nothing is called after the yield that stopped it.
ElabResult elab_esegui(Module1& m, const ElabControl& ctl);

} // namespace vendaro
