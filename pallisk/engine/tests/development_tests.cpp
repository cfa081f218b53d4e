/*
 * Runs whole developments on small models and checks the rows and counters they leave behind. A
 * run is prepara, which accepts or refuses the model and picks the case, followed by esegui, which
 * writes its results into that same model. Expected results come from fixed rows, from properties
 * that greedy rows must have, or from a plain transcription; the last tests cover stopping, lack
 * of memory and refused values.
 */
#include "pallisk/core/Board.h"
#include "pallisk/engine/Sestine.h"
#include "pallisk/engine/Sviluppo.h"
#include "pallisk/engine/tests/literal.h"

#include <gtest/gtest.h>

#include <random>

namespace pallisk {
namespace {

using Righe = std::vector<std::array<Byte, 6>>;

// A model with these played numbers marked on the board, the fixed numbers set and moved to
// the front as the board does before a development.
std::unique_ptr<Module1> sistema(std::initializer_list<int> numbers, std::initializer_list<int> fixed = {}) {
    auto m = std::make_unique<Module1>();
    Tabellone t;
    // Board cells count from 0, so number v sits in cell v - 1.
    for (int v : numbers)
        CliccaNumero(*m, t, v - 1);
    std::size_t f = 1;
    for (int v : fixed)
        m->cond.fissi(f++) = static_cast<Integer>(v);
    m->cond.nFissi = static_cast<Long>(fixed.size());
    // Computed once the fixed numbers are in. A test that adds bounds to the returned model must
    // compute condTot again, since the choice of case depends on it.
    m->cond.condTot = condTotOf(m->cond);
    RaccogliGiocati(*m, t);
    FissiInTesta(*m);
    return m;
}

EsitoSviluppo develop(Module1& m, int g, const Controllo& ctl = {}) {
    Sviluppo s(m);
    EXPECT_EQ(s.prepara(g), Fine::Finito) << s.messaggio();
    return s.esegui(ctl);
}

// Counts common numbers whatever their order in the rows, which matters because fixed numbers at
// the front leave rows unsorted. The numbers within a row must be distinct.
int shared(const std::array<Byte, 6>& a, const std::array<Byte, 6>& b) {
    int s = 0;
    for (Byte v : a)
        s += std::find(b.begin(), b.end(), v) != b.end();
    return s;
}

TEST(Development, IntegralRowsComeByRank) {
    auto seven = sistema({3, 9, 14, 20, 33, 41, 88});
    Sviluppo s(*seven);
    ASSERT_EQ(s.prepara(6), Fine::Finito);
    EXPECT_EQ(s.caso(), Caso::Integrale);
    const EsitoSviluppo e = s.esegui({});
    EXPECT_EQ(e.esaminate, 0);
    EXPECT_EQ(seven->totSestine, 7);
    // In this case no rows are stored: rigaSviluppo works each one out from its rank, counted from
    // 0. Of the seven rows, rank 0 leaves out 88 and rank 6 leaves out 3.
    EXPECT_EQ(seven->nSestOk, 0);
    EXPECT_EQ(rigaSviluppo(*seven, true, 0), (std::array<int, 6>{3, 9, 14, 20, 33, 41}));
    EXPECT_EQ(rigaSviluppo(*seven, true, 6), (std::array<int, 6>{9, 14, 20, 33, 41, 88}));

    // With two fixed numbers every listed row holds both, rank by rank.
    auto ten = sistema({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {7, 9});
    Sviluppo t(*ten);
    ASSERT_EQ(t.prepara(6), Fine::Finito);
    EXPECT_EQ(t.caso(), Caso::Integrale);
    t.esegui({});
    // Two places are taken by 7 and 9, and the other four are chosen from the eight remaining
    // numbers: C(8,4) = 70. Without fixed numbers there would be C(10,6) = 210, which c6 still
    // reports.
    ASSERT_EQ(ten->totSestine, 70);
    EXPECT_EQ(t.c6(), 210);
    // TrovaSest counts ranks from 1, rigaSviluppo from 0. The fixed numbers stand at positions 1
    // and 2 of giocati, so the first 70 ranks are the ones that hold both.
    for (std::int64_t r = 0; r < 70; ++r) {
        const std::array<int, 6> row = rigaSviluppo(*ten, true, r);
        EXPECT_NE(std::find(row.begin(), row.end(), 7), row.end());
        EXPECT_NE(std::find(row.begin(), row.end(), 9), row.end());
        EXPECT_TRUE(CondizioniOk(*ten, true, TrovaSest(10, r + 1)));
    }
}

TEST(Development, GuaranteeThreeWithoutConditionsExaminesNothing) {
    auto m = sistema({2, 5, 11, 17, 23, 29, 31, 40, 44, 52, 60, 71, 75, 83});
    Sviluppo s(*m);
    ASSERT_EQ(s.prepara(3), Fine::Finito);
    EXPECT_EQ(s.caso(), Caso::Tabella);
    const EsitoSviluppo e = s.esegui({});
    EXPECT_EQ(e.esaminate, 0);
    // The six rows count as kept although no candidate was examined.
    EXPECT_EQ(e.tenute, 6);
    EXPECT_EQ(m->totSestine, 6);
}

// Ten numbers with guarantee 4: the starting row and the rows the greedy test adds, in order.
TEST(Development, GoldenRowsOfTenNumbers) {
    auto m = sistema({4, 9, 13, 21, 26, 38, 47, 55, 62, 80});
    const EsitoSviluppo e = develop(*m, 4);
    EXPECT_EQ(e.fine, Fine::Finito);
    EXPECT_EQ(e.esaminate, 210);
    // The second row is the first candidate that shares fewer than four numbers with the starting
    // row: it has only 4, 9 and 13 in common. Comparing the whole list checks the order of the
    // rows too.
    const Righe golden = {
        {4, 9, 13, 21, 26, 38},  {4, 9, 13, 47, 55, 62},   {4, 21, 26, 47, 55, 80},
        {9, 21, 38, 47, 62, 80}, {13, 26, 38, 55, 62, 80},
    };
    EXPECT_EQ(m->sestOk, golden);
    EXPECT_EQ(m->totSestine, static_cast<Long>(golden.size()));

    // With a fixed number and a sum range.
    auto c = sistema({4, 9, 13, 21, 26, 38, 47, 55, 62, 80}, {38});
    // giocati now starts 38 9 13 21 26 4, which adds up to 111 and falls below 150. The first row
    // kept therefore takes 47 in place of 4 and adds up to 154.
    c->cond.sommaMin(1) = 150;
    c->cond.sommaMax(1) = 230;
    c->cond.condTot = condTotOf(c->cond);
    develop(*c, 5);
    // The fixed number went to the front in place of 4, and rows keep that order.
    const Righe goldenCond = {
        {38, 9, 13, 21, 26, 47}, {38, 9, 13, 21, 4, 80},  {38, 9, 13, 21, 55, 62},
        {38, 9, 13, 26, 4, 62},  {38, 9, 13, 26, 55, 80}, {38, 9, 13, 4, 47, 55},
        {38, 9, 21, 26, 4, 55},  {38, 9, 21, 4, 47, 62},  {38, 9, 26, 4, 47, 80},
    };
    EXPECT_EQ(c->sestOk, goldenCond);
}

// Every candidate that passes the conditions shares g numbers with a kept row, and each row the
// greedy test added shares fewer than g with every row before it.
TEST(Development, KeptRowsCoverAndAreApart) {
    for (int g = 3; g <= 5; ++g) {
        auto m = sistema({1, 5, 8, 12, 19, 23, 30, 34, 41, 45, 52, 57, 63, 68});
        if (g == 3) {
            m->cond.pariMin = 2; // conditions make guarantee 3 enumerate
            m->cond.condTot = condTotOf(m->cond);
        }
        develop(*m, g);
        const Righe& rows = m->sestOk;
        // Without conditions the development begins with the rows of InitGaranzia, which are not
        // checked against each other here. With conditions it begins with no rows, so the check
        // covers them all.
        const std::size_t start = m->cond.condTot > 0 ? 0 : InitGaranzia(14, g).size();
        for (std::size_t r = start; r < rows.size(); ++r)
            for (std::size_t q = 0; q < r; ++q)
                ASSERT_LT(shared(rows[r], rows[q]), g) << "g " << g << " rows " << q << ", " << r;
        const TestCondizioni test(m->cond, m->cond.condTot > 0);
        // Goes through all C(14,6) = 3003 candidates by rank, counted from 1. Those that fail the
        // conditions need no cover and are skipped.
        for (std::int64_t rank = 1; rank <= binomiale(14, 6); ++rank) {
            const Posizioni p = TrovaSest(14, rank);
            std::array<Byte, 6> c{};
            std::array<int, 6> numbers{};
            for (std::size_t k = 0; k < 6; ++k)
                c[k] = static_cast<Byte>(numbers[k] = m->giocati(static_cast<std::size_t>(p[k])));
            if (!test.CondizioniOk(numbers)) continue;
            ASSERT_TRUE(
                std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return shared(row, c) >= g; }));
        }
    }
}

// Random systems, guarantees and condition sets: the fast engine keeps the rows of the plain
// transcription, in the same order, and examines every candidate.
TEST(Development, AgreesWithThePlainTranscription) {
    std::mt19937 rng(2026);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int run = 0; run < 60; ++run) {
        // At most 15 numbers means at most C(15,6) = 5005 candidates, few enough for the plain
        // transcription.
        const int n = pick(7, 15);
        std::vector<int> pool(90);
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), rng);
        auto m = std::make_unique<Module1>();
        Tabellone t;
        for (int k = 0; k < n; ++k)
            CliccaNumero(*m, t, pool[static_cast<std::size_t>(k)] - 1);
        RaccogliGiocati(*m, t);
        Condizioni& c = m->cond;
        if (pick(0, 1)) {
            c.nFissi = pick(0, 2);
            for (std::size_t f = 1; f <= static_cast<std::size_t>(c.nFissi); ++f)
                c.fissi(f) = m->giocati(static_cast<std::size_t>(pick(1, n)));
            if (pick(0, 1)) c.sommaMin(1) = pick(100, 250);
            // Stored one above the limit, so 2..6 allows at most one to five even numbers.
            if (pick(0, 1)) c.pariMax = pick(2, 6);
            if (pick(0, 1)) c.consMax = pick(1, 2);
            if (pick(0, 1)) c.distMin = pick(1, 3);
            if (pick(0, 2) == 0) {
                for (std::size_t p = 1; p <= 10; ++p)
                    c.sezioni(1, p) = m->giocati(static_cast<std::size_t>(pick(1, n)));
                c.nSezioni = 1, c.sezMin(1) = static_cast<Byte>(pick(0, 2)),
                c.sezMax(1) = static_cast<Byte>(pick(0, 4));
            }
            c.condTot = condTotOf(c);
            // Both draws can hit the same played number. The pair is then cut to one fixed number,
            // and condTot follows, before FissiInTesta rearranges giocati.
            if (c.nFissi > 1 && c.fissi(1) == c.fissi(2)) c.nFissi = 1, c.condTot = condTotOf(c);
            FissiInTesta(*m);
        }
        const int g = pick(3, 6);
        const Caso caso = casoDi(g, c.condTot, c.nFissi);
        // Only enumerating runs can be compared with the transcription; a draw that leads to
        // another case is dropped, so fewer than 60 runs may be compared.
        if (caso != Caso::Enumerazione) continue;
        // Taken before develop writes its own rows into the same model.
        const Righe expected = literal::enumerazione(*m, g);
        const EsitoSviluppo e = develop(*m, g);
        ASSERT_EQ(m->sestOk, expected) << "run " << run << ", " << n << " numbers, g " << g;
        // Candidates that the conditions reject count as examined too, so the total is C(n,6)
        // whatever the set holds.
        EXPECT_EQ(e.esaminate, binomiale(n, 6));
        EXPECT_EQ(e.tenute, static_cast<std::int64_t>(expected.size()));
    }
}

