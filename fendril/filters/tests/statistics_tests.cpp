// The statistics of a number wheel by wheel over a fixture of ten draws, against a direct count:
// a number never drawn, one drawn at the first and at the last draw of the range, and the
// records written for the window.

#include "db/database.h"
#include "db/recordset.h"
#include "fendril/core/tests/ShippedDatabase.h"
#include "fendril/filters/Statistics.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fendril {
namespace {

// Ten draws; on every wheel number 90 is never drawn, 1 only at the first draw and 2 only at the
// last; 7 on Bari at draws 0, 3 and 4 and on Roma at draw 8; the other fields hold 10 + wheel + 5d.
std::vector<Draw> fixture() {
    std::vector<Draw> draws(10);
    for (int d = 0; d < 10; ++d) {
        Draw& w = draws[static_cast<std::size_t>(d)];
        w.data = QDate(1999, 9, 1).addDays(3 * d);
        for (int f = 0; f < 50; ++f)
            w.ruota[static_cast<std::size_t>(f)] = static_cast<std::int16_t>(10 + f % 5 + 5 * d);
        for (int k = 0; k < 10; ++k) {
            if (d == 0) w.ruota[static_cast<std::size_t>(5 * k)] = 1;
            if (d == 9) w.ruota[static_cast<std::size_t>(5 * k + 1)] = 2;
        }
    }
    for (int d : {0, 3, 4})
        draws[static_cast<std::size_t>(d)].ruota[4] = 7; // Bari
    draws[8].ruota[37] = 7;                              // Roma
    return draws;
}

// The direct count: positions in p0..p1 where `n` stands on wheel k.
std::vector<int> drawnAt(const std::vector<Draw>& draws, int n, int k, int p0, int p1) {
    std::vector<int> at;
    for (int d = p0; d <= p1; ++d)
        for (int f = 5 * (k - 1); f < 5 * k; ++f)
            if (draws[static_cast<std::size_t>(d)].ruota[static_cast<std::size_t>(f)] == n) {
                at.push_back(d);
                break;
            }
    return at;
}

TEST(Statistics, AgreeWithADirectCountOnEveryWheel) {
    const std::vector<Draw> draws = fixture();
    struct Range {
        int p0, p1;
    };
    for (const Range r : {Range{0, 9}, Range{0, 4}, Range{3, 9}, Range{5, 5}})
        for (int n : {1, 2, 7, 90, 20}) {
            const NumberStatistics s = numberStatistics(draws, n, r.p0, r.p1);
            for (int k = 1; k <= 10; ++k) {
                const WheelStatistic& w = s[static_cast<std::size_t>(k - 1)];
                const std::vector<int> at = drawnAt(draws, n, k, r.p0, r.p1);
                int gap = 0, last = r.p0;
                for (int d : at) {
                    gap = std::max(gap, d - last);
                    last = d;
                }
                const std::string where = "n " + std::to_string(n) + " wheel " + std::to_string(k) +
                                          " range " + std::to_string(r.p0) + ".." + std::to_string(r.p1);
                EXPECT_EQ(w.ruota, k);
                EXPECT_EQ(w.frequenza, static_cast<int>(at.size())) << where;
                EXPECT_EQ(w.ritardoAttuale, at.empty() ? r.p1 - r.p0 + 1 : r.p1 - at.back()) << where;
                EXPECT_EQ(w.massimoRitardo, gap) << where;
            }
        }
}

TEST(Statistics, EdgesOfTheRange) {
    const std::vector<Draw> draws = fixture();
    const NumberStatistics never = numberStatistics(draws, 90, 0, 9);
    EXPECT_EQ(never[0].frequenza, 0);
    EXPECT_EQ(never[0].ritardoAttuale, 10);
    EXPECT_EQ(never[0].massimoRitardo, 0);
    // Drawn only at the first draw (position 0, which the fills' key cannot tell from "never").
    const NumberStatistics first = numberStatistics(draws, 1, 0, 9);
    EXPECT_EQ(first[4].frequenza, 1);
    EXPECT_EQ(first[4].ritardoAttuale, 9);
    EXPECT_EQ(first[4].massimoRitardo, 0);
    const NumberStatistics last = numberStatistics(draws, 2, 0, 9);
    EXPECT_EQ(last[9].ritardoAttuale, 0);
    EXPECT_EQ(last[9].massimoRitardo, 9);
    const NumberStatistics seven = numberStatistics(draws, 7, 0, 9);
    EXPECT_EQ(seven[0].frequenza, 3);
    EXPECT_EQ(seven[0].ritardoAttuale, 5);
    EXPECT_EQ(seven[0].massimoRitardo, 3);
    EXPECT_EQ(seven[7].frequenza, 1);
    EXPECT_EQ(seven[7].massimoRitardo, 8);
    EXPECT_THROW(numberStatistics(draws, 0, 0, 9), FillError);
    EXPECT_THROW(numberStatistics(draws, 7, 0, 10), FillError);
}

TEST(Statistics, OneRecordAWheelInOrder) {
    const std::string dir = (std::filesystem::temp_directory_path() / "fendril_statistiche").string();
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + kStatisticheFile;
    std::filesystem::remove(path);
    testing::createShippedDatabase(path, "statistiche.sql");
    const std::vector<Draw> draws = fixture();
    writeStatistics(dir + "/", numberStatistics(draws, 90, 0, 9));
    writeStatistics(dir + "/", numberStatistics(draws, 7, 0, 9));
    db::Database d = db::Database::open(path);
    db::Recordset rs = d.query("SELECT * FROM statistiche ORDER BY rowid");
    ASSERT_EQ(rs.recordCount(), 10);
    EXPECT_EQ(rs.field("Ruota").toString(), "Bari");
    EXPECT_EQ(rs.field("Frequenza").toDouble(), 3);
    rs.moveLast();
    EXPECT_EQ(rs.field("Ruota").toString(), "Venezia");
    EXPECT_EQ(rs.field("Ritardo_attuale").toDouble(), 10);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace fendril
