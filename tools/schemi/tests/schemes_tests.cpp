// The scheme library's generator and checker: the checker finds every kind of broken system, and
// the generator's covers pass it.

#include "schemes.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using schemes::Row;
using schemes::Scheme;

// Row limit and cap are checked together: C(59, 3) = 32509 fits 32767 while C(60, 3) = 34220 does
// not, so 59 is the answer for terzine. For ambi even 90 numbers give just 4005 rows, so there the
// cap of 90 decides.
TEST(SchemesTest, IntegralSystemsAreEveryRowAndFitTheRowLimit) {
    const auto rows = schemes::integralRows(5, 2);
    ASSERT_EQ(rows.size(), 10u);
    // A Row has five slots whatever the tipo, so the comparison also requires the unused ones to
    // be 0.
    EXPECT_EQ(rows.front(), (Row{1, 2, 0, 0, 0}));
    EXPECT_EQ(rows.back(), (Row{4, 5, 0, 0, 0}));
    // The largest integral of each row size: C(n, tipo) <= 32767 < C(n + 1, tipo), 90 at most.
    EXPECT_EQ(schemes::largestIntegral(2), 90);
    EXPECT_EQ(schemes::largestIntegral(3), 59);
    EXPECT_EQ(schemes::largestIntegral(4), 31);
    EXPECT_EQ(schemes::largestIntegral(5), 22);
}

TEST(SchemesTest, CheckRefusesBrokenSystems) {
    // Terzine out of 6 numbers with the ambo guaranteed: a good cover, then broken copies.
    const std::vector<Row> good = {{1, 2, 3}, {1, 4, 5}, {1, 2, 6}, {3, 4, 6}, {2, 4, 5},
                                   {3, 5, 6}, {1, 3, 4}, {2, 5, 6}, {1, 5, 6}, {2, 3, 4}};
    std::string why;
    // The good cover must pass first; otherwise the refusals below could come from a fault in the
    // rows they share.
    ASSERT_TRUE(schemes::check({6, 3, 2, good}, why)) << why;

    struct Case {
        const char* what;
        std::vector<Row> rows;
        int numeri;
    };
    // Takes a copy of the good cover and appends one row. All 15 pairs stay covered, so a refusal
    // has to come from the rule the extra row breaks, not from the guarantee.
    auto with = [&](Row extra) {
        auto r = good;
        r.push_back(extra);
        return r;
    };
    // In the first case a pair such as 1 4 is in no row. In the last the rows themselves are well
    // formed, but with 7 numbers no pair holding position 7 is covered.
    const Case cases[] = {
        {"a pair left uncovered", {{1, 2, 3}, {4, 5, 6}}, 6},
        {"a row beyond the numbers", with({1, 2, 7}), 6},
        {"a position 0", with({0, 2, 3}), 6},
        {"a row not ascending", with({3, 2, 1}), 6},
        {"a row twice", with({1, 2, 3}), 6},
        {"no rows", {}, 6},
        {"the same rows for more numbers", good, 7},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(schemes::check({c.numeri, 3, 2, c.rows}, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(SchemesTest, GeneratedAndImprovedCoversPassTheCheckAndBeatTheIntegral) {
    // One generator with a fixed seed runs through all the kinds, so adding a kind or a size
    // shifts the random numbers drawn for those after it.
    std::mt19937 rng(7);
    for (const auto& [tipo, garanzia] : schemes::reducedKinds()) {
        // Two sizes a kind: for terzine 6 and 10 numbers, for cinquine 8 and 10.
        for (int numeri : {tipo + 3, 10}) {
            Scheme s{numeri, tipo, garanzia, schemes::generateCover(numeri, tipo, garanzia, 2, rng)};
            std::string why;
            EXPECT_TRUE(schemes::check(s, why)) << schemes::displayName(s) << ": " << why;
            EXPECT_LT(static_cast<long long>(s.rows.size()), schemes::binomial(numeri, tipo))
                << schemes::displayName(s);
            // The search keeps a cover and never makes it larger.
            const std::size_t greedy = s.rows.size();
            // The rows are moved into the call and replaced by its result, which is why the greedy
            // size is saved before this line.
            s.rows = schemes::improveCover(numeri, tipo, garanzia, std::move(s.rows), 300, rng);
            EXPECT_TRUE(schemes::check(s, why)) << schemes::displayName(s) << ": " << why;
            EXPECT_LE(s.rows.size(), greedy) << schemes::displayName(s);
        }
    }
}

TEST(SchemesTest, NamesSayNumbersRowSizeAndGuarantee) {
    // The names come from the three figures alone, so the rows can stay empty. Equal tipo and
    // garanzia select the integral form.
    EXPECT_EQ(schemes::displayName({10, 2, 2, {}}), "Integrale 10 numeri - ambi");
    EXPECT_EQ(schemes::displayName({12, 3, 2, {}}), "Ridotto 12 numeri - terzine - ambo garantito");
    EXPECT_EQ(schemes::displayName({20, 5, 4, {}}), "Ridotto 20 numeri - cinquine - quaterna garantita");
    EXPECT_EQ(schemes::tableName({10, 2, 2, {}}), "i10k2");
    EXPECT_EQ(schemes::tableName({12, 3, 2, {}}), "r12k3g2");
}

TEST(SchemesTest, RowsTextReadsBackAndRefusesBadLines) {
    const std::vector<Row> rows = {{1, 2, 3}, {4, 5, 6}};
    std::vector<Row> back;
    std::string why;
    ASSERT_TRUE(schemes::parseRows("# comment\n" + schemes::formatRows(rows, 3), 3, back, why)) << why;
    EXPECT_EQ(back, rows);
    // Too few positions, too many, a letter, a number above 90 and a negative one. The parser is
    // not given numeri, so 91 has to be refused without knowing the system's size.
    for (const char* bad : {"1 2\n", "1 2 3 4\n", "1 2 x\n", "1 2 91\n", "1 -2 3\n"}) {
        back.clear();
        EXPECT_FALSE(schemes::parseRows(bad, 3, back, why)) << bad;
    }
}

TEST(SchemesTest, TheBuilderShipsNothingWhenASystemBreaksItsGuarantee) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps test runs going on at the same time apart.
    const fs::path dir = fs::temp_directory_path() / ("schemes-build-" + std::to_string(::getpid()));
    fs::create_directories(dir / "schemi");
    std::ofstream(dir / "passwords.txt") << "schemi=test1234\n";
    // Terzine of 6 numbers claiming the ambo: the pair 1 6 is in no row.
    std::ofstream(dir / "schemi" / "v6k3g2.txt") << "1 2 3\n4 5 6\n1 4 5\n2 3 6\n";
    const fs::path out = dir / "dbschemi.mdb";
    const std::string command = std::string(MKSCHEMI_PATH) + " " + (dir / "schemi").string() + " " +
                                out.string() + " " + (dir / "passwords.txt").string() + " schemi 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    // Neither the library nor its half-built ".tmp" neighbour may remain after the failed build.
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(out.string() + ".tmp"));
    fs::remove_all(dir);
}

} // namespace
