// Column number: weights, encoding and decoding against the development order.
#include "corvane/core/ColumnNumber.h"
#include "corvane/engine/Development.h"
#include "corvane/engine/Prepared.h"
#include "corvane/engine/tests/engine_test_util.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::fresh_model;
using testing::set_forecast;

// Every column of the forecast in development order, built by plain nested recursion.
void enumerate(const Module1& m, int match, Column& col, std::vector<Column>& out) {
    // Past match 13 the column is complete. push_back stores a copy, so the callers can go on
    // overwriting col.
    if (match > 13) {
        out.push_back(col);
        return;
    }
    // Match 1 is the outermost loop, so match 13 changes fastest. A match with no signs ends its
    // branch without output.
    for (int k = 1; k <= m.nsegni(match); ++k) {
        col[match] = m.lsegni(match, k);
        enumerate(m, match + 1, col, out);
    }
}

struct Shape13 {
    const char* name;
    std::vector<std::string> signs;
};

class ColumnNumberShapes : public ::testing::TestWithParam<Shape13> {};

TEST_P(ColumnNumberShapes, DecodeFollowsDevelopmentOrderAndEncodeInvertsIt) {
    auto m = fresh_model();
    set_forecast(*m, GetParam().signs);
    std::vector<Column> expected;
    Column col{};
    enumerate(*m, 1, col, expected);

    const Long n = integral_size(m->nsegni);
    // ASSERT, not EXPECT: the loop below reads expected[pos - 1] up to n, so the sizes must agree
    // before it starts.
    ASSERT_EQ(static_cast<Long>(expected.size()), n);
    ASSERT_EQ(static_cast<double>(n), m->n_int);
    const Weights w = weights(m->nsegni);
    // Match 13 changes fastest, so a step there moves the number by one.
    EXPECT_EQ(w[13], 1);

    for (Long pos = 1; pos <= n; ++pos) {
        const auto k = decode_indexes(pos, m->nsegni);
        ASSERT_TRUE(k.has_value());
        ASSERT_EQ(encode(*k, w), pos);
        const auto c = decode(pos, m->nsegni, m->lsegni);
        ASSERT_TRUE(c.has_value());
        ASSERT_EQ(*c, expected[pos - 1]) << "pos " << pos;
    }
    // Valid positions are 1..n, so 0, n + 1 and a negative number must give an empty result.
    EXPECT_FALSE(decode(0, m->nsegni, m->lsegni).has_value());
    EXPECT_FALSE(decode(n + 1, m->nsegni, m->lsegni).has_value());
    EXPECT_FALSE(decode(-5, m->nsegni, m->lsegni).has_value());

    // The development numbers its columns the same way: with no filter it hands over 1..n.
    m->lperc.fill(0);
    std::vector<Row> rows;
    ASSERT_TRUE(svil(make_shape(*m), prepare(*m), rows, RunControl{}));
    ASSERT_EQ(static_cast<Long>(rows.size()), n);
    for (Long i = 0; i < n; ++i)
        ASSERT_EQ(rows[i].pos, i + 1);
}

// The sizes are the products of the sign counts: 1 for AllFixed, 3^4 = 81 for FourTriples and 2^5
// * 3^3 = 864 for MixedDoubles, small enough to enumerate in full.
INSTANTIATE_TEST_SUITE_P(
    SmallShapes, ColumnNumberShapes,
    ::testing::Values(Shape13{"AllFixed", {"1", "X", "2", "1", "1", "X", "2", "2", "1", "X", "1", "2", "X"}},
                      Shape13{"FourTriples",
                              {"1X2", "1", "1", "1X2", "X", "2", "1", "1X2", "1", "1", "X", "1", "1X2"}},
                      Shape13{"MixedDoubles",
                              {"X2", "1X2", "12", "1", "1X", "2", "1X2", "X2", "1", "1", "12", "X", "1X2"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ColumnNumber, MatchWithoutSignsHasNoColumns) {
    auto m = fresh_model();
    set_forecast(*m, {"1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    // Only the count is cleared. The product becomes 0, so even pos 1 lies outside 1..n and decode
    // returns no column.
    m->nsegni(7) = 0;
    EXPECT_EQ(integral_size(m->nsegni), 0);
    EXPECT_FALSE(decode(1, m->nsegni, m->lsegni).has_value());
}

TEST(ColumnNumber, FullIntegralEndsAtThreeToTheThirteenth) {
    auto m = fresh_model();
    set_forecast(*m, std::vector<std::string>(13, "1X2"));
    const Long n = integral_size(m->nsegni);
    EXPECT_EQ(n, 1594323);
    EXPECT_EQ(*decode(1, m->nsegni, m->lsegni), testing::column_of("1111111111111"));
    EXPECT_EQ(*decode(n, m->nsegni, m->lsegni), testing::column_of("2222222222222"));
    // Position 2 moves match 13 from 1 to X. Three positions use up its signs, so position 4
    // resets it to 1 and moves match 12 to X.
    EXPECT_EQ(*decode(2, m->nsegni, m->lsegni), testing::column_of("111111111111X"));
    EXPECT_EQ(*decode(4, m->nsegni, m->lsegni), testing::column_of("11111111111X1"));
}

} // namespace
} // namespace corvane
