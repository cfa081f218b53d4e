// Vendaro's model: column numbers against a literal transcription of their rule, the sign and
// percentage helpers, the resets of start-up and "Nuovo", and the elaborated snapshot.

#include "vb/number.h"
#include "vendaro/core/Module1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using vendaro::Byte;
using vendaro::Long;
using vendaro::Module1;

namespace {

// A model with the sign tables of start-up and the given base: signs[p - 1] lists the sign texts
// chosen for position p ("01" = "0" and "1").
std::unique_ptr<Module1> withBase(const std::vector<std::string>& signs) {
    // The list needs twelve entries, one per position, made up of the characters 0, 1, 2 and M
    // only, since the loop below reads all twelve and turns any other character into a wrong
    // column of base.
    auto m = std::make_unique<Module1>();
    const char* txt[] = {"0", "1", "2", "M"};
    // Sign code k stands for txt[k - 1], so codes 1 to 4 mean "0", "1", "2" and "M". Decoding
    // reads both tables later, so they have to outlast the rst_startup call that follows.
    for (std::size_t k = 1; k <= 4; ++k) {
        m->segni_cod(k) = static_cast<Byte>(k);
        m->segni_txt(k) = txt[k - 1];
    }
    m->rst_startup();
    // The character becomes the sign code that indexes base: '0' gives 1, '1' gives 2, '2' gives 3
    // and 'M' gives 4.
    for (std::size_t p = 1; p <= 12; ++p)
        for (char c : signs[p - 1])
            m->base(p, c == 'M' ? 4 : static_cast<std::size_t>(c - '0' + 1)) = 1;
    // The order matters: the scan turns the marks in base into the sign count and sign list of
    // each position, and the weights are then worked out from those counts.
    m->base_scan();
    m->col_pesi();
    return m;
}

// Number of columns in the integral, the product of the sign counts of the twelve positions; it is
// also the highest valid column number. With four signs everywhere it is 4^12 = 16777216.
long long integral(const Module1& m) {
    long long n = 1;
    for (std::size_t p = 1; p <= 12; ++p)
        n *= m.nsegni(p);
    return n;
}

// The decoding rule as written, in floating point: q := x / weight; digit := q rounded up;
// x := (q - whole part of q) x weight rounded half to even, 0 becoming the weight.
std::string literalDecode(const Module1& m, Long n, bool codes) {
    double x = n;
    std::string out;
    for (std::size_t i = 1; i <= 12; ++i) {
        const double q = x / m.pesi(i);
        const auto d = static_cast<std::size_t>(std::ceil(q));
        x = static_cast<double>(vb::roundHalfEven((q - std::floor(q)) * m.pesi(i)));
        // A zero carry means that x was an exact multiple of the weight. Left at 0, it would give
        // digit 0 at the next position, and digits start at 1.
        if (x == 0) x = m.pesi(i);
        const Byte code = m.lsegni(i, d);
        out += codes ? std::to_string(m.segni_cod(code)) : m.segni_txt(code);
    }
    return out;
}

// The column number of a column given as sign codes: 1 + sum of (digit - 1) x weight.
long long encode(const Module1& m, const std::string& codes) {
    long long n = 1;
    for (std::size_t i = 1; i <= 12; ++i) {
        std::size_t d = 1;
        // Finds the digit by searching the signs of the position. Each code must be among them, as
        // nothing else ends the loop.
        while (m.lsegni(i, d) != codes[i - 1] - '0')
            ++d;
        n += static_cast<long long>(d - 1) * m.pesi(i);
    }
    return n;
}

TEST(ColumnNumbers, DecodingExampleAndEdgeNumbers) {
    struct Case {
        std::vector<std::string> base;
        Long n;
        const char* signs;
        const char* codes;
    };
    // Two signs at position 1, three at position 12 and one elsewhere: 2 x 3 = 6 columns. The last
    // position changes fastest, so position 1 moves on only after every third column.
    const std::vector<std::string> example = {"01", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "01M"};
    const std::vector<std::string> full(12, "012M");
    const std::vector<std::string> single = {"0", "1", "2", "M", "M", "2", "1", "0", "0", "0", "1", "1"};
    const Case cases[] = {
        {example, 1, "011111111110", "122222222221"}, {example, 2, "011111111111", "122222222222"},
        {example, 3, "01111111111M", "122222222224"}, // 3 / 3 is whole: digit 1, carry the weight
        {example, 4, "111111111110", "222222222221"}, {example, 5, "111111111111", "222222222222"},
        {example, 6, "11111111111M", "222222222224"}, {full, 1, "000000000000", "111111111111"},
        {full, 2, "000000000001", "111111111112"},    {full, 16777216, "MMMMMMMMMMMM", "444444444444"},
        {single, 1, "012MM2100011", "123443211122"}, // one column, every weight 1
    };
    for (const Case& c : cases) {
        auto m = withBase(c.base);
        SCOPED_TRACE("n = " + std::to_string(c.n));
        EXPECT_EQ(m->col_str(c.n), c.signs);
        EXPECT_EQ(m->col_cod(c.n), c.codes);
    }
    auto one = withBase(single);
    EXPECT_EQ(integral(*one), 1);
    for (std::size_t p = 1; p <= 12; ++p)
        EXPECT_EQ(one->pesi(p), 1);
    // A weight is the number of columns made by the positions after it: 3 for positions 1 to 11,
    // because only position 12 still varies, and 1 for position 12.
    auto m = withBase(example);
    EXPECT_EQ(m->pesi(1), 3);
    EXPECT_EQ(m->pesi(11), 3);
    EXPECT_EQ(m->pesi(12), 1);
    EXPECT_EQ(integral(*m), 6);
    // Past the integral size the first position has no sign: its text is left out.
    EXPECT_EQ(m->col_str(7), "11111111110");
}

TEST(ColumnNumbers, EqualTheLiteralRuleAndEncodeBack) {
    // The fixed seed gives the same bases and column numbers on every run, so a failing round can
    // be repeated.
    std::mt19937 rng(20);
    const char* subsets[] = {"0", "1", "2", "M", "01", "0M", "12", "2M", "012", "01M", "12M", "012M"};
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> base;
        for (int p = 0; p < 12; ++p)
            base.push_back(subsets[rng() % 12]);
        if (round == 0) base.assign(12, "012M"); // the largest integral, 4^12 columns
        auto m = withBase(base);
        const long long size = integral(*m);
        // Some of these fall outside the integral: with a single column, 2 is too high and size -
        // 1 is 0. The loop that checks them skips such numbers.
        std::vector<long long> numbers = {1, 2, size - 1, size};
        for (std::size_t i = 1; i <= 12; ++i) // exact multiples of each weight and their neighbours
            for (long long k : {m->pesi(i) - 1LL, static_cast<long long>(m->pesi(i)), m->pesi(i) + 1LL})
                numbers.push_back(k);
        // The remainder lies in 0..size - 1, so adding 1 gives a valid column number from 1 to
        // size.
        for (int k = 0; k < 50; ++k)
            numbers.push_back(1 + static_cast<long long>(rng() % static_cast<unsigned long long>(size)));
        for (long long n : numbers) {
            if (n < 1 || n > size) continue;
            const auto col = static_cast<Long>(n);
            SCOPED_TRACE("round " + std::to_string(round) + " n = " + std::to_string(n));
            // The first two checks compare with the reference; the third turns the codes back into
            // n, which also shows that no two of the numbers tried share a column. ASSERT ends the
            // test at the first mismatch instead of repeating it for thousands of numbers.
            ASSERT_EQ(m->col_str(col), literalDecode(*m, col, false));
            ASSERT_EQ(m->col_cod(col), literalDecode(*m, col, true));
            ASSERT_EQ(encode(*m, m->col_cod(col)), n);
        }
    }
}

