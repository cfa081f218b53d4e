// The slip's layout in twips and the print settings file.

#include "fendril/outputs/Slip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fendril {
namespace {

TEST(Slip, StakesSplitIntoTheirBoxes) {
    struct Case {
        std::int64_t stake;
        std::vector<int> xs;
    };
    // Each decimal place has boxes for 1 to 5, 240 twips apart: 100 is at 1235, 300 at 1715, 400
    // at 1955. A 9 takes two boxes, 5 and 4. So 12350 is marked as 10000, 2000, 300 and 50, the
    // largest first.
    const Case cases[] = {
        {0, {}},
        {50000, {4740}},
        // thousands 5 and 4, hundreds 5 and 4, the box 50
        {9950, {3445, 3205, 2195, 1955, 975}},
        {12350, {3780, 2725, 1715, 975}},
        {100, {1235}},
        {50, {975}},
    };
    for (const Case& c : cases) {
        std::vector<int> xs;
        for (const TwPoint& p : stakeMarks(c.stake, 0, 2880)) {
            xs.push_back(p.x);
            EXPECT_EQ(p.y, 2880);
        }
        EXPECT_EQ(xs, c.xs) << c.stake;
    }
    EXPECT_EQ(stakeMarks(50, 100, 7), (std::vector<TwPoint>{{1075, 7}})) << "the X shift";
}

TEST(Slip, NumbersWheelsTitleAndShifts) {
    // The expected points fit rows of ten that run right to left and bottom to top in steps of
    // 240. For 37, 36 is row 3 and column 6: x = 8595 - 6 * 240 = 7155 and y = 3135 - 3 * 240 =
    // 2415.
    EXPECT_EQ(numberMark(37, 0, 0), (TwPoint{7155, 2415}));
    EXPECT_EQ(numberMark(1, 0, 0), (TwPoint{8595, 3135}));
    EXPECT_EQ(numberMark(90, 0, 0), (TwPoint{6435, 1215}));
    EXPECT_EQ(numberMark(37, -100, 50), (TwPoint{7055, 2465}));

    std::array<std::int64_t, 7> importi{};
    importi[1] = 1000; // Estratto row 2880
    importi[5] = 100;  // Cinquina row 1920
    std::array<bool, 11> single{};
    single[1] = single[10] = true; // Venezia, Bari
    const SlipPlan p = planSlip(importi, single, {37}, 0, 0);
    // The order counts too: the stakes from the upper row down, then the wheels, then the numbers.
    // The two wheels share x 5715 and lie 2160 apart, nine steps of 240 for indexes 1 and 10.
    EXPECT_EQ(p.marks,
              (std::vector<TwPoint>{{1235, 1920}, {2485, 2880}, {5715, 960}, {5715, 3120}, {7155, 2415}}));
    EXPECT_EQ(p.title, (TwPoint{1500, 50}));
    EXPECT_EQ(p.numberText, (TwPoint{5, 300}));

    std::array<bool, 11> tutte{};
    tutte[0] = true;
    // Zero stakes and no numbers leave one mark, the box of index 0 at 5715, 240, moved by 10 and
    // 20.
    const SlipPlan t = planSlip({}, tutte, {}, 10, 20);
    EXPECT_EQ(t.marks, (std::vector<TwPoint>{{5725, 260}}));
}

TEST(Slip, PrintSettingsFile) {
    const auto path = (std::filesystem::temp_directory_path() / "fendril-stampa.dat").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read. Each call replaces the whole file.
    auto put = [&](const char* text) { std::ofstream(path, std::ios::binary) << text; };
    PrintSettings s;

    writePrintSettings(path, {-100, 20, 2});
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // A number that is not negative has a blank in the place of the sign, and each has a blank
    // after it before the line end.
    EXPECT_EQ(text, "-100 \r\n 20 \r\n 2 \r\n");
    ASSERT_TRUE(readPrintSettings(path, s));
    EXPECT_EQ(s, (PrintSettings{-100, 20, 2}));

    // The settings window accepts only values in range.
    struct Bad {
        const char* text;
    };
    // In turn: a symbol out of range, a shift out of range, a missing third line and a text that
    // is no number.
    for (const char* bad :
         {" 0 \r\n 0 \r\n 7 \r\n", " 9000 \r\n 0 \r\n 0 \r\n", " 0 \r\n 0 \r\n", "x\r\n0\r\n0\r\n"}) {
        put(bad);
        EXPECT_FALSE(readPrintSettings(path, s)) << bad;
    }
    std::filesystem::remove(path);
    EXPECT_FALSE(readPrintSettings(path, s));

    // The slip printer keeps the offsets it read last for what the file lacks; symbol 0 unread.
    const PrintSettings kept{30, 40, 3};
    EXPECT_EQ(readSlipSettings(path, kept), (PrintSettings{30, 40, 0})) << "no file";
    put(" -15 \r\n");
    EXPECT_EQ(readSlipSettings(path, kept), (PrintSettings{-15, 40, 0}));
    put(" -15 \r\n 25 \r\n 1 \r\n");
    EXPECT_EQ(readSlipSettings(path, kept), (PrintSettings{-15, 25, 1}));
    std::filesystem::remove(path);
}

} // namespace
} // namespace fendril
