// Checking a development against a draw: the date of the window's two-digit text, the boxes'
// checks, and the score query over a development file, best scores first and equal scores by
// row.

#include "db/database.h"
#include "db/statement.h"
#include "pallisk/core/DevelopmentFile.h"
#include "pallisk/outputs/Spoglio.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;
using pallisk::CaselleSpoglio;

namespace {

TEST(Spoglio, TheDateIsBuiltFromItsTwoDigitTextWithoutTheLocale) {
    EXPECT_EQ(pallisk::dataSpoglio(QStringLiteral("03/12/97")), QDate(1997, 12, 3));
    EXPECT_EQ(pallisk::dataSpoglio(QStringLiteral("29/02/24")), QDate(2024, 2, 29));
    // The two-digit years split between 29 and 30: 29 reads as 2029 and 30 as 1930.
    EXPECT_EQ(pallisk::dataSpoglio(QStringLiteral("01/01/29")), QDate(2029, 1, 1));
    EXPECT_EQ(pallisk::dataSpoglio(QStringLiteral("01/01/30")), QDate(1930, 1, 1));
    // Each text fails for its own reason: 2023 has no 29 February, day 32 and month 13 do not
    // exist, the prompt characters and the empty text hold no date, 1/1/99 lacks the two-digit
    // fields and the last has dashes for slashes.
    for (const char* bad : {"29/02/23", "32/01/99", "12/13/99", "__/__/__", "1/1/99", "", "01-01-99"})
        EXPECT_FALSE(pallisk::dataSpoglio(QString::fromUtf8(bad))) << bad;
}

TEST(Spoglio, BoxesAreSortedAndTheBoxToMendIsFound) {
    const CaselleSpoglio scelte{0, 12, 5, 90, 33, 1, 47, 8};
    const CaselleSpoglio ordinate = pallisk::ordinate(scelte);
    // Places 1 to 6 are sorted among themselves, while the jolly in place 7 stays put: 8 remains
    // last although 12 is larger.
    EXPECT_EQ(ordinate, (CaselleSpoglio{0, 1, 5, 12, 33, 47, 90, 8}));
    EXPECT_EQ(pallisk::caselleDoppie(ordinate), 0);
    // A result of 0 means that no box is empty; the 0 that stands in place 0 does not count as a
    // box.
    EXPECT_EQ(pallisk::primaVuota(scelte), 0);

    struct Case {
        CaselleSpoglio c;
        int doppia;
    };
    const Case cases[] = {
        {{0, 1, 5, 5, 33, 47, 90, 8}, 3},   // the second of the pair
        {{0, 1, 5, 12, 33, 47, 90, 90}, 7}, // the jolly equal to the largest
        {{0, 1, 5, 12, 33, 47, 90, 5}, 7},  // and to any other of the six
    };
    for (const Case& k : cases)
        EXPECT_EQ(pallisk::caselleDoppie(k.c), k.doppia);
    // Places 3 and 5 are both empty and the lower one is returned.
    EXPECT_EQ(pallisk::primaVuota(CaselleSpoglio{0, 1, 2, 0, 4, 0, 6, 7}), 3);
    EXPECT_EQ(pallisk::primaVuota(CaselleSpoglio{0, 1, 2, 3, 4, 5, 6, 0}), 7);
}

TEST(Spoglio, SestineAreScoredBestFirstAndEqualScoresByRow) {
    // The draw 1 2 3 4 5 6, jolly 7. Rows 1..12 in a shuffled order of scores.
    const std::vector<std::array<int, 6>> righe = {
        {10, 20, 30, 40, 50, 60}, // 0
        {1, 2, 3, 4, 7, 60},      // 4 + jolly
        {1, 2, 3, 4, 5, 6},       // 6
        {1, 2, 3, 4, 5, 60},      // 5
        {1, 20, 30, 40, 50, 60},  // 1
        {1, 2, 3, 4, 5, 7},       // 5 + jolly
        {1, 2, 3, 4, 50, 60},     // 4
        {1, 2, 3, 7, 50, 60},     // 3 + jolly
        {11, 2, 3, 4, 50, 60},    // 3
        {10, 20, 30, 7, 50, 60},  // 0 + jolly
        {1, 2, 30, 40, 50, 60},   // 2
        {4, 3, 2, 1, 70, 80},     // 4, after row 7
    };
    const fs::path path =
        fs::temp_directory_path() / ("pallisk_spoglio_tests_" + std::to_string(::getpid()) + ".svi");
    fs::remove(path);
    // Ranks count from 0 while the file's row numbers count from 1, so righe[2] comes back as row
    // 3.
    pallisk::RigheSviluppo src{static_cast<long long>(righe.size()),
                               [&](long long k) { return righe[static_cast<std::size_t>(k)]; }};
    ASSERT_EQ(pallisk::scriviSviluppo(path.string(), {}, src, [](long long) { return true; }),
              pallisk::EsitoSalvataggio::Scritto);
    db::Database d = db::Database::open(path.string());
    db::Statement st = d.prepare(pallisk::sorgenteSpoglio());
    // Parameters 1 to 6 take the drawn numbers and 7 the jolly; in this draw each value equals its
    // position, so one loop binds them all.
    for (int k = 1; k <= 7; ++k)
        st.bindInt64(k, k);
    std::vector<std::pair<long long, std::string>> got;
    std::string sestina3;
    while (st.step()) {
        got.emplace_back(st.columnInt64(0), st.columnText(2));
        if (st.columnInt64(0) == 3) sestina3 = st.columnText(1);
    }
    // The jolly lifts a score above the same count without it, so row 6 precedes row 4 and row 10
    // precedes row 1. Rows 7 and 12 both score 4 and fall back to row order, and row 12 shows that
    // numbers in descending order match as well.
    const std::vector<std::pair<long long, std::string>> want = {
        {3, "6"},         {6, "5 + jolly"}, {4, "5"},  {2, "4 + jolly"}, {7, "4"},          {12, "4"},
        {8, "3 + jolly"}, {9, "3"},         {11, "2"}, {5, "1"},         {10, "0 + jolly"}, {1, "0"},
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(sestina3, "1 2 3 4 5 6");
    d.close();
    fs::remove(path);
}

} // namespace
