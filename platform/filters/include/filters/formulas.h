#pragma once
// The rules of the derived-formulas windows without a window, for any game: a formula is how many
// of a column's `positions` signs are each of the game's `signs` signs (the last count is what the
// others leave). The table of every formula in building order, the archive count of each, the
// ordering by count as the windows have always done it, and the coverage text. Plain C++.

#include "vb/number.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace filters {

// At most four signs; counts[k] for sign k, the unused ones 0. The archive count is 64-bit, so
// any archive can be counted.
struct Formula {
    std::array<int, 4> counts{};
    long long count = 0;
    bool operator==(const Formula&) const = default;
};

// Every formula of `positions` signs over `signs` (2..4) signs, in building order: the counts of
// the first signs run from 0 upwards, the first slowest, each up to what the earlier ones leave;
// the last sign takes the rest. Every archive count 0.
inline std::vector<Formula> formulaTable(int positions, int signs) {
    std::vector<Formula> t;
    Formula f;
    // Fills counts[k..signs - 2] with every split of `left`, then the last count.
    auto fill = [&](auto& self, int k, int left) -> void {
        if (k == signs - 1) {
            f.counts[static_cast<std::size_t>(k)] = left;
            t.push_back(f);
            return;
        }
        for (int c = 0; c <= left; ++c) {
            f.counts[static_cast<std::size_t>(k)] = c;
            self(self, k + 1, left - c);
        }
    };
    if (signs >= 2 && signs <= 4 && positions >= 0) fill(fill, 0, positions);
    return t;
}

// The formula a column has: the count of each sign character of `signChars` among its first
// `positions` characters (any other character counts nowhere).
inline std::array<int, 4> formulaOf(std::string_view column, std::string_view signChars, int positions) {
    std::array<int, 4> c{};
    for (std::size_t i = 0; i < column.size() && i < static_cast<std::size_t>(positions); ++i) {
        const std::size_t k = signChars.find(column[i]);
        if (k < c.size()) ++c[k];
    }
    return c;
}

// Adds one archive column to the row of the table whose first signs - 1 counts equal those of
// `counts` (the last count is what they leave); false when no row has them.
inline bool countFormula(std::vector<Formula>& table, const std::array<int, 4>& counts, int signs) {
    for (Formula& f : table) {
        bool same = true;
        for (int k = 0; k + 1 < signs && same; ++k)
            same = f.counts[static_cast<std::size_t>(k)] == counts[static_cast<std::size_t>(k)];
        if (same) {
            ++f.count;
            return true;
        }
    }
    return false;
}

// Orders `table` by `key`, highest first, by exchanges, to `depth`: for each place i of the first
// `depth`, every later place j in turn is exchanged with i when its key is strictly greater. Kept
// exactly so (no library sort): equal keys end in the order this gives from the table's order,
// and only the first `depth` places are settled.
template <class Row, class Key> void exchangeSort(std::vector<Row>& table, std::size_t depth, Key key) {
    for (std::size_t i = 0; i < depth && i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            if (key(table[j]) > key(table[i])) std::swap(table[i], table[j]);
}
inline void orderFormulas(std::vector<Formula>& table, std::size_t depth) {
    exchangeSort(table, depth, [](const Formula& f) { return f.count; });
}

// The typing of a count cell: `state` counts the digits typed since the cell became current, and
// kCountEntered stands for none yet. Below kCountEntered the digit is appended; at kCountEntered
// (also just reached) the cell becomes the digit alone, the state 1, and the formula must be
// switched off (returns true). So the first digit after entering a cell starts a new number, the
// second makes two digits, a third starts over.
inline constexpr int kCountEntered = 3;
inline bool typeCount(std::string& cell, int& state, char digit) {
    if (state < kCountEntered) {
        cell += digit;
        ++state;
    }
    if (state < kCountEntered) return false;
    cell.assign(1, digit);
    state = 1;
    return true;
}

// The coverage as the pattern "##.##" shows it, with the regional decimal separator standing even
// when no decimal follows ("45," for 45), and "0" when nothing is covered.
inline std::string coverageText(long long covered, long long total) {
    if (covered == 0) return "0";
    std::string s = vb::format(static_cast<double>(covered) / static_cast<double>(total) * 100, "##.##");
    const std::string sep = vb::regionalDecimal();
    if (s.find(sep) == std::string::npos) s += sep;
    return s;
}

} // namespace filters