TEST(SignHelpers, SignTextsPercentagesAndProgress) {
    EXPECT_EQ(Module1::segno_str(1), "0");
    EXPECT_EQ(Module1::segno_str(2), "1");
    EXPECT_EQ(Module1::segno_str(3), "2");
    EXPECT_EQ(Module1::segno_str(4), "M");

    // The leading number, "." as decimal point, rounded half to even.
    const std::pair<const char*, int> boxes[] = {{"32.5", 32}, {"33.5", 34}, {"32,5", 32},
                                                 {"33,5", 33}, {"abc", 0},   {"", 0},
                                                 {" 50", 50},  {"-5", -5},   {"9E9", 32767}};
    for (const auto& [text, want] : boxes)
        EXPECT_EQ(Module1::picc_valore(text), want) << "'" << text << "'";

    // Without the flag the result stays within 1..99: 0.004 would round to 0 but gives 1, and 1.0
    // gives 99. With the flag set, 0 and 100 can be reached.
    const std::tuple<float, bool, int> bars[] = {{0.004f, false, 1}, {0.996f, false, 99}, {1.0f, true, 100},
                                                 {1.0f, false, 99},  {0.0f, true, 0},     {0.0f, false, 1},
                                                 {0.5f, false, 50}};
    for (const auto& [fraction, exact, want] : bars)
        EXPECT_EQ(vendaro::prog_percent(fraction, exact), want) << fraction << " " << exact;
}

