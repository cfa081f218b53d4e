// The rules of the conditions window without widgets: the mapping of every control onto the
// condition set and back, the minimum/maximum checks of OK and of the tab changes, the fixed
// numbers' boxes, "Cancella", the sum and distance fields and the section groups' editor.

#include "pallisk/filters/Condizioni.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

using namespace pallisk;

namespace {

// A model with the played numbers `played` (ascending), as the board hands them over.
Module1 played(std::vector<int> numbers) {
    Module1 m;
    // The count and the numbers must agree, since caricaControlli reads exactly the first nGiocati
    // entries, starting at index 1.
    m.nGiocati = static_cast<Long>(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i)
        m.giocati(i + 1) = static_cast<Integer>(numbers[i]);
    return m;
}

// Six of these numbers add up to between 21 and 45. The tests still use sums such as 150 or 300,
// because confermaCondizioni compares minimum with maximum and does not call sommaAmmessa.
Module1 oneToTen() {
    std::vector<int> v(10);
    std::iota(v.begin(), v.end(), 1);
    return played(v);
}

// One row per control: `set` changes a single value in freshly loaded controls, `stored` picks the
// model field it should reach, and `shown` reads the control after a reload. `expected` and
// `shownBack` differ where list positions and stored numbers differ, or where empty is stored as
// 0.
struct MappingCase {
    const char* field;
    std::function<void(Controlli&)> set;           // the controls as the user left them
    std::function<Long(const Condizioni&)> stored; // the field OK writes
    Long expected;
    std::function<int(const Controlli&)> shown; // how Load shows it again
    int shownBack;
};

} // namespace

