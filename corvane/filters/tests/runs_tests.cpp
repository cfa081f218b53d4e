// The counts of the sequences, consecutiveness and interruptions filters on columns: the examples
// the filters are defined by as one table, each count against a plain transcription of its
// definition over many columns, and the five histories over a small fixture archive.

#include "corvane/filters/RunHistories.h"
#include "corvane/outputs/tests/outputs_test_util.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using corvane::ArchiveSource;
using corvane::Long;
using corvane::testing::ArchiveRow;
using corvane::testing::make_archive;
using corvane::testing::TempFolder;

std::set<int> values(const std::string& col, char sign, int a, int b) {
    std::set<int> out;
    const std::uint32_t bits = corvane::run_values(col, sign, a, b);
    for (int l = 0; l <= 13; ++l)
        if (bits >> l & 1u) out.insert(l);
    return out;
}

// ---- Plain transcriptions of the definitions.

// Scanned from match 1 while p <= 14 - L: a hit counts and moves p behind it, else p moves on.
int occurrences_by_scan(const std::string& col, const std::string& s) {
    const int len = static_cast<int>(s.size());
    int count = 0, p = 1;
    while (p <= 14 - len) {
        if (col.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(len)) == s) {
            count = count + 1;
            p = p + len;
        } else {
            p = p + 1;
        }
    }
    return count;
}

// Each run of the sign in a..b from its first match to its last; 0 when there is none.
std::set<int> values_by_runs(const std::string& col, char sign, int a, int b) {
    std::set<int> out;
    for (int i = a; i <= b; ++i) {
        if (col[static_cast<std::size_t>(i - 1)] != sign) continue;
        if (i > a && col[static_cast<std::size_t>(i - 2)] == sign) continue; // not a run's start
        int j = i;
        while (j < b && col[static_cast<std::size_t>(j)] == sign)
            ++j;
        out.insert(j - i + 1);
    }
    if (out.empty()) out.insert(0);
    return out;
}

// The runs of any sign inside a..b, less one.
int interruptions_by_runs(const std::string& col, int a, int b) {
    std::set<int> runStarts;
    for (int i = a; i <= b; ++i)
        if (i == a || col[static_cast<std::size_t>(i - 1)] != col[static_cast<std::size_t>(i - 2)])
            runStarts.insert(i);
    return static_cast<int>(runStarts.size()) - 1;
}

// Every 97th column of the 3^13, match 1 the highest digit.
std::vector<std::string> many_columns() {
    std::vector<std::string> out;
    for (long n = 0; n < 1594323; n += 97) {
        std::string c(13, '1');
        long v = n;
        for (int i = 12; i >= 0; --i, v /= 3)
            c[static_cast<std::size_t>(i)] = "1X2"[v % 3];
        out.push_back(c);
    }
    return out;
}

TEST(Runs, TheExamplesTheFiltersAreDefinedBy) {
    struct Occ {
        const char* col;
        const char* seq;
        int n;
    };
    const Occ occ[] = {
        {"1111XXXXXXXXX", "11", 2},  // never overlapping
        {"1X1X1XXXXXXXX", "1X1", 1}, // the leftmost hit wins
        {"11X1222XX1111", "11X1222XX1111", 1},
        {"11X1222XX1112", "11X1222XX1111", 0},
        {"11X1222XX1111", "1", 7},
        {"XXXXXXXXXXXX1", "X1", 1}, // a hit at the last start
        {"22X122X122X12", "2X1", 3},
    };
    for (const Occ& c : occ)
        EXPECT_EQ(corvane::occurrences(c.col, c.seq), c.n) << c.seq << " in " << c.col;

    struct Val {
        const char* col;
        char sign;
        int a, b;
        std::set<int> want;
    };
    const Val val[] = {
        {"11X1222XX1111", '1', 1, 13, {1, 2, 4}},
        {"11X1222XX1111", 'X', 1, 13, {1, 2}},
        {"11X1222XX1111", '2', 1, 13, {3}},
        {"11X1222XX1111", '1', 4, 6, {1}}, // a run cut at the band's ends
        {"11X1222XX1111", 'X', 4, 6, {0}},
        {"11X1222XX1111", '2', 4, 6, {2}},
        {"1111111111111", '1', 1, 13, {13}},
        {"1111111111111", 'X', 1, 13, {0}},
        {"XXX1222XX2222", '2', 4, 6, {2}}, // matches 4 to 9: 1 2 2 2 X X
        {"XXX1222XX2222", '2', 7, 9, {1}},
        {"1111222211112", '1', 1, 13, {4}}, // two runs of 4 count once
        {"1111222211112", '2', 1, 13, {1, 4}},
        {"1111222211112", 'X', 1, 13, {0}},
        {"XXXXXXXXX1X2X", 'X', 10, 13, {1}},
        {"XXXXXXXXXX1XX", 'X', 10, 13, {1, 2}},
        {"1X21X21X21X21", 'X', 5, 5, {1}}, // a band of one match
        {"1X21X21X21X21", '1', 5, 5, {0}},
    };
    for (const Val& c : val)
        EXPECT_EQ(values(c.col, c.sign, c.a, c.b), c.want)
            << c.sign << " in " << c.col << " " << c.a << "-" << c.b;

    struct Int {
        int a, b, n;
    };
    const std::string column = "11X222111XXX2";
    for (const Int& c : {Int{1, 13, 5}, Int{1, 3, 1}, Int{4, 6, 0}, Int{7, 9, 0}, Int{10, 13, 1},
                         Int{5, 5, 0}, Int{3, 4, 1}})
        EXPECT_EQ(corvane::interruptions(column, c.a, c.b), c.n) << c.a << "-" << c.b;
}

