// The counts of the run filters on a column written as text: the presences of a sequence (the
// same count the engine's sequence test makes over the column's lanes), the consecutiveness
// values of a sign in a band and the interruptions of a band, for columns of 12 positions of
// "0", "1", "2", "M" and of 13 of "1", "X", "2".
#include "pointfilters/runs.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using pointfilters::interruptions;
using pointfilters::run_values;
using pointfilters::sequence_count;

// The engine's sequence over the lanes of `signs` (each character its own lane), admitting only
// `count` presences, from any start.
bool engine_admits(std::string_view column, std::string_view seq, std::string_view signs, int count) {
    std::uint32_t lanes[8]{};
    for (std::size_t i = 0; i < column.size(); ++i)
        lanes[signs.find(column[i])] |= 1u << i;
    pointfilters::Sequence s;
    for (char c : seq)
        s.lane[static_cast<std::size_t>(s.len++)] = static_cast<std::uint8_t>(signs.find(c));
    s.starts = (1u << column.size()) - 1;
    s.allowed = 1u << count;
    return s.ok(lanes);
}

TEST(Runs, PresencesAreCountedFromTheLeftWithoutOverlapAsTheEngineCounts) {
    struct Case {
        const char* column;
        const char* seq;
        const char* signs;
        int n;
    };
    const Case cases[] = {
        {"MMMMMMMMMMMM", "M", "012M", 12},
        {"111100000000", "11", "012M", 2},
        {"111000000000", "111", "012M", 1},
        {"111000000000", "11", "012M", 1}, // "111" holds one pair, not two overlapping
        {"012M012M012M", "012M012M012M", "012M", 1},
        {"012M012M012M", "012M012M0120", "012M", 0},
        {"0000000000M0", "M0", "012M", 1}, // at the end of the column
        {"M0000000000M", "M0M", "012M", 0},
        {"1X21X21X21X21", "1X", "1X2", 4},
        {"1111111111111", "11", "1X2", 6},
        {"1X1X1X1X1X1X1", "1X1", "1X2", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.seq) + " in " + c.column);
        EXPECT_EQ(sequence_count(c.column, c.seq), c.n);
        EXPECT_TRUE(engine_admits(c.column, c.seq, c.signs, c.n));
    }
    EXPECT_EQ(sequence_count("000000000000", ""), 0);
    EXPECT_EQ(sequence_count("000", "0000"), 0);
}

TEST(Runs, ConsecutivenessValuesAndInterruptionsOfABand) {
    struct Case {
        const char* column;
        char sign;
        int a, b;
        std::uint32_t values; // bit L: value L
        int changes;
    };
    const Case cases[] = {
        {"001100220011", '0', 1, 12, 1u << 2, 5}, // three runs of 2 give the value 2 once
        {"001100220011", 'M', 1, 12, 1u << 0, 5}, // absent: the value 0
        {"001100220011", '0', 2, 6, 1u << 1 | 1u << 2, 2},
        {"110022000000", '0', 1, 3, 1u << 1, 1}, // the run over 3 and 4 is cut at the band's end
        {"110022000000", '0', 4, 6, 1u << 1, 1},
        {"000000000000", '0', 1, 12, 1u << 12, 0},
        {"010000000000", '0', 1, 3, 1u << 1, 2},
        {"MMMMMMMMMMMM", '1', 5, 5, 1u << 0, 0}, // one position: no pair
        {"1X21X21X21X21", 'X', 10, 13, 1u << 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.sign + " " + std::to_string(c.a) + "-" +
                     std::to_string(c.b));
        EXPECT_EQ(run_values(c.column, c.sign, c.a, c.b), c.values);
        EXPECT_EQ(interruptions(c.column, c.a, c.b), c.changes);
    }
}

} // namespace
