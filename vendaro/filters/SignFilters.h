#pragma once
// Vendaro's AND and OR filters as their windows edit them, without the windows: the cells of a
// filter grid and the model's sign codes, the closing rules, the column of highest probability
// and the AND links (their insertion and the rebuilding of link_mat and ptilink_mat). The typing
// of a cell and the link lines are the shared ones of pointfilters/signgrid.h. Plain C++.
//
// A filter grid has 12 positions by 20 filters; a cell holds up to three of the signs "0", "1",
// "2", "M" (codes 1 to 4, 0 none), filled from slot 1. Points entry p + 1 (p = 0..12) admits p
// points, entry 14 is the filter's switch.

#include "pointfilters/signgrid.h"
#include "vendaro/core/Module1.h"

#include <string>
#include <vector>

namespace vendaro {

inline constexpr pointfilters::SignAlphabet kSigns{"012M", 3};
// The typing state of a cell just entered.
inline constexpr int kEntered = kSigns.entered();

// The texts of a grid's cells: cells(i, f) for position i = 1..12, filter f = 1..20.
using GridCells = Arr2<std::string, 12, 20>;

// One kind of filter of the model: the AND filters or the OR filters.
struct SignFilters {
    Arr3<Byte, 12, 20, 3>& signs;
    Arr2<Byte, 20, 14>& points;
    Byte& on;
};
SignFilters and_filters(Module1& m);
SignFilters or_filters(Module1& m);

// What a cell shows: the texts of its three slots in order.
std::string cell_text(const SignFilters& q, int pos, int filter);
// Delete on a cell: its three slots 0 at once.
void clear_cell(const SignFilters& q, int pos, int filter);
// Stores every cell: the slots 0, then character k of the text as the code of slot k.
void store_cells(const SignFilters& q, const GridCells& cells);
// Every filter that admits no points or has no sign switched off.
void switch_off_empty(const SignFilters& q);
// The master switch cleared when no filter is on or no cell holds a sign; never set.
void settle_master(const SignFilters& q);
// Every sign, point and switch of the kind cleared.
void clear_all(const SignFilters& q);

// The OR window's closing: the cells stored, the empty filters off, the master switch settled.
void close_or(Module1& m, const GridCells& cells);

// "Col. Base": for each position the chosen sign of highest percentage (lsegni, lperc as
// base_scan and base_perc leave them); the first of equal ones, the lowest code, wins.
Arr<Byte, 12> base_column(const Module1& m);

// ---- AND links
using pointfilters::kMaxLinks;
using pointfilters::ListItem;

// ">": the line of the ticked filters and counts added, unticked, at the end of `links`.
using pointfilters::Insert;
Insert insert_link(const Module1& m, const std::vector<ListItem>& filters,
                   const std::vector<ListItem>& counts, std::vector<ListItem>& links);
// The lines the window lists when it opens: link_txt up to its first empty entry, ticked.
std::vector<ListItem> stored_links(const Module1& m);
// Takes every filter that is off out of the ticked lines: a count above the filters left goes
// too, and a line left without a filter or a count is removed. Returns whether a line changed.
bool drop_off_filters(const Module1& m, std::vector<ListItem>& links);
// The link tables and texts rebuilt from the ticked lines; every filter they name is on.
void build_links(Module1& m, const std::vector<ListItem>& links);

// The AND window's closing: the cells stored, the empty filters off, the off filters dropped
// from the lines (returns whether that changed a line), the links rebuilt, the master switch
// settled. No filter is switched on.
bool close_and(Module1& m, const GridCells& cells, std::vector<ListItem>& links);

} // namespace vendaro