// Runs each control through load, change, OK and load again, so an error in either direction of
// the mapping shows up under the row's name.
TEST(CondizioniMapping, OkWritesEveryFieldAndLoadShowsItBack) {
    const MappingCase cases[] = {
        {"consMin", [](Controlli& k) { k.cons.min = 2; }, [](const Condizioni& c) { return c.consMin; }, 2,
         [](const Controlli& k) { return k.cons.min; }, 2},
        {"consMax", [](Controlli& k) { k.cons.max = 4; }, [](const Condizioni& c) { return c.consMax; }, 4,
         [](const Controlli& k) { return k.cons.max; }, 4},
        {"intMin", [](Controlli& k) { k.inte.min = 1; }, [](const Condizioni& c) { return c.intMin; }, 1,
         [](const Controlli& k) { return k.inte.min; }, 1},
        {"intMax", [](Controlli& k) { k.inte.max = 5; }, [](const Condizioni& c) { return c.intMax; }, 5,
         [](const Controlli& k) { return k.inte.max; }, 5},
        {"sommaMin(2)", [](Controlli& k) { k.somma[1].min = 150; },
         [](const Condizioni& c) { return c.sommaMin(2); }, 150,
         [](const Controlli& k) { return k.somma[1].min; }, 150},
        {"sommaMax(3)", [](Controlli& k) { k.somma[2].max = 300; },
         [](const Condizioni& c) { return c.sommaMax(3); }, 300,
         [](const Controlli& k) { return k.somma[2].max; }, 300},
        {"an empty sum field", [](Controlli& k) { k.somma[0].min = kVuoto; },
         [](const Condizioni& c) { return c.sommaMin(1); }, 0,
         [](const Controlli& k) { return k.somma[0].min; }, kVuoto},
        // The even-number minimum is a count: "" and "0" both store 0, not set.
        {"pariMin \"0\"", [](Controlli& k) { k.pari.min = 1; }, [](const Condizioni& c) { return c.pariMin; },
         0, [](const Controlli& k) { return k.pari.min; }, 0},
        {"pariMin \"2\"", [](Controlli& k) { k.pari.min = 3; }, [](const Condizioni& c) { return c.pariMin; },
         2, [](const Controlli& k) { return k.pari.min; }, 3},
        // The maximum is the list position: "0" (no even number) stores 1.
        {"pariMax \"0\"", [](Controlli& k) { k.pari.max = 1; }, [](const Condizioni& c) { return c.pariMax; },
         1, [](const Controlli& k) { return k.pari.max; }, 1},
        {"pariMax \"3\"", [](Controlli& k) { k.pari.max = 4; }, [](const Condizioni& c) { return c.pariMax; },
         4, [](const Controlli& k) { return k.pari.max; }, 4},
        {"pariMax without a selection", [](Controlli& k) { k.pari.max = kVuoto; },
         [](const Condizioni& c) { return c.pariMax; }, 0, [](const Controlli& k) { return k.pari.max; }, 0},
        {"distPariMin \"1\"", [](Controlli& k) { k.distPari.min = 2; },
         [](const Condizioni& c) { return c.distPariMin; }, 1,
         [](const Controlli& k) { return k.distPari.min; }, 2},
        {"distPariMax \"0\"", [](Controlli& k) { k.distPari.max = 1; },
         [](const Condizioni& c) { return c.distPariMax; }, 1,
         [](const Controlli& k) { return k.distPari.max; }, 1},
        {"distMin", [](Controlli& k) { k.dist.min = 5; }, [](const Condizioni& c) { return c.distMin; }, 5,
         [](const Controlli& k) { return k.dist.min; }, 5},
        {"distMax", [](Controlli& k) { k.dist.max = 40; }, [](const Condizioni& c) { return c.distMax; }, 40,
         [](const Controlli& k) { return k.dist.max; }, 40},
        {"an empty distance field", [](Controlli& k) { k.dist.max = kVuoto; },
         [](const Condizioni& c) { return c.distMax; }, 0, [](const Controlli& k) { return k.dist.max; },
         kVuoto},
    };
    for (const MappingCase& t : cases) {
        SCOPED_TRACE(t.field);
        // Each row starts from a new model, so no value from the previous row can reach the total
        // checked below.
        Module1 m = oneToTen();
        Controlli k = caricaControlli(m);
        t.set(k);
        const EsitoOk e = confermaCondizioni(k, m);
        // A single bound cannot conflict: a lone minimum faces an empty maximum, and a lone
        // maximum faces a minimum worth 0. If OK did not commit, the remaining checks would mean
        // nothing, hence the assertion.
        ASSERT_TRUE(e.confermato);
        EXPECT_EQ(t.stored(m.cond), t.expected);
        EXPECT_EQ(m.cond.condTot, condTotOf(m.cond));
        // With one condition set and the others at zero, the total must equal that one stored
        // value. A second field written by mistake would change it.
        EXPECT_EQ(m.cond.condTot, t.expected);
        // Loads from the model again rather than reading `k`, so the value shown really came
        // through the stored field.
        EXPECT_EQ(t.shown(caricaControlli(m)), t.shownBack);
    }
}

// The stored order is 9, 2, 44 and the boxes must read 2, 9: the load follows the ascending played
// numbers, and 44 is not among 1 to 10.
TEST(CondizioniMapping, LoadShowsTheFixedNumbersAmongThePlayedOnesInAscendingOrder) {
    Module1 m = oneToTen();
    m.cond.nFissi = 3;
    m.cond.fissi(1) = 9;
    m.cond.fissi(2) = 2;
    m.cond.fissi(3) = 44; // not played: no box
    const Controlli k = caricaControlli(m);
    EXPECT_EQ(k.fisso, (std::array<int, 5>{2, 9, 0, 0, 0}));
    EXPECT_EQ(k.tab, TabDistanze);
}

