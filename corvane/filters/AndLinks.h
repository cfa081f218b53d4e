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

using pointfilters::kMaxLinks;

std::string link_line(const std::vector<int>& filters, const std::vector<int>& counts);

using LinkParts = pointfilters::LinkParts;
// The parts of a line over the 20 filters (see pointfilters::parse_link).
LinkParts parse_link(const std::string& line);
// True when the filter part of the line names the number f, compared whole.
bool line_names(const std::string& line, int f);

using ListItem = pointfilters::ListItem;
using pointfilters::follow_filters;

// ">": the line of the ticked filters (numbers 1..20 at items 0..19) and ticked counts.
using pointfilters::Insert;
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
