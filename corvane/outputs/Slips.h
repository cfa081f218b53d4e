#pragma once
// Printing the columns of the current result on bet slips, without windows: the range typed in
// the slip window, its grouping into slips of up to four columns, the presses of the print
// button in single-slip mode, the columns of a slip read from the column list database
// "stampa.mdb" (table colonne, numbered by IDcol) and the places of the printed items.

#include "corvane/core/Module1.h"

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

// The columns first..last (IDcol) of a range or of one slip.
struct SlipRange {
    Long from = 0;
    Long to = 0;
    bool operator==(const SlipRange&) const = default;
};

// The range typed in "Da:" and "A:": both boxes hold whole numbers (regional, surrounding blanks
// allowed) with 1 <= Da <= A <= columns. Empty when the range is refused.
std::optional<SlipRange> check_range(std::string_view da, std::string_view a, Long columns);

// A range's number of full slips of four and the columns left for a last, partial slip (0..3).
struct SlipPlan {
    Long full = 0;
    Long remaining = 0;
};
SlipPlan plan(const SlipRange& range);
// Every slip of the range in order: the full slips from the range's start, then the partial one.
Long slip_count(const SlipRange& range);
SlipRange slip_of(const SlipRange& range, Long index); // index 0 .. slip_count - 1

// One press of the print button in single-slip mode, given the slip counter (the index of the
// next full slip): the slip it prints, the counter after it, and whether a further press is
// expected (the caption "S&uccessiva"). A press after the last full slip prints the partial slip
// and starts again.
struct SinglePress {
    std::optional<SlipRange> slip;
    Long counter = 0;
    bool further = false;
};
SinglePress single_press(const SlipRange& range, Long counter);

// The text under the title: both numbers with the blank of their sign place (" 1- 4").
std::string range_text(const SlipRange& slip);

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

struct TwPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TwPoint&) const = default;
};
// The top-left corner of the mark of slip column c (1..4), match m (1..13), sign code s (0..2).
TwPoint mark_position(const SlipLayout& l, int c, int m, int s);
// The printed texts: the contest number and date (10 points), the title (bold), the range.
TwPoint contest_number_position(const SlipLayout& l);
TwPoint contest_date_position(const SlipLayout& l);
TwPoint title_position(const SlipLayout& l);
TwPoint range_position(const SlipLayout& l);

// The title printed on every slip.
inline constexpr const char* kSlipTitle = "Corvane v2.1";

} // namespace corvane
