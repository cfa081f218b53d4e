#pragma once
// The reduction with guarantee: the developed list shrinks, in place and in development order,
// so that every column of it keeps in the reduced list a column that differs from it on at most
// one match (guarantee 5, N-1, rid_gar 2) or two (guarantee 4, N-2, rid_gar 3). A match is equal
// when both of its positions (home and away goals) are.
//
// The first column always stays; each later candidate is dropped when a column kept before it
// differs from it on fewer than rid_gar matches, and kept otherwise. Instead of comparing the
// candidate with every kept column, each column is the word of its 6 match results (16 each) and
// platform/covering keeps a bitmap of every word within rid_gar - 1 matches of a kept one: the
// same columns, in the same order, as the pairwise comparison.

#include "vendaro/core/Module1.h"
#include "vendaro/engine/ElabControl.h"

namespace vendaro {

// Decodes a column number of the current base into the sign codes of its 12 positions
// (codes(1..12)), with the weights pesi and the sign lists lsegni: the digit of position i is the
// remaining rank divided by pesi(i) rounded up, and the rank goes on within that digit's block.
void col3(const Module1& m, Long number, Arr<Byte, 12>& codes);

// The reduction of col_num/col_perc 1..n_col with the guarantee rid_gar (2 or 3). Calls
// Module1::col_pesi first. Returns false when a yield set da_elab: the run is stopped and n_col
// is left as it was (the lists hold a partial compaction, which the stopped run discards).
// Throws std::invalid_argument for a rid_gar other than 2 and 3, lists shorter than n_col or a
// column number outside the integral of the current base.
bool autored(Module1& m, const ElabControl& ctl);

} // namespace vendaro
