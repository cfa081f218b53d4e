#pragma once
// The statistics of a developed system: the presences of the signs at the 13 positions, the
// derived formulas (how many columns have each count of "1", "X" and "2"), and the historical
// yield (for each contest of the archive, how many developed columns scored 13 and 12, what they
// won and the win less the system's cost). Plain C++, no widgets.

#include "charts/percent.h"
#include "corvane/core/Module1.h"
#include "corvane/outputs/Checking.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// A share of columns as the charts and the statistics show it (7 of 7 shows 100, 7 of 28 shows 25).
using charts::whole_percent;

// Presence counters: count(i, s) columns carry sign s (1 "1", 2 "X", 3 "2") at position i.
struct Presences {
    Arr2<Long, 13, 3> count{};
    void add(std::string_view colonna);
};

// One row of the formula table: the counts of "1", "X" and "2" and the columns that have them.
struct FormulaRow {
    int n1 = 0;
    int nX = 0;
    int n2 = 0;
    Long columns = 0;
};

// The 105 formulas in table order: for n1 = 0..13, for nX = 0..13 - n1, (n1, nX, 13 - n1 - nX).
class FormulaTable {
  public:
    FormulaTable();
    // Counts a column under its formula (characters other than "1", "X", "2" count as none).
    void add(std::string_view colonna);
    // Row k = 1..105.
    const FormulaRow& row(int k) const { return rows_[static_cast<std::size_t>(k - 1)]; }
    static constexpr int kRows = 105;
    // The table row (1..105) of the formula with n1 signs "1" and nX signs "X".
    static int rowOf(int n1, int nX);

  private:
    std::array<FormulaRow, kRows> rows_;
};

// The developed columns as a set of 13-sign codes (match 1 the most significant base-3 digit),
// for the historical yield: a contest scores 13 when its column is in the set, and its 12s are
// the members among the 26 columns one sign away.
class ColumnSet {
  public:
    ColumnSet();
    static constexpr std::uint32_t kCodes = 1594323; // 3^13
    // The code of a developed column; false for a text that is not one.
    static bool code(std::string_view colonna, std::uint32_t& out);

    // Adds a developed column; a text that is not one is ignored.
    void add(std::string_view colonna);
    bool contains(std::uint32_t code) const { return (bits_[code >> 6] >> (code & 63u)) & 1u; }
    Long size() const { return size_; }
    void clear();

  private:
    std::vector<std::uint64_t> bits_;
    Long size_ = 0;
};

// The 13s and 12s of one contest.
struct Score {
    int t13 = 0;
    int t12 = 0;
    bool operator==(const Score&) const = default;
};

// The score of an archive column against the developed columns, as comparing every developed
// column with it position by position would give: a "-" matches nothing, so with one "-" the
// 12s are the developed columns among the three that differ at that match only and the 13s are
// 0, and with two or more "-" both are 0. An archive column that breaks the archive's rules
// scores nothing.
Score score(const ColumnSet& set, std::string_view archiveColumn);

enum class YieldOption { Both, Only13, Only12 }; // "13 + 12", "Solo 13", "Solo 12"

// The cells of a listed contest.
struct YieldCells {
    std::string punteggio;
    std::string somma;
    std::string ricavo;
    bool operator==(const YieldCells&) const = default;
};

// The row of a contest in the yield grid, or nullopt when the option does not list it ("13 + 12"
// lists a contest with a 13 or a 12, "Solo 13" one with a 13, "Solo 12" one with a 12). `cost`
// is the system's cost, columns x price of a column; every amount is 64-bit.
std::optional<YieldCells> yield_cells(YieldOption option, const Score& s, const Contest& c,
                                      std::int64_t cost);

} // namespace corvane
