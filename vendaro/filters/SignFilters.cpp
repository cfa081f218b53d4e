/*
 * Edits the AND and OR sign filters of Module1 and keeps their switches in line with their
 * contents. and_filters and or_filters pick the tables, and the functions taking a SignFilters
 * then work on either kind. Closing a window stores the cells, switches off empty filters and
 * settles the master switch last. For AND, the links are pruned and rebuilt before that last step,
 * since they depend on the filter switches.
 */
#include "vendaro/filters/SignFilters.h"

namespace vendaro {

namespace {

std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

bool has_points(const SignFilters& q, int f) {
    // The loop stops at 13 because entry 14 is the switch, which must not pass for an admitted
    // number of points.
    for (int k = 1; k <= 13; ++k)
        if (q.points(ix(f), ix(k)) == 1) return true;
    return false;
}

bool has_signs(const SignFilters& q, int f) {
    for (int i = 1; i <= 12; ++i)
        for (int k = 1; k <= 3; ++k)
            if (q.signs(ix(i), ix(f), ix(k)) != 0) return true;
    return false;
}

} // namespace

SignFilters and_filters(Module1& m) {
    // The members are references into `m`: writes go straight to the model even through a const
    // SignFilters, and the result must not outlive `m`.
    return {m.qand_mat, m.ptiand_mat, m.qand_on};
}

SignFilters or_filters(Module1& m) {
    return {m.qor_mat, m.ptior_mat, m.qor_on};
}

std::string cell_text(const SignFilters& q, int pos, int filter) {
    std::string t;
    for (int k = 1; k <= 3; ++k)
        t += pointfilters::sign_text(kSigns, q.signs(ix(pos), ix(filter), ix(k)));
    return t;
}

void clear_cell(const SignFilters& q, int pos, int filter) {
    for (int k = 1; k <= 3; ++k)
        q.signs(ix(pos), ix(filter), ix(k)) = 0;
}

void store_cells(const SignFilters& q, const GridCells& cells) {
    for (int f = 1; f <= 20; ++f)
        for (int i = 1; i <= 12; ++i) {
            // Three codes are read for every cell, however short its text, so cell_codes has to
            // return one for each slot.
            const std::vector<int> codes = pointfilters::cell_codes(kSigns, cells(ix(i), ix(f)));
            for (int k = 1; k <= 3; ++k)
                q.signs(ix(i), ix(f), ix(k)) = static_cast<Byte>(codes[ix(k - 1)]);
        }
}

// The signs are read from the model, so new cells have to be stored before this call. It only
// clears switches.
void switch_off_empty(const SignFilters& q) {
    for (int f = 1; f <= 20; ++f)
        if (!has_points(q, f) || !has_signs(q, f)) q.points(ix(f), 14) = 0;
}

void settle_master(const SignFilters& q) {
    // The two facts are gathered separately and may come from different filters. After
    // switch_off_empty a filter that is on has signs of its own.
    bool anyOn = false, anySign = false;
    for (int f = 1; f <= 20; ++f) {
        anyOn = anyOn || q.points(ix(f), 14) == 1;
        anySign = anySign || has_signs(q, f);
    }
    if (!anyOn || !anySign) q.on = 0;
}

void clear_all(const SignFilters& q) {
    q.signs.fill(0);
    q.points.fill(0);
    q.on = 0;
}

void close_or(Module1& m, const GridCells& cells) {
    const SignFilters q = or_filters(m);
    store_cells(q, cells);
    switch_off_empty(q);
    settle_master(q);
}

Arr<Byte, 12> base_column(const Module1& m) {
    Arr<Byte, 12> base{};
    for (std::size_t i = 1; i <= 12; ++i) {
        std::size_t best = 1;
        // With percentages 30, 45, 45 slot 2 wins, since slot 3 is not strictly higher.
        for (std::size_t k = 2; k <= m.nsegni(i) && k <= 4; ++k)
            if (m.lperc(i, k) > m.lperc(i, best)) best = k;
        base(i) = m.lsegni(i, best);
    }
    return base;
}

Insert insert_link(const Module1& m, const std::vector<ListItem>& filters,
                   const std::vector<ListItem>& counts, std::vector<ListItem>& links) {
    // The callback answers whether a filter is off; the test against 20 comes first to keep the
    // index inside ptiand_mat.
    return pointfilters::insert_link(filters, counts, links,
                                     [&m](int f) { return f <= 20 && m.ptiand_mat(ix(f), 14) == 0; });
}

std::vector<ListItem> stored_links(const Module1& m) {
    std::vector<ListItem> out;
    for (std::size_t i = 1; i <= 50 && !m.link_txt(i).empty() && out.size() < ix(kMaxLinks); ++i)
        out.push_back({m.link_txt(i), true});
    return out;
}

bool drop_off_filters(const Module1& m, std::vector<ListItem>& links) {
    bool changed = false;
    // Going backwards lets erase remove a line without moving those still to be visited. Unticked
    // lines are left as they are.
    for (std::size_t i = links.size(); i-- > 0;) {
        if (!links[i].ticked) continue;
        const pointfilters::LinkParts parts = pointfilters::parse_link(links[i].text, 20);
        std::vector<int> fil, cnt;
        for (int f : parts.filters)
            if (m.ptiand_mat(ix(f), 14) == 1) fil.push_back(f);
        // A count cannot exceed the filters left. For filters 2, 5, 7 with counts 1 and 3,
        // switching off 5 leaves 2 and 7, so count 3 goes and 1 stays.
        for (int c : parts.counts)
            if (c <= static_cast<int>(fil.size())) cnt.push_back(c);
        // Entries are only ever removed, so equal sizes prove that the line is unchanged.
        if (fil.size() == parts.filters.size() && cnt.size() == parts.counts.size()) continue;
        changed = true;
        if (fil.empty() || cnt.empty())
            links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
        else
            links[i].text = pointfilters::link_line(fil, cnt);
    }
    return changed;
}

void build_links(Module1& m, const std::vector<ListItem>& links) {
    const pointfilters::LinkTables t{
        20,
        50,
        [&m](int f) { return static_cast<int>(m.ptiand_mat(ix(f), 14)); },
        [&m](int f, int v) { m.ptiand_mat(ix(f), 14) = static_cast<Byte>(v); },
        [&m] {
            // The texts and both number tables are emptied together, so no link keeps a part from
            // an earlier set.
            m.link_txt.fill(String());
            m.link_mat.fill(0);
            m.ptilink_mat.fill(0);
        },
        [&m](int l, const std::string& text) { m.link_txt(ix(l)) = text; },
        [&m](int l, int c, int v) { m.link_mat(ix(l), ix(c)) = static_cast<Byte>(v); },
        [&m](int l, int c, int v) { m.ptilink_mat(ix(l), ix(c)) = static_cast<Byte>(v); },
        true};
    pointfilters::rebuild_links(t, links);
}

bool close_and(Module1& m, const GridCells& cells, std::vector<ListItem>& links) {
    const SignFilters q = and_filters(m);
    store_cells(q, cells);
    switch_off_empty(q);
    // This reads the switches, so it follows switch_off_empty. It comes before build_links, which
    // can write switches through its callback: a line still naming an off filter must be gone by
    // then.
    const bool dropped = drop_off_filters(m, links);
    build_links(m, links);
    settle_master(q);
    return dropped;
}

} // namespace vendaro
