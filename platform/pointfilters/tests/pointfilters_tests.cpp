// The point filters over sign lanes: which columns the AND links, the OR filters and the
// sequences admit.
#include "pointfilters/point_filters.h"

#include <gtest/gtest.h>

#include <bit>
#include <initializer_list>
#include <string>

namespace {

using pointfilters::PointFilters;
using pointfilters::Sequence;

// Points are the bits of the column inside the filter's mask.
int points(std::uint64_t bits) {
    return std::popcount(bits);
}

std::uint32_t bitsOf(std::initializer_list<int> counts) {
    std::uint32_t b = 0;
    for (int c : counts)
        b |= 1u << c;
    return b;
}

// One AND filter or OR filter: its mask and the points it admits.
struct Filter {
    std::uint64_t mask;
    std::initializer_list<int> pts;
};
// One link: the AND filters it names (-1: one never satisfied) and the numbers of them admitted.
struct Link {
    std::initializer_list<int> filters;
    std::initializer_list<int> satisfied;
};

PointFilters make(std::initializer_list<Filter> ands, std::initializer_list<Link> links,
                  std::initializer_list<Filter> ors) {
    PointFilters f;
    for (const Filter& a : ands) {
        f.and_mask[static_cast<std::size_t>(f.and_n)] = a.mask;
        f.and_pts[static_cast<std::size_t>(f.and_n++)] = bitsOf(a.pts);
    }
    for (const Link& l : links) {
        PointFilters::Link& k = f.links[static_cast<std::size_t>(f.link_n++)];
        for (int o : l.filters)
            k.fil[static_cast<std::size_t>(k.n++)] = static_cast<std::int8_t>(o);
        k.allowed = bitsOf(l.satisfied);
    }
    for (const Filter& o : ors) {
        f.or_mask[static_cast<std::size_t>(f.or_n)] = o.mask;
        f.or_pts[static_cast<std::size_t>(f.or_n++)] = bitsOf(o.pts);
    }
    return f;
}

TEST(PointFilters, LinksAdmitTheNumbersOfTheirFiltersSatisfied) {
    struct Case {
        const char* what;
        PointFilters filters;
        std::uint64_t column;
        bool passes;
    };
    const Filter two_of_low{0xF, {2}};    // exactly 2 points in bits 0..3
    const Filter none_of_high{0xF0, {0}}; // no point in bits 4..7
    const Case cases[] = {
        {"no link admits every column", make({two_of_low}, {}, {}), 0x1, true},
        {"the points admitted", make({two_of_low}, {{{0}, {1}}}, {}), 0x5, true},
        {"a point too many", make({two_of_low}, {{{0}, {1}}}, {}), 0x7, false},
        {"points outside the mask score nothing", make({two_of_low}, {{{0}, {1}}}, {}), 0x301, false},
        {"a link admitting the filter failed", make({two_of_low}, {{{0}, {0}}}, {}), 0x1, true},
        {"no point admitted as zero points", make({none_of_high}, {{{0}, {1}}}, {}), 0xF, true},
        {"one point where none is admitted", make({none_of_high}, {{{0}, {1}}}, {}), 0x10, false},
        {"a link of two, one satisfied", make({two_of_low, none_of_high}, {{{0, 1}, {1, 2}}}, {}), 0x13,
         true},
        {"a link of two, neither satisfied", make({two_of_low, none_of_high}, {{{0, 1}, {1, 2}}}, {}), 0x11,
         false},
        {"a link of two, both needed, one satisfied", make({two_of_low, none_of_high}, {{{0, 1}, {2}}}, {}),
         0x13, false},
        {"every link must hold", make({two_of_low, none_of_high}, {{{0}, {1}}, {{1}, {1}}}, {}), 0x33, false},
        {"a filter never satisfied counts none", make({two_of_low}, {{{-1, 0}, {1}}}, {}), 0x3, true},
        {"a filter never satisfied is never enough", make({two_of_low}, {{{-1}, {1}}}, {}), 0x3, false},
        {"the highest lane bits count", make({{0xFULL << 60, {4}}}, {{{0}, {1}}}, {}), 0xFULL << 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.filters.and_ok(c.column, points), c.passes);
    }
}

TEST(PointFilters, TheFirstOrFilterAdmittedIsEnough) {
    struct Case {
        const char* what;
        PointFilters filters;
        std::uint64_t column;
        bool passes;
    };
    const Filter one_low{0x3, {1}};
    const Filter three_high{0x70, {3}};
    const Case cases[] = {
        {"no filter admits every column", make({}, {}, {}), 0, true},
        {"the only filter admitted", make({}, {}, {one_low}), 0x1, true},
        {"the only filter not admitted", make({}, {}, {one_low}), 0x3, false},
        {"the second admitted", make({}, {}, {one_low, three_high}), 0x73, true},
        {"none admitted", make({}, {}, {one_low, three_high}), 0x33, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.filters.or_ok(c.column, points), c.passes);
    }
}

// A column of "1", "X" and "2" as its three lanes: bit i of lane s where position i + 1 holds s.
struct Lanes {
    std::uint32_t lane[3]{};
    explicit Lanes(const std::string& signs) {
        for (std::size_t i = 0; i < signs.size(); ++i)
            lane[signs[i] == '1' ? 0 : signs[i] == 'X' ? 1 : 2] |= 1u << i;
    }
};

Sequence sequence(const std::string& signs, std::uint32_t starts, std::initializer_list<int> counts) {
    Sequence s;
    for (char c : signs)
        s.lane[static_cast<std::size_t>(s.len++)] = static_cast<std::uint8_t>(c == '1'   ? 0
                                                                              : c == 'X' ? 1
                                                                                         : 2);
    s.starts = starts;
    s.allowed = bitsOf(counts);
    return s;
}

TEST(PointFilters, SequencesAreCountedFromTheLeftWithoutOverlap) {
    struct Case {
        const char* column;
        const char* seq;
        std::uint32_t starts;
        int count; // the occurrences the sequence must find: admitted alone, then refused alone
    };
    const std::uint32_t anywhere = 0x1FFF;
    const Case cases[] = {
        {"1X21X21X21X21", "1X", anywhere, 4},
        {"1112222222222", "11", anywhere, 1}, // "111" holds one pair, not two overlapping
        {"1111222222222", "11", anywhere, 2},
        {"1111111111111", "11", anywhere, 6},
        {"1X1X1X1X1X1X1", "1X1", anywhere, 3},
        {"1X21X21X21X21", "1X", 0x1, 1}, // only from the first position
        {"1X21X21X21X21", "1X", 0x2, 0}, // from the second: "X2" stands there
        {"2222222222222", "1", anywhere, 0},
        {"222222222221X", "1X", anywhere, 1},  // at the end of the column
        {"X22222222222X", "X2X", anywhere, 0}, // no occurrence runs past the last position
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.seq);
        const Lanes lanes(c.column);
        EXPECT_TRUE(sequence(c.seq, c.starts, {c.count}).ok(lanes.lane));
        EXPECT_FALSE(sequence(c.seq, c.starts, {c.count + 1}).ok(lanes.lane));
        if (c.count > 0) {
            EXPECT_FALSE(sequence(c.seq, c.starts, {c.count - 1}).ok(lanes.lane));
        }
    }
}

TEST(PointFilters, OccurrencesStopAtTheLastPosition) {
    EXPECT_EQ(pointfilters::occurrences(0, 3), 0);
    EXPECT_EQ(pointfilters::occurrences(0x80000000u, 1), 1);
    EXPECT_EQ(pointfilters::occurrences(0xFFFFFFFFu, 16), 2);
    EXPECT_EQ(pointfilters::occurrences(0xFFFFFFFFu, 31), 2);
    EXPECT_EQ(pointfilters::occurrences(0xFFFFFFFFu, 32), 1);
}

} // namespace