TEST(Development, StopsAtTheYieldThatAsks) {
    const struct {
        int numbers;
        int g;
        bool sum;
        int stopAt;
    } cases[] = {{20, 6, true, 5}, {30, 4, false, 2}};
    for (const auto& k : cases) {
        auto setUp = [&] {
            auto m = std::make_unique<Module1>();
            m->nGiocati = k.numbers;
            for (int p = 1; p <= k.numbers; ++p)
                m->giocati(static_cast<std::size_t>(p)) = static_cast<Integer>(3 * p);
            if (k.sum) m->cond.sommaMin(1) = 200, m->cond.condTot = condTotOf(m->cond);
            return m;
        };
        int yields = 0;
        // Starts at a value no run can report, so the comparison below also fails if progress is
        // never called.
        std::int64_t shownExamined = -1;
        Controllo ctl;
        // A zero interval takes the clock out of the test, so the number of yields does not depend
        // on the speed of the machine.
        ctl.yield_interval = std::chrono::milliseconds(0);
        ctl.yield = [&] { ++yields; };
        auto whole = setUp();
        develop(*whole, k.g, ctl);
        // The first run has no stop function and shows that a full development yields more often
        // than stopAt. The second run is therefore sure to be stopped before its end.
        ASSERT_GT(yields, k.stopAt) << k.numbers;
        const Righe all = whole->sestOk;

        auto m = setUp();
        // Both runs share the counter through the yield function, so it must go back to 0 before
        // the second one.
        yields = 0;
        ctl.stop = [&] { return yields >= k.stopAt; };
        ctl.progress = [&](std::int64_t examined, std::int64_t) { shownExamined = examined; };
        const EsitoSviluppo e = develop(*m, k.g, ctl);
        EXPECT_EQ(e.fine, Fine::Fermato);
        // Equality means that the request is noticed before another yield takes place.
        EXPECT_EQ(yields, k.stopAt);
        EXPECT_GT(e.esaminate, 0);
        EXPECT_LT(e.esaminate, binomiale(k.numbers, 6));
        EXPECT_EQ(shownExamined, e.esaminate);
        // What was kept before the stop is the start of the whole development.
        ASSERT_LT(m->sestOk.size(), all.size());
        // The size check above must come first: it keeps this comparison from reading past the end
        // of the full list.
        EXPECT_TRUE(std::equal(m->sestOk.begin(), m->sestOk.end(), all.begin()));
        EXPECT_EQ(m->totSestine, m->nSestOk);
    }
}

