// The reduction with guarantee: hand-made lists, then many random lists against the plain
// candidate-by-candidate comparison, for N-1 and N-2.
#include "vendaro/engine/Reduction.h"
#include "vendaro/engine/tests/engine_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace vendaro {
namespace {

using testing::fresh_model;
using testing::PlainList;

// The full base, its weights, and a list of the given columns with values 1, 2, 3, ...
std::unique_ptr<Module1> with_list(const std::vector<std::string>& cols) {
    // The base scan and the weights come before any column is numbered, because a column's number
    // is its rank among the columns the base admits and so depends on both.
    auto m = fresh_model();
    testing::set_full_base(*m);
    m->base_scan();
    m->col_pesi();
    // Entries are addressed from 1, so the arrays are sized from the column count before the loop
    // writes to them.
    m->redim_col(cols.size() + 1, false);
    for (size_t i = 0; i < cols.size(); ++i) {
        m->col_num[i + 1] = testing::number_of(*m, cols[i]);
        // The value doubles as a tag: after a reduction the surviving values tell which input
        // columns were kept.
        m->col_perc[i + 1] = static_cast<Integer>(i + 1);
    }
    m->n_col = static_cast<Long>(cols.size());
    return m;
}

TEST(Reduction, HandMadeLists) {
    struct Case {
        const char* name;
        std::vector<std::string> cols;
        int rid_gar;
        std::vector<Integer> kept; // values of the kept columns, in order
    };
    // The cases show that two positions form one match and that a column is dropped when it
    // differs from a kept one in fewer than rid_gar matches. "100000001000" differs from all zeros
    // in matches 1 and 5: kept with rid_gar 2, dropped with 3.
    const Case cases[] = {
        {"one column", {"012M012M012M"}, 2, {1}},
        {"away goals of match 3", {"000000000000", "000001000000"}, 2, {1}},
        {"away goals of match 3, N-2", {"000000000000", "000001000000"}, 3, {1}},
        {"both positions of match 1", {"000000000000", "MM0000000000"}, 2, {1}},
        {"two matches, N-1", {"000000000000", "100000001000"}, 2, {1, 2}},
        {"two matches, N-2", {"000000000000", "100000001000"}, 3, {1}},
        {"three matches, N-2", {"000000000000", "1000M0001000"}, 3, {1, 2}},
        {"order kept",
         {"111111111111", "000000000000", "111111111112", "000000000001", "222222222222"},
         2,
         {1, 2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = with_list(c.cols);
        m->rid_gar = static_cast<Byte>(c.rid_gar);
        // Read before the call, since autored rewrites the list in place; the first column has
        // nothing kept before it and must survive.
        const Long first = m->col_num[1];
        ASSERT_TRUE(autored(*m, {}));
        EXPECT_EQ(testing::list_of(*m).perc, c.kept);
        EXPECT_EQ(m->col_num[1], first);
    }
}

// The other tests reduce with rid_gar 2 and 3; a value of 1 has to end in an exception.
TEST(Reduction, RefusesAnUnknownGuarantee) {
    auto m = with_list({"000000000000", "000000000001"});
    m->rid_gar = 1;
    EXPECT_THROW(autored(*m, {}), std::invalid_argument);
}

TEST(Reduction, Col3DecodesLikeTheColumnNumbers) {
    std::mt19937 rng(5133);
    auto m = fresh_model();
    for (int round = 0; round < 50; ++round) {
        // The model is reused between rounds, so without this reset the signs of earlier bases
        // would pile up.
        m->base.fill(0);
        for (size_t p = 1; p <= 12; ++p) {
            // One sign is forced on each position, so the base is never empty and the modulo by
            // total below never divides by zero.
            m->base(p, 1 + rng() % 4) = 1;
            for (size_t s = 1; s <= 4; ++s)
                if (rng() % 3 == 0) m->base(p, s) = 1;
        }
        m->base_scan();
        m->col_pesi();
        const Long total = m->pesi(1) * m->nsegni(1);
        for (int k = 0; k < 50; ++k) {
            // Column numbers run from 1 to total, both ends included.
            const Long n = 1 + static_cast<Long>(rng() % static_cast<unsigned>(total));
            Arr<Byte, 12> codes{};
            col3(*m, n, codes);
            ASSERT_EQ(codes, testing::plain_decode(*m, n)) << n;
        }
    }
}

// Random bases and random lists of their columns (in development order, and a few shuffled),
// reduced by the engine and by the plain comparison.
TEST(Reduction, SameColumnsAsThePlainComparison) {
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 rng(20260113);
    for (int rid_gar : {2, 3}) {
        for (int round = 0; round < 120; ++round) {
            SCOPED_TRACE(::testing::Message() << "N-" << rid_gar - 1 << " round " << round);
            auto m = fresh_model();
            for (size_t p = 1; p <= 12; ++p) {
                // Few signs on most positions, so that lists of hundreds of columns share matches.
                const unsigned n = rng() % 4 == 0 ? 1 + rng() % 4 : 1 + rng() % 2;
                std::vector<size_t> signs{1, 2, 3, 4};
                // Shuffling and taking the first n signs gives n distinct ones, which repeated
                // random draws would not.
                std::shuffle(signs.begin(), signs.end(), rng);
                for (unsigned k = 0; k < n; ++k)
                    m->base(p, signs[k]) = 1;
            }
            m->base_scan();
            m->col_pesi();
            const Long total = m->pesi(1) * m->nsegni(1);
            // The share aims at 50 to 749 columns: with total 4096 and a draw of 350 it is 400 /
            // 4096, about 0.1. With total 40 it is capped at 1 and the whole base is listed.
            const double share =
                std::min(1.0, (50.0 + static_cast<double>(rng() % 700)) / static_cast<double>(total));
            PlainList in;
            for (Long n = 1; n <= total; ++n)
                if (std::uniform_real_distribution<double>(0, 1)(rng) < share) {
                    in.num.push_back(n);
                    in.perc.push_back(static_cast<Integer>(rng() % 1201));
                }
            // Every tenth round leaves ascending order. Permuting indices keeps each number with
            // its own value.
            if (round % 10 == 9) {
                std::vector<size_t> order(in.num.size());
                for (size_t i = 0; i < order.size(); ++i)
                    order[i] = i;
                std::shuffle(order.begin(), order.end(), rng);
                PlainList shuffled;
                for (size_t i : order) {
                    shuffled.num.push_back(in.num[i]);
                    shuffled.perc.push_back(in.perc[i]);
                }
                in = shuffled;
            }
            // A small share can select no column at all; such a round is skipped.
            if (in.num.empty()) continue;
            m->redim_col(in.num.size(), false);
            for (size_t i = 0; i < in.num.size(); ++i) {
                m->col_num[i + 1] = in.num[i];
                m->col_perc[i + 1] = in.perc[i];
            }
            m->n_col = static_cast<Long>(in.num.size());
            m->rid_gar = static_cast<Byte>(rid_gar);
            ASSERT_TRUE(autored(*m, {}));
            // The plain comparison works from the untouched copy in `in`, as the model's own list
            // is already reduced here.
            const PlainList want = testing::plain_autored(*m, in, rid_gar);
            const PlainList got = testing::list_of(*m);
            ASSERT_EQ(got.num, want.num);
            ASSERT_EQ(got.perc, want.perc);
        }
    }
}

} // namespace
} // namespace vendaro