TEST(Runs, EachCountAgreesWithItsDefinition) {
    const std::vector<std::string> seqs = {"1", "X2", "11", "1X1", "2X12", "XXXXX", "1X21X21X21X21"};
    for (const std::string& c : many_columns()) {
        for (const std::string& s : seqs)
            ASSERT_EQ(corvane::occurrences(c, s), occurrences_by_scan(c, s)) << s << " in " << c;
        for (int a = 1; a <= 13; a += 3)
            for (int b = a; b <= 13; b += 2) {
                ASSERT_EQ(corvane::interruptions(c, a, b), interruptions_by_runs(c, a, b)) << c << a << b;
                for (char s : {'1', 'X', '2'})
                    ASSERT_EQ(values(c, s, a, b), values_by_runs(c, s, a, b)) << s << " in " << c << a << b;
            }
    }
}

class RunHistoryTest : public ::testing::Test {
  protected:
    ArchiveSource source(const std::vector<std::string>& columns) {
        std::vector<ArchiveRow> rows;
        long long conc = 0;
        for (const std::string& c : columns)
            rows.push_back({"2003-2004", ++conc, c, {}, {}});
        rows.push_back({"2003-2004", ++conc, "11111-XXX2222", {}, {}}); // a void match is never read
        return {make_archive(folder, rows), db::connectString("arc"), 2000};
    }
    TempFolder folder;
    corvane::Module1 m;
};

TEST_F(RunHistoryTest, SequencesCountTheColumnsByOccurrences) {
    const ArchiveSource src = source({"1111XXXXXXXXX", "11X11X11X11X1", "2222222222222"});
    m.st_seq(13) = 9;
    EXPECT_EQ(corvane::sequence_history(m, "11", src), 3);
    EXPECT_EQ(m.st_seqlen, 2);
    EXPECT_EQ(m.st_seq, (corvane::Arr<Long, 13>{{1, 0, 1, 0, 1}}));
    // An empty sequence counts only the columns.
    EXPECT_EQ(corvane::sequence_history(m, "", src), 3);
    EXPECT_EQ(m.st_seq, (corvane::Arr<Long, 13>{}));
    EXPECT_EQ(m.st_seqlen, 0);
}

TEST_F(RunHistoryTest, ConsecutivenessCountsEachValueOnceAColumnInTheFixedBands) {
    // Band 10-13 of the first column: "X" in runs of 1 and 2 ("X1XX"), "2" absent.
    const ArchiveSource src = source({"111222XXXX1XX", "1X21X21X21X21"});
    m.st_cons(5, 1) = 4;
    EXPECT_EQ(corvane::consecutiveness_bands_history(m, src), 2);
    EXPECT_EQ(m.st_consf4(1, 2), 2);
    EXPECT_EQ(m.st_consf4(2, 2), 1);
    EXPECT_EQ(m.st_consf4(0, 3), 1);
    EXPECT_EQ(m.st_consf4(1, 3), 1) << "the second column's \"2\" at match 12";
    EXPECT_EQ(m.st_consf1(3, 1), 1);
    EXPECT_EQ(m.st_consf1(1, 1), 1);
    EXPECT_EQ(m.st_consf1(0, 1), 0);
    EXPECT_EQ(m.st_consf2(0, 1), 1) << "no \"1\" in 4-6 of the first column";
    EXPECT_EQ(m.st_consf3(0, 1), 1);
    EXPECT_EQ(m.st_consf3(3, 2), 1);
    EXPECT_EQ(m.st_cons(5, 1), 4) << "the user's band histogram is another";

    // The user's band; over 1-13 it is the general consecutiveness.
    EXPECT_EQ(corvane::consecutiveness_band_history(m, 1, 13, source({"1111222211112", "1111111111111"})), 2);
    EXPECT_EQ(m.st_cons(4, 1), 1);
    EXPECT_EQ(m.st_cons(13, 1), 1);
    EXPECT_EQ(m.st_cons(1, 3), 1);
    EXPECT_EQ(m.st_cons(4, 3), 1);
    EXPECT_EQ(m.st_cons(0, 3), 1);
    EXPECT_EQ(m.st_cons(0, 2), 2);
    EXPECT_EQ(corvane::consecutiveness_band_history(m, 7, 7, source({"1X21X21X21X21"})), 1);
    EXPECT_EQ(m.st_cons(1, 1), 1);
    EXPECT_EQ(m.st_cons(0, 2) + m.st_cons(0, 3), 2);
}

TEST_F(RunHistoryTest, InterruptionsCountTheColumnsByTheirCountInsideEachBand) {
    const ArchiveSource src = source({"11X222111XXX2", "1X21X21X21X21", "1111111111111"});
    m.st_int(3) = 8;
    EXPECT_EQ(corvane::interruptions_bands_history(m, src), 3);
    EXPECT_EQ(m.st_intf1, (corvane::Arr<Long, 2>{{1, 1, 1}}));
    EXPECT_EQ(m.st_intf2, (corvane::Arr<Long, 2>{{2, 0, 1}}));
    EXPECT_EQ(m.st_intf3, (corvane::Arr<Long, 2>{{2, 0, 1}}));
    EXPECT_EQ(m.st_intf4, (corvane::Arr<Long, 3>{{1, 1, 0, 1}}));
    EXPECT_EQ(m.st_int(3), 8);
    EXPECT_EQ(corvane::interruptions_band_history(m, 1, 13, src), 3);
    EXPECT_EQ(m.st_int(5), 1);
    EXPECT_EQ(m.st_int(12), 1);
    EXPECT_EQ(m.st_int(0), 1);
    EXPECT_EQ(m.st_int(3), 0);
}

} // namespace