TEST(CondizioniFixed, ASixthNumberIsRefusedAndUntickingBoxOneFreesItForTheNext) {
    Module1 m = oneToTen();
    Controlli k = caricaControlli(m);
    for (int n : {3, 5, 7})
        ASSERT_TRUE(spuntaFisso(n, true, k, m));
    // Unticking 3 empties the first box without moving the others, which leaves a hole before 5
    // and 7.
    ASSERT_TRUE(spuntaFisso(3, false, k, m));
    EXPECT_EQ(k.fisso, (std::array<int, 5>{0, 5, 7, 0, 0}));
    EXPECT_EQ(m.cond.nFissi, 2);
    // The lowest free box is the one just emptied, so 9 goes in front of 5 and 7 even though it is
    // larger.
    ASSERT_TRUE(spuntaFisso(9, true, k, m));
    EXPECT_EQ(k.fisso, (std::array<int, 5>{9, 5, 7, 0, 0}));
    ASSERT_TRUE(confermaCondizioni(k, m).confermato);
    EXPECT_EQ(m.cond.nFissi, 3);
    // The model receives the numbers in box order, not sorted; ascending order appears only after
    // a new load.
    EXPECT_EQ((std::array<int, 3>{m.cond.fissi(1), m.cond.fissi(2), m.cond.fissi(3)}),
              (std::array<int, 3>{9, 5, 7}));

    for (int n : {1, 2})
        ASSERT_TRUE(spuntaFisso(n, true, k, m));
    // Keeps the five full boxes, so the refused tick can be shown to leave both the boxes and the
    // count as they were.
    const auto five = k.fisso;
    EXPECT_FALSE(spuntaFisso(10, true, k, m));
    EXPECT_EQ(k.fisso, five);
    EXPECT_EQ(m.cond.nFissi, 5);
    EXPECT_FALSE(k.fissoSpuntato(10));
}

// Gives each kind of pair a minimum above its maximum and presses OK twice. The first press must
// refuse, name the tab and clear the maximum; the second must commit with nothing else changed.
TEST(CondizioniChecks, AFailedPairClearsItsMaximumAndTheSecondOkCommits) {
    // `cleared` differs by kind of control: a drop-down list goes back to position 0, a masked
    // field to kVuoto.
    struct Case {
        const char* what;
        std::function<void(Controlli&)> set;
        int tab;
        std::function<bool(const Controlli&)> cleared;
    };
    const Case cases[] = {
        {"consecutive 3 / 2",
         [](Controlli& k) {
             k.cons = {3, 2};
         },
         TabConsecutivita, [](const Controlli& k) { return k.cons.max == 0; }},
        {"interruptions 4 / 1",
         [](Controlli& k) {
             k.inte = {4, 1};
         },
         TabInterruzioni, [](const Controlli& k) { return k.inte.max == 0; }},
        {"sum row 2 200 / 150",
         [](Controlli& k) {
             k.somma[1] = {200, 150};
         },
         TabSomme, [](const Controlli& k) { return k.somma[1].max == kVuoto; }},
        {"even numbers \"2\" / \"1\"",
         [](Controlli& k) {
             // List positions, not numbers: 3 is "2" and 2 is "1", so the pair fails by one.
             k.pari = {3, 2};
         },
         TabPari, [](const Controlli& k) { return k.pari.max == 0; }},
        {"even numbers \"1\" / \"0\"",
         [](Controlli& k) {
             // Position 1 is the number 0, a real maximum. Were it taken for the blank item, this
             // pair would pass.
             k.pari = {2, 1};
         },
         TabPari, [](const Controlli& k) { return k.pari.max == 0; }},
        {"even distances \"3\" / \"2\"",
         [](Controlli& k) {
             k.distPari = {4, 3};
         },
         TabDistanze, [](const Controlli& k) { return k.distPari.max == 0; }},
        {"distance 5 / 3",
         [](Controlli& k) {
             k.dist = {5, 3};
         },
         TabDistanze, [](const Controlli& k) { return k.dist.max == kVuoto; }},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        Module1 m = oneToTen();
        // A known earlier tab, so that the test can tell a refused OK, which leaves it alone, from
        // a committed one, which replaces it.
        m.tabCond = 2;
        Controlli k = caricaControlli(m);
        t.set(k);
        const EsitoOk first = confermaCondizioni(k, m);
        EXPECT_FALSE(first.confermato);
        ASSERT_TRUE(first.fallimento);
        EXPECT_EQ(first.fallimento->tab, t.tab);
        EXPECT_EQ(k.tab, t.tab);
        EXPECT_TRUE(t.cleared(k));
        // The total is computed at the very end of a successful OK, so after a refusal it still
        // has its initial value, although some fields have already been written.
        EXPECT_EQ(m.cond.condTot, 0);
        EXPECT_EQ(m.tabCond, 2);
        // The maximum is now empty, so the pair no longer conflicts. The failed tab is still
        // current, and that is the tab the commit stores.
        const EsitoOk second = confermaCondizioni(k, m);
        EXPECT_TRUE(second.confermato);
        EXPECT_EQ(m.tabCond, t.tab);
    }
}

