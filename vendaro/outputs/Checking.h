#pragma once
// Checking the developed columns against a result and the statistics of the developed system:
// the right matches of each column (a match is right only when both of its positions carry the
// result's signs), the presences of each sign per position, the formulas (how many "0", "1", "2",
// "M" a column holds) and the historical yield over the archive's contests. Plain C++, no widgets.
//
// The developed columns are numbers within the integral system of the base (1 .. the integral
// size, in the model's col_num). Every scan here splits a column number into its matches 1-3 and
// 4-6 (a number of at most 64 values a position, 4,096 a half), whose counts are read from small
// tables, so a pass over 16,777,216 columns costs one division a column; the yield looks up only
// the columns with 4 or more right matches (at most 1 + 90 + 3,375 a contest) in a set of the
// developed column numbers.

#include "vendaro/core/Module1.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro {

// A database of the outputs could not be opened, read or written; what() is the text for the user.
class OutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The right matches of a column of 12 signs against a result of 12 characters, compared exactly
// (an empty place, written as a blank, and "-" never match): the matches k whose positions 2k-1
// and 2k both equal. The rule as it is stated, one column at a time.
int right_matches(std::string_view column, std::string_view result);

// The result of the model: ris(1..12), an empty entry as a blank, a longer one by its first
// character.
std::string result_text(const Module1& m);

// The base of a development: for each position 1..12 the chosen signs in code order ("0", "1",
// "2", "M"), and the split of the column numbers into the two halves.
class Base {
  public:
    // From base (the chosen signs); the model's own pesi are not used.
    explicit Base(const Module1& m);
    // The signs chosen at position p (1..12), in code order.
    const std::string& signs(int p) const { return signs_[static_cast<std::size_t>(p)]; }
    // The integral size (columns of the base).
    std::int64_t size() const { return hiCount_ * loCount_; }
    // Column number n (1..size) as its 12 signs.
    std::string column(std::int64_t n) const;
    // The number of the column with these signs, or 0 when a sign is not chosen at its position.
    std::int64_t number(std::string_view column) const;

    // The halves: n - 1 = hi x loCount + lo, hi the positions 1..6, lo 7..12.
    std::int64_t hiCount() const { return hiCount_; }
    std::int64_t loCount() const { return loCount_; }
    // The signs of half value v (positions 1..6 when `high`, 7..12 otherwise).
    std::string half(bool high, std::int64_t v) const;

  private:
    std::array<std::string, 13> signs_;
    std::array<std::int64_t, 13> weight_{}; // of each position within its half
    std::int64_t hiCount_ = 1, loCount_ = 1;
};

// What a check counts: columns by right matches 0..6, and the ordinals (1..n_col, the place in
// the list of developed columns) of those with 6, 5 and 4, in list order.
struct CheckResult {
    std::array<std::int64_t, 7> count{};
    std::vector<std::int64_t> six, five, four;
    bool operator==(const CheckResult&) const = default;
};
CheckResult check_columns(const Base& base, const std::vector<Long>& col_num, Long n_col,
                          std::string_view result);

// The 455 formulas in table order: the "0" from 0 to 12, within it the "1" from 0 to what is left,
// within that the "2"; the "M" are the rest. Row 1 is (0, 0, 0, 12), row 455 (12, 0, 0, 0).
struct Formula {
    int n0, n1, n2, nM;
};
const std::array<Formula, 455>& formula_rows();
// The row (1..455) of the formula with these counts of "0", "1" and "2".
int formula_row(int n0, int n1, int n2);

// The developed-column statistics: presenze(p, s) the columns with sign code s at position p,
// formule(r) the columns of formula row r (1..455).
struct ColumnStats {
    Arr2<std::int64_t, 12, 4> presenze{};
    std::array<std::int64_t, 456> formule{};
    bool operator==(const ColumnStats&) const = default;
};
// One pass over the developed columns; `checkpoint` is called every so many columns and ends the
// pass (false returned) when it returns false.
bool column_stats(const Base& base, const std::vector<Long>& col_num, Long n_col, ColumnStats& out,
                  const std::function<bool()>& checkpoint = {});

// The developed column numbers as a set, and the columns with 6, 5 and 4 right matches against an
// archive column.
struct Wins {
    std::int64_t w6 = 0, w5 = 0, w4 = 0;
    bool operator==(const Wins&) const = default;
};
class DevelopedSet {
  public:
    DevelopedSet(const Base& base, const std::vector<Long>& col_num, Long n_col);
    bool contains(std::int64_t number) const {
        return number >= 1 && number <= size_ &&
               ((bits_[static_cast<std::size_t>((number - 1) >> 6)] >> ((number - 1) & 63)) & 1u);
    }
    Wins wins(std::string_view colonna) const;

  private:
    const Base& base_;
    std::int64_t size_;
    std::vector<std::uint64_t> bits_;
};

// One contest of the archive as the yield reads it.
struct Contest {
    std::string data; // "yyyy-mm-dd"
    std::int64_t conc = 0;
    std::string colonna;
    std::optional<std::int64_t> quota6, quota5, quota4; // lire; none when empty
};
// The contests dated in firstYear..lastYear (bound whole numbers), by date then contest, void
// matches kept; a row whose date, contest or column breaks the archive's rules is skipped. Throws
// OutputError.
std::vector<Contest> read_contests(const std::string& archivePath, const std::string& connect, int firstYear,
                                   int lastYear);

// The line of a contest in the yield grid, or nothing when the ticked classes won nothing. Money
// is 64-bit: `cost` is n_col x prezzo.
struct YieldLine {
    std::string punteggio; // "Sei + 2 Cinque"
    std::int64_t somma = 0;
    std::int64_t ricavo = 0;
    bool operator==(const YieldLine&) const = default;
};
std::optional<YieldLine> yield_line(const Wins& w, const Contest& c, bool six, bool five, bool four,
                                    std::int64_t cost);

// Why a result cannot be stored as a new contest of the archive.
enum class SaveRefusal { Column, Date, Contest, Exists };
// Appends the result as a new row of col (prizes empty): a result of 12 signs ("-" at both
// positions of a void match), a date typed day first, a contest number from 1; a contest already
// in the archive (same date and number) is refused. Writes nothing when refused. Throws
// OutputError when the archive cannot be written.
std::optional<SaveRefusal> save_result(const std::string& archivePath, const std::string& connect,
                                       const std::string& colonna, const std::string& date,
                                       const std::string& conc);

} // namespace vendaro
