// The prospect of the conditions as printing on sheet writes it, line by line, and the texts of
// the columns' labels and numbers.

#include "marbelo/outputs/Foglio.h"

#include <gtest/gtest.h>

namespace marbelo {
namespace {

// Checks the printed prospect of a system's conditions line by line, blank lines included, and the
// small text and page helpers used beside it. Each prospect test starts from the state built here,
// switches some conditions on, lets prospetto turn them into lines and compares the result with
// literal texts. The expected strings fix spacing and punctuation as well as words, so a change in
// padding shows up as a failure.
Condizioni base() {
    Condizioni c;
    c.pcons = patternsBuiltIn();
    // Limits that a case leaves alone come from this starting state: the 228 (25 + 26 + ... + 32)
    // in the SOMMA N. 2 line and the 8s in the SEZIONE N. 2 line are set by no case.
    Modsist::azz_sez(c);
    Modsist::azz_somme(c);
    Modsist::azz_dist(c);
    for (const std::size_t k : {1u, 5u, 12u, 30u})
        c.segni(k) = 1;
    return c;
}

// Keeps only the text of each line, so comparisons made through it do not see the other fields.
// The pattern table test reads tratto from the lines themselves for that reason.
std::vector<std::string> testi(const Condizioni& c) {
    std::vector<std::string> out;
    for (const RigaProspetto& r : prospetto(c))
        out.push_back(r.testo);
    return out;
}

const std::string M(8, ' ');

TEST(Foglio, TheProspectOfADefaultSystemListsTheBaseAndNoFixedNumbers) {
    EXPECT_EQ(testi(base()),
              (std::vector<std::string>{M + "BASE:  1, 5, 12, 30", "", M + "FISSE:  -", "", ""}));
}

TEST(Foglio, EveryConditionOnPrintsItsLinesWithTheirExactTexts) {
    struct Case {
        const char* why;
        // A plain function pointer, so the lambdas in the table must stay without captures.
        void (*set)(Condizioni&);
        std::vector<std::string> lines; // after BASE and FISSE
    };
    const Case cases[] = {
        {"general consecutives only",
         [](Condizioni& c) { c.conson = c.cgon = 1, c.cgenmin = 2, c.cgenmax = 5; },
         {M + "CONSECUTIVITA' GENERALI:   2 -  5", ""}},
        {"even and odd limits and runs",
         [](Condizioni& c) { c.pdenable = c.pdlimen = c.pdconsen = 1, c.parimax = 5, c.dispcons = 3; },
         {M + "SEGNI PARI:      MIN.  0,    MAX.  5", M + "SEGNI DISPARI:      MIN.  0,    MAX.  8", "",
          M + "SEGNI PARI CONSECUTIVI:      MIN. 1,    MAX.  8",
          M + "SEGNI DISPARI CONSECUTIVI:      MIN. 1,    MAX.  3", ""}},
        {"one active section",
         [](Condizioni& c) { c.secenable = 1, c.sez(2, 6) = 1, c.sez(2, 1) = 3, c.sez(2, 2) = 20; },
         {M + "SEZIONE N. 2:           DA  3      A  20      MIN.  0      MAX.  8      CONSECUTIVITA'  8",
          ""}},
        {"a filter of eight numbers deleted",
         [](Condizioni& c) {
             // The second index picks the filter, here 3, which is the number printed in "FILTRO
             // N. 3".
             c.filton = c.delfilt = 1, c.filt(34, 3) = 1, c.filt(33, 3) = 8;
             // Stores j + 2 in place j: place 1 holds 3 and place 8 holds 10, which gives the
             // printed list 3 to 10.
             for (std::size_t j = 1; j <= 8; ++j)
                 c.filt(j, 3) = static_cast<Integer>(j + 2);
             // The first index of punti is the score itself and starts from 0, so places 0 and 7
             // print as "PUNTI:  0, 7".
             c.punti(0, 3) = c.punti(7, 3) = 1;
         },
         {M + "FILTRO N. 3:          3, 4, 5, 6, 7, 8, 9, 10" + std::string(20, ' ') + "PUNTI:  0, 7", "",
          M + "FILTRI DA OTTO SEGNI:         ELIMINATI DAL SISTEMA.", ""}},
        {"an inactive sum row is not printed",
         [](Condizioni& c) { c.sumenable = 1, c.somme(3, 2) = 1, c.somme(1, 2) = 90, c.somme(1, 4) = 50; },
         {M + "SOMMA N. 2:         MIN.  90,    MAX.  228", ""}},
        // The counts are joined by " - " and the last two characters go: a blank stays at the end.
        {"parallels and symmetries",
         [](Condizioni& c) { c.paron = c.simmon = 1, c.par(0) = c.par(2) = 1, c.simm(4) = 1; },
         {M + "PARALLELI:          0 -  2 ", "", M + "SIMMETRIE:          4 ", ""}},
        {"a distance section",
         [](Condizioni& c) {
             // Section 2 is the first index. The flags at 1 and 3 become "AMMESSE 1 3", and the 16
             // becomes the upper end in "A 16".
             c.distsenable = 1, c.dist(2, 32) = 1, c.dist(2, 34) = 16, c.dist(2, 1) = c.dist(2, 3) = 1;
         },
         {M + "DISTANZE SEZ.2:   DA 1 A 16 AMMESSE 1 3 ", ""}},
        {"GAR. N-2", [](Condizioni& c) { c.ridon = 1; }, {M + "RIDUZIONE:         GARANZIA 6", ""}},
        {"GAR. N-1",
         [](Condizioni& c) { c.ridon = 1, c.gar6 = 0, c.gar7 = 1; },
         {M + "RIDUZIONE:         GARANZIA 7", ""}},
    };
    for (const Case& k : cases) {
        // A fresh system for each case, so that no condition switched on by one case can add lines
        // to the next.
        Condizioni c = base();
        k.set(c);
        // The five lines common to all the cases; a case lists only what follows them.
        std::vector<std::string> expected{M + "BASE:  1, 5, 12, 30", "", M + "FISSE:  -", "", ""};
        expected.insert(expected.end(), k.lines.begin(), k.lines.end());
        EXPECT_EQ(testi(c), expected) << k.why;
    }
}

TEST(Foglio, ThePatternTableListsTheAdmittedPatternsUnderTheRunLengths) {
    Condizioni c = base();
    c.fixon = 1, c.fisse(5) = c.fisse(30) = 1;
    c.conson = c.ccon = c.cgon = 1, c.cgenmax = 4;
    // A 1 in place 8 takes a pattern out of the table. Rows 3 to 21 get it, so rows 1 and 2 are
    // the ones left to print.
    for (std::size_t r = 3; r <= 21; ++r)
        c.pcons(8, r) = 1; // only patterns 1 and 2 admitted
    const std::vector<RigaProspetto> p = prospetto(c);
    // Five lines for the base and the fixed numbers, the heading, one line for each of the two
    // patterns and a closing blank.
    ASSERT_EQ(p.size(), 9u);
    EXPECT_EQ(p[2].testo, M + "FISSE:  5, 30");
    // With the pattern table on, the general limits share its heading line instead of taking the
    // line of their own seen in the "general consecutives only" case.
    EXPECT_EQ(p[5].testo, M + "CONSECUTIVITA' AMMESSE:     2      3      4      5      6      7      8" +
                              std::string(30, ' ') + "GENERALI:  1 -  4");
    EXPECT_TRUE(p[5].tratto);
    // An empty cell: six blanks and an underscore, as wide as a cell with a digit. A row has seven
    // cells, one for each run length from 2 to 8.
    const std::string u = std::string(6, ' ') + "_";
    EXPECT_EQ(p[6].testo, std::string(40, ' ') + "      1" + u + u + u + u + u + u);
    EXPECT_EQ(p[7].testo, std::string(40, ' ') + "      2" + u + u + u + u + u + u);
    EXPECT_EQ(p[8].testo, "");
}

TEST(Foglio, ThePagesOfARangeAreCountedAtThreeColumnsALine) {
    EXPECT_EQ(pagine_foglio(1), 1);
    EXPECT_EQ(pagine_foglio(3 * 79), 1);
    // 237 columns fill 79 lines of three; the 238th needs an 80th line and so a second page.
    EXPECT_EQ(pagine_foglio(3 * 79 + 1), 2);
    // The whole integral of 32 numbers: tens of thousands of pages.
    EXPECT_GT(pagine_foglio(10518300), 3000);
}

TEST(Foglio, AColumnIsLabelledWithItsSignedNumberAndItsNumbersJoined) {
    // The leading blank is the place of the sign, which a positive number leaves empty.
    EXPECT_EQ(etichetta_colonna(12), " 12:");
    EXPECT_EQ(numeri_colonna({1, 5, 7, 9, 12, 20, 21, 30}), "1, 5, 7, 9, 12, 20, 21, 30");
}

} // namespace
} // namespace marbelo
