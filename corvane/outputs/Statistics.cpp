/*
 * Tallies signs and formulas over developed columns, and scores archive contests against the whole
 * set of them. For the yield, ColumnSet::add turns a column text into a base-3 code and sets its
 * bit. score then probes at most 27 of those bits instead of walking the columns, and yield_cells
 * makes the grid texts from the score, the quotas and the cost. The set must therefore be filled
 * before the first contest is scored.
 */
#include "corvane/outputs/Statistics.h"

namespace corvane {

void Presences::add(std::string_view colonna) {
    const std::size_t len = colonna.size() < 13 ? colonna.size() : 13;
    for (std::size_t i = 0; i < len; ++i) {
        const int s = sign_index(colonna[i]);
        if (s >= 0) ++count(i + 1, static_cast<std::size_t>(s + 1));
    }
}

FormulaTable::FormulaTable() {
    std::size_t k = 0;
    for (int n1 = 0; n1 <= 13; ++n1)
        for (int nX = 0; nX <= 13 - n1; ++nX)
            rows_[k++] = {n1, nX, 13 - n1 - nX, 0};
}

// Inverts the order in which the constructor fills the rows, so the two must change together. For
// n1 = 2, nX = 0 the groups before hold 14 + 13 = 27 rows, and 28 - 1 + 0 + 1 gives row 28; n1 =
// 13 gives 182 - 78 + 1 = 105, the last row.
int FormulaTable::rowOf(int n1, int nX) {
    // Rows before n1: sum over j < n1 of (14 - j).
    return n1 * 14 - n1 * (n1 - 1) / 2 + nX + 1;
}

void FormulaTable::add(std::string_view colonna) {
    int n[3] = {0, 0, 0};
    const std::size_t len = colonna.size() < 13 ? colonna.size() : 13;
    for (std::size_t i = 0; i < len; ++i) {
        const int s = sign_index(colonna[i]);
        if (s >= 0) ++n[s];
    }
    // The one row whose counts of "1" and "X" are the column's.
    ++rows_[static_cast<std::size_t>(rowOf(n[0], n[1]) - 1)].columns;
}

// One bit a code, rounded up to whole words: 1594323 codes take 24912 words, the last with 19 bits
// in use.
ColumnSet::ColumnSet() : bits_((kCodes + 63) / 64, 0) {}

bool ColumnSet::code(std::string_view colonna, std::uint32_t& out) {
    if (colonna.size() != 13) return false;
    std::uint32_t c = 0;
    for (char ch : colonna) {
        const int s = sign_index(ch);
        if (s < 0) return false;
        c = c * 3 + static_cast<std::uint32_t>(s);
    }
    // Written only on success; a rejected text leaves the caller's value as it was.
    out = c;
    return true;
}

void ColumnSet::add(std::string_view colonna) {
    std::uint32_t c;
    if (!code(colonna, c)) return;
    std::uint64_t& word = bits_[c >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (c & 63u);
    // A repeated column finds its bit set, so size_ counts distinct columns.
    if (!(word & bit)) {
        word |= bit;
        ++size_;
    }
}

void ColumnSet::clear() {
    std::fill(bits_.begin(), bits_.end(), 0);
    size_ = 0;
}

Score score(const ColumnSet& set, std::string_view col) {
    Score s;
    if (col.size() != 13) return s;
    // Base-3 digits, match 1 first; the place value of match i is 3^(13 - i).
    int digit[13];
    int voids = 0, voidAt = -1;
    for (int i = 0; i < 13; ++i) {
        if (col[static_cast<std::size_t>(i)] == '-') {
            // With digit 0 the void adds nothing to the code, so its three variants are the code
            // plus 0, 1 or 2 place values.
            digit[i] = 0;
            ++voids;
            voidAt = i;
            continue;
        }
        digit[i] = sign_index(col[static_cast<std::size_t>(i)]);
        if (digit[i] < 0) return s;
    }
    if (voids >= 2) return s;
    std::uint32_t code = 0;
    std::uint32_t place[13];
    for (int i = 0; i < 13; ++i)
        code = code * 3 + static_cast<std::uint32_t>(digit[i]);
    place[12] = 1;
    for (int i = 11; i >= 0; --i)
        place[i] = place[i + 1] * 3;
    if (voids == 1) {
        // Every variant of the void match hits the other 12 positions.
        const std::uint32_t base = code - static_cast<std::uint32_t>(digit[voidAt]) * place[voidAt];
        for (std::uint32_t v = 0; v < 3; ++v)
            s.t12 += set.contains(base + v * place[voidAt]) ? 1 : 0;
        return s;
    }
    s.t13 = set.contains(code) ? 1 : 0;
    for (int i = 0; i < 13; ++i) {
        // Clears one digit and puts the other two in its place, 13 x 2 = 26 probes in all. For
        // code 4 and match 13, base is 3 and codes 3 and 5 are probed.
        const std::uint32_t base = code - static_cast<std::uint32_t>(digit[i]) * place[i];
        for (int v = 0; v < 3; ++v)
            if (v != digit[i]) s.t12 += set.contains(base + static_cast<std::uint32_t>(v) * place[i]) ? 1 : 0;
    }
    return s;
}

std::optional<YieldCells> yield_cells(YieldOption option, const Score& s, const Contest& c,
                                      std::int64_t cost) {
    const std::string dodici = std::to_string(s.t12) + " dodici";
    std::int64_t won = 0;
    YieldCells cells;
    switch (option) {
    case YieldOption::Both:
        if (s.t13 == 0 && s.t12 == 0) return std::nullopt;
        if (s.t13 == 1)
            cells.punteggio = s.t12 > 0 ? "Tredici + " + dodici : "Tredici ";
        else
            cells.punteggio = dodici;
        // A missing quota adds nothing but the contest stays listed: at a cost of 4800 with no
        // quotas, somma is "0" and ricavo "-4800".
        if (s.t13 == 1 && c.quota13) won += *c.quota13;
        if (s.t12 > 0 && c.quota12) won += s.t12 * *c.quota12;
        break;
    case YieldOption::Only13:
        if (s.t13 == 0) return std::nullopt;
        cells.punteggio = "Tredici ";
        if (c.quota13) won = *c.quota13;
        break;
    case YieldOption::Only12:
        if (s.t12 == 0) return std::nullopt;
        cells.punteggio = dodici;
        if (c.quota12) won = s.t12 * *c.quota12;
        break;
    }
    cells.somma = std::to_string(won);
    cells.ricavo = std::to_string(won - cost);
    return cells;
}

} // namespace corvane
