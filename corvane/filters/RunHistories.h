#pragma once
// What the sequences, consecutiveness and interruptions windows count on a column of 13 signs
// ("1", "X", "2", match 1 first) and their histories over the winning-columns archive. Plain
// C++, no widgets.
//
// - Consecutiveness values of a sign in the matches a..b: the lengths of its runs there (a run
//   is a maximal stretch of matches holding the sign, cut at a and b), or the single value 0 when
//   the sign holds none of those matches.
// - Interruption count of the matches a..b: the pairs j - 1, j with j = a + 1..b whose signs
//   differ; the pair across a belongs to no band, so a band of one match counts 0.
// - Occurrences of a sequence: scanned from match 1, a full match counts and the scan resumes
//   behind it, otherwise one match later; they never overlap ("11" occurs twice in "1111").

#include "corvane/core/Module1.h"
#include "corvane/filters/History.h"
#include "pointfilters/runs.h"

#include <cstdint>
#include <string_view>

namespace corvane {

// The counts on one column, shared with the other programs.
using pointfilters::interruptions;
using pointfilters::run_values;
// Occurrences of a non-empty sequence of signs.
inline int occurrences(std::string_view colonna, std::string_view sequence) {
    return pointfilters::sequence_count(colonna, sequence);
}

// The histories. Each sets its histogram and st_ncol to zero, then counts every column of
// history_columns(src) and returns st_ncol; on OutputError both stay zero.
// - sequence: st_seq(n) += 1 for the n occurrences of `sequence` in a column, and st_seqlen
//   takes its length. An empty sequence only counts the columns (its window refuses it);
// - consecutiveness in the fixed bands 1-3, 4-6, 7-9 and 10-13 (st_consf1 to st_consf4) or in
//   the band a..b (st_cons): cell (L, s) += 1 once for each value L sign s has in the band;
// - interruptions in the fixed bands (st_intf1 to st_intf4) or in the band a..b (st_int):
//   the entry of the band's count += 1.
Long sequence_history(Module1& m, std::string_view sequence, const ArchiveSource& src);
Long consecutiveness_bands_history(Module1& m, const ArchiveSource& src);
Long consecutiveness_band_history(Module1& m, int a, int b, const ArchiveSource& src);
Long interruptions_bands_history(Module1& m, const ArchiveSource& src);
Long interruptions_band_history(Module1& m, int a, int b, const ArchiveSource& src);

} // namespace corvane