// The minimums 5 and 300 stand against empty maxima and pass, so the failed distance pair 9 over 2
// is the one thing that stops the commit.
TEST(CondizioniChecks, AnEmptyMaximumNeverConflictsAndTheDistanceFailureStillPacksTheGroups) {
    Module1 m = oneToTen();
    Controlli k = caricaControlli(m);
    k.cons = {5, 0};
    k.somma[0] = {300, kVuoto};
    k.dist = {9, 2};
    // A new editor has group 1 current, so the tick goes there; the minimum picked next gives the
    // group a bound, without which impacca would skip it.
    k.sezioni.spunta(4, true);
    k.sezioni.scegliMinimo(1, 1);
    const EsitoOk e = confermaCondizioni(k, m);
    EXPECT_FALSE(e.confermato);
    EXPECT_EQ(m.cond.consMin, 5);
    EXPECT_EQ(m.cond.sommaMin(1), 300);
    // The group reaches the model although OK failed, since the distance result is looked at only
    // after packing.
    EXPECT_EQ(m.cond.nSezioni, 1);
    EXPECT_EQ(m.cond.condTot, 0); // not committed
}

TEST(CondizioniChecks, LeavingATabWritesItsFieldsAndAFailureKeepsTheUserThere) {
    Module1 m = oneToTen();
    Controlli k = caricaControlli(m);
    k.inte = {2, 4};
    // The returned optional is empty when the checks pass, so false here means success.
    EXPECT_FALSE(lasciaScheda(TabInterruzioni, k, m));
    EXPECT_EQ(m.cond.intMin, 2);
    EXPECT_EQ(m.cond.intMax, 4);
    k.inte = {3, 1};
    const auto f = lasciaScheda(TabInterruzioni, k, m);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->tab, TabInterruzioni);
    // The failed pair is still written: the minimum 3 replaces the earlier 2, and the cleared
    // maximum is stored as 0 in place of 4.
    EXPECT_EQ(m.cond.intMin, 3);
    EXPECT_EQ(m.cond.intMax, 0);
    // The groups are written by OK only.
    k.sezioni.spunta(1, true);
    k.sezioni.scegliMassimo(1, 1);
    // The group has a maximum and would be packed by OK, so a count of zero afterwards shows that
    // leaving the tab does not write it.
    EXPECT_FALSE(lasciaScheda(TabSezioni, k, m));
    EXPECT_EQ(m.cond.nSezioni, 0);
}

