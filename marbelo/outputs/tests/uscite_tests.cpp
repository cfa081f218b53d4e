// What the outputs read from "last.tpr": every column checked before it is used, the hit totals of
// the checking, the statistics in 64 bits (also past 2^24 numbers read), and the lines of the
// lists.

#include "marbelo/core/tests/marbelo_test.h"
#include "marbelo/outputs/Uscite.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace marbelo::testing {
namespace {

// Tests the functions that read the developed columns back from the work file: the count, the
// checking against eight winning numbers, and the statistics. Each test writes its own file,
// usually a valid header followed by chosen columns, and passes it to the reader. A bad column
// must stop all three readers with an error, while an incomplete last column or a 0 just ends the
// count. The last test needs no file and covers the texts of the list lines.
class UsciteTest : public MarbeloTest {
  protected:
    // A work file: the header of a default system, "SIS", then the columns.
    void scriviSistema(const std::vector<Numeri>& cols, const std::string& tail = {}) {
        // The header text already ends with the "SIS" line, so the columns can follow at once, one
        // number a line. The tail is added as raw text, which lets a test append a faulty or
        // unfinished column.
        std::string text = scrivi_testa(m_->condizioni);
        for (const Numeri& c : cols)
            for (const int x : c)
                appendValueLine(text, x);
        scrivi(last(), text + tail);
    }
    // Number k sits in bit k - 1, so 1 is the lowest bit, 32 the highest, and the numbers 1 to 8
    // give 0xFF.
    static std::uint32_t mask(std::initializer_list<int> ks) {
        std::uint32_t v = 0;
        for (const int k : ks)
            v |= 1u << (k - 1);
        return v;
    }
    ElabControl ctl_;
};

TEST_F(UsciteTest, EveryColumnIsCheckedBeforeItIsUsed) {
    struct Case {
        const char* why;
        std::string tail;
        std::int64_t columns; // read before the end, -1 for a refusal
    };
    // Each tail comes after two good columns, so a refusal must name column 3.
    const Case cases[] = {
        {"a sound file", "", 2},
        {"a number beyond 32", " 33 \r\n", -1},
        {"a text", " x \r\n", -1},
        {"numbers not ascending", " 5 \r\n 4 \r\n", -1},
        {"an incomplete last column", " 1 \r\n 2 \r\n", 2},
        {"a line 0 ends the columns", " 0 \r\n 1 \r\n", 2},
    };
    for (const Case& k : cases) {
        scriviSistema({{1, 2, 3, 4, 5, 6, 7, 8}, {2, 4, 6, 8, 10, 12, 14, 16}}, k.tail);
        // Declared inside the loop so that a message left by one case cannot make the next one
        // look refused.
        std::string why;
        EXPECT_EQ(conta_colonne(last(), ctl_, why), k.columns) << k.why;
        EXPECT_EQ(why.empty(), k.columns >= 0) << k.why;
        if (k.columns < 0) {
            EXPECT_EQ(why, "Il file last.tpr non è valido: la colonna 3 non è valida.") << k.why;
            // The statistics and the checking must refuse the same files as the count, instead of
            // returning totals for the columns before the fault.
            EXPECT_FALSE(statistiche(last(), ctl_).errore.empty()) << k.why;
            EXPECT_FALSE(spoglio(last(), mask({1, 2, 3, 4, 5, 6, 7, 8}), ctl_).errore.empty()) << k.why;
        }
    }
    // A file with a number but no header: it is refused for the missing line before any column is
    // considered.
    scrivi(last(), " 1 \r\n");
    std::string why;
    EXPECT_EQ(conta_colonne(last(), ctl_, why), -1);
    EXPECT_EQ(why, "Il file last.tpr non è valido: manca la riga SIS.");
    // A file that does not exist is also a refusal, not a count of zero. The text is not compared
    // here, as why was already filled by the call before.
    EXPECT_EQ(conta_colonne(m_->path("nessuno.tpr"), ctl_, why), -1);
}

TEST_F(UsciteTest, TheCheckingTotalsAndListsTheColumnsWith6To8HitsInFileOrder) {
    scriviSistema({
        {1, 2, 3, 4, 5, 6, 7, 8},        // 8
        {1, 2, 3, 4, 5, 6, 7, 9},        // 7
        {1, 2, 3, 4, 5, 6, 9, 10},       // 6
        {1, 2, 3, 4, 5, 9, 10, 11},      // 5
        {9, 10, 11, 12, 13, 14, 15, 16}, // 0
        {2, 3, 4, 5, 6, 7, 8, 32},       // 7
    });
    std::vector<Vincente> found;
    // The callback receives each column with at least 6 hits as it is found; those with 5 and 0
    // count in colonne but are not passed on.
    const EsitoSpoglio e =
        spoglio(last(), mask({1, 2, 3, 4, 5, 6, 7, 8}), ctl_, [&](const Vincente& v) { found.push_back(v); });
    EXPECT_TRUE(e.errore.empty());
    EXPECT_EQ(e.colonne, 6);
    EXPECT_EQ(e.npt8, 1);
    EXPECT_EQ(e.npt7, 2);
    EXPECT_EQ(e.npt6, 1);
    ASSERT_EQ(found.size(), 4u);
    // ncol is the column's place in the file counted from 1, so it jumps from 3 to 6 over the two
    // columns not listed.
    const int ncol[4] = {1, 2, 3, 6}, punti[4] = {8, 7, 6, 7};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(found[i].ncol, ncol[i]);
        EXPECT_EQ(found[i].punti, punti[i]);
    }
}

