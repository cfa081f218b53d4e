/*
 * Ties the shared pointfilters link code to the model's AND filters, 20 of them with 50 link
 * positions. The shared code reaches the model only through the small functions handed to it here.
 * On closing, the grid cells settle which filters stay on, that settles which lines stay ticked,
 * and the ticked lines then give the link tables.
 */
#include "corvane/filters/AndLinks.h"

#include <sstream>

namespace corvane {

namespace {

std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

std::string link_line(const std::vector<int>& filters, const std::vector<int>& counts) {
    return ::pointfilters::link_line(filters, counts);
}

LinkParts parse_link(const std::string& line) {
    return ::pointfilters::parse_link(line, 20);
}

bool line_names(const std::string& line, int f) {
    return ::pointfilters::line_names(line, f, 20);
}

Insert insert_link(const SignFilters& q, const std::vector<ListItem>& filters,
                   const std::vector<ListItem>& counts, std::vector<ListItem>& links) {
    // The test marks switched-off filters; f <= 20 comes first so that no row past the table is
    // read.
    return ::pointfilters::insert_link(filters, counts, links,
                                       [&q](int f) { return f <= 20 && q.points(ix(f), 15) == 0; });
}

std::vector<ListItem> stored_links(const Module1& m) {
    std::vector<ListItem> out;
    // Empty positions are skipped: texts at 1 and 4 become items 0 and 1.
    for (int i = 1; i <= 50 && static_cast<int>(out.size()) < kMaxLinks; ++i)
        if (!m.qand_ltxt(ix(i)).empty()) out.push_back({m.qand_ltxt(ix(i)), true});
    return out;
}

void build_links(Module1& m, const std::vector<ListItem>& links) {
    const ::pointfilters::LinkTables t{
        20,
        50,
        [&m](int f) { return static_cast<int>(m.qand_pti(ix(f), 15)); },
        [&m](int f, int v) { m.qand_pti(ix(f), 15) = static_cast<Byte>(v); },
        [&m] {
            // All three tables are cleared together, so a shorter list leaves nothing of an old
            // link behind.
            m.qand_ltxt.fill(std::string());
            m.qand_lfil.fill(0);
            m.qand_lpti.fill(0);
        },
        [&m](int l, const std::string& text) { m.qand_ltxt(ix(l)) = text; },
        [&m](int l, int c, int v) { m.qand_lfil(ix(l), ix(c)) = static_cast<Byte>(v); },
        [&m](int l, int c, int v) { m.qand_lpti(ix(l), ix(c)) = static_cast<Byte>(v); },
        false};
    ::pointfilters::rebuild_links(t, links);
}

void close_and(Module1& m, const GridCells& cells, std::vector<ListItem>& links) {
    const SignFilters q = and_filters(m);
    // Must come first: has_signs reads the slots, not the cells.
    store_cells(q, cells);
    for (int f = 1; f <= 20; ++f)
        if (!has_signs(q, f)) q.points(ix(f), 15) = 0;
    for (int f = 1; f <= 20; ++f) {
        if (has_points(q, f)) continue;
        q.points(ix(f), 15) = 0;
        for (ListItem& l : links)
            if (l.ticked && line_names(l.text, f)) l.ticked = false;
    }
    // Needs the final ticks, and may switch filters on, so settle_enable has to follow it.
    build_links(m, links);
    settle_enable(q);
}

} // namespace corvane
