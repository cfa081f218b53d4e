/*
 * Works out percentages, column distances, percentage bands and formula rows on the tables of
 * Module1, with no widget involved. The history functions give count_history a clearing step and a
 * step for one column. processed_percentages reads the st_pres and n_col_arc that signs_history
 * leaves, so the archive has to be counted first. The formulas go through formula_table,
 * formulas_history and top_n in that order. top_n writes fder, whose ticked rows the chart,
 * duplicate and coverage functions read back.
 */
#include "vendaro/filters/Percentages.h"

#include "vb/number.h"

#include <cmath>
#include <cstddef>

namespace vendaro {

namespace {

// The index of a character plus one is its sign code, so "M" at index 3 is code 4. Changing the
// order would shift the columns of st_pres and the result of sign_code.
constexpr std::string_view kSigns = "012M";

std::size_t at(int v) {
    return static_cast<std::size_t>(v);
}

} // namespace

// ---- The typed percentages

bool whole_percentage(std::string_view text) {
    if (text.empty()) return true;
    double v = 0;
    // The comparison with the floor refuses fractions: 12.5 fails, while 0 and 255 themselves
    // pass.
    return vb::tryRegional(text, v) && v >= 0 && v <= 255 && v == std::floor(v);
}

BadPercentage bad_percentage(const Module1& m, const std::function<std::string(int, int)>& text) {
    // The base is tested before `text` is called, so a box whose sign is not chosen is not read
    // and its content cannot be reported.
    for (int p = 1; p <= 12; ++p)
        for (int s = 1; s <= 4; ++s)
            if (m.base(at(p), at(s)) == 1 && !whole_percentage(text(p, s))) return {p, s};
    return {};
}

std::string bad_percentage_text(const BadPercentage& b) {
    return "La percentuale del segno " + Module1::segno_str(static_cast<Byte>(b.sign)) + " della posizione " +
           std::to_string(b.position) + " non è un numero intero da 0 a 255.";
}

// ---- Column distance

int sign_code(std::string_view text) {
    // The length is checked first because find looks at one character only: "12" has to give 0,
    // not the code of "1", and text[0] needs a character to read.
    if (text.size() != 1) return 0;
    const std::size_t k = kSigns.find(text[0]);
    return k == std::string_view::npos ? 0 : static_cast<int>(k) + 1;
}

// The number of signs is cut to 4, the same limit the loops below put on nsegni.
filters::AverageBounds column_bounds(const Module1& m) {
    return filters::averageBounds(
        12, [&m](int i) { return m.nsegni(at(i)) > 4 ? 4 : m.nsegni(at(i)); },
        [&m](int i, int k) { return m.lperc(at(i), at(k)); });
}

Integer reference_total(const Module1& m) {
    int total = 0;
    for (std::size_t i = 1; i <= 12; ++i)
        for (std::size_t k = 1; k <= m.nsegni(i) && k <= 4; ++k)
            if (Module1::segno_str(m.lsegni(i, k)) == m.distc_rif(i)) {
                total += m.lperc(i, k);
                // One match ends the scan, so a position adds at most one percentage to the total.
                break;
            }
    return static_cast<Integer>(total);
}

Arr<Byte, 12> best_column(const Module1& m, Integer& total) {
    Arr<Byte, 12> col{};
    int sum = 0;
    for (std::size_t i = 1; i <= 12; ++i) {
        // 0 means that no sign has been taken yet. It is tested before the comparison, so lperc is
        // not read at slot 0. With percentages 40, 40, 20 slot 1 stays, because a later one must
        // be strictly higher.
        std::size_t best = 0;
        for (std::size_t k = 1; k <= m.nsegni(i) && k <= 4; ++k)
            if (best == 0 || m.lperc(i, k) > m.lperc(i, best)) best = k;
        if (best == 0) continue;
        // `best` is a slot in the position's list of chosen signs, not a sign code; lsegni gives
        // the code.
        col(i) = m.lsegni(i, best);
        sum += m.lperc(i, best);
    }
    total = static_cast<Integer>(sum);
    return col;
}

void store_distc(Module1& m, const Arr<String, 12>& rif, const std::array<std::string, 3>& distances,
                 bool symmetric, bool on) {
    bool complete = true;
    // The loop goes on after an empty reference so that all twelve are stored. A text of spaces
    // only counts as empty too, since find_first_not_of finds nothing in it.
    for (std::size_t i = 1; i <= 12; ++i) {
        m.distc_rif(i) = rif(i);
        if (rif(i).find_first_not_of(' ') == std::string::npos) complete = false;
    }
    m.distc_sim = filters::roundedDistance(distances[0]);
    m.distc_sx = filters::roundedDistance(distances[1]);
    m.distc_dx = filters::roundedDistance(distances[2]);
    m.distc_modo = symmetric ? 1 : 0;
    m.distc_on = on && complete ? 1 : 0;
}

// ---- Percentage bands

void reset_bands(Module1& m) {
    for (std::size_t b = 1; b <= 10; ++b) {
        m.picc_fasce(b, 1) = 0;
        m.picc_fasce(b, 2) = 100;
        m.picc_fasce(b, 3) = 0;
    }
    // This has to follow the loop, which switches every band off.
    m.picc_fasce(1, 3) = 1;
    m.picc_nouguali = 0;
}

bool any_band_on(const Module1& m) {
    for (std::size_t b = 1; b <= 10; ++b)
        if (std::lround(m.picc_fasce(b, 3)) == 1) return true;
    return false;
}

// ---- Statistical percentages

Long signs_history(Module1& m, const ArchiveSource& src) {
    return count_history(
        m, src, [&] { m.st_pres.fill(0); },
        [&](std::string_view c) {
            // A short column counts only the positions it has, and a character outside kSigns adds
            // nothing, so the four counts of a position can total less than the number of columns.
            for (std::size_t i = 1; i <= 12 && i <= c.size(); ++i) {
                const std::size_t s = kSigns.find(c[i - 1]);
                if (s != std::string_view::npos) ++m.st_pres(i, s + 1);
            }
        });
}

bool threshold_number(std::string_view text, double& v) {
    if (text.empty()) return false;
    // `digit` tells a lone "." , which is refused, from "0" or "5.", which are numbers. A second
    // point falls through to the refusal below.
    bool point = false, digit = false;
    double whole = 0, scale = 1;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
            if (point) {
                scale /= 10;
                whole += (c - '0') * scale;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else {
            return false;
        }
    }
    if (!digit) return false;
    // `v` is written only here, so a refused text leaves the caller's value as it was.
    v = whole;
    return true;
}

double whole_percent(double p) {
    // An exact half goes down, unlike std::round, which would make 12.5 into 13.
    const double w = std::floor(p);
    return p - w > 0.5 ? w + 1 : w;
}

// Example with threshold 0.1 and shares 0.5, 0.3, 0.15, 0.05: below is 0.05 and above 0.95, the
// first three become 52.63, 31.58 and 15.79 percent, rounded to 53, 32 and 16. They total 101, so
// the highest drops to 52.
std::array<double, 4> processed_position(const std::array<double, 4>& shares, double threshold) {
    double below = 0, above = 0;
    for (double f : shares)
        (f < threshold ? below : above) += f;
    std::array<double, 4> p{};
    // With no share at or above the threshold nothing is left to spread over: all four stay 0.
    if (above <= 0) return p;
    for (std::size_t s = 0; s < 4; ++s)
        if (shares[s] >= threshold) p[s] = whole_percent((shares[s] + below * shares[s] / above) * 100);
    const double total = p[0] + p[1] + p[2] + p[3];
    // The entries are whole numbers by now, so comparing the doubles exactly is sound. Three equal
    // shares of one third give 33 each, total 99, and the first becomes 34.
    if (total != 100 && total != 0) {
        std::size_t top = 0;
        for (std::size_t s = 1; s < 4; ++s)
            if (p[s] > p[top]) top = s;
        p[top] += 100 - total;
    }
    return p;
}

// The threshold is a fraction like the shares, so ten percent is 0.1. With no columns counted the
// shares are set to 0 instead of dividing by zero, and the position comes out as four zeros.
Arr2<double, 12, 4> processed_percentages(const Module1& m, double threshold) {
    Arr2<double, 12, 4> out;
    out.fill(0);
    const double n = static_cast<double>(m.n_col_arc);
    for (std::size_t i = 1; i <= 12; ++i) {
        std::array<double, 4> shares{};
        for (std::size_t s = 1; s <= 4; ++s)
            shares[s - 1] = n > 0 ? static_cast<double>(m.st_pres(i, s)) / n : 0;
        const std::array<double, 4> p = processed_position(shares, threshold);
        for (std::size_t s = 1; s <= 4; ++s)
            out(i, s) = p[s - 1];
    }
    return out;
}

// ---- Derived formulas

int cell_count(std::string_view cell) {
    // Reading stops at the first character that is not a digit: "12a" gives 12 and "a12" gives 0.
    // Returning as soon as 255 is passed also keeps a long row of digits from overflowing `v`.
    int v = 0;
    bool any = false;
    for (char c : cell) {
        if (c < '0' || c > '9') break;
        any = true;
        v = v * 10 + (c - '0');
        if (v > 255) return 255;
    }
    return any ? v : 0;
}

std::vector<filters::Formula> formula_table() {
    return filters::formulaTable(12, 4);
}

Long formulas_history(Module1& m, std::vector<filters::Formula>& table, const ArchiveSource& src) {
    return count_history(
        m, src,
        [&] {
            // Without this a second run on the same table would add to the counts of the first.
            for (filters::Formula& f : table)
                f.count = 0;
        },
        [&](std::string_view c) { filters::countFormula(table, filters::formulaOf(c, kSigns, 12), 4); });
}

// The caller's table is reordered in place. If n is 10 but only 7 formulas have a count, 7 rows
// are kept.
int top_n(Module1& m, std::vector<filters::Formula>& table, int n) {
    filters::orderFormulas(table, static_cast<std::size_t>(n));
    int k = 0;
    for (int i = 1; i <= n && i <= static_cast<int>(table.size()); ++i)
        if (table[at(i - 1)].count > 0) ++k;
    // All 455 rows are written, so nothing remains of an earlier, longer list. `kept` also guards
    // the table access, as k cannot exceed the table's size.
    for (std::size_t r = 1; r <= 455; ++r) {
        const bool kept = r <= static_cast<std::size_t>(k);
        for (std::size_t f = 1; f <= 4; ++f)
            m.fder(r, f) = kept ? static_cast<Byte>(table[r - 1].counts[f - 1]) : 0;
        m.fder(r, 5) = kept ? 1 : 0;
    }
    return k;
}

namespace {

// Three counts identify a formula because its four counts add up to 12 positions: 5, 4, 2 leaves 1
// for the last.
bool same_formula(const Module1& m, std::size_t row, const filters::Formula& f) {
    for (std::size_t k = 1; k <= 3; ++k)
        if (m.fder(row, k) != f.counts[k - 1]) return false;
    return true;
}

} // namespace

std::vector<ChartEntry> formula_chart(const Module1& m, const std::vector<filters::Formula>& table) {
    std::vector<ChartEntry> out;
    // A ticked row whose counts match no formula gives no entry, and two ticked rows with the same
    // counts give one each.
    for (std::size_t i = 1; i <= 455; ++i) {
        if (m.fder(i, 5) != 1) continue;
        for (const filters::Formula& f : table)
            if (same_formula(m, i, f)) out.push_back({f.count, static_cast<int>(i)});
    }
    return out;
}

int ticked_rows(const Module1& m) {
    int t = 0;
    for (std::size_t i = 1; i <= 455; ++i)
        t += m.fder(i, 5) == 1;
    return t;
}

std::vector<std::pair<int, int>> duplicate_formulas(const Module1& m) {
    std::vector<std::pair<int, int>> out;
    // Row 455 has no later row to be compared with. Equal rows 2, 5 and 9 give the pairs (2, 5),
    // (2, 9) and (5, 9).
    for (std::size_t i = 1; i <= 454; ++i) {
        if (m.fder(i, 5) != 1) continue;
        for (std::size_t j = i + 1; j <= 455; ++j)
            if (m.fder(j, 5) == 1 && m.fder(i, 1) == m.fder(j, 1) && m.fder(i, 2) == m.fder(j, 2) &&
                m.fder(i, 3) == m.fder(j, 3))
                out.emplace_back(static_cast<int>(i), static_cast<int>(j));
    }
    return out;
}

std::pair<long long, long long> formula_coverage(const Module1& m,
                                                 const std::vector<filters::Formula>& table) {
    // The total does not depend on the ticks. Because repeated rows count again, `covered` can
    // exceed it: a formula seen 30 times and ticked twice adds 60.
    long long total = 0, covered = 0;
    for (const filters::Formula& f : table)
        total += f.count;
    for (const ChartEntry& e : formula_chart(m, table))
        covered += e.count;
    return {covered, total};
}

} // namespace vendaro
