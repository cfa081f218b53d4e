// The check, the developed-column statistics and the historical yield: the rule of a right match,
// the formula table's order, the yield lines, the storing of a result, and the fast scans equal
// to the rules applied column by column (the literal computation) on random systems and archives.

#include "db/database.h"
#include "db/recordset.h"
#include "vendaro/core/Module1.h"
#include "vendaro/outputs/Checking.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using vendaro::Base;
using vendaro::Module1;

// A model whose base has the given signs at each position ("012M" chosen at a position where the
// text holds them) and whose developed columns are `numbers`.
std::unique_ptr<Module1> system_of(const std::vector<std::string>& signs,
                                   const std::vector<vendaro::Long>& numbers) {
    auto m = std::make_unique<Module1>();
    static const char* const txt[] = {"0", "1", "2", "M"};
    // The codes 1 to 4 stand for "0", "1", "2" and "M" in that order. The checks below rely on it
    // when they turn a digit of col_cod into an index.
    for (std::size_t k = 1; k <= 4; ++k) {
        m->segni_cod(k) = static_cast<vendaro::Byte>(k);
        m->segni_txt(k) = txt[k - 1];
    }
    for (std::size_t p = 1; p <= 12; ++p)
        for (std::size_t s = 1; s <= 4; ++s)
            m->base(p, s) = signs[p - 1].find(txt[s - 1][0]) != std::string::npos ? 1 : 0;
    // These calls come after the base is filled, because a later change to the base would not
    // reach what they have already derived from it.
    m->base_scan();
    m->col_pesi();
    // Developed columns are counted from 1: slot 0 is a filler, so three numbers give a vector of
    // four with n_col = 3. Loops over col_num run from 1 to n_col inclusive.
    m->col_num.assign(numbers.size() + 1, 0);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        m->col_num[i + 1] = numbers[i];
    m->n_col = static_cast<vendaro::Long>(numbers.size());
    return m;
}

// A random base and a random subset of its integral, in development order.
std::unique_ptr<Module1> random_system(std::mt19937& rng, double keep) {
    std::vector<std::string> signs;
    const std::string all = "012M";
    for (int p = 0; p < 12; ++p) {
        std::string s;
        // Each sign enters with one chance in three, so a draw can leave the position with none.
        // It is then drawn again, since one position without signs would leave the whole integral
        // without columns.
        while (s.empty())
            for (char c : all)
                if (rng() % 3 == 0) s += c;
        signs.push_back(s);
    }
    // A first model with no developed columns serves only to learn how many columns the base's
    // integral has. The final model is built from the same signs once the numbers are drawn.
    auto probe = system_of(signs, {});
    const vendaro::Long size = static_cast<vendaro::Long>(Base(*probe).size());
    std::vector<vendaro::Long> numbers;
    std::bernoulli_distribution take(keep);
    // Numbers are tried in ascending order, which gives the development order. The cap bounds the
    // run time, as twelve positions of four signs would give 4^12 = 16777216 columns; with keep =
    // 1.0 a larger integral is cut to its first 200000.
    for (vendaro::Long n = 1; n <= size && numbers.size() < 200000; ++n)
        if (take(rng)) numbers.push_back(n);
    return system_of(signs, numbers);
}

// Draws a twelve-place result to check against the model's columns. It leans on the first
// developed column, because purely random signs would seldom reach the 4, 5 or 6 right matches
// that the scans must list.
std::string random_result(std::mt19937& rng, const Module1& m) {
    std::string r;
    for (std::size_t p = 1; p <= 12; ++p) {
        // Draws 0 to 6 copy the sign of the first developed column, or of column 1 of the integral
        // when the random subset came out empty. Draws 7 and 8 take any of the four signs, even
        // one the base does not have there.
        const int pick = static_cast<int>(rng() % 10);
        // Mostly a chosen sign, so that columns score; at times any sign, a void or an empty place.
        if (pick < 7)
            r += m.col_str(m.col_num.size() > 1 ? m.col_num[1] : 1)[p - 1];
        else if (pick < 9)
            r += "012M"[rng() % 4];
        else
            r += pick == 9 ? '-' : ' ';
    }
    // A void match has "-" at both of its positions.
    for (std::size_t k = 0; k < 12; k += 2)
        if (r[k] == '-' || r[k + 1] == '-') r[k] = r[k + 1] = '-';
    return r;
}