TEST(SignHelpers, BasePercFollowsTheChosenSignsInCodeOrder) {
    auto m = withBase({"02", "1", "012M", "M", "1", "1", "1", "1", "1", "1", "1", "1"});
    // picchetto is indexed by position and sign code, lperc by position and digit. Position 1 has
    // the signs 0 and 2, codes 1 and 3, so the 60 stored under code 3 moves to digit 2 and digit 3
    // stays 0.
    m->picchetto(1, 1) = 40;
    m->picchetto(1, 2) = 7; // not chosen: not copied
    m->picchetto(1, 3) = 60;
    m->picchetto(3, 1) = -5; // kept within a Byte
    m->picchetto(3, 4) = 300;
    m->picchetto(4, 4) = 100;
    m->base_perc();
    EXPECT_EQ(m->lperc(1, 1), 40);
    EXPECT_EQ(m->lperc(1, 2), 60);
    EXPECT_EQ(m->lperc(1, 3), 0);
    EXPECT_EQ(m->lperc(3, 1), 0);
    EXPECT_EQ(m->lperc(3, 4), 255);
    // M is the only sign of position 4, so the value stored under code 4 lands on digit 1.
    EXPECT_EQ(m->lperc(4, 1), 100);
    EXPECT_EQ(m->lsegni(1, 2), 3);
}

TEST(Resets, StartUpAndNuovo) {
    Module1 m;
    m.rst_startup();
    // No difference right after start-up: the snapshot already matches the reset settings.
    EXPECT_FALSE(m.cond_diff());
    EXPECT_EQ(m.distc_modo, 0); // until "Nuovo" or an opened system sets it
    EXPECT_EQ(m.rid_gar, 3);
    EXPECT_EQ(m.int_max, 12);
    for (std::size_t b = 1; b <= 4; ++b) { // every band within positions 1..12
        // The cells of int_fasce are variants that may hold a number or its text, hence the
        // conversion before comparing.
        EXPECT_LE(m.int_fasce(b, 2).toDouble(), 12.0);
        EXPECT_LE(m.cons_fasce(b, 2), 12);
    }
    EXPECT_EQ(m.int_fasce(4, 1).toDouble(), 10.0);
    EXPECT_EQ(m.int_fasce(4, 2).toDouble(), 12.0);
    EXPECT_EQ(m.int_fasce(4, 4).toDouble(), 3.0);
    EXPECT_EQ(m.cons_fasce(4, 2), 12);
    for (std::size_t b = 1; b <= 10; ++b) {
        EXPECT_EQ(m.picc_fasce(b, 2), 100.0f);
        EXPECT_EQ(m.picc_fasce(b, 3), b == 1 ? 1.0f : 0.0f);
    }
    EXPECT_EQ(m.exp_ris(6, 16), 1);
    EXPECT_EQ(m.sqd_id(12), 1);

    // Values unlike the reset ones are set first, so that the checks after rst_all show what it
    // clears and what it keeps.
    m.ris(3) = "M";
    m.distc_on = 1;
    m.base(1, 1) = 1;
    m.comb_int = 4;
    m.n_col = 9;
    m.rst_all();
    EXPECT_EQ(m.ris(3), "M"); // the checking window's result survives "Nuovo"
    EXPECT_EQ(m.distc_modo, 1);
    // The snapshot has to follow the mode from 0 to 1. distc_modo is one of the compared settings,
    // so an old snapshot would make cond_diff report a change straight after "Nuovo".
    EXPECT_EQ(m.distc_modo_snap, 1);
    EXPECT_EQ(m.distc_on, 0);
    EXPECT_EQ(m.base(1, 1), 0);
    EXPECT_EQ(m.comb_int, 0);
    EXPECT_EQ(m.n_col, 0);
    EXPECT_FALSE(m.cond_diff());
}

