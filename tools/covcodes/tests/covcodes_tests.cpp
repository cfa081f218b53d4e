/*
 * Tests codes in which each word of a mixed binary and ternary space must lie at most one changed
 * coordinate away from a chosen word. The first cases pin down the row text and the checker with
 * small hand-made codes; later ones use that checker to judge what local search, derivations,
 * matrix expansion, exact search and annealing return. Random steps draw from fixed seeds. Exact
 * search is compared with a plain enumeration of subsets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "anneal.hpp"
#include "construct.hpp"
#include "covcodes.hpp"
#include "exact.hpp"
#include "search.hpp"

using namespace covcodes;

TEST(CovCodes, RowTextRoundTrip) {
    const Shape s{2, 3};
    EXPECT_EQ(s.size(), 108u);
    EXPECT_EQ(formatRow(s, 0), "11111");
    EXPECT_EQ(formatRow(s, s.size() - 1), "22444");
    uint32_t w = 0;
    std::string why;
    ASSERT_TRUE(parseRow(s, "21241", w, why));
    EXPECT_EQ(formatRow(s, w), "21241");
    // Binary digits 1, 2 stand for 0, 1 and ternary digits 1, 2, 4 for 0, 1, 2, first coordinate
    // most significant: 54 + 9 + 6 = 69.
    EXPECT_EQ(w, 1u * 54 + 0u * 27 + 1u * 9 + 2u * 3 + 0u);
}

TEST(CovCodes, CorrectTinyCodesPass) {
    // Three words of the length-2 ternary space: every word agrees with one of
    // them in at least one place.
    EXPECT_TRUE(checkRows(Shape{0, 2}, {"11", "22", "44"}).ok);
    EXPECT_TRUE(checkRows(Shape{1, 0}, {"2"}).ok);
    // Each word covers itself and its three one-bit changes, so two opposite words fill all 2 * 4
    // = 8.
    EXPECT_TRUE(checkRows(Shape{3, 0}, {"111", "222"}).ok);
    // The ternary Hamming code of length 4: (a, b, a + b, a + 2b).
    EXPECT_TRUE(
        checkRows(Shape{0, 4}, {"1111", "1224", "1442", "2122", "2241", "2414", "4144", "4212", "4421"}).ok);
}

TEST(CovCodes, UncoveredWordFails) {
    // Only "44" differs from both rows in two places, so the message has to name exactly that
    // word.
    const CheckResult r = checkRows(Shape{0, 2}, {"11", "22"});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("44"), std::string::npos) << r.message;
    // Drop one word of the Hamming code: its own word is left uncovered.
    EXPECT_FALSE(checkRows(Shape{0, 4}, {"1111", "1224", "1442", "2122", "2241", "2414", "4144", "4212"}).ok);
}

TEST(CovCodes, MalformedRowsFail) {
    EXPECT_FALSE(checkRows(Shape{0, 2}, {"11", "22", "43"}).ok);       // 3 is no triple digit
    EXPECT_FALSE(checkRows(Shape{1, 1}, {"41", "12", "24"}).ok);       // 4 is no double digit
    // Cutting the last row to "44" would complete a cover, so the length has to be refused, not
    // trimmed.
    EXPECT_FALSE(checkRows(Shape{0, 2}, {"11", "22", "444"}).ok);      // too long
    EXPECT_FALSE(checkRows(Shape{0, 2}, {"11", "22", ""}).ok);         // empty line
    // The first three rows already cover the space, which leaves the repeat as the sole reason to
    // fail.
    EXPECT_FALSE(checkRows(Shape{0, 2}, {"11", "22", "44", "11"}).ok); // duplicate
    // A carriage return counts as part of the row and is not stripped.
    EXPECT_FALSE(checkRows(Shape{0, 2}, {"11", "22", "44\r"}).ok);
}

TEST(CovCodes, FileChecks) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("covcodes_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const Shape s{1, 1};
    std::string why;
    // The indices go in as 5, 0 but the file must list them in ascending order, as the text
    // comparison below shows.
    ASSERT_TRUE(writeCode(shapeFile(dir.string(), s), s, {5, 0}, why)) << why; // "11" and "24"
    EXPECT_TRUE(checkFile(s, shapeFile(dir.string(), s)).ok);
    {
        std::ifstream in(shapeFile(dir.string(), s));
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(all, "11\n24\n");
    }
    std::filesystem::remove(shapeFile(dir.string(), s));
    EXPECT_FALSE(checkFile(s, shapeFile(dir.string(), s)).ok);
    std::filesystem::remove_all(dir);
}

TEST(CovCodes, SearchAndDerivationsKeepCovering) {
    Rng rng(7);
    const Shape s{2, 3};
    const BallGraph g = hammingGraph(s);
    TabuParams p;
    p.maxSteps = 20000;
    const auto code = tabuCover(g, dropRedundant(g, greedyCover(g, rng)), p, rng);
    // The derivations below start from a cover, so the test stops here if the search did not give
    // one.
    ASSERT_TRUE(checkIndices(s, code).ok);
    Shape out;
    // Sends the three values of a ternary coordinate to two (0 to 0, 1 and 2 to 1), which turns
    // shape {2, 3} into {3, 2}.
    const int merge[3] = {0, 1, 1};
    EXPECT_TRUE(checkIndices(out, mergeCode(s, code, 3, merge, out)).ok);
    EXPECT_EQ(out, (Shape{3, 2}));
    EXPECT_TRUE(checkIndices(out, projectCode(s, code, 0, out)).ok);
    // Joins two binary coordinates into a ternary one: the pairs 00 and 11 get values 0 and 2, and
    // both mixed pairs share 1.
    const int pairMap[4] = {0, 1, 1, 2};
    EXPECT_TRUE(checkIndices(out, pairCode(s, code, 0, 1, pairMap, out)).ok);
    EXPECT_TRUE(checkIndices(out, extendCode(s, code, true, out)).ok);
}

TEST(CovCodes, MatrixMethodHammingCode) {
    MatrixCode m;
    m.group = SmallGroup{0, 2};
    // With 0, these columns and their negatives 2, 6, 8, 5 make up all nine group elements, so the
    // single syndrome 0 is enough for a cover.
    m.columns = {1, 3, 4, 7}; // (1,0) (0,1) (1,1) (1,2)
    m.syndromes = {0};
    const Shape s{0, 4};
    // Columns that span the group give each syndrome equally many words, here 81 / 9 = 9, the size
    // expected below.
    ASSERT_TRUE(columnsSpan(s, m));
    const auto code = expandMatrixCode(s, m);
    EXPECT_EQ(code.size(), 9u);
    EXPECT_TRUE(checkIndices(s, code).ok);
}

namespace {

// Smallest cover by trying every set of words, smallest sets first.
uint32_t bruteForceMinimum(const Shape& s) {
    const uint32_t n = s.size();
    // Needs no upper bound: at k = n the set holds the whole space and covers it. Since smaller
    // sizes are exhausted first, the first hit is the minimum.
    for (uint32_t k = 1;; ++k) {
        std::vector<uint32_t> pick(k);
        for (uint32_t i = 0; i < k; ++i)
            pick[i] = i;
        for (;;) {
            if (checkIndices(s, pick).ok) return k;
            // Steps to the next subset in lexicographic order: finds the last position not yet at
            // its highest value n - k + i, raises it and restarts those after it. With n = 4 and k
            // = 2, {0, 3} is followed by {1, 2}.
            int i = static_cast<int>(k) - 1;
            while (i >= 0 && pick[static_cast<size_t>(i)] == n - k + static_cast<uint32_t>(i))
                --i;
            // The highest subset, {n - k, ..., n - 1}, has been tried, so no cover of size k
            // exists.
            if (i < 0) break;
            ++pick[static_cast<size_t>(i)];
            for (uint32_t j = static_cast<uint32_t>(i) + 1; j < k; ++j)
                pick[j] = pick[j - 1] + 1;
        }
    }
}

} // namespace

TEST(CovCodes, ExhaustiveSearchFindsTheSmallestCover) {
    // Kept to at most 24 words each, because the brute force tries whole families of subsets.
    const Shape shapes[] = {{1, 0}, {0, 2}, {2, 1}, {1, 2}, {3, 1}, {4, 0}};
    for (const Shape& s : shapes) {
        const uint32_t k = bruteForceMinimum(s);
        // The size argument is an exclusive bound: asking below k must prove that nothing exists,
        // and asking below k + 1 must find a cover of k.
        const ExactResult none = exactCover(s, k, 1u << 30);
        EXPECT_TRUE(none.complete) << s.name();
        EXPECT_TRUE(none.code.empty()) << s.name() << " below " << k;
        const ExactResult one = exactCover(s, k + 1, 1u << 30);
        ASSERT_EQ(one.code.size(), k) << s.name();
        EXPECT_TRUE(checkIndices(s, one.code).ok) << s.name();
    }
    // The node limit makes a search incomplete, never wrong.
    const ExactResult cut = exactCover(Shape{1, 3}, 9, 10);
    // An empty code proves that no smaller cover exists only when complete is true.
    EXPECT_FALSE(cut.complete);
    EXPECT_TRUE(cut.code.empty());
}

TEST(CovCodes, AnnealedMatrixCodes) {
    struct Case {
        Shape shape;
        int a, b;
        size_t syndromes; // at most
    };
    // The ternary Hamming codes (a perfect code has a single syndrome) and a mixed code.
    const Case cases[] = {{{0, 4}, 0, 2, 1}, {{0, 13}, 0, 3, 1}, {{2, 5}, 1, 2, 2}};
    for (const Case& c : cases) {
        Rng rng(11);
        AnnealParams p;
        p.a = c.a;
        p.b = c.b;
        p.steps = 2000000;
        p.cycle = 200000;
        const MatrixCode m = annealMatrixCode(c.shape, p, rng);
        // Checked before the upper bound, which an empty result would also meet.
        ASSERT_FALSE(m.syndromes.empty()) << c.shape.name();
        EXPECT_LE(m.syndromes.size(), c.syndromes) << c.shape.name();
        EXPECT_TRUE(columnsSpan(c.shape, m)) << c.shape.name();
        const auto code = expandMatrixCode(c.shape, m);
        EXPECT_EQ(code.size(), matrixCodeSize(c.shape, m)) << c.shape.name();
        EXPECT_TRUE(checkIndices(c.shape, code).ok) << c.shape.name();
    }
}

TEST(CovCodes, LiftedMatrixCodeIsTheSameCode) {
    const Shape s{2, 5};
    Rng rng(5);
    AnnealParams p;
    p.a = 1;
    p.b = 2;
    p.steps = 200000;
    const MatrixCode m = annealMatrixCode(s, p, rng);
    ASSERT_FALSE(m.syndromes.empty());
    const auto code = expandMatrixCode(s, m);
    for (bool binary : {true, false}) {
        // Describes the same words over a group with one more factor, Z_2 or Z_3, so the order 18
        // becomes 36 or 54.
        const MatrixCode up = liftMatrixCode(s, m, binary, rng);
        ASSERT_FALSE(up.syndromes.empty()) << binary;
        EXPECT_EQ(up.group.a, m.group.a + (binary ? 1 : 0));
        EXPECT_EQ(up.group.b, m.group.b + (binary ? 0 : 1));
        EXPECT_TRUE(columnsSpan(s, up));
        // Compares whole vectors, so both expansions must list the words in the same order too.
        EXPECT_EQ(expandMatrixCode(s, up), code) << binary;
        // Annealing from the lifted code keeps a cover no larger than it.
        AnnealParams q = p;
        q.a = up.group.a;
        q.b = up.group.b;
        // A larger group means smaller pieces to choose from: a syndrome stands for 972 / 18 = 54
        // words before the lift, and 27 or 18 after it.
        q.start = up;
        const MatrixCode again = annealMatrixCode(s, q, rng);
        ASSERT_FALSE(again.syndromes.empty());
        const auto finer = expandMatrixCode(s, again);
        EXPECT_LE(finer.size(), code.size());
        EXPECT_TRUE(checkIndices(s, finer).ok);
    }
    // No factor left to grow: a shape with one binary coordinate has Z_2^1 at most.
    EXPECT_TRUE(
        liftMatrixCode(Shape{1, 5}, MatrixCode{SmallGroup{1, 2}, {}, {}}, true, rng).syndromes.empty());
}