// Fills three tabs and clears two in turn, checking controls and model each time, while the
// consecutive-number bounds must survive the clearing of the sums.
TEST(CondizioniCancella, ClearsTheCurrentTabOnly) {
    Module1 m = oneToTen();
    Controlli k = caricaControlli(m);
    k.somma = {{{100, 200}, {150, 300}, {kVuoto, 250}}};
    k.cons = {1, 2};
    ASSERT_TRUE(spuntaFisso(4, true, k, m));
    // OK puts the sums into the model first, so that the clearing has stored values to remove and
    // not just controls to reset.
    ASSERT_TRUE(confermaCondizioni(k, m).confermato);
    cancellaScheda(TabSomme, k, m);
    for (const Coppia& c : k.somma)
        EXPECT_EQ(c, (Coppia{kVuoto, kVuoto}));
    for (std::size_t r = 1; r <= 3; ++r)
        EXPECT_EQ(m.cond.sommaMin(r) + m.cond.sommaMax(r), 0);
    EXPECT_EQ(k.cons, (Coppia{1, 2}));
    EXPECT_EQ(m.cond.consMax, 2);
    cancellaScheda(TabFissi, k, m);
    EXPECT_EQ(k.fisso, (std::array<int, 5>{}));
    EXPECT_EQ(m.cond.nFissi, 0);
}

TEST(CondizioniFields, SumsAreKeptWithinWhatThePlayedNumbersCanMake) {
    // One number more than six, so the extremes differ: 1 to 6 add up to 21 and 2 to 7 to 27. The
    // values 20, 21 and 28 then test just outside and on the limits.
    const std::vector<int> seven{1, 2, 3, 4, 5, 6, 7};
    ASSERT_TRUE(sommeEstreme(seven));
    EXPECT_EQ(*sommeEstreme(seven), (std::pair{21, 27}));
    EXPECT_TRUE(testoLabMin(seven).endsWith(QStringLiteral("minore di 21")));
    EXPECT_TRUE(testoLabMax(seven).endsWith(QStringLiteral("maggiore di 27")));
    EXPECT_FALSE(sommaAmmessa(20, seven));
    EXPECT_TRUE(sommaAmmessa(21, seven));
    EXPECT_FALSE(sommaAmmessa(28, seven));
    EXPECT_TRUE(sommaAmmessa(kVuoto, seven));
    EXPECT_EQ(messaggioSomma(true, seven),
              QStringLiteral("Con i numeri che hai scelto, la somma minima non puo' essere minore di 21 ne' "
                             "maggiore di 27"));
    // Fewer than six numbers make no sum: the labels carry no bound and no value is refused.
    const std::vector<int> five{1, 2, 3, 4, 5};
    EXPECT_FALSE(sommeEstreme(five));
    EXPECT_TRUE(sommaAmmessa(1, five));
    // Without limits the caption ends right after its fixed text, with no number added.
    EXPECT_TRUE(testoLabMin(five).endsWith(QStringLiteral("minore di ")));

    // Both sides of each limit are tried: 90 and 89 for the maximum, 0 and 1 for the minimum. The
    // empty field is tested for the minimum, where kVuoto would otherwise count as too small.
    EXPECT_FALSE(distanzaMassimaAmmessa(90));
    EXPECT_TRUE(distanzaMassimaAmmessa(89));
    EXPECT_FALSE(distanzaMinimaAmmessa(0));
    EXPECT_TRUE(distanzaMinimaAmmessa(1));
    EXPECT_TRUE(distanzaMinimaAmmessa(kVuoto));
}

// Checks the first and last help pages, whose number is the tab plus 11, and the last tab's
// archive view, which reuses button 11 instead of continuing after 16.
TEST(CondizioniTexts, TabsHelpPagesAndArchiveViews) {
    EXPECT_EQ(testoVoce(7), QStringLiteral(" 7"));
    EXPECT_EQ(testoVoce(12), QStringLiteral("12"));
    EXPECT_EQ(paginaAiuto(0), QStringLiteral("man11.rtf"));
    EXPECT_EQ(paginaAiuto(6), QStringLiteral("man17.rtf"));
    EXPECT_STREQ(vistaScheda(6).chiave, "Frequenze");
    EXPECT_EQ(vistaScheda(6).pulsante, 11);
    EXPECT_STREQ(vistaScheda(5).chiave, "Distanze");
    EXPECT_EQ(vistaScheda(5).pulsante, 16);
    EXPECT_EQ(domandaCancella(TabSomme), QStringLiteral("Cancello le condizioni del quadro Somme?"));
}

