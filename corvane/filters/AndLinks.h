#pragma once
// The links of the AND filters, without the window: the link lines, the counts list that follows
// the filters list, the insertion of a line, and the rebuilding of the model's link tables when
// the AND window closes. Plain C++, no widgets.
//
// A link line reads "Filtri: " and each filter number (ascending) followed by a blank, then
// "Punti: " and each allowed count of satisfied filters followed by a blank:
// "Filtri: 3 7 12 Punti: 2 3 ". Only ticked lines become links; the model keeps the line texts
// at their list positions, the tables the ticked lines in list order and, after them, the link of
// every switched-on filter that no ticked line names, which all of them must satisfy.

#include "corvane/core/Module1.h"
#include "corvane/filters/SignFilters.h"

#include <string>
#include <vector>

namespace corvane {

// The link lines a user may keep. The tables hold 50 links and the link of the remaining filters
// takes the entry after the user's, so the user keeps at most 49.
inline constexpr int kMaxLinks = 49;

std::string link_line(const std::vector<int>& filters, const std::vector<int>& counts);

struct LinkParts {
    std::vector<int> filters; // 1..20
    std::vector<int> counts;  // 0..20
};
// The filter numbers stand from the 9th character up to the "P" of "Punti: ", the counts from the
// 7th character after that "P" to the end, each number ending at a blank. Numbers outside their
// range, and text that is no number, are left out (a line read from a file may hold anything).
LinkParts parse_link(const std::string& line);
// True when the filter part of the line (the text before its first "P") holds the number f,
// compared whole: "Filtri: 12 " does not name 2.
bool line_names(const std::string& line, int f);

// A line of a tick-box list.
struct ListItem {
    std::string text;
    bool ticked = false;
};

// The counts list after one item of the filters list was ticked or unticked, `ticked` items of the
// filters list being ticked now: it holds "0" to `ticked` (none while nothing is ticked); the
// remaining items keep their ticks. Run once for every item that changes.
void follow_filters(std::vector<ListItem>& counts, int ticked);

// ">": the line of the ticked filters (numbers 1..20 at items 0..19) and ticked counts.
enum class Insert { Nothing, FilterOff, Full, Added };
Insert insert_link(const SignFilters& q, const std::vector<ListItem>& filters,
                   const std::vector<ListItem>& counts, std::vector<ListItem>& links);

// The lines the AND window lists when it opens: the stored texts in their order, ticked, without
// gaps (at most kMaxLinks).
std::vector<ListItem> stored_links(const Module1& m);

// The AND window's closing over its cells and its link lines, in this order: the cells stored;
// every filter without signs switched off; every filter without allowed points switched off and
// the lines naming it unticked; the link tables rebuilt from the ticked lines (which switches the
// filters they name on again); the enable flag settled.
void close_and(Module1& m, const GridCells& cells, std::vector<ListItem>& links);
// The link tables rebuilt from the ticked lines.
void build_links(Module1& m, const std::vector<ListItem>& links);

} // namespace corvane
