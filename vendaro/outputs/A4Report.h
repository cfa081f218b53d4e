#pragma once
// The content of the A4 report, without windows: the lines of the report in the order they are
// printed (the contest, the teams with the base and the percentages, every enabled condition in
// words, the reduction, the totals and, when asked, the developed columns of an interval four to
// a line) and the report database "stama4.mdb" they are written into, one row of table prospetto
// (fields campo1..campo6) a line.

#include "vendaro/core/Module1.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vendaro {

// One line of the report: the six fields campo1..campo6. A field the line does not set stays
// null; a blank line holds a single blank in campo1.
struct ReportLine {
    std::array<std::optional<std::string>, 6> campo;
    bool operator==(const ReportLine&) const = default;
};

// What the report panel asks for: the summary ("Prospetto"), the column block ("Colonne") and
// its interval, positions in the list of developed columns.
struct A4Options {
    bool prospetto = true;
    bool colonne = false;
    Long col_da = 0;
    Long col_a = 0;
};

// The interval typed in "Da:" and "A:": two numbers (regional) with 1 <= Da <= A <= columns,
// each then rounded to a whole number, a half to the even neighbour. Empty when refused.
struct A4Range {
    Long da = 0;
    Long a = 0;
    bool operator==(const A4Range&) const = default;
};
std::optional<A4Range> check_a4_range(std::string_view da, std::string_view a, Long columns);

// The team names as the main window's team boxes show them, position 1..12.
using TeamNames = Arr<String, 12>;

using LineSink = std::function<void(const ReportLine&)>;

// The two number forms of the report: a blank (or the minus sign) then the digits with "." as
// the decimal point; and the digits alone with the regional decimal separator.
// The single-precision forms take the 7 significant digits of a Single (33.3 gives " 33.3").
std::string blank_led(double v);
std::string blank_led_single(float v);
std::string bare(double v);
std::string bare_single(float v);

// The cost of `columns` columns at `price` lire each, which passes 32 bits on large systems.
std::int64_t cost_of(Long columns, Long price);

// Writes the lines of the report into `out`, in order. Rebuilds the model's nsegni, lsegni and
// lperc from the base first; the columns are read with the base of the development.
void write_a4_report(Module1& m, const TeamNames& teams, const A4Options& options, const LineSink& out);

// Rebuilds the report database: the template app_path + "stama4.bak" copied over
// app_path + "stama4.mdb" (through a temporary file), opened with `connect`, one row of table
// prospetto a line. Throws sysfile::WriteFailed (a database error) with "stama4.mdb" as it was.
void build_a4_database(Module1& m, const TeamNames& teams, const A4Options& options,
                       const std::string& connect);

} // namespace vendaro