// ------------------------------------------------------------------ section groups

TEST(EditorSezioniTest, TheTicksFollowTheCurrentGroupAndANumberMayBeInSeveral) {
    EditorSezioni ed;
    // Group 1 is empty, so leaving it hides its line; the ticks that follow go to group 2. They
    // are given out of order to show that the list sorts them.
    ed.seleziona(2);
    for (int n : {3, 1, 8})
        ed.spunta(n, true);
    EXPECT_EQ(ed.gruppo(2).numeri, (std::vector<int>{1, 3, 8}));
    EXPECT_EQ(ed.voci(2), 4); // " ", "1", "2", "3"
    EXPECT_TRUE(ed.abilitato(2));
    ed.seleziona(1);
    // 3 belongs to group 2 but not to group 1, so its tick must vanish with the change of group
    // and can then be set again without taking it from group 2.
    EXPECT_FALSE(ed.spuntato(3));
    EXPECT_TRUE(ed.gruppo(2).linea); // a group with numbers keeps its line
    ed.spunta(3, true);
    ed.seleziona(2);
    EXPECT_TRUE(ed.spuntato(3));
    EXPECT_TRUE(ed.spuntato(8));
    EXPECT_FALSE(ed.gruppo(3).linea);
}

// Follows the hit lists across the limit of six in both directions, then down to an empty group.
TEST(EditorSezioniTest, HitListsGrowToSixAndShrinkBelowSix) {
    EditorSezioni ed;
    for (int n = 1; n <= 8; ++n)
        ed.spunta(n, true);
    EXPECT_EQ(ed.voci(1), 7); // up to "6"
    ed.scegliMinimo(1, 6);
    // Going from eight numbers to six keeps seven items, so the selection at position 6 survives
    // both unticks; the next one removes its item.
    ed.spunta(8, false);
    ed.spunta(7, false);
    EXPECT_EQ(ed.voci(1), 7);
    EXPECT_EQ(ed.gruppo(1).min, 6);
    ed.spunta(6, false);
    EXPECT_EQ(ed.voci(1), 6);            // "1" .. "5"
    EXPECT_EQ(ed.gruppo(1).min, kVuoto); // its item went: not set
    // With five numbers gone one by one, the selection stays kVuoto until the last leaves, when
    // the group is reset to position 0.
    for (int n = 1; n <= 5; ++n)
        ed.spunta(n, false);
    EXPECT_FALSE(ed.abilitato(1));
    EXPECT_EQ(ed.gruppo(1).min, 0);
    EXPECT_FALSE(ed.gruppo(1).linea);
    // Selecting the current group again is not a no-op: it brings back the line that emptying the
    // group had hidden.
    ed.seleziona(1);
    EXPECT_TRUE(ed.gruppo(1).linea);
}

// The same conflict, minimum 3 over maximum 2, is resolved twice, once by leaving each list, to
// show that the list being left is the one cleared.
TEST(EditorSezioniTest, AHitListLeftWithItsMinimumAboveTheMaximumGoesBackToBlank) {
    EditorSezioni ed;
    for (int n = 1; n <= 4; ++n)
        ed.spunta(n, true);
    ed.scegliMinimo(1, 3);
    ed.scegliMassimo(1, 2);
    EXPECT_TRUE(ed.lasciaMassimo(1));
    EXPECT_EQ(ed.gruppo(1).max, 0);
    EXPECT_EQ(ed.gruppo(1).min, 3);
    // Restores the conflict, since the maximum was just cleared and lasciaMinimo would otherwise
    // find nothing to do.
    ed.scegliMassimo(1, 2);
    EXPECT_TRUE(ed.lasciaMinimo(1));
    EXPECT_EQ(ed.gruppo(1).min, 0);
    EXPECT_EQ(ed.gruppo(1).max, 2);
    // The minimum is now blank and counts as 0, so the maximum of 2 stands.
    EXPECT_FALSE(ed.lasciaMassimo(1));
}

