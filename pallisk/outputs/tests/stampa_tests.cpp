// The print windows' rules without windows: the rows of the development on screen by rank and of
// a development file, the range boxes, the slip geometry and walk, and the sheet report's lines.

#include "pallisk/core/DevelopmentFile.h"
#include "pallisk/core/Module1.h"
#include "pallisk/engine/Sviluppo.h"
#include "pallisk/outputs/Prospetto.h"
#include "pallisk/outputs/Schedine.h"
#include "pallisk/outputs/Stampa.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace pallisk;

namespace {

// The development on screen of an integral system over `numeri`, the fixed ones first.
RigheStampa integrale(Module1& m, const std::vector<int>& numeri, int fissi) {
    // Fills the caller's Module1 and returns rows that read it through a pointer. The module must
    // therefore outlive the result, and a second call with the same module changes what the
    // earlier rows would give.
    m = Module1{};
    m.nGiocati = static_cast<Long>(numeri.size());
    for (std::size_t i = 0; i < numeri.size(); ++i)
        m.giocati(i + 1) = static_cast<Integer>(numeri[i]);
    m.cond.nFissi = fissi;
    for (int i = 1; i <= fissi; ++i)
        m.cond.fissi(static_cast<std::size_t>(i)) =
            static_cast<Integer>(numeri[static_cast<std::size_t>(i - 1)]);
    // condTot is derived from the conditions, so it is computed once the fixed numbers are in
    // place.
    m.cond.condTot = condTotOf(m.cond);
    m.garanzia = 6;
    const Module1* pm = &m;
    RigheSviluppo r;
    // The fixed numbers are part of each sestina, so the free places are filled from the others: 7
    // numbers with 3 fixed give C(4, 3) = 4 rows.
    r.n = CombinazioniLong(m.nGiocati - fissi, 6 - fissi);
    r.riga = [pm](long long k) { return rigaSviluppo(*pm, true, k); };
    return righeSchermo(r);
}

TEST(PrintSource, IntegralRowsAreComputedByRankWithFixedNumbersInFront) {
    Module1 m;
    const RigheStampa r = integrale(m, {4, 9, 15, 22, 37, 51, 88}, 0);
    ASSERT_EQ(r.n, 7);
    EXPECT_EQ(testoRiga(r.riga(0)), "4 9 15 22 37 51");
    EXPECT_EQ(testoRiga(r.riga(6)), "9 15 22 37 51 88");
    for (long long k = 0; k < 7; ++k)
        EXPECT_EQ(r.numero(k), k + 1);

    // Filling m again is possible because r is not read any more. The fixed numbers keep the order
    // 30 10 20 in which they were given, and the ranks run over 1 2 3 4 alone.
    const RigheStampa f = integrale(m, {30, 10, 20, 1, 2, 3, 4}, 3);
    ASSERT_EQ(f.n, 4);
    EXPECT_EQ(testoRiga(f.riga(0)), "30 10 20 1 2 3");
    EXPECT_EQ(testoRiga(f.riga(3)), "30 10 20 2 3 4");
}

TEST(PrintSource, AFileGivesItsRowsInTableOrderWithTheirOwnNumbers) {
    const fs::path dir = fs::temp_directory_path() / ("pallisk-stampa-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "s.svi").string();
    // The second row would come first if the rows were sorted, so reading them back in this order
    // shows that the file's own order is kept.
    const std::vector<std::array<int, 6>> rows = {{3, 17, 22, 45, 60, 88}, {1, 2, 3, 4, 5, 6}};
    RigheSviluppo src{2, [&](long long k) { return rows[static_cast<std::size_t>(k)]; }};
    scriviSviluppo(path, ";pwd=x", src, [](long long) { return true; });
    const RigheStampa r = righeFile(path, ";pwd=x");
    ASSERT_EQ(r.n, 2);
    EXPECT_EQ(testoRiga(r.riga(0)), "3 17 22 45 60 88");
    EXPECT_EQ(r.numero(1), 2);
    // A missing file and a wrong password must both raise an exception, because an empty result
    // would look like a development without rows.
    EXPECT_ANY_THROW(righeFile((dir / "missing.svi").string(), ";pwd=x"));
    EXPECT_ANY_THROW(righeFile(path, ";pwd=wrong"));
    fs::remove_all(dir);
}

TEST(RangeBoxes, LeavingEachBoxClampsItAsItsTableSays) {
    struct Case {
        const char* box;
        std::string da, a;
        long long stampaA;
        std::string expected;
    };
    const Case cases[] = {
        {"Da", "9", "5", 10, "5"},         // above "A:": takes "A:"
        {"Da", "", "5", 10, "1"},          // empty: 1
        {"Da", "0", "5", 10, "1"},         // 0: 1
        {"Da", "___3_____", "5", 10, "3"}, // the mask's prompt characters
        {"Da", "4", "", 10, "4"},          // "A:" empty: the step is skipped
        {"A", "2", "5", 10, "5"},          // "A:" below "Da:": takes "Da:"
        {"A", "1", "50", 10, "10"},        // above stampaA
        {"A", "", "", 10, "0"},            // both empty
        {"A", "007", "3", 100, "7"},       // plain decimal
    };
    for (const Case& c : cases) {
        // Each function takes the box being left first and the other box second. In the last row
        // of the table A holds 3 and Da 007: the lower bound wins and comes back without its
        // zeros, as 7.
        const std::string got =
            std::string(c.box) == "Da" ? lasciaDa(c.da, c.a) : lasciaA(c.a, c.da, c.stampaA);
        EXPECT_EQ(got, c.expected) << c.box << " da=" << c.da << " a=" << c.a;
    }
}

TEST(RangeBoxes, APrintRangeIsAcceptedOnlyWithinOneAndTheCount) {
    EXPECT_TRUE(intervalloAccettato("1", "7", 7));
    // Both ends count: 3 to 9 is 9 - 3 + 1 = 7 sestine.
    EXPECT_EQ(intervalloAccettato("3", "9", 9)->quante(), 7);
    // Nothing is clamped here, unlike on leaving a box: with a count of 7, the range 1 to 240 is
    // refused rather than cut to 7.
    for (const auto& [da, a] : std::vector<std::pair<std::string, std::string>>{
             {"", "3"}, {"2", ""}, {"0", "3"}, {"5", "4"}, {"8", "8"}, {"1", "240"}, {"x", "3"}})
        EXPECT_FALSE(intervalloAccettato(da, a, 7)) << da << ".." << a;
}

TEST(Slips, DefaultGeometryPlacesTheMarksOfTheFivePanels) {
    const GeometriaSchedina g{200, 1000, 280, 170};
    // The marks fall on a grid of 14 columns in which number n sits at cell n + 7, counted from 0.
    // For 1 that is cell 8, so x = 200 + 8 * 280 = 2440 in the top row; 7 opens the second row at
    // x = 200, and 90 is cell 97, column 13 of row 6, giving y = 1000 + 6 * 170 = 2020.
    EXPECT_EQ(posizioneSegno(g, 1, 1), (Punto{2440, 1000}));
    EXPECT_EQ(posizioneSegno(g, 7, 1), (Punto{200, 1170}));
    EXPECT_EQ(posizioneSegno(g, 90, 1), (Punto{3840, 2020}));
    EXPECT_EQ(posizioneSegno(g, 3, 1), (Punto{200 + 280 * 10, 1000}));
    // A panel is seven rows high, so the next one starts 7 * 170 = 1190 lower.
    EXPECT_EQ(posizioneSegno(g, 90, 2).y - posizioneSegno(g, 90, 1).y, 1190);
    // The largest accepted settings go past 16 bits without wrapping.
    const GeometriaSchedina big{8000, 8000, 400, 2000};
    // The vertical sum is 8000 + 12000 + 56000 = 76000, above the 65535 that 16 bits can hold.
    EXPECT_EQ(posizioneSegno(big, 90, 5), (Punto{8000 + 400 * 13, 8000 + 2000 * 6 + 7 * 2000 * 4}));
}

TEST(Slips, ASestinaTextGivesItsSixNumbersAscending) {
    EXPECT_EQ(numeriSestina("45 3 90 17 8 22"), (std::array<int, 6>{3, 8, 17, 22, 45, 90}));
    EXPECT_EQ(numeriSestina("5 1  2"), (std::array<int, 6>{1, 2, 2, 2, 2, 5}));
}

TEST(Slips, TutteAndTheSingleSlipWalkSplitTheRangeInFives) {
    EXPECT_EQ(schedineTutte(1, 7), (std::vector<Schedina>{{1, 5}, {6, 7}}));
    // The fives are counted from the start of the range, not from multiples of five, so 4 to 6
    // fits on one slip.
    EXPECT_EQ(schedineTutte(4, 6), (std::vector<Schedina>{{4, 6}}));
    struct Walk {
        long long da, a;
        std::vector<std::pair<Schedina, bool>> presses; // slip printed, "S&ucc." after it
    };
    // After the last slip the walk begins again at the first. The range 1 to 10 shows that an
    // exact multiple of five adds no empty slip, and 1 to 3 that a single slip is repeated at each
    // press.
    const Walk walks[] = {
        {1, 7, {{{1, 5}, true}, {{6, 7}, false}, {{1, 5}, true}}},
        {1, 10, {{{1, 5}, true}, {{6, 10}, false}, {{1, 5}, true}}},
        {1, 3, {{{1, 3}, false}, {{1, 3}, false}}},
    };
    for (const Walk& w : walks) {
        // The walk remembers its place between presses, so each range needs a fresh object.
        // ancora() speaks of the slip just given, hence it is asked after avanti().
        GiroSchedine giro;
        for (const auto& [slip, more] : w.presses) {
            EXPECT_EQ(giro.avanti(w.da, w.a), slip) << w.a;
            EXPECT_EQ(giro.ancora(), more) << w.a;
        }
    }
}

// The sheet's cells, "|" between fields, "~" for a field left unset.
std::vector<std::string> testi(const std::vector<RigaProspetto>& righe) {
    std::vector<std::string> out;
    for (const RigaProspetto& r : righe) {
        std::string t;
        for (std::size_t i = 0; i < 4; ++i)
            t += (i ? "|" : "") + r.campo[i].value_or("~");
        out.push_back(t);
    }
    return out;
}

TEST(Sheet, ASystemWithoutConditionsShowsADashForEveryBound) {
    Condizioni c;
    // The eight bounds from Consecutivita' to Distanze pari take three lines each: heading, values
    // and a blank. With four lines before them and three after, that makes 31.
    const std::vector<std::string> expected = {"BASE:|1, 2, 3, 4, 5, 6, 7|~|~",
                                               " |~|~|~",
                                               "Fisse: |-|~|~",
                                               " |~|~|~",
                                               "Consecutivita': |Min.|Max.|~",
                                               "~|-|-|~",
                                               " |~|~|~",
                                               "Interruzioni: |Min.|Max.|~",
                                               "~|-|-|~",
                                               " |~|~|~",
                                               "Somma 1: |Min.|Max.|~",
                                               "~|-|-|~",
                                               " |~|~|~",
                                               "Somma 2: |Min.|Max.|~",
                                               "~|-|-|~",
                                               " |~|~|~",
                                               "Somma 3: |Min.|Max.|~",
                                               "~|-|-|~",
                                               " |~|~|~",
                                               "Pari: |Min.|Max.|~",
                                               "~|-|-|~",
                                               " |~|~|~",
                                               "Distanze: |Min.|Max.|~",
                                               "~|-|-|~",
                                               " |~|~|~",
                                               "Distanze pari: |Min.|Max.|~",
                                               "~|-|-|~",
                                               " |~|~|~",
                                               "Garanzia: |6|~|~",
                                               " |~|~|~",
                                               " |~|~|~"};
    EXPECT_EQ(testi(righeRiepilogo({1, 2, 3, 4, 5, 6, 7}, c, 6)), expected);
}

TEST(Sheet, EveryConditionAndTheSectionGroupsHaveTheirLines) {
    Condizioni c;
    c.nFissi = 2;
    c.fissi(1) = 12;
    c.fissi(2) = 5;
    c.consMin = 1;
    c.consMax = 2;
    c.intMax = 4;
    c.sommaMin(2) = 100;
    c.sommaMax(2) = 200;
    c.pariMax = 1;     // at most 0 even numbers
    c.distPariMax = 4; // at most 3
    c.distMin = 2;
    c.nSezioni = 2;
    c.sezioni(1, 1) = 1;
    c.sezioni(1, 2) = 2;
    c.sezMin(1) = 1;
    c.sezioni(2, 1) = 40;
    c.sezMax(2) = 3;
    const std::vector<std::string> t = testi(righeRiepilogo({12, 5, 1, 2, 40, 41, 42}, c, 4));
    // Each section adds three lines to the 31 of a sheet without sections: 31 + 2 * 3 = 37, which
    // moves Garanzia from index 28 to 34.
    ASSERT_EQ(t.size(), 37u);
    EXPECT_EQ(t[0], "BASE:|12, 5, 1, 2, 40, 41, 42|~|~");
    EXPECT_EQ(t[2], "Fisse: |12,5|~|~");
    EXPECT_EQ(t[5], "~|1|2|~");
    EXPECT_EQ(t[8], "~|-|4|~");
    EXPECT_EQ(t[14], "~|100|200|~");
    EXPECT_EQ(t[20], "~|-|0|~");
    EXPECT_EQ(t[23], "~|2|-|~");
    EXPECT_EQ(t[26], "~|-|3|~");
    EXPECT_EQ(t[27], " |~|~|~");
    EXPECT_EQ(t[28], "Sezione 1: |1,2|~|~");
    EXPECT_EQ(t[29], "~|Min. 1|Max. -|~");
    EXPECT_EQ(t[31], "Sezione 2: |40|~|~");
    EXPECT_EQ(t[32], "~|Min. -|Max. 3|~");
    EXPECT_EQ(t[34], "Garanzia: |4|~|~");
}

TEST(Sheet, TheListHoldsFourSestineALineAndTheClosingLinesCountThem) {
    Module1 m;
    const RigheStampa r = integrale(m, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    // Seven sestine, 3 to 9, fill one line of four and leave three for the next, whose last field
    // stays unset. The labels are the sestine's own numbers, so the list starts with the row of
    // rank 2.
    const std::vector<std::string> t = testi(righeColonne(r, 3, 9));
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "SVILUPPO:|~|~|~");
    EXPECT_EQ(t[1], " |~|~|~");
    EXPECT_EQ(t[2], "3:  1 2 3 4 5 8|4:  1 2 3 4 5 9|5:  1 2 3 4 6 7|6:  1 2 3 4 6 8");
    EXPECT_EQ(t[3], "7:  1 2 3 4 6 9|8:  1 2 3 4 7 8|9:  1 2 3 4 7 9|~");

    // The point in 1.234 comes from the default locale, which is set here so that the outcome does
    // not depend on the machine.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // The cost is that of the whole development, 1234 * 800 = 987200, not of the 7 sestine
    // printed.
    EXPECT_EQ(testi(righeFinali(1234, 7, 800)),
              (std::vector<std::string>{" |~|~|~", " |~|~|~", "SESTINE FINALI: 1.234|~|~|~",
                                        "SESTINE STAMPATE: 7|~|~|~", "COSTO  £ 987.200|~|~|~"}));
    // A development file without rows.
    EXPECT_EQ(testi(righeFinali(0, std::nullopt, 800)),
              (std::vector<std::string>{" |~|~|~", " |~|~|~", "SESTINE FINALI: |~|~|~", "COSTO  £ |~|~|~"}));
    // The default locale holds for the whole process, so Italian must not stay in force for tests
    // that run later. The checks above are EXPECTs, so a failure still reaches this line.
    QLocale::setDefault(QLocale::c());
}

} // namespace