// Positions go in pairs, 1-2, 3-4 and so on, so twelve signs make six matches. In "002M012M0120"
// the first pair is "00" against "01": one place agrees, yet the match is lost and 5 remain.
TEST(Checking, AMatchIsRightOnlyWhenBothOfItsPositionsAre) {
    const struct {
        const char* column;
        const char* result;
        int right;
    } cases[] = {
        {"012M012M0120", "012M012M0120", 6}, {"012M012M0120", "            ", 0}, // nothing typed
        {"012M012M0120", "112M012M0120", 5},                                      // home goals wrong
        {"012M012M0120", "002M012M0120", 5}, // away goals wrong: no credit for the home ones
        {"012M012M0120", "01--012M0120", 5}, // a void match never matches
        {"012M012M0120", "012 012M0120", 5}, // an empty place, neither
        {"012M012M0120", "012m012M0120", 5}, // compared exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ(vendaro::right_matches(c.column, c.result), c.right) << c.result;
}

// The rows run through n0, then n1, then n2, each ascending with the last one fastest, and nM is
// what is missing to 12. With n0 = n1 = 0, n2 goes from 0 to 12 in rows 1 to 13, so row 14 is the
// first with n1 = 1. In all there are 455 ways to split 12 places among four signs.
TEST(Checking, FormulaRowsComeInTableOrder) {
    const auto& rows = vendaro::formula_rows();
    const struct {
        int row, n0, n1, n2, nM;
    } known[] = {
        {1, 0, 0, 0, 12}, {2, 0, 0, 1, 11}, {13, 0, 0, 12, 0}, {14, 0, 1, 0, 11}, {455, 12, 0, 0, 0}};
    for (const auto& k : known) {
        const vendaro::Formula& f = rows[static_cast<std::size_t>(k.row - 1)];
        EXPECT_EQ(f.n0, k.n0) << k.row;
        EXPECT_EQ(f.n1, k.n1) << k.row;
        EXPECT_EQ(f.n2, k.n2) << k.row;
        EXPECT_EQ(f.nM, k.nM) << k.row;
    }
    // The way back from counts to row must hold for the whole table. It also proves that no two
    // rows share the same counts, as one triple cannot return two row numbers. nM is not passed
    // because the other three fix it.
    for (int r = 1; r <= 455; ++r) {
        const vendaro::Formula& f = rows[static_cast<std::size_t>(r - 1)];
        ASSERT_EQ(vendaro::formula_row(f.n0, f.n1, f.n2), r);
    }
}

// The rules as they are stated, one developed column at a time, against the fast scans.
TEST(Checking, FastScansEqualTheLiteralComputationOnRandomSystems) {
    // The fixed seed draws the same systems again at each run with the same standard library, so a
    // failing round can be repeated.
    std::mt19937 rng(20261227);
    for (int round = 0; round < 25; ++round) {
        // Rounds 0, 5, 10, 15 and 20 keep every number up to the cap, so the scans also meet
        // unbroken runs of columns; the others keep about three in ten, which leaves gaps.
        auto m = random_system(rng, round % 5 == 0 ? 1.0 : 0.3);
        const Base base(*m);
        for (int t = 0; t < 4; ++t) {
            const std::string result = random_result(rng, *m);
            vendaro::CheckResult literal;
            for (vendaro::Long i = 1; i <= m->n_col; ++i) {
                const std::string col = m->col_str(m->col_num[static_cast<std::size_t>(i)]);
                // The two ways of spelling a column must agree first; otherwise a difference in
                // the scans below could come from the text and not from the counting.
                ASSERT_EQ(base.column(m->col_num[static_cast<std::size_t>(i)]), col);
                const int right = vendaro::right_matches(col, result);
                ++literal.count[static_cast<std::size_t>(right)];
                // The lists hold the place i in the development, counted from 1, and not the
                // column's number in the integral, which is col_num[i].
                if (right == 6) literal.six.push_back(i);
                if (right == 5) literal.five.push_back(i);
                if (right == 4) literal.four.push_back(i);
            }
            EXPECT_EQ(vendaro::check_columns(base, m->col_num, m->n_col, result), literal) << result;

            // The set is a second fast path, which gives only the totals. They are compared in the
            // order six, five, four with the same literal counts, so both paths are tied to one
            // reference.
            const vendaro::DevelopedSet set(base, m->col_num, m->n_col);
            const vendaro::Wins w = set.wins(result);
            EXPECT_EQ(w, (vendaro::Wins{literal.count[6], literal.count[5], literal.count[4]})) << result;
        }

        vendaro::ColumnStats literal;
        for (vendaro::Long i = 1; i <= m->n_col; ++i) {
            const std::string cod = m->col_cod(m->col_num[static_cast<std::size_t>(i)]);
            // Indexed by sign code, 1 for "0" up to 4 for "M"; n[0] stays unused. The column
            // "012M012M0120" gives n[1] = 4, n[2] = 3, n[3] = 3 and n[4] = 2.
            int n[5] = {};
            for (std::size_t p = 1; p <= 12; ++p) {
                const int c = cod[p - 1] - '0';
                ++literal.presenze(p, static_cast<std::size_t>(c));
                ++n[c];
            }
            // The row is found by searching the table and not through formula_row, so an error in
            // that function cannot hide in both sides of the comparison. The count of "M" needs no
            // test, since the four counts add up to 12.
            for (int r = 1; r <= 455; ++r) {
                const vendaro::Formula& f = vendaro::formula_rows()[static_cast<std::size_t>(r - 1)];
                if (f.n0 == n[1] && f.n1 == n[2] && f.n2 == n[3])
                    ++literal.formule[static_cast<std::size_t>(r)];
            }
        }
        vendaro::ColumnStats fast;
        // Without a callback the pass must run to its end and return true; only then is there a
        // result to compare.
        ASSERT_TRUE(vendaro::column_stats(base, m->col_num, m->n_col, fast));
        EXPECT_EQ(fast, literal) << round;
    }
}

TEST(Checking, AStatisticsPassStopsAtItsCheckpoint) {
    auto m = system_of(std::vector<std::string>(12, "01"), {});
    m->col_num.assign(4097 + 1, 0);
    for (std::size_t i = 1; i < m->col_num.size(); ++i)
        m->col_num[i] = static_cast<vendaro::Long>(i);
    m->n_col = 4097;
    vendaro::ColumnStats s;
    s.formule[1] = 77; // what was there before stays
    int calls = 0;
    // The callback agrees on its first call and refuses on the second. The refusal must end the
    // pass with false, with no further call, and leave the caller's statistics untouched instead
    // of half counted.
    EXPECT_FALSE(vendaro::column_stats(Base(*m), m->col_num, m->n_col, s, [&] { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(s.formule[1], 77);
}

TEST(Checking, YieldLinesNameTheClassesTickedAndPriceThemIn64Bits) {
    // The last three values are the prizes for six, five and four. One six and two fives therefore
    // make 461416000 + 2 × 914000 = 463244000.
    vendaro::Contest c{"1999-09-05", 1, "012M012M0120", 461416000, 914000, 28000};
    const struct {
        vendaro::Wins w;
        bool six, five, four;
        std::int64_t cost;
        const char* text; // null: no line
        std::int64_t somma;
    } cases[] = {
        {{1, 2, 0}, true, true, true, 0, "Sei + 2 Cinque", 461416000 + 2 * 914000},
        {{1, 3, 41}, true, true, true, 0, "Sei + 3 Cinque + 41 Quattro", 461416000 + 3 * 914000 + 41 * 28000},
        {{0, 0, 9}, true, true, true, 0, "9 Quattro", 9 * 28000},
        {{1, 2, 0}, false, false, true, 0, nullptr, 0}, // only " Quattro" ticked and no 4
        {{0, 0, 0}, true, true, true, 0, nullptr, 0},
    };
    for (const auto& k : cases) {
        const auto line = vendaro::yield_line(k.w, c, k.six, k.five, k.four, k.cost);
        if (!k.text) {
            EXPECT_FALSE(line.has_value());
            continue;
        }
        // A fatal check, because the lines below read through the optional.
        ASSERT_TRUE(line.has_value()) << k.text;
        EXPECT_EQ(line->punteggio, k.text);
        EXPECT_EQ(line->somma, k.somma);
    }
    // 150 columns at 1000 lire against prizes of 120000: -30000.
    vendaro::Contest small{"2000-01-02", 18, "012M012M0120", std::nullopt, 100000, 20000};
    // The prize for six is absent here, which does no harm as no six was made: 1 × 100000 + 1 ×
    // 20000 = 120000, less the cost of 150000.
    const auto line = vendaro::yield_line({0, 1, 1}, small, true, true, true, 150LL * 1000);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->somma, 120000);
    EXPECT_EQ(line->ricavo, -30000);
    // The full integral at 200 lire costs more than 32 bits hold.
    const auto dear = vendaro::yield_line({1, 0, 0}, small, true, true, true, 16777216LL * 200);
    // A six without a known prize still gives a line, but adds nothing to the sum, so the yield is
    // the whole cost with a minus sign. The LL suffix in the cost matters: as a plain int product,
    // 3355443200 would overflow past 2147483647.
    ASSERT_TRUE(dear.has_value());
    EXPECT_EQ(dear->punteggio, "Sei");
    EXPECT_EQ(dear->ricavo, -3355443200LL);
}

// Gives each test its own archive in a fresh directory, so what one test stores cannot reach
// another.
class ArchiveFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // An array and not a pointer to a literal, since mkdtemp writes the chosen name over the X
        // characters.
        char tmpl[] = "/tmp/vendaro_checking_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        path_ = dir_ + "/arc_vd.mdb";
        db::Database d = db::Database::create(path_, db::connectString("pw"));
        d.execute("CREATE TABLE col (data TEXT, conc INTEGER, colonna TEXT, quota6 NUMERIC, quota5 NUMERIC, "
                  "quota4 NUMERIC)");
        // Two rows fall outside 1999, one on each side; within the year one has only eleven signs,
        // and the last has its date in the typed form. Only contests 18 and 16 are left for a
        // reading of 1999.
        const char* const rows[][3] = {
            {"1998-12-27", "17", "000000000000"}, {"1999-01-03", "18", "0000----0000"},
            {"1999-12-26", "16", "111111111111"}, {"1999-12-19", "15", "11111111111"},
            {"2000-01-02", "17", "222222222222"}, {"31/12/99", "5", "000000000000"}};
        // quota6 and quota4 are not given and stay null, while 1000.5 lies exactly between two
        // whole lire to test the rounding.
        for (const auto& r : rows)
            d.execute("INSERT INTO col (data, conc, colonna, quota5) VALUES (?, ?, ?, 1000.5)",
                      {std::string(r[0]), std::string(r[1]), std::string(r[2])});
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string dir_, path_;
};

TEST_F(ArchiveFile, TheYieldReadsTheContestsOfTheYearsInOrderSkippingBadRows) {
    const auto contests = vendaro::read_contests(path_, db::connectString("pw"), 1999, 1999);
    ASSERT_EQ(contests.size(), 2u) << "a 1999 column of 11 signs and a date typed day first are skipped";
    EXPECT_EQ(contests[0].data, "1999-01-03");
    EXPECT_EQ(contests[0].colonna, "0000----0000") << "void matches kept";
    EXPECT_EQ(contests[1].conc, 16);
    EXPECT_FALSE(contests[1].quota6.has_value());
    EXPECT_EQ(contests[1].quota5, 1000) << "whole lire, the half to even";
    // A file that cannot be opened must raise an error; an empty list would look like an archive
    // without contests.
    EXPECT_THROW(vendaro::read_contests(path_, db::connectString("wrong"), 1999, 1999), vendaro::OutputError);
}

TEST_F(ArchiveFile, AResultIsStoredOnlyWhenWholeAndNew) {
    using vendaro::SaveRefusal;
    const std::string pw = db::connectString("pw");
    const struct {
        const char *colonna, *date, *conc;
        std::optional<SaveRefusal> refusal;
    } cases[] = {
        {"0120 2M01120", "09/01/00", "19", SaveRefusal::Column},
        {"0-2M012M0120", "09/01/00", "19", SaveRefusal::Column},
        {"012M012M0120", "31/02/00", "19", SaveRefusal::Date},
        {"012M012M0120", "__/__/__", "19", SaveRefusal::Date},
        {"012M012M0120", "09/01/00", "\u00a0", SaveRefusal::Contest},
        {"012M012M0120", "26/12/99", "16", SaveRefusal::Exists},
        {"01--012M0120", "09/01/00", "19", std::nullopt},
        {"012M012M0120", "09/01/00", "19", SaveRefusal::Exists},
    };
    // The order of the cases matters, as they share one archive. The seventh stores contest 19 of
    // 09/01/00, and only because of that is the eighth refused as already there, although its
    // column differs.
    for (const auto& c : cases)
        EXPECT_EQ(vendaro::save_result(path_, pw, c.colonna, c.date, c.conc), c.refusal)
            << c.colonna << " " << c.date;
    db::Database d = db::Database::open(path_, pw);
    // The date typed day first, 09/01/00, is stored year first, the form that the reading by years
    // accepts.
    db::Recordset rs = d.query("SELECT * FROM col WHERE data = '2000-01-09'");
    ASSERT_FALSE(rs.eof());
    // Still the column of the first storing, so the refused second one did not overwrite it.
    EXPECT_EQ(rs.field("colonna").toString(), "01--012M0120");
    EXPECT_EQ(rs.field("conc").toString(), "19");
    EXPECT_TRUE(rs.field("quota6").isNull());
}

} // namespace
