#pragma once
// The AND and OR filters as their windows edit them, without the windows: the typing of a grid
// cell, the cell texts and the model's sign codes, the closing rules, the column of highest
// probability and the points history. The AND links live in AndLinks.h. Plain C++, no widgets.
//
// A filter grid has 13 matches by 20 filters; a cell holds one or two of the signs "1", "X",
// "2". In the model a cell is two slots of sign codes (0 none, 1 "1", 2 "X", 3 "2"); a match
// belongs to a filter when its slot 1 is not 0. Points index p + 1 (p = 0..13) allows p points,
// index 15 is the filter's On flag.

#include "corvane/core/Module1.h"
#include "corvane/filters/History.h"
#include "pointfilters/signgrid.h"

#include <array>
#include <string>
#include <string_view>

namespace corvane {

// The texts of a filter grid's cells: cells(m, f) for match m = 1..13, filter f = 1..20.
using GridCells = Arr2<std::string, 13, 20>;

// One kind of filter of the model: the AND filters or the OR filters.
struct SignFilters {
    Arr3<Byte, 13, 20, 2>& signs;
    Arr2<Byte, 20, 15>& points;
    Byte& on;
};
SignFilters and_filters(Module1& m);
SignFilters or_filters(Module1& m);

// ---- Typing in a cell
// The typing state of the current cell; a cell that becomes current starts at kEntered.
inline constexpr pointfilters::SignAlphabet kSigns{"1X2", 2};
inline constexpr int kEntered = kSigns.entered();
// A sign key typed on the current cell: "1", "2", "X" or "x" (in upper case). Below kEntered the
// sign is appended and the state rises; at kEntered the cell becomes the sign alone and the state
// 1. So the first sign after entering a cell replaces it, the next is appended, the third
// replaces it again: a cell holds at most two signs, the same sign may stand twice. Any other key
// changes nothing and returns false.
bool type_sign(std::string& cell, int& state, char key);

// Delete on the current cell (without Shift, Ctrl or Alt): the cell is emptied and both slots of
// its match and filter become 0 at once. The typing state stays as it was.
void delete_cell(const SignFilters& q, std::string& cell, int match, int filter);

// The sign code of a character ("1" 1, "X" 2, "2" 3, anything else 0), and the text of a code
// ("" for 0 and for anything that is no sign code).
int sign_code(char c);
std::string sign_text(int code);
// What a cell shows: the text of slot 1 followed by that of slot 2.
std::string cell_text(const SignFilters& q, int match, int filter);
// The cells of every filter as the model holds them.
GridCells grid_cells(const SignFilters& q);

// ---- Closing
// Stores the cells into the slots: both slots 0, then character k (1 or 2) of the cell text as
// the code of slot k.
void store_cells(const SignFilters& q, const GridCells& cells);
// True when filter f allows some points (indexes 1..14).
bool has_points(const SignFilters& q, int f);
// True when slot 1 of some match of filter f holds a code.
bool has_signs(const SignFilters& q, int f);
// The enable flag after closing: kept while some filter is on and some cell holds a sign, else 0.
void settle_enable(const SignFilters& q);
// The OR window's closing: the cells stored, every filter without allowed points or without signs
// switched off, then the enable flag settled.
void close_or(Module1& m, const GridCells& cells);

// ---- "Col. Base"
// For each match the chosen sign of highest percentage: the first chosen sign, replaced by each
// later one whose percentage is strictly greater (ties keep the earlier in the order 1, X, 2).
// base(m) is the sign code, 0 for a match without chosen sign.
Arr<Byte, 13> base_column(const Arr2<Byte, 13, 3>& lsegni, const Arr2<Byte, 13, 3>& lperc);

// ---- History
// The points of an archive column against a filter's cells (cells[m] for match m = 1..13): the
// matches whose sign (character m) is one of the characters of the cell; an empty cell never
// matches.
int cell_points(const std::array<std::string, 14>& cells, std::string_view colonna);
// st_pti(p) counts the archive columns scoring p points; returns st_ncol (see History.h).
Long points_history(Module1& m, const std::array<std::string, 14>& cells, const ArchiveSource& src);

} // namespace corvane
