#include "corvane/filters/AndLinks.h"

#include <sstream>

namespace corvane {

namespace {

std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

// The whole numbers of `text` between blanks that lie in lo..hi.
std::vector<int> numbers(const std::string& text, int lo, int hi) {
    std::vector<int> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word.size() > 3 || word.find_first_not_of("0123456789") != std::string::npos) continue;
        const int v = std::stoi(word);
        if (v >= lo && v <= hi) out.push_back(v);
    }
    return out;
}

const std::string kFiltri = "Filtri: ";
const std::string kPunti = "Punti: ";

} // namespace

std::string link_line(const std::vector<int>& filters, const std::vector<int>& counts) {
    std::string s = kFiltri;
    for (int f : filters)
        s += std::to_string(f) + ' ';
    s += kPunti;
    for (int c : counts)
        s += std::to_string(c) + ' ';
    return s;
}

LinkParts parse_link(const std::string& line) {
    LinkParts parts;
    const std::size_t p = line.find('P');
    if (p == std::string::npos) return parts;
    if (p > kFiltri.size()) parts.filters = numbers(line.substr(kFiltri.size(), p - kFiltri.size()), 1, 20);
    if (p + kPunti.size() < line.size()) parts.counts = numbers(line.substr(p + kPunti.size()), 0, 20);
    // At most the table's room: 20 filters and 21 counts a link.
    if (parts.filters.size() > 20) parts.filters.resize(20);
    if (parts.counts.size() > 21) parts.counts.resize(21);
    return parts;
}

bool line_names(const std::string& line, int f) {
    const std::size_t p = line.find('P');
    const std::string part = line.substr(0, p);
    for (int v : numbers(part.size() > kFiltri.size() ? part.substr(kFiltri.size()) : std::string(), 1, 20))
        if (v == f) return true;
    return false;
}

void follow_filters(std::vector<ListItem>& counts, int ticked) {
    if (counts.empty()) {
        counts.push_back({"0", false});
        counts.push_back({"1", false});
    }
    if (static_cast<int>(counts.size()) < ticked + 1) counts.push_back({std::to_string(ticked), false});
    if (static_cast<int>(counts.size()) == ticked + 2 && counts.size() > 2) counts.pop_back();
    if (counts.size() == 2 && ticked == 0) counts.clear();
}

Insert insert_link(const SignFilters& q, const std::vector<ListItem>& filters,
                   const std::vector<ListItem>& counts, std::vector<ListItem>& links) {
    std::vector<int> fil, pts;
    for (std::size_t i = 0; i < filters.size() && i < 20; ++i)
        if (filters[i].ticked) fil.push_back(static_cast<int>(i + 1));
    for (const ListItem& c : counts)
        if (c.ticked) pts.push_back(std::stoi(c.text));
    if (fil.empty() || pts.empty()) return Insert::Nothing;
    for (int f : fil)
        if (q.points(ix(f), 15) == 0) return Insert::FilterOff;
    if (static_cast<int>(links.size()) >= kMaxLinks) return Insert::Full;
    links.push_back({link_line(fil, pts), false});
    return Insert::Added;
}

std::vector<ListItem> stored_links(const Module1& m) {
    std::vector<ListItem> out;
    for (int i = 1; i <= 50 && static_cast<int>(out.size()) < kMaxLinks; ++i)
        if (!m.qand_ltxt(ix(i)).empty()) out.push_back({m.qand_ltxt(ix(i)), true});
    return out;
}

void build_links(Module1& m, const std::vector<ListItem>& links) {
    m.qand_ltxt.fill(std::string());
    m.qand_lfil.fill(0);
    m.qand_lpti.fill(0);
    // The filters the ticked lines name hold 2 for a moment, which keeps them out of the link of
    // the remaining filters; both count among the switched-on filters' ordinals.
    std::vector<LinkParts> kept;
    for (const ListItem& l : links) {
        if (!l.ticked || static_cast<int>(kept.size()) == kMaxLinks) continue;
        kept.push_back(parse_link(l.text));
        for (int f : kept.back().filters)
            m.qand_pti(ix(f), 15) = 2;
    }
    Arr<int, 20> ordinal{};
    int n = 0;
    for (int f = 1; f <= 20; ++f)
        if (m.qand_pti(ix(f), 15) == 1 || m.qand_pti(ix(f), 15) == 2) ordinal(ix(f)) = ++n;

    std::size_t L = 0;
    for (const LinkParts& k : kept) {
        ++L;
        m.qand_lfil(L, 1) = static_cast<Byte>(k.filters.size());
        for (std::size_t i = 0; i < k.filters.size(); ++i)
            m.qand_lfil(L, i + 2) = static_cast<Byte>(ordinal(ix(k.filters[i])));
        m.qand_lpti(L, 1) = static_cast<Byte>(k.counts.size());
        for (std::size_t j = 0; j < k.counts.size(); ++j)
            m.qand_lpti(L, j + 2) = static_cast<Byte>(k.counts[j]);
    }
    // The remaining filters: each of them must be satisfied.
    ++L;
    Byte rest = 0;
    for (int f = 1; f <= 20; ++f)
        if (m.qand_pti(ix(f), 15) == 1) m.qand_lfil(L, ix(++rest) + 1) = static_cast<Byte>(ordinal(ix(f)));
    m.qand_lfil(L, 1) = rest;
    m.qand_lpti(L, 1) = 1;
    m.qand_lpti(L, 2) = rest;

    for (int f = 1; f <= 20; ++f)
        if (m.qand_pti(ix(f), 15) == 2) m.qand_pti(ix(f), 15) = 1;
    for (std::size_t i = 0; i < links.size() && i < 50; ++i)
        if (links[i].ticked) m.qand_ltxt(i + 1) = links[i].text;
}

void close_and(Module1& m, const GridCells& cells, std::vector<ListItem>& links) {
    const SignFilters q = and_filters(m);
    store_cells(q, cells);
    for (int f = 1; f <= 20; ++f)
        if (!has_signs(q, f)) q.points(ix(f), 15) = 0;
    for (int f = 1; f <= 20; ++f) {
        if (has_points(q, f)) continue;
        q.points(ix(f), 15) = 0;
        for (ListItem& l : links)
            if (l.ticked && line_names(l.text, f)) l.ticked = false;
    }
    build_links(m, links);
    settle_enable(q);
}

} // namespace corvane
