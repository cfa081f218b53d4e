#pragma once
// The reduction with guarantee of "last.tpr": the columns are kept greedily in file order, a
// column dropped when it shares `soglia` numbers (6 for GAR. N-2, 7 for GAR. N-1) with a column
// kept before it. The kept columns go to the scratch file "lastrnd.tpr" (8-byte records, one
// number each), then "last.tpr" is rebuilt through "postrid.tpr": the header items without their
// blanks, "SIS", and the kept numbers as " n", every line ended by CR LF.
//
// A column shares `soglia` numbers with a kept one exactly when one of its subsets of `soglia`
// numbers is a subset of that kept column, so the pass keeps the set of those subsets of the
// kept columns (8 of 7 numbers, or 28 of 6) and looks each new column's subsets up in it: the
// same columns as comparing every column with every kept one.

#include "marbelo/core/Modsist.h"
#include "marbelo/engine/ElabControl.h"

#include <cstdint>

namespace marbelo {

// One reduction pass over "last.tpr" with the working set's guarantee. Nothing happens when
// colfin < 2. Complete: "last.tpr" holds the kept columns and colfin their count. Stopped or
// failed: "last.tpr" and colfin are as before the pass.
EsitoElab rid_grande(Modsist& m, const ElabControl& ctl);
// The pass of a system that fits one block (colfin <= 2000): the same pass and the same result.
// Whether a pass over `colfin` columns deserves the warning that it takes minutes: more than
// 6000 columns with GAR. N-1, more than 18000 with GAR. N-2.
inline bool riduzioneLunga(const Condizioni& c, std::int64_t colfin) {
    return (c.gar7 == 1 && colfin > 6000) || (c.gar6 == 1 && colfin > 18000);
}
inline EsitoElab rid_piccola(Modsist& m, const ElabControl& ctl) {
    return rid_grande(m, ctl);
}

} // namespace marbelo
