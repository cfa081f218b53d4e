/*
 * Turns typed keys into cell texts and ticked lists into link tables. A link goes from ticked_link
 * through insert_link into the caller's list as a line of text, and rebuild_links later reads the
 * ticked lines back with parse_link and writes table rows through the callbacks. Between those
 * steps the text is all that carries the link, so link_line and parse_link must agree on its form.
 * Nothing is remembered here between calls: cells, typing states, lists and tables belong to the
 * caller.
 */
#include "pointfilters/signgrid.h"

#include <sstream>

namespace pointfilters {

namespace {

// The whole numbers of `text` between blanks that lie in lo..hi.
std::vector<int> numbers(const std::string& text, int lo, int hi) {
    std::vector<int> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        // Checking length and digits first means std::stoi can't throw or overflow; "-1", "a" and
        // "0012" are skipped, and "007" reads as 7.
        if (word.size() > 3 || word.find_first_not_of("0123456789") != std::string::npos) continue;
        const int v = std::stoi(word);
        if (v >= lo && v <= hi) out.push_back(v);
    }
    return out;
}

// The eight characters of kFiltri hold no "P", so the first "P" of a well-formed line is the one
// that opens kPunti.
const std::string kFiltri = "Filtri: ";
const std::string kPunti = "Punti: ";

// The text of the filter part: from the 9th character up to the first "P".
std::string filter_part(const std::string& line) {
    const std::size_t p = line.find('P');
    const std::string head = line.substr(0, p);
    return head.size() > kFiltri.size() ? head.substr(kFiltri.size()) : std::string();
}

} // namespace

// The result 0 is the null character, not the sign '0', which is an ordinary sign of "012M".
char sign_key(const SignAlphabet& a, char key) {
    const char up = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
    return a.signs.find(up) == std::string_view::npos ? 0 : up;
}

bool type_sign(const SignAlphabet& a, std::string& cell, int& state, char key) {
    const char sign = sign_key(a, key);
    if (sign == 0) return false;
    if (state < a.entered()) {
        cell += sign;
        ++state;
    }
    // Deliberately not an else: an append that lifts the state to entered() falls through to here.
    // With `most` 3, "012" at state 3 becomes "012M" at state 4, then "M" at state 1.
    if (state == a.entered()) {
        cell.assign(1, sign);
        state = 1;
    }
    return true;
}

// Case matters here, unlike in sign_key: 'x' gives 0 where 'X' has a code.
int sign_code(const SignAlphabet& a, char c) {
    const std::size_t k = a.signs.find(c);
    return k == std::string_view::npos ? 0 : static_cast<int>(k) + 1;
}

std::string sign_text(const SignAlphabet& a, int code) {
    if (code < 1 || code > static_cast<int>(a.signs.size())) return {};
    return std::string(1, a.signs[static_cast<std::size_t>(code - 1)]);
}

std::vector<int> cell_codes(const SignAlphabet& a, std::string_view text) {
    std::vector<int> codes(static_cast<std::size_t>(a.most), 0);
    // Slots follow text positions, so an unknown character leaves a 0 in its own slot and moves
    // nothing; text beyond `most` is ignored.
    for (std::size_t k = 0; k < codes.size() && k < text.size(); ++k)
        codes[k] = sign_code(a, text[k]);
    return codes;
}

std::string link_line(const std::vector<int>& filters, const std::vector<int>& counts) {
    std::string s = kFiltri;
    for (int f : filters)
        s += std::to_string(f) + ' ';
    s += kPunti;
    for (int c : counts)
        s += std::to_string(c) + ' ';
    return s;
}

LinkParts parse_link(const std::string& line, int filterCount) {
    LinkParts parts;
    const std::size_t p = line.find('P');
    if (p == std::string::npos) return parts;
    parts.filters = numbers(filter_part(line), 1, filterCount);
    if (p + kPunti.size() < line.size())
        parts.counts = numbers(line.substr(p + kPunti.size()), 0, filterCount);
    // At most the tables' room: every filter once, every count once.
    if (parts.filters.size() > static_cast<std::size_t>(filterCount))
        parts.filters.resize(static_cast<std::size_t>(filterCount));
    // Counts get one more place than filters because 0 is a count too: 21 for 20 filters. Repeated
    // numbers are kept; only the length is cut.
    if (parts.counts.size() > static_cast<std::size_t>(filterCount) + 1)
        parts.counts.resize(static_cast<std::size_t>(filterCount) + 1);
    return parts;
}

