#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "construct.hpp"
#include "covcodes.hpp"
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
    EXPECT_EQ(w, 1u * 54 + 0u * 27 + 1u * 9 + 2u * 3 + 0u);
}

TEST(CovCodes, CorrectTinyCodesPass) {
    // Three words of the length-2 ternary space: every word agrees with one of
    // them in at least one place.
    EXPECT_TRUE(checkRows(Shape{0, 2}, {"11", "22", "44"}).ok);
    EXPECT_TRUE(checkRows(Shape{1, 0}, {"2"}).ok);
    EXPECT_TRUE(checkRows(Shape{3, 0}, {"111", "222"}).ok);
    // The ternary Hamming code of length 4: (a, b, a + b, a + 2b).
    EXPECT_TRUE(
        checkRows(Shape{0, 4}, {"1111", "1224", "1442", "2122", "2241", "2414", "4144", "4212", "4421"}).ok);
}

TEST(CovCodes, UncoveredWordFails) {
    const CheckResult r = checkRows(Shape{0, 2}, {"11", "22"});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("44"), std::string::npos) << r.message;
    // Drop one word of the Hamming code: its own word is left uncovered.
    EXPECT_FALSE(checkRows(Shape{0, 4}, {"1111", "1224", "1442", "2122", "2241", "2414", "4144", "4212"}).ok);
}

TEST(CovCodes, MalformedRowsFail) {
    EXPECT_FALSE(checkRows(Shape{0, 2}, {"11", "22", "43"}).ok);       // 3 is no triple digit
    EXPECT_FALSE(checkRows(Shape{1, 1}, {"41", "12", "24"}).ok);       // 4 is no double digit
    EXPECT_FALSE(checkRows(Shape{0, 2}, {"11", "22", "444"}).ok);      // too long
    EXPECT_FALSE(checkRows(Shape{0, 2}, {"11", "22", ""}).ok);         // empty line
    EXPECT_FALSE(checkRows(Shape{0, 2}, {"11", "22", "44", "11"}).ok); // duplicate
    EXPECT_FALSE(checkRows(Shape{0, 2}, {"11", "22", "44\r"}).ok);
}

TEST(CovCodes, FileChecks) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("covcodes_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const Shape s{1, 1};
    std::string why;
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
    ASSERT_TRUE(checkIndices(s, code).ok);
    Shape out;
    const int merge[3] = {0, 1, 1};
    EXPECT_TRUE(checkIndices(out, mergeCode(s, code, 3, merge, out)).ok);
    EXPECT_EQ(out, (Shape{3, 2}));
    EXPECT_TRUE(checkIndices(out, projectCode(s, code, 0, out)).ok);
    const int pairMap[4] = {0, 1, 1, 2};
    EXPECT_TRUE(checkIndices(out, pairCode(s, code, 0, 1, pairMap, out)).ok);
    EXPECT_TRUE(checkIndices(out, extendCode(s, code, true, out)).ok);
}

TEST(CovCodes, MatrixMethodHammingCode) {
    MatrixCode m;
    m.group = SmallGroup{0, 2};
    m.columns = {1, 3, 4, 7}; // (1,0) (0,1) (1,1) (1,2)
    m.syndromes = {0};
    const Shape s{0, 4};
    ASSERT_TRUE(columnsSpan(s, m));
    const auto code = expandMatrixCode(s, m);
    EXPECT_EQ(code.size(), 9u);
    EXPECT_TRUE(checkIndices(s, code).ok);
}
