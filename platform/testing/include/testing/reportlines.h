#pragma once
// Golden tables of report lines: a line written as its fields joined by '|', and the comparison
// of two tables line by line. A report line is any struct whose `campo` is an array of optional
// texts, one a field of the report's table.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace report::testing {

// The line of `text`: "~" is a null field, and the null fields after the last one given are left
// out ("SQUADRE:|PRONOSTICO:|PICCHETTO:").
template <class Line> Line parse_line(std::string_view text) {
    Line l;
    for (std::size_t c = 0, start = 0; c < l.campo.size(); ++c) {
        const std::size_t bar = text.find('|', start);
        const std::string_view cell =
            text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
        if (cell != "~") l.campo[c] = std::string(cell);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return l;
}

// The fields quoted and joined by '|', "~" for a null one.
template <class Line> std::string show_line(const Line& l) {
    std::string s;
    for (std::size_t c = 0; c < l.campo.size(); ++c)
        s += (c ? "|" : "") + (l.campo[c] ? "\"" + *l.campo[c] + "\"" : std::string("~"));
    return s;
}

// Compares line by line, so a failure names the first line that differs.
template <class Line> void expect_lines(const std::vector<Line>& got, const std::vector<Line>& want) {
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        ASSERT_EQ(show_line(got[i]), show_line(want[i])) << "line " << i + 1;
    ASSERT_EQ(got.size(), want.size());
}

} // namespace report::testing
