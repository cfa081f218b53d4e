#pragma once
// What the history charts count on one winning column, a text of one sign character per
// position: the presences of each sign, the gaps between its consecutive occurrences, and the
// pairs of positions that carry the same sign. Plain C++; `Table` is a program's histogram,
// indexed table(value, sign) with the signs numbered from 1 in the order `signs` lists them.

#include <cstddef>
#include <string_view>

namespace charts {

// The positions of `colonna` that hold `sign`.
inline int signCount(std::string_view colonna, char sign) {
    int n = 0;
    for (char c : colonna)
        n += c == sign ? 1 : 0;
    return n;
}

// table(c, s) += 1 for the count c of each sign s of `signs` in the column.
template <class Table> void addPresences(Table& table, std::string_view colonna, std::string_view signs) {
    for (std::size_t s = 1; s <= signs.size(); ++s)
        ++table(static_cast<std::size_t>(signCount(colonna, signs[s - 1])), s);
}

// table(d, s) += d for every two consecutive occurrences of sign s that stand d positions apart:
// the entry adds up the distances, not the gaps.
template <class Table> void addDistances(Table& table, std::string_view colonna, std::string_view signs) {
    for (std::size_t s = 1; s <= signs.size(); ++s) {
        std::size_t last = 0; // the position of the previous occurrence, 0 before the first
        for (std::size_t i = 1; i <= colonna.size(); ++i) {
            if (colonna[i - 1] != signs[s - 1]) continue;
            if (last != 0) table(i - last, s) += static_cast<int>(i - last);
            last = i;
        }
    }
}

// Pairs of positions i = 1..6 and a partner that carry the same sign: the parallels pair i with
// the position half a column on (i + 7 of 13 positions, i + 6 of 12), the symmetries with the
// position as far from the end (14 - i of 13, 13 - i of 12). A position past the end of the
// text reads as no sign, and two of them as equal.
enum class Pairs { Parallels, Symmetries };
inline int pairCount(std::string_view colonna, Pairs kind, std::size_t positions) {
    const auto at = [colonna](std::size_t p) { return p <= colonna.size() ? colonna[p - 1] : '\0'; };
    int n = 0;
    for (std::size_t i = 1; i <= 6; ++i) {
        const std::size_t partner = kind == Pairs::Parallels ? i + (positions + 1) / 2 : positions + 1 - i;
        n += at(i) == at(partner) ? 1 : 0;
    }
    return n;
}

} // namespace charts
