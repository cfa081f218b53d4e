/*
 * Checks the tables and structures behind the guarantees: the fixed starting rows, the set that
 * tells whether a sestina is already covered, and the store of kept rows. Small tables are
 * compared with rows written out, larger ones by counting the positions two rows share. The
 * covering set is run beside a plain scan of the same kept rows and must give the same answers.
 */
#include "pallisk/engine/Garanzia.h"
#include "pallisk/engine/Sestine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace pallisk {
namespace {

using Righe = std::vector<RigaPosizioni>;

int shared(const RigaPosizioni& a, const RigaPosizioni& b) {
    int s = 0;
    for (int v : a)
        s += std::find(b.begin(), b.end(), v) != b.end();
    return s;
}

TEST(Guarantee, TerzToSestOfSixAndSevenPositions) {
    Righe six;
    TerzToSest(1, 6, 6, six);
    EXPECT_EQ(six, (Righe{{1, 2, 3, 4, 5, 6}}));
    // Of the seven rows over positions 1 to 7, four are listed: those without 7, 6, 5 and 1.
    Righe seven;
    TerzToSest(1, 7, 7, seven);
    EXPECT_EQ(seven, (Righe{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7}, {2, 3, 4, 5, 6, 7}}));
    // A range that starts later is the same rows moved along.
    Righe moved;
    TerzToSest(5, 11, 20, moved);
    ASSERT_EQ(moved.size(), 4u);
    EXPECT_EQ(moved[2], (RigaPosizioni{5, 6, 7, 8, 10, 11}));
}

TEST(Guarantee, StartingTables) {
    // One row is enough for nine positions, since at most three of a sestina's six can lie outside
    // it. With ten, 7 to 10 leave only two inside, so a second row is needed.
    EXPECT_EQ(InitGaranzia(9, 3), (Righe{{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(InitGaranzia(10, 3), (Righe{{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}}));
    EXPECT_EQ(InitGaranzia(12, 3), (Righe{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}));
    // Positions 1 to 12 split into four blocks of three, and the rows are the C(4, 2) = 6 pairs of
    // blocks.
    EXPECT_EQ(InitGaranzia(12, 4), (Righe{{1, 2, 3, 4, 5, 6},
                                          {1, 2, 3, 7, 8, 9},
                                          {1, 2, 3, 10, 11, 12},
                                          {4, 5, 6, 7, 8, 9},
                                          {4, 5, 6, 10, 11, 12},
                                          {7, 8, 9, 10, 11, 12}}));
    EXPECT_EQ(InitGaranzia(12, 5),
              (Righe{{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}, {5, 6, 7, 8, 9, 10}, {7, 8, 9, 10, 11, 12}}));
    // Positions beyond the last complete block of six appear in no row of guarantees 4 and 5.
    for (int g : {4, 5})
        for (const RigaPosizioni& r : InitGaranzia(17, g))
            EXPECT_LE(*std::max_element(r.begin(), r.end()), 12);
    const std::size_t sizes[] = {2, 3, 6, 7, 9, 10, 12, 15};
    for (int n = 12; n <= 19; ++n)
        EXPECT_EQ(InitGaranzia(n, 3).size(), sizes[n - 12]) << n << " numbers";
}

// Every sestina of 7 to 20 numbers shares at least three with a row of the guarantee-3 table.
TEST(Guarantee, GuaranteeThreeTableCoversEverySestina) {
    for (int n = 7; n <= 20; ++n) {
        const Righe table = InitGaranzia(n, 3);
        for (const RigaPosizioni& r : table)
            ASSERT_TRUE(std::is_sorted(r.begin(), r.end()) && r.front() >= 1 && r.back() <= n) << n;
        for (std::int64_t rank = 1; rank <= binomiale(n, 6); ++rank) {
            const Posizioni p = TrovaSest(n, rank);
            ASSERT_TRUE(std::any_of(table.begin(), table.end(),
                                    [&](const RigaPosizioni& r) { return shared(p, r) >= 3; }))
                << n << " numbers, rank " << rank;
        }
    }
}

// The set of subsets answers as a scan of the kept rows does.
TEST(Guarantee, CoverageAnswersAsTheScan) {
    std::mt19937 rng(99);
    std::vector<int> pool(90);
    std::iota(pool.begin(), pool.end(), 1);
    auto draw = [&](int top) {
        std::shuffle(pool.begin(), pool.begin() + top, rng);
        RigaPosizioni r{};
        std::copy_n(pool.begin(), 6, r.begin());
        return r;
    };
    for (int g = 3; g <= 5; ++g) {
        for (int top : {12, 90}) {
            // After a round with 90 the first 12 places no longer hold 1 to 12, so the pool is put
            // back in order for each round.
            std::iota(pool.begin(), pool.end(), 1);
            Copertura cov(g);
            Righe kept;
            for (int k = 0; k < 3000; ++k) {
                RigaPosizioni c = draw(top);
                const bool scan = std::any_of(kept.begin(), kept.end(),
                                              [&](const RigaPosizioni& r) { return shared(c, r) >= g; });
                RigaPosizioni asc = c;
                std::sort(asc.begin(), asc.end());
                ASSERT_EQ(cov.copre(asc), scan) << "g " << g << " of " << top;
                // Asks the same question by last position j. It starts at g - 1, because g numbers
                // are needed for a shared subset, and the rounds together must agree with copre.
                bool byLevels = false;
                for (int j = g - 1; j < 6 && !byLevels; ++j)
                    byLevels = cov.copreConUltimo(asc.data(), j + 1, j);
                ASSERT_EQ(byLevels, scan);
                if (!scan && k % 3 == 0) {
                    // Both sides take the row together, so they go on describing the same set.
                    kept.push_back(c);
                    cov.prendi(c);
                }
            }
        }
    }
}

TEST(Guarantee, TableGrowsWhileTheAllocatorAllows) {
    Module1 m;
    std::size_t limit = 4000;
    // The allocator refuses more than limit rows. limit is captured by reference, so raising it
    // below lets the same table grow past the refusal.
    TabellaSestine t(m, [&](std::size_t rows) { return rows <= limit; });
    ASSERT_TRUE(t.inizia());
    EXPECT_GE(t.allocate(), 4000u);
    const std::array<Byte, 6> row{1, 2, 3, 4, 5, 6};
    for (int k = 0; k < 4000; ++k)
        ASSERT_TRUE(t.aggiungi(row));
    EXPECT_FALSE(t.aggiungi(row));
    EXPECT_EQ(m.nSestOk, 4000);
    limit = 100000;
    EXPECT_TRUE(t.aggiungi(row));
    EXPECT_EQ(m.nSestOk, 4001);
    EXPECT_FALSE(TabellaSestine(m, [](std::size_t) { return false; }).inizia());
}

} // namespace
} // namespace pallisk
