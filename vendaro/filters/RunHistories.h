#pragma once
// The histories of the sequences, consecutiveness and interruptions windows and of their band
// charts over the winning-columns archive, with the counts of platform/pointfilters/runs.h on a
// column of 12 signs "0", "1", "2", "M". Plain C++, no widgets.
//
// Each clears the histogram it fills and n_col_arc, counts every column of
// history_columns(src) and returns n_col_arc; on HistoryError nothing is counted.
// - sequence: st_seq(n) += 1 for the n presences of `sequence` in a column; an empty sequence
//   only counts the columns (its window refuses it);
// - consecutiveness in the fixed bands 1-3, 4-6, 7-9 and 10-12 (st_cons1 to st_cons4) or in the
//   band a..b (st_consud): cell (L, s) += 1 once for each value L sign s shows in the band;
// - interruptions in the fixed bands (st_int1 to st_int4) or in the band a..b (st_intud): the
//   entry of the band's count += 1.
// A band a..b is kept within positions 1..12 (a band ending before it starts counts nothing).

#include "vendaro/core/Module1.h"
#include "vendaro/filters/History.h"

#include <string_view>

namespace vendaro {

// The presences of a sequence of sign characters in a column: the count of the window's
// history, of its chart and of the development's test.
int sequence_presences(std::string_view colonna, std::string_view sequence);

Long sequence_history(Module1& m, std::string_view sequence, const ArchiveSource& src);
Long consecutiveness_bands_history(Module1& m, const ArchiveSource& src);
Long consecutiveness_band_history(Module1& m, int a, int b, const ArchiveSource& src);
Long interruptions_bands_history(Module1& m, const ArchiveSource& src);
Long interruptions_band_history(Module1& m, int a, int b, const ArchiveSource& src);

} // namespace vendaro