// Reads only the text before the first "P", so an admitted count is not mistaken for a filter
// number.
bool line_names(const std::string& line, int f, int filterCount) {
    for (int v : numbers(filter_part(line), 1, filterCount))
        if (v == f) return true;
    return false;
}

void follow_filters(std::vector<ListItem>& counts, int ticked) {
    if (counts.empty()) {
        counts.push_back({"0", false});
        counts.push_back({"1", false});
    }
    // One call adds or removes a single item at the end, so it has to follow each tick change:
    // from "0 1", `ticked` 2 appends "2", and going back to 1 pops it.
    if (static_cast<int>(counts.size()) < ticked + 1) counts.push_back({std::to_string(ticked), false});
    if (static_cast<int>(counts.size()) == ticked + 2 && counts.size() > 2) counts.pop_back();
    if (counts.size() == 2 && ticked == 0) counts.clear();
}

std::string ticked_link(const std::vector<ListItem>& filters, const std::vector<ListItem>& counts) {
    std::vector<int> fil, pts;
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (filters[i].ticked) fil.push_back(static_cast<int>(i + 1));
    // std::stoi throws on text that is no number, so count items must hold digits, as
    // follow_filters makes them.
    for (const ListItem& c : counts)
        if (c.ticked) pts.push_back(std::stoi(c.text));
    if (fil.empty() || pts.empty()) return {};
    return link_line(fil, pts);
}

Insert insert_link(const std::vector<ListItem>& filters, const std::vector<ListItem>& counts,
                   std::vector<ListItem>& links, const std::function<bool(int f)>& admitsNoPoints) {
    const std::string line = ticked_link(filters, counts);
    if (line.empty()) return Insert::Nothing;
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (filters[i].ticked && admitsNoPoints(static_cast<int>(i + 1))) return Insert::FilterOff;
    if (static_cast<int>(links.size()) >= kMaxLinks) return Insert::Full;
    links.push_back({line, false});
    return Insert::Added;
}

void rebuild_links(const LinkTables& t, const std::vector<ListItem>& links) {
    t.clear();
    // The filters the ticked lines name hold 2 for a moment, which keeps them out of the link of
    // the remaining filters; both count among the switched-on filters' ordinals.
    std::vector<LinkParts> kept;
    for (const ListItem& l : links) {
        // The last row stays free for the remaining filters, so ticked lines beyond rows - 1 are
        // passed over.
        if (!l.ticked || static_cast<int>(kept.size()) == t.rows - 1) continue;
        kept.push_back(parse_link(l.text, t.filterCount));
        for (int f : kept.back().filters)
            t.setOn(f, 2);
    }
    // Numbered only after every mark is set, since a named filter that was off now counts too.
    // With 4 and 9 on, they get ordinals 1 and 2.
    std::vector<int> ordinal(static_cast<std::size_t>(t.filterCount) + 1, 0);
    int n = 0;
    for (int f = 1; f <= t.filterCount; ++f)
        if (t.on(f) == 1 || t.on(f) == 2) ordinal[static_cast<std::size_t>(f)] = ++n;

    int L = 0;
    for (const LinkParts& k : kept) {
        ++L;
        t.setFilters(L, 1, static_cast<int>(k.filters.size()));
        for (std::size_t i = 0; i < k.filters.size(); ++i)
            t.setFilters(L, static_cast<int>(i) + 2, ordinal[static_cast<std::size_t>(k.filters[i])]);
        t.setCounts(L, 1, static_cast<int>(k.counts.size()));
        for (std::size_t j = 0; j < k.counts.size(); ++j)
            t.setCounts(L, static_cast<int>(j) + 2, k.counts[j]);
    }
    // The remaining filters: each of them must be satisfied.
    ++L;
    // Depends on the 2 marks still being in place: only filters reading 1 are free. With none
    // free, the row holds no filter and admits the count 0.
    int rest = 0;
    for (int f = 1; f <= t.filterCount; ++f)
        if (t.on(f) == 1) t.setFilters(L, ++rest + 1, ordinal[static_cast<std::size_t>(f)]);
    t.setFilters(L, 1, rest);
    t.setCounts(L, 1, 1);
    t.setCounts(L, 2, rest);

    for (int f = 1; f <= t.filterCount; ++f)
        if (t.on(f) == 2) t.setOn(f, 1);
    int stored = 0;
    for (std::size_t i = 0; i < links.size() && static_cast<int>(i) < t.rows; ++i) {
        if (!links[i].ticked) continue;
        if (t.packTexts) {
            if (stored < t.rows - 1) t.setText(++stored, links[i].text);
        } else {
            t.setText(static_cast<int>(i) + 1, links[i].text);
        }
    }
}

} // namespace pointfilters
