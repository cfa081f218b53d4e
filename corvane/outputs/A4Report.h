#pragma once
// The content of the A4 report, without windows: the lines of the report in the order they are
// printed (the contest, the teams with the forecast and percentages, every enabled filter in
// words, the reduction, the totals and an optional listing of a range of the columns, four to a
// line) and the report database "stama4.mdb" they are written into, one row of table prospetto
// (cells campo1..campo4) per line.

#include "corvane/core/Module1.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// One line of the report: the four cells campo1..campo4. A cell the line does not set stays
// null; a blank line holds a single blank in campo1.
struct ReportLine {
    std::array<std::optional<std::string>, 4> campo;
    bool operator==(const ReportLine&) const = default;
};

// What the report window asks for: the summary ("Prospetto"), the listing ("Colonne") and its
// range of column numbers in the column list (IDcol), col_da <= col_a.
struct A4Options {
    bool prospetto = true;
    bool colonne = false;
    Long col_da = 0;
    Long col_a = 0;
};

// A column number typed by the user: a whole number under the regional settings (surrounding
// blanks allowed) that fits a Long. Empty for any other text, a fraction too.
std::optional<Long> column_number(std::string_view text);

// The range typed in "Da:" and "A:" for the listing of `columns` columns: two column numbers with
// 1 <= Da <= columns and A >= Da. "A:" may lie beyond the last column (the listing then ends at
// the last one). Empty when the range is refused.
struct A4Range {
    Long da = 0;
    Long a = 0;
    bool operator==(const A4Range&) const = default;
};
std::optional<A4Range> check_a4_range(std::string_view da, std::string_view a, Long columns);

// The team names as the main window's team boxes show them: (m, 1) home, (m, 2) away.
using TeamNames = Arr2<String, 13, 2>;

using LineSink = std::function<void(const ReportLine&)>;

// Writes the lines of the report into `out`, in order. Rebuilds the model's lsegni and lperc
// from the forecast first (mk_lperc's PercentageError leaves the report unwritten). The listing
// reads the column list database app_path + "stampa.mdb" (db::Error when it cannot be read) and
// lists the rows from col_da up to col_a or the last row. Returns the number of columns listed.
Long write_a4_report(Module1& m, const TeamNames& teams, const A4Options& options, const LineSink& out);

// The cost of `columns` columns at `price` lire each, which passes 32 bits on large systems.
std::int64_t cost_of(Long columns, Long price);

// Rebuilds the report database: copies app_path + "stama4.bak" into a temporary file beside
// app_path + "stama4.mdb", opens it with `connect`, appends the report's lines to table prospetto
// in one transaction and renames it over "stama4.mdb". Throws sysfile::WriteFailed (a database
// error, with its message) or PercentageError; "stama4.mdb" then holds the last report as it was
// and no temporary file is left.
void build_a4_database(Module1& m, const TeamNames& teams, const A4Options& options,
                       const std::string& connect);

} // namespace corvane
