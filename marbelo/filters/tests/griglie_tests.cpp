// The rules of the two number-grid dialogs: the click counter that keeps a refresh from acting,
// the limit of 7 fixed numbers, the fixed list on leaving, and the filter rows with their check.

#include "marbelo/filters/Griglie.h"

#include <gtest/gtest.h>

namespace marbelo {
namespace {

Modsist selected(std::initializer_list<int> ks) {
    Modsist m;
    for (const int k : ks)
        m.condizioni.segni(static_cast<std::size_t>(k)) = 1;
    m.conta_segni();
    return m;
}

TEST(Griglie, ARefreshActsAsNoClickAndEveryLaterClickActs) {
    Integer nclick = 40;
    griglia_inizio(nclick);
    // However many of the 32 writes change a box, none of their clicks acts or is counted.
    for (int k = 0; k < 32; ++k) {
        EXPECT_FALSE(griglia_click(nclick)) << "write " << k;
        griglia_scritta(nclick);
    }
    EXPECT_EQ(nclick, 32);
    for (int k = 0; k < 100; ++k)
        EXPECT_TRUE(griglia_click(nclick));
}

TEST(Griglie, AnEighthFixedNumberIsUndoneAndLeavingListsTheFixedOnesInOrder) {
    Modsist m = selected({1, 3, 5, 7, 9, 11, 13, 15, 17, 25});
    for (const int k : {25, 3, 17, 5, 7, 9, 11})
        EXPECT_FALSE(fissa_click(m, k)) << k;
    EXPECT_EQ(m.nfisse, 7);
    EXPECT_TRUE(fissa_click(m, 13));
    EXPECT_EQ(m.nfisse, 8);
    fissa_annulla(m, 13);
    EXPECT_EQ(m.nfisse, 7);
    EXPECT_EQ(m.condizioni.fisse(13), 0);
    // Ticked and unticked again: as before.
    EXPECT_FALSE(fissa_click(m, 25));
    EXPECT_FALSE(fissa_click(m, 25));
    EXPECT_EQ(m.nfisse, 7);
    fisse_lista(m);
    const int expected[7] = {3, 5, 7, 9, 11, 17, 25};
    for (std::size_t i = 1; i <= 7; ++i)
        EXPECT_EQ(m.lfisse(i), expected[i - 1]);

    // A fixed number deselected on the main window loses its mark when the dialog opens.
    m.condizioni.segni(3) = 0;
    pulisci_fisse(m);
    conta_fisse(m);
    EXPECT_EQ(m.condizioni.fisse(3), 0);
    EXPECT_EQ(m.nfisse, 6);
    m.azz_fisse();
    conta_fisse(m);
    EXPECT_FALSE(fisse_spegni(m)) << "the switch is off";
    m.condizioni.fixon = 1;
    EXPECT_TRUE(fisse_spegni(m));
}

TEST(Griglie, AFormulaGoesIntoItsRowAloneAndOkNeedsPointsForEveryActiveFilter) {
    Modsist m = selected({1, 5, 12, 20});
    for (const int k : {12, 1, 5})
        m.formula(static_cast<std::size_t>(k)) = 1;
    EXPECT_EQ(filt_inserisci(m, 2), 3);
    Condizioni& c = m.condizioni;
    EXPECT_EQ(c.filt(1, 2), 1);
    EXPECT_EQ(c.filt(2, 2), 5);
    EXPECT_EQ(c.filt(3, 2), 12);
    EXPECT_EQ(c.filt(4, 2), 0);
    EXPECT_EQ(c.filt(33, 2), 3);
    EXPECT_EQ(c.filt(34, 2), 0);
    EXPECT_EQ(filt_testo(c, 2), " 1  5  12");
    EXPECT_EQ(filt_testo(c, 1), "");
    // The same formula in a second row is a filter of its own; an empty grid empties a row.
    EXPECT_EQ(filt_inserisci(m, 4), 3);
    m.azz_formula();
    EXPECT_EQ(filt_inserisci(m, 4), 0);
    EXPECT_EQ(c.filt(33, 4), 0);
    EXPECT_EQ(c.filt(1, 4), 0);
    EXPECT_EQ(c.filt(3, 2), 12);
    // A number deselected on the main window leaves the formula being composed.
    m.formula(20) = 1;
    m.condizioni.segni(20) = 0;
    pulisci_formula(m);
    EXPECT_EQ(conta_formula(m), 0);

    struct Case {
        const char* why;
        int filton, active, point;
        bool refused;
    };
    const Case cases[] = {
        {"an active filter without points", 1, 1, -1, true},
        {"the same with the condition off", 0, 1, -1, false},
        {"an active filter admitting 0 points", 1, 1, 0, false},
        {"no active filter", 1, 0, -1, false},
    };
    for (const Case& k : cases) {
        Condizioni x = c;
        x.filton = static_cast<Integer>(k.filton);
        x.filt(34, 2) = static_cast<Integer>(k.active);
        if (k.point >= 0) x.punti(static_cast<std::size_t>(k.point), 2) = 1;
        EXPECT_EQ(verif_punti(x), k.refused) << k.why;
        EXPECT_EQ(conta_filtri(x), k.active) << k.why;
    }
}

} // namespace
} // namespace marbelo