// Groups 2, 3 and 5 get numbers but only 2 and 5 get bounds, so they must be stored as 1 and 2.
// The number 4 is in both and must be kept in both.
TEST(EditorSezioniTest, OnlyBoundedGroupsArePackedRenumberedFromOneAndLoadedBack) {
    Module1 m = oneToTen();
    Controlli k = caricaControlli(m);
    EditorSezioni& ed = k.sezioni;
    ed.seleziona(2);
    for (int n : {2, 4, 6})
        ed.spunta(n, true);
    ed.scegliMinimo(2, 1);
    ed.seleziona(3);
    for (int n : {1, 9})
        ed.spunta(n, true); // no bounds: dropped
    ed.seleziona(5);
    for (int n : {4, 10})
        ed.spunta(n, true);
    ed.scegliMinimo(5, 1);
    ed.scegliMassimo(5, 2);
    ASSERT_TRUE(confermaCondizioni(k, m).confermato);
    const Condizioni& c = m.cond;
    EXPECT_EQ(c.nSezioni, 2);
    // The place after the last number must be zero, because the load stops there.
    EXPECT_EQ((std::array<int, 4>{c.sezioni(1, 1), c.sezioni(1, 2), c.sezioni(1, 3), c.sezioni(1, 4)}),
              (std::array<int, 4>{2, 4, 6, 0}));
    EXPECT_EQ((std::array<int, 3>{c.sezioni(2, 1), c.sezioni(2, 2), c.sezioni(2, 3)}),
              (std::array<int, 3>{4, 10, 0}));
    EXPECT_EQ((std::array<int, 4>{c.sezMin(1), c.sezMax(1), c.sezMin(2), c.sezMax(2)}),
              (std::array<int, 4>{1, 0, 1, 2}));
    EXPECT_EQ(condMenuChecks(c)[static_cast<std::size_t>(CondMenu::Sezioni)], true);

    const Controlli again = caricaControlli(m);
    // The load selects each group while filling it, so the second and last one stays current,
    // although the user had picked group 5.
    EXPECT_EQ(again.sezioni.corrente(), 2);
    EXPECT_EQ(again.sezioni.gruppo(1).numeri, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(again.sezioni.gruppo(2).numeri, (std::vector<int>{4, 10}));
    EXPECT_EQ(again.sezioni.gruppo(2).max, 2);
    EXPECT_TRUE(again.sezioni.gruppo(3).numeri.empty());
}

// Covers the two adjustments made on load, dropping numbers that are not played and lowering a
// bound that is too high, and then the reset of the tab.
TEST(EditorSezioniTest, LoadSkipsNumbersNotPlayedAndClearEmptiesEveryGroup) {
    Module1 m = played({1, 2, 3, 4, 5, 6, 7});
    m.cond.nSezioni = 1;
    m.cond.sezioni(1, 1) = 3;
    // Only 1 to 7 are played, so 55 is skipped. It stands before 7 to show that the scan goes on
    // past it.
    m.cond.sezioni(1, 2) = 55;
    m.cond.sezioni(1, 3) = 7;
    m.cond.sezMin(1) = 6; // more than the group holds: its count
    Controlli k = caricaControlli(m);
    EXPECT_EQ(k.sezioni.gruppo(1).numeri, (std::vector<int>{3, 7}));
    EXPECT_EQ(k.sezioni.gruppo(1).min, 2);
    cancellaScheda(TabSezioni, k, m);
    EXPECT_EQ(m.cond.nSezioni, 0);
    EXPECT_EQ(k.sezioni.corrente(), 1);
    for (int g = 1; g <= kGruppi; ++g) {
        EXPECT_TRUE(k.sezioni.gruppo(g).numeri.empty());
        // Clearing ends by selecting group 1, so that one line shows even though all six groups
        // are empty.
        EXPECT_EQ(k.sezioni.gruppo(g).linea, g == 1);
    }
}
