#pragma once
// The rules of Vendaro's percentage and formula windows without the windows: the check of the
// typed percentages, the column distance (the averages the base allows, the reference column's
// total, the closing rules, the column of highest percentages), the reset of the percentage bands,
// the statistical percentages (the sign counts per position over the archive, the threshold and
// the rounding to 100) and the derived formulas (typing a count, the tick's sum, the archive
// count of every formula, Top N, the chart list and the coverage). Plain C++, no widgets.

#include "filters/formulas.h"
#include "filters/percentages.h"
#include "vendaro/core/Module1.h"
#include "vendaro/filters/History.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vendaro {

// ---- The typed percentages
// A percentage box these windows accept: empty (0) or a whole number 0 to 255 under the regional
// settings.
bool whole_percentage(std::string_view text);
// The first chosen sign (position 1..12, sign code 1..4, in that order) whose box text, given by
// `text(p, s)`, is not such a number; {0, 0} when every one is.
struct BadPercentage {
    int position = 0;
    int sign = 0;
};
BadPercentage bad_percentage(const Module1& m, const std::function<std::string(int, int)>& text);
// "La percentuale del segno M della posizione 3 non è un numero intero da 0 a 255."
std::string bad_percentage_text(const BadPercentage& b);

// ---- Column distance
// The sign code of "0", "1", "2", "M" (1..4); 0 for any other text.
int sign_code(std::string_view text);
// The lowest and the highest column average the base allows, from lperc and nsegni.
filters::AverageBounds column_bounds(const Module1& m);
// The total of the reference column: for each position the lperc of its chosen sign whose text
// is distc_rif(i); an empty reference, or one that is not chosen, adds nothing.
Integer reference_total(const Module1& m);
// The column of highest percentages: for each position the first chosen sign, replaced by each
// later one whose lperc is strictly higher (ties keep the lower code); 0 where nothing is chosen.
// `total` gets the sum of their lperc.
Arr<Byte, 12> best_column(const Module1& m, Integer& total);
// What closing stores: the reference, the three distances with at most three decimals, the mode
// (1 symmetric, else 0) and the switch, which goes off while a reference position is empty.
void store_distc(Module1& m, const Arr<String, 12>& rif, const std::array<std::string, 3>& distances,
                 bool symmetric, bool on);

// ---- Percentage bands
// "C&ancella": every band 0 to 100 and off, band 1 on; "Escludi percentuali uguali" off.
void reset_bands(Module1& m);
// Whether some band is on.
bool any_band_on(const Module1& m);

// ---- Statistical percentages
// st_pres(i, s) := the archive columns with sign code s at position i (every entry zeroed
// first); returns n_col_arc. Throws HistoryError when the archive cannot be read.
Long signs_history(Module1& m, const ArchiveSource& src);
// The threshold box: a text of digits with at most one "." is its number; any other text is none.
bool threshold_number(std::string_view text, double& v);
// A share in percent as a whole percent: the whole part, one up when the fraction is above one
// half (12.5 gives 12, 12.51 gives 13).
double whole_percent(double p);
// The processed percentages of one position from its four shares (fractions 0..1): the shares
// below `threshold` dropped and spread over the others in proportion, each made a whole percent,
// then a total other than 100 and 0 corrected on the highest (the first of equal highest). With
// no share at or above the threshold all four are 0.
std::array<double, 4> processed_position(const std::array<double, 4>& shares, double threshold);
// The processed percentages of the 12 positions from st_pres and n_col_arc (above 0).
Arr2<double, 12, 4> processed_percentages(const Module1& m, double threshold);

// ---- Derived formulas
// The typing state of a count cell (n_cifre): the digits typed since it became current, 3 = none
// yet; typing a digit is filters::typeCount.
inline constexpr int kNoDigits = filters::kCountEntered;
// A count cell as a number; an empty cell or one without digits counts 0.
int cell_count(std::string_view cell);
// The formula table of Vendaro: the 455 formulas of 12 positions over 4 signs in building order.
std::vector<filters::Formula> formula_table();
// Every count and n_col_arc to 0, then each archive column counted into its formula; returns
// n_col_arc. The table keeps its order. Throws HistoryError.
Long formulas_history(Module1& m, std::vector<filters::Formula>& table, const ArchiveSource& src);
// Top N on a counted table: ordered to depth n (1..455), then fder holds the formulas of the first
// places with a count above 0, ticked, every other row empty; returns their number.
int top_n(Module1& m, std::vector<filters::Formula>& table, int n);
// The chart list: for each ticked row of fder in row order and each table row of the same first
// three counts, (that count, the fder row).
struct ChartEntry {
    long long count = 0;
    int row = 0;
};
std::vector<ChartEntry> formula_chart(const Module1& m, const std::vector<filters::Formula>& table);
// The ticked rows of fder.
int ticked_rows(const Module1& m);
// The pairs of ticked rows (i < j) holding the same first three counts, in scan order.
std::vector<std::pair<int, int>> duplicate_formulas(const Module1& m);
// The coverage: the archive columns whose formula is ticked (counted once per ticked row) and all
// the columns counted.
std::pair<long long, long long> formula_coverage(const Module1& m,
                                                 const std::vector<filters::Formula>& table);

} // namespace vendaro