TEST(Snapshot, EachComparedSettingCountsAndNothingElse) {
    // One setting per case. The false branch has to restore exactly the start-up value, or the
    // difference would carry over into the cases after it.
    struct Case {
        const char* what;
        std::function<void(Module1&, bool)> set; // true: the changed value, false: back to the reset one
        bool compared;
    };
    using V = vb::Variant;
    // A new setting that cond_diff compares needs a row here. High indices such as fder(455, 5) or
    // qand_mat(12, 20, 3) catch a comparison that stops before the end of a table.
    const Case cases[] = {
        {"sqd_id", [](Module1& m, bool c) { m.sqd_id(7) = c ? 42 : 1; }, true},
        {"base", [](Module1& m, bool c) { m.base(3, 2) = c; }, true},
        {"picchetto", [](Module1& m, bool c) { m.picchetto(12, 4) = c ? 50 : 0; }, true},
        {"picc_on", [](Module1& m, bool c) { m.picc_on = c; }, true},
        {"picc_nouguali", [](Module1& m, bool c) { m.picc_nouguali = c; }, true},
        {"picc_fasce", [](Module1& m, bool c) { m.picc_fasce(10, 2) = c ? 99.5f : 100.0f; }, true},
        {"rid_gar", [](Module1& m, bool c) { m.rid_gar = c ? 2 : 3; }, true},
        {"rid_on", [](Module1& m, bool c) { m.rid_on = c; }, true},
        {"cons_ptigen", [](Module1& m, bool c) { m.cons_ptigen(4, 14) = c; }, true},
        {"cons_fasce", [](Module1& m, bool c) { m.cons_fasce(4, 1) = c ? 9 : 10; }, true},
        {"cons_ptifasce", [](Module1& m, bool c) { m.cons_ptifasce(16, 13) = c; }, true},
        {"cons_on", [](Module1& m, bool c) { m.cons_on = c; }, true},
        {"int_fasce", [](Module1& m, bool c) { m.int_fasce(4, 5) = c ? 1 : 0; }, true},
        {"int_min", [](Module1& m, bool c) { m.int_min = c; }, true},
        {"int_max", [](Module1& m, bool c) { m.int_max = c ? 11 : 12; }, true},
        {"int_gen", [](Module1& m, bool c) { m.int_gen = c; }, true},
        {"int_on", [](Module1& m, bool c) { m.int_on = c; }, true},
        {"pres", [](Module1& m, bool c) { m.pres(14, 4) = c; }, true},
        {"pres_on", [](Module1& m, bool c) { m.pres_on = c; }, true},
        {"qand_mat", [](Module1& m, bool c) { m.qand_mat(12, 20, 3) = c ? 4 : 0; }, true},
        {"ptiand_mat", [](Module1& m, bool c) { m.ptiand_mat(20, 14) = c; }, true},
        {"link_txt", [](Module1& m, bool c) { m.link_txt(50) = c ? "Filtri: 1" : ""; }, true},
        {"qand_on", [](Module1& m, bool c) { m.qand_on = c; }, true},
        {"qor_mat", [](Module1& m, bool c) { m.qor_mat(1, 1, 1) = c ? 2 : 0; }, true},
        {"ptior_mat", [](Module1& m, bool c) { m.ptior_mat(1, 1) = c; }, true},
        {"qor_on", [](Module1& m, bool c) { m.qor_on = c; }, true},
        {"fder", [](Module1& m, bool c) { m.fder(455, 5) = c; }, true},
        {"fder_on", [](Module1& m, bool c) { m.fder_on = c; }, true},
        {"dists", [](Module1& m, bool c) { m.dists(4, 12) = c; }, true},
        {"dists_on", [](Module1& m, bool c) { m.dists_on = c; }, true},
        {"par", [](Module1& m, bool c) { m.par(0) = c; }, true},
        {"par_on", [](Module1& m, bool c) { m.par_on = c; }, true},
        {"simm", [](Module1& m, bool c) { m.simm(6) = c; }, true},
        {"simm_on", [](Module1& m, bool c) { m.simm_on = c; }, true},
        {"seq", [](Module1& m, bool c) { m.seq(12, 20) = c ? 3 : 0; }, true},
        {"seq_pres", [](Module1& m, bool c) { m.seq_pres(20, 14) = c; }, true},
        {"seq_on", [](Module1& m, bool c) { m.seq_on = c; }, true},
        {"distc_rif", [](Module1& m, bool c) { m.distc_rif(12) = c ? "M" : ""; }, true},
        {"distc_sim", [](Module1& m, bool c) { m.distc_sim = c ? 0.5f : 0.0f; }, true},
        {"distc_sx", [](Module1& m, bool c) { m.distc_sx = c ? 1.0f : 0.0f; }, true},
        {"distc_dx", [](Module1& m, bool c) { m.distc_dx = c ? 2.0f : 0.0f; }, true},
        {"distc_modo", [](Module1& m, bool c) { m.distc_modo = c; }, true},
        {"distc_on", [](Module1& m, bool c) { m.distc_on = c; }, true},
        {"exp_ris", [](Module1& m, bool c) { m.exp_ris(6, 16) = c ? 0 : 1; }, true},
        {"exp_on", [](Module1& m, bool c) { m.exp_on = c; }, true},
        // Compared by value: the number 1 stored as text is the same setting.
        {"int_fasce as text", [](Module1& m, bool c) { m.int_fasce(1, 1) = c ? V("1") : V(1); }, false},
        {"seq as text", [](Module1& m, bool c) { m.seq(1, 1) = c ? V("0") : V(0); }, false},
        // Not compared.
        {"link_mat", [](Module1& m, bool c) { m.link_mat(1, 1) = c; }, false},
        {"ptilink_mat", [](Module1& m, bool c) { m.ptilink_mat(50, 22) = c; }, false},
        {"distc_rifperc", [](Module1& m, bool c) { m.distc_rifperc = c ? 99 : 0; }, false},
        {"concorso", [](Module1& m, bool c) { m.concorso = c ? "12" : ""; }, false},
        {"data_conc", [](Module1& m, bool c) { m.data_conc = c ? "01/02/03" : ""; }, false},
        {"seq row 0", [](Module1& m, bool c) { m.seq(0, 1) = c ? 5 : 0; }, false},
        {"seq_pres entry 0", [](Module1& m, bool c) { m.seq_pres(1, 0) = c; }, false},
        {"derived tables", [](Module1& m, bool c) { m.nsegni(1) = m.lsegni(1, 1) = m.lperc(2, 2) = c; },
         false},
        {"results", [](Module1& m, bool c) { m.n_col = m.n_integr = m.comb_int = c ? 5 : 0; }, false},
    };
    auto m = std::make_unique<Module1>();
    m->rst_startup();
    // Everything below relies on a model that starts equal to its snapshot; otherwise a difference
    // could not be put down to the case that made it.
    ASSERT_FALSE(m->cond_diff());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(*m, true);
        EXPECT_EQ(m->cond_diff(), c.compared);
        c.set(*m, false);
        // Checked after each case, so a setting that was not restored is reported under its own
        // name.
        EXPECT_FALSE(m->cond_diff());
    }

    // The snapshot of a changed system takes every compared setting: nothing differs after it.
    for (const Case& c : cases)
        c.set(*m, true);
    // Confirms that there is a difference to remove, so the equality after cond_snap is the work
    // of that call.
    EXPECT_TRUE(m->cond_diff());
    m->cond_snap();
    EXPECT_FALSE(m->cond_diff());
    // cond_diff ignores the link tables and cannot show whether they were copied, so their
    // snapshots are read directly.
    EXPECT_EQ(m->link_mat_snap(1, 1), 1); // the link tables are taken too
    EXPECT_EQ(m->ptilink_mat_snap(50, 22), 1);
}

TEST(DevelopedColumns, ListsGrowTogether) {
    Module1 m;
    // Lists are used from index 1, so a size of n gives n + 1 elements and index n is the last
    // valid one. The flag tells whether the present contents are kept.
    m.redim_col(10000, false);
    // The last entry is the one a copy that is one element short would lose. 16777216 is the
    // largest column number, 4^12.
    m.col_num[10000] = 16777216;
    m.col_perc[10000] = 1200;
    m.redim_col(20000, true);
    EXPECT_EQ(m.col_num.size(), 20001u);
    EXPECT_EQ(m.col_perc.size(), 20001u);
    EXPECT_EQ(m.col_num[10000], 16777216);
    EXPECT_EQ(m.col_perc[10000], 1200);
    // The lists can shrink as well: a size of 1 leaves indices 0 and 1, and entry 1 reads 0.
    m.redim_col(1, false);
    EXPECT_EQ(m.col_num.size(), 2u);
    EXPECT_EQ(m.col_num[1], 0);
}

} // namespace