TEST(Development, WithoutMemoryTheRunEndsWithTheMessage) {
    // Guarantee 6 with a condition that nearly every sestina passes keeps them all.
    auto m = sistema({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    m->cond.sommaMin(1) = 1;
    m->cond.condTot = condTotOf(m->cond);
    // The function is asked whether a number of rows may be held and refuses above 10000. Even 1
    // to 6 add up to 21, so the bound of 1 rejects nothing and all C(20,6) = 38760 sestine would
    // be kept; the limit is thus met during the run, after prepara has succeeded.
    Sviluppo s(*m, [](std::size_t rows) { return rows <= 10000; });
    ASSERT_EQ(s.prepara(6), Fine::Finito);
    const EsitoSviluppo e = s.esegui({});
    EXPECT_EQ(e.fine, Fine::SenzaMemoria);
    EXPECT_EQ(s.messaggio(), "Non hai sufficienti risorse per continuare lo sviluppo!");
    // The rows kept before the refusal stay in the model, and nSestOk agrees with them.
    EXPECT_LE(m->sestOk.size(), 10000u);
    EXPECT_EQ(static_cast<std::size_t>(m->nSestOk), m->sestOk.size());

    // When even the first request is refused, prepara itself reports the lack of memory and esegui
    // is not reached.
    Sviluppo none(*m, [](std::size_t) { return false; });
    EXPECT_EQ(none.prepara(5), Fine::SenzaMemoria);
}

TEST(Development, BadValuesRefuseTheRun) {
    // Each case spoils a system of eight numbers that is otherwise valid, except the first, which
    // leaves the model alone and asks for guarantee 7.
    const struct {
        const char* what;
        std::function<void(Module1&)> spoil;
        int g;
    } cases[] = {
        {"guarantee", [](Module1&) {}, 7},
        {"too few numbers", [](Module1& m) { m.nGiocati = 5; }, 6},
        {"too many numbers", [](Module1& m) { m.nGiocati = 91; }, 6},
        {"number out of range", [](Module1& m) { m.giocati(3) = 91; }, 4},
        {"repeated number", [](Module1& m) { m.giocati(3) = m.giocati(2); }, 4},
        {"fixed count", [](Module1& m) { m.cond.nFissi = 6; }, 4},
        {"section count", [](Module1& m) { m.cond.nSezioni = 7; }, 4},
        {"integral fixed number not played",
         [](Module1& m) { m.cond.nFissi = 1, m.cond.fissi(1) = 90, m.cond.condTot = 1; }, 6},
    };
    for (const auto& k : cases) {
        auto m = sistema({1, 2, 3, 4, 5, 6, 7, 8});
        // A row put in beforehand, to show that a refused prepara does not clear earlier results.
        m->sestOk = {{1, 2, 3, 4, 5, 6}};
        k.spoil(*m);
        Sviluppo s(*m);
        EXPECT_EQ(s.prepara(k.g), Fine::Rifiutato) << k.what;
        EXPECT_FALSE(s.messaggio().empty()) << k.what;
        EXPECT_EQ(m->sestOk.size(), 1u) << k.what << ": the model stays as it was";
    }
}

} // namespace
} // namespace pallisk
