#pragma once
// Printing the columns of the current result on bet slips, without windows: the range typed in
// the slip window, its grouping into slips of up to four columns, the presses of the print
// button in single-slip mode, the columns of a slip read from the column list database
// "stampa.mdb" (table colonne, numbered by IDcol) and the places of the printed items.

#include "corvane/core/Module1.h"
#include "print/slips.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
class Statement;
} // namespace db

namespace corvane {

// The columns first..last (IDcol) of a range or of one slip, grouped four to a slip by the
// shared rules of print/slips.h.
using print::SinglePress;
using print::SlipPlan;
using print::SlipRange;
inline constexpr int kSlipColumns = 4;

// The range typed in "Da:" and "A:": both boxes hold whole numbers (regional, surrounding blanks
// allowed) with 1 <= Da <= A <= columns. Empty when the range is refused.
inline std::optional<SlipRange> check_range(std::string_view da, std::string_view a, Long columns) {
    return print::check_slip_range(da, a, columns);
}
// A range's number of full slips of four and the columns left for a last, partial slip (0..3).
inline SlipPlan plan(const SlipRange& range) {
    return print::plan_slips(range, kSlipColumns);
}
// Every slip of the range in order: the full slips from the range's start, then the partial one.
inline Long slip_count(const SlipRange& range) {
    return print::slip_count(range, kSlipColumns);
}
inline SlipRange slip_of(const SlipRange& range, Long index) { // index 0 .. slip_count - 1
    return print::slip_of(range, index, kSlipColumns);
}
// One press of the print button in single-slip mode, given the slip counter (the index of the
// next full slip). A press after the last full slip prints the partial slip and starts again.
inline SinglePress single_press(const SlipRange& range, Long counter) {
    return print::single_press(range, counter, kSlipColumns);
}
// The text under the title: both numbers with the blank of their sign place (" 1- 4").
inline std::string range_text(const SlipRange& slip) {
    return print::slip_range_text(slip);
}

// Sign codes of a column for matches 1..13 (index 0 is match 1): 0 for "1", 1 for "X", 2 for "2".
using SlipColumn = std::array<int, 13>;
// The codes of a column text of exactly 13 signs "1", "X", "2"; empty for any other text.
std::optional<SlipColumn> slip_column(std::string_view colonna);

// A column list that cannot give the columns of a slip. what() is the Italian text for the user.
class SlipError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the columns of a slip from an open "stampa.mdb": the row with IDcol = from and the rows
// that follow it in IDcol order, to - from + 1 in all. Throws SlipError when a row is missing or
// holds no valid column.
class SlipReader {
  public:
    explicit SlipReader(db::Database& d);
    ~SlipReader();
    SlipReader(const SlipReader&) = delete;
    SlipReader& operator=(const SlipReader&) = delete;

    std::vector<SlipColumn> read(const SlipRange& slip);

  private:
    std::unique_ptr<db::Statement> query_;
};

// The slip geometry of the settings, in twips.
struct SlipLayout {
    int x = 0; // first mark: match 1, sign "1", first column of the slip
    int y = 0;
    int dist = 0;         // between neighbouring sign boxes, across and down
    int hdist = 0;        // from one column of the slip to the next
    bool contest = false; // print the contest number and date
};
SlipLayout slip_layout(const Module1& m);

using print::TwPoint;
// The top-left corner of the mark of slip column c (1..4), match m (1..13), sign code s (0..2).
TwPoint mark_position(const SlipLayout& l, int c, int m, int s);
// The printed texts: the contest number and date (10 points), the title (bold), the range.
inline TwPoint contest_number_position(const SlipLayout& l) {
    return print::contest_number_at(l.x, l.y);
}
inline TwPoint contest_date_position(const SlipLayout& l) {
    return print::contest_date_at(l.x, l.y);
}
inline TwPoint title_position(const SlipLayout& l) {
    return print::title_at(l.x, l.y);
}
inline TwPoint range_position(const SlipLayout& l) {
    return print::range_at(l.x, l.y);
}

// The title printed on every slip.
inline constexpr const char* kSlipTitle = "Corvane v2.1";

} // namespace corvane