TEST_F(UsciteTest, StatisticsGiveThePercentagesOfTheNumbersAndOfTheHalves) {
    scriviSistema({{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 6, 7, 8, 9}, {1, 2, 3, 4, 6, 7, 8, 20}});
    const EsitoStatistiche s = statistiche(last(), ctl_);
    EXPECT_EQ(s.ncolfile, 3);
    // The number 5 is in one column of three, 33.3, given as 33; two of three, 66.7, give 67.
    EXPECT_EQ(percento(s.occorr[5], s.ncolfile), 33);
    EXPECT_EQ(percento(s.occorr[8], s.ncolfile), 100);
    EXPECT_EQ(percento(s.occorr[9] + s.occorr[20], s.ncolfile), 67);
    // sxdx is indexed by how many of a column's numbers lie in the low half. The first two columns
    // have all eight there; the third has seven, as 20 is in the high half.
    EXPECT_EQ(percento(s.sxdx[8], s.ncolfile), 67);
    EXPECT_EQ(percento(s.sxdx[7], s.ncolfile), 33);
    // Halves go to the even percentage; no column gives 0.
    EXPECT_EQ(percento(1, 8), 12);
    // Exact halves show the rounding: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
    EXPECT_EQ(percento(3, 8), 38);
    EXPECT_EQ(percento(5, 0), 0);
}

TEST_F(UsciteTest, CountsStayExactPastTwoToThe24NumbersRead) {
    // 2,200,000 columns hold 17,600,000 numbers, beyond what a single-precision count holds
    // exactly; every column has number 1, and half of them number 17.
    constexpr std::int64_t n = 2200000;
    // The two columns differ only in the last number, 8 or 17, so one lies wholly in the low half
    // and the other has seven numbers there.
    std::string a, b;
    for (const int x : {1, 2, 3, 4, 5, 6, 7, 8})
        appendValueLine(a, x);
    for (const int x : {1, 2, 3, 4, 5, 6, 7, 17})
        appendValueLine(b, x);
    {
        std::FILE* f = std::fopen(last().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string head = scrivi_testa(m_->condizioni);
        std::fwrite(head.data(), 1, head.size(), f);
        std::string block;
        // Alternates the two columns, 500 of each in a block of 1000, which makes the expected
        // halves exact.
        for (int i = 0; i < 1000; ++i)
            block += i % 2 ? b : a;
        // Writes the block 2200 times, so the whole file never has to be held in memory. n must
        // stay a multiple of 1000, or fewer columns than n would be written.
        for (std::int64_t i = 0; i < n / 1000; ++i)
            std::fwrite(block.data(), 1, block.size(), f);
        // Closing writes out what is still buffered; the readers below open the file by its name
        // and need it complete.
        std::fclose(f);
    }
    const EsitoStatistiche s = statistiche(last(), ctl_);
    EXPECT_EQ(s.ncolfile, n);
    EXPECT_EQ(s.occorr[1], n);
    EXPECT_EQ(s.occorr[17], n / 2);
    EXPECT_EQ(s.sxdx[8], n / 2);
    EXPECT_EQ(percento(s.occorr[1], s.ncolfile), 100);
    EXPECT_EQ(percento(s.occorr[17], s.ncolfile), 50);
    std::string why;
    EXPECT_EQ(conta_colonne(last(), ctl_, why), n);
}

TEST_F(UsciteTest, TheListLinesSpaceTheColumnNumbersByTheirDigits) {
    struct Case {
        std::int64_t k;
        int spoglio, schermo; // blanks after the number, after the colon
    };
    // In the checking list the blanks drop by two for each digit, 15 - 2 x digits: 13 for one
    // digit, 1 for seven. Eight digits would give -1, and the gap stops at 0.
    const Case cases[] = {{7, 13, 6},    {12, 11, 4},    {998, 9, 3},     {1000, 7, 2},
                          {12345, 5, 2}, {123456, 3, 2}, {1234567, 1, 2}, {12345678, 0, 1}};
    const Colonna col{3, 8, 12, 15, 20, 21, 30, 32};
    for (const Case& c : cases) {
        const std::string n = std::to_string(c.k);
        EXPECT_EQ(riga_spoglio({c.k, 7}),
                  "Col. " + n + std::string(static_cast<std::size_t>(c.spoglio), ' ') + "pt. 7")
            << c.k;
        // Every number is followed by two blanks, the last one too, so the line ends in blanks
        // that the comparison includes.
        EXPECT_EQ(riga_schermo(c.k, col), "  " + n + ":" +
                                              std::string(static_cast<std::size_t>(c.schermo), ' ') +
                                              "3  8  12  15  20  21  30  32  ")
            << c.k;
    }
}

} // namespace
} // namespace marbelo::testing
