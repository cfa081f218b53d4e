// The rules of the percentage and formula windows without the windows, under a decimal comma:
// the percentages these windows accept, the column distance's totals and closing, the bands'
// reset, the threshold and rounding of the statistical percentages over a fixture archive, and
// the derived formulas' cells, Top N, chart list and coverage, with counts beyond a byte.

#include "db/database.h"
#include "vb/number.h"
#include "vendaro/filters/Percentages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using vendaro::Module1;

class PercentagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = vb::regional();
        vb::setRegional({U',', U'.'});
    }
    void TearDown() override { vb::setRegional(saved_); }

    // A base with the signs of `signs[i]` at position i + 1 and their percentages.
    static void base(Module1& m, const std::vector<std::pair<std::string, std::vector<int>>>& rows) {
        m.base.fill(0);
        m.picchetto.fill(0);
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t k = 0; k < rows[i].first.size(); ++k) {
                const auto s = static_cast<std::size_t>(vendaro::sign_code(rows[i].first.substr(k, 1)));
                m.base(i + 1, s) = 1;
                m.picchetto(i + 1, s) = static_cast<vendaro::Integer>(rows[i].second[k]);
            }
        m.base_scan();
        m.base_perc();
    }
    vb::Regional saved_;
};

TEST_F(PercentagesTest, OnlyWholePercentagesOfChosenSignsAreAccepted) {
    const std::pair<const char*, bool> texts[] = {{"", true},     {"0", true},   {"255", true},
                                                  {"256", false}, {"-1", false}, {"2,5", false},
                                                  {"abc", false}, {"40", true}};
    for (const auto& [text, ok] : texts)
        EXPECT_EQ(vendaro::whole_percentage(text), ok) << text;
    Module1 m;
    m.base(3, 4) = 1; // "M" of position 3 chosen
    m.base(2, 1) = 1;
    const auto bad = vendaro::bad_percentage(m, [](int p, int s) {
        return p == 3 && s == 4 ? std::string("300") : p == 1 ? std::string("x") : std::string("10");
    });
    EXPECT_EQ(bad.position, 3);
    EXPECT_EQ(bad.sign, 4);
    EXPECT_EQ(vendaro::bad_percentage_text(bad),
              "La percentuale del segno M della posizione 3 non è un numero intero da 0 a 255.");
    EXPECT_EQ(vendaro::bad_percentage(m, [](int, int) { return std::string("10"); }).position, 0);
}

TEST_F(PercentagesTest, TheColumnDistanceTotalsAndItsClosing) {
    Module1 m;
    // Position 1: "0" 40, "1" 60; position 2: "1" 50, "M" 50; the others "2" 100.
    std::vector<std::pair<std::string, std::vector<int>>> rows{{"01", {40, 60}}, {"1M", {50, 50}}};
    for (int i = 3; i <= 12; ++i)
        rows.push_back({"2", {100}});
    base(m, rows);
    const filters::AverageBounds b = vendaro::column_bounds(m);
    EXPECT_EQ(filters::averageText(b.lowest), "90,833");
    EXPECT_EQ(filters::averageText(b.highest), "92,500");
    // A reference sign not chosen adds 0, an empty one too.
    for (std::size_t i = 3; i <= 12; ++i)
        m.distc_rif(i) = "2";
    m.distc_rif(1) = "1";
    m.distc_rif(2) = "0";
    EXPECT_EQ(vendaro::reference_total(m), 60 + 1000);
    m.distc_rif(2) = "";
    EXPECT_EQ(vendaro::reference_total(m), 60 + 1000);
    // The column of highest percentages: ties keep the lower code.
    vendaro::Integer total = 0;
    const auto best = vendaro::best_column(m, total);
    EXPECT_EQ(best(1), 2);
    EXPECT_EQ(best(2), 2);
    EXPECT_EQ(best(12), 3);
    EXPECT_EQ(total, 60 + 50 + 1000);
    // Closing: the distances with three decimals, the switch off while a position is empty.
    vendaro::Arr<std::string, 12> rif = m.distc_rif;
    vendaro::store_distc(m, rif, {"2,3456", "", "100"}, false, true);
    EXPECT_FLOAT_EQ(m.distc_sim, 2.346f);
    EXPECT_FLOAT_EQ(m.distc_sx, 0.0f);
    EXPECT_FLOAT_EQ(m.distc_dx, 100.0f);
    EXPECT_EQ(m.distc_modo, 0);
    EXPECT_EQ(m.distc_on, 0);
    rif(2) = "M";
    vendaro::store_distc(m, rif, {"1", "1", "1"}, true, true);
    EXPECT_EQ(m.distc_on, 1);
    EXPECT_EQ(m.distc_modo, 1);
    rif(5) = "  ";
    vendaro::store_distc(m, rif, {"1", "1", "1"}, true, true);
    EXPECT_EQ(m.distc_on, 0);
}

TEST_F(PercentagesTest, TheBandsResetToBandOneAlone) {
    Module1 m;
    for (std::size_t b = 1; b <= 10; ++b) {
        m.picc_fasce(b, 1) = 12.5f;
        m.picc_fasce(b, 2) = 40;
        m.picc_fasce(b, 3) = b == 4 ? 1.0f : 0.0f;
    }
    m.picc_nouguali = 1;
    EXPECT_TRUE(vendaro::any_band_on(m));
    vendaro::reset_bands(m);
    for (std::size_t b = 1; b <= 10; ++b) {
        EXPECT_EQ(m.picc_fasce(b, 1), 0.0f);
        EXPECT_EQ(m.picc_fasce(b, 2), 100.0f);
        EXPECT_EQ(m.picc_fasce(b, 3), b == 1 ? 1.0f : 0.0f);
    }
    EXPECT_EQ(m.picc_nouguali, 0);
    m.picc_fasce(1, 3) = 0;
    EXPECT_FALSE(vendaro::any_band_on(m));
}

TEST_F(PercentagesTest, TheThresholdSpreadsTheDroppedSharesAndRoundsTo100) {
    EXPECT_EQ(vendaro::whole_percent(12.5), 12);
    EXPECT_EQ(vendaro::whole_percent(12.51), 13);
    EXPECT_EQ(vendaro::whole_percent(0.4), 0);
    struct Case {
        std::array<double, 4> shares;
        double threshold;
        std::array<double, 4> expected;
    };
    const Case cases[] = {
        // Threshold 0: rounded shares, 99 corrected onto the first highest.
        {{0.335, 0.335, 0.33, 0}, 0, {34, 33, 33, 0}},
        // 101 corrected onto the first highest.
        {{0.506, 0.256, 0.238, 0}, 0, {50, 26, 24, 0}},
        // "M" below 10 % dropped, its share spread in proportion; a share equal to the threshold stays.
        {{0.5, 0.3, 0.1, 0.1}, 0.1, {50, 30, 10, 10}},
        {{0.5, 0.3, 0.15, 0.05}, 0.1, {52, 32, 16, 0}}, // 53 + 32 + 16 = 101
        // A threshold above every share: all four 0, no correction.
        {{0.25, 0.25, 0.25, 0.25}, 0.3, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vendaro::processed_position(c.shares, c.threshold), c.expected) << c.shares[0];
    double v = 0;
    EXPECT_TRUE(vendaro::threshold_number("12.5", v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    for (const char* none : {"", ",", "1,5", "-3", "1.2.3", "."})
        EXPECT_FALSE(vendaro::threshold_number(none, v)) << none;
}

TEST_F(PercentagesTest, ACountCellReadsItsDigits) {
    const std::pair<const char*, int> cells[] = {{"12", 12}, {"", 0}, {"07", 7}, {"99", 99}};
    for (const auto& [cell, v] : cells)
        EXPECT_EQ(vendaro::cell_count(cell), v) << cell;
}

// Counts the columns of `rows` (formula a number of "0", then the rest) as an archive would.
class FormulasTest : public PercentagesTest {
  protected:
    // An archive of each column `times` times, with the password "pw".
    vendaro::ArchiveSource archive(const std::vector<std::pair<std::string, int>>& rows) {
        dir_ = std::filesystem::temp_directory_path() / ("vendaro_formulas_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const std::string path = (dir_ / "arc_vd.mdb").string();
        db::Database d = db::Database::create(path, ";pwd=pw");
        d.execute("CREATE TABLE col (data TEXT, conc INTEGER, colonna TEXT)");
        int conc = 0;
        for (const auto& [col, times] : rows)
            for (int k = 0; k < times; ++k)
                d.execute("INSERT INTO col (data, conc, colonna) VALUES ('2000-01-01', ?, ?)", {++conc, col});
        return {path, ";pwd=pw", 2000};
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
        PercentagesTest::TearDown();
    }
    Module1 m;
    std::filesystem::path dir_;
};

TEST_F(FormulasTest, TopNTicksTheMostFrequentFormulasAndCountsPastAByte) {
    // 300 columns of (4, 4, 2, 2), 2 of (12, 0, 0, 0), 2 of (0, 0, 0, 12), one void match.
    const vendaro::ArchiveSource src =
        archive({{"000011112MM2", 300}, {"000000000000", 2}, {"MMMMMMMMMMMM", 2}, {"0000111122M-", 1}});
    std::vector<filters::Formula> t = vendaro::formula_table();
    EXPECT_EQ(vendaro::formulas_history(m, t, src), 304);
    for (std::size_t r = 1; r <= 455; ++r)
        m.fder(r, 5) = 1; // replaced whole
    EXPECT_EQ(vendaro::top_n(m, t, 10), 3);
    const int expected[3][4] = {{4, 4, 2, 2}, {0, 0, 0, 12}, {12, 0, 0, 0}};
    for (std::size_t r = 1; r <= 3; ++r) {
        for (std::size_t f = 1; f <= 4; ++f)
            EXPECT_EQ(m.fder(r, f), expected[r - 1][f - 1]) << r;
        EXPECT_EQ(m.fder(r, 5), 1);
    }
    EXPECT_EQ(vendaro::ticked_rows(m), 3);
    EXPECT_EQ(m.fder(4, 1) + m.fder(4, 4) + m.fder(4, 5), 0);
    // A second Top N on the same archive leaves the rows unchanged.
    const auto before = m.fder;
    EXPECT_EQ(vendaro::formulas_history(m, t, src), 304);
    EXPECT_EQ(vendaro::top_n(m, t, 10), 3);
    EXPECT_EQ(m.fder, before);
    // The chart list and the coverage: the first formula 300 times, 304 columns in all.
    const auto chart = vendaro::formula_chart(m, t);
    ASSERT_EQ(chart.size(), 3u);
    EXPECT_EQ(chart[0].count, 300);
    EXPECT_EQ(chart[0].row, 1);
    m.fder(2, 5) = 0;
    m.fder(3, 5) = 0;
    const auto [covered, total] = vendaro::formula_coverage(m, t);
    EXPECT_EQ(covered, 300);
    EXPECT_EQ(total, 304);
    EXPECT_EQ(filters::coverageText(covered, total), "98,68");
}

TEST_F(FormulasTest, DuplicatesAndRowsThatMatchNoFormula) {
    const vendaro::ArchiveSource src = archive({{"000011112MM2", 3}});
    std::vector<filters::Formula> t = vendaro::formula_table();
    vendaro::formulas_history(m, t, src);
    const vendaro::Byte rows[3][5] = {{4, 4, 2, 2, 1}, {9, 9, 0, 0, 1}, {4, 4, 2, 2, 1}};
    for (std::size_t r = 1; r <= 3; ++r)
        for (std::size_t f = 1; f <= 5; ++f)
            m.fder(r, f) = rows[r - 1][f - 1];
    EXPECT_EQ(vendaro::duplicate_formulas(m), (std::vector<std::pair<int, int>>{{1, 3}}));
    const auto chart = vendaro::formula_chart(m, t);
    ASSERT_EQ(chart.size(), 2u); // row 2 adds up past 12 and is not listed
    EXPECT_EQ(chart[1].row, 3);
    EXPECT_EQ(vendaro::ticked_rows(m), 3);
    // A formula ticked twice is covered twice.
    EXPECT_EQ(filters::coverageText(vendaro::formula_coverage(m, t).first, 3), "200,");
}

} // namespace
