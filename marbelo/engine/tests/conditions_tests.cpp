// The nine conditions of the development, one table of columns against settings: runs, parity
// runs, sections, filters, sums, parallels, symmetries, distances and fixed numbers.

#include "marbelo/engine/Sviluppo.h"

#include <gtest/gtest.h>

#include <functional>

namespace marbelo {
namespace {

struct Fixture {
    Condizioni c;
    Arr<Integer, 7> lfisse{};
    Integer nfisse = 0;
};

Fixture defaults() {
    Fixture s;
    Modsist::azz_sez(s.c);
    Modsist::azz_somme(s.c);
    Modsist::azz_dist(s.c);
    s.c.pcons = patternsBuiltIn();
    return s;
}

void fixed(Fixture& s, std::initializer_list<int> numbers) {
    s.c.fixon = 1;
    for (const int x : numbers)
        s.lfisse(static_cast<std::size_t>(++s.nfisse)) = static_cast<Integer>(x);
}
void patterns(Fixture& s, std::initializer_list<int> rows) {
    s.c.conson = s.c.ccon = 1;
    for (const int r : rows)
        s.c.pcons(8, static_cast<std::size_t>(r)) = 1;
}
void longest(Fixture& s, int lo, int hi) {
    s.c.conson = s.c.cgon = 1;
    s.c.cgenmin = static_cast<Integer>(lo), s.c.cgenmax = static_cast<Integer>(hi);
}
void odd(Fixture& s, int lo, int hi) {
    s.c.pdenable = s.c.pdlimen = 1;
    s.c.dispmin = static_cast<Integer>(lo), s.c.dispmax = static_cast<Integer>(hi);
}
void even(Fixture& s, int lo, int hi) {
    s.c.pdenable = s.c.pdlimen = 1;
    s.c.parimin = static_cast<Integer>(lo), s.c.parimax = static_cast<Integer>(hi);
}
void parityRuns(Fixture& s, int pari, int disp) {
    s.c.pdenable = s.c.pdconsen = 1;
    s.c.paricons = static_cast<Integer>(pari), s.c.dispcons = static_cast<Integer>(disp);
}
void section(Fixture& s, std::size_t n, int from, int to, int min, int max, int run) {
    s.c.secenable = 1;
    const int v[6] = {from, to, min, max, run, 1};
    for (std::size_t f = 1; f <= 6; ++f)
        s.c.sez(n, f) = static_cast<Integer>(v[f - 1]);
}
// Formula f of `numbers`, active, admitting the hit counts `admitted`.
void filter(Fixture& s, std::size_t f, std::initializer_list<int> numbers,
            std::initializer_list<int> admitted) {
    s.c.filton = 1;
    std::size_t i = 0;
    for (const int x : numbers)
        s.c.filt(++i, f) = static_cast<Integer>(x);
    s.c.filt(33, f) = static_cast<Integer>(i);
    s.c.filt(34, f) = 1;
    for (const int h : admitted)
        s.c.punti(static_cast<std::size_t>(h), f) = 1;
}
void sums(Fixture& s, std::size_t r, int lo, int hi) {
    s.c.sumenable = 1;
    s.c.somme(1, r) = static_cast<Integer>(lo), s.c.somme(2, r) = static_cast<Integer>(hi),
                 s.c.somme(3, r) = 1;
}
void parallels(Fixture& s, std::initializer_list<int> admitted) {
    s.c.paron = 1;
    for (const int p : admitted)
        s.c.par(static_cast<std::size_t>(p)) = 1;
}
void symmetries(Fixture& s, std::initializer_list<int> admitted) {
    s.c.simmon = 1;
    for (const int p : admitted)
        s.c.simm(static_cast<std::size_t>(p)) = 1;
}
// Distance section n over from..to admitting every distance but `refused`.
void distances(Fixture& s, std::size_t n, int from, int to, std::initializer_list<int> refused) {
    s.c.distsenable = 1;
    for (std::size_t d = 1; d <= 31; ++d)
        s.c.dist(n, d) = 1;
    for (const int d : refused)
        s.c.dist(n, static_cast<std::size_t>(d)) = 0;
    s.c.dist(n, 32) = 1;
    s.c.dist(n, 33) = static_cast<Integer>(from), s.c.dist(n, 34) = static_cast<Integer>(to);
}

struct Case {
    const char* name;
    std::function<void(Fixture&)> set;
    Colonna col;
    bool passa;
};

// 1 2 3 5 6 10 11 12: runs 1-2-3, 5-6, 10-11-12 (pattern 6: one run of 2, two of 3), longest 3;
// 4 odd, 4 even; longest even run 2 (6, 10), longest odd run 2 (3, 5).
constexpr Colonna kRuns{1, 2, 3, 5, 6, 10, 11, 12};

const Case kCases[] = {
    {"nothing enabled", [](Fixture&) {}, {1, 2, 3, 4, 5, 6, 7, 8}, true},
    {"fixed numbers all held",
     [](Fixture& s) {
         fixed(s, {3, 7});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     true},
    {"a fixed number missing",
     [](Fixture& s) {
         fixed(s, {3, 9});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     false},
    {"fixed on without fixed numbers", [](Fixture& s) { fixed(s, {}); }, {1, 2, 3, 4, 5, 6, 7, 8}, true},
    {"the column's pattern excluded", [](Fixture& s) { patterns(s, {6}); }, kRuns, false},
    {"another pattern excluded",
     [](Fixture& s) {
         patterns(s, {5, 10});
     },
     kRuns, true},
    {"patterns sub-test off", [](Fixture& s) { patterns(s, {6}), s.c.ccon = 0; }, kRuns, true},
    {"a lone run of 8 excluded", [](Fixture& s) { patterns(s, {21}); }, {3, 4, 5, 6, 7, 8, 9, 10}, false},
    {"no runs matches no pattern",
     [](Fixture& s) {
         patterns(s, {1, 2, 3, 4, 12});
     },
     {1, 3, 5, 7, 9, 11, 13, 15},
     true},
    {"longest run within 1..3", [](Fixture& s) { longest(s, 1, 3); }, kRuns, true},
    {"longest run over 2", [](Fixture& s) { longest(s, 1, 2); }, kRuns, false},
    {"longest run under 4", [](Fixture& s) { longest(s, 4, 8); }, kRuns, false},
    {"no run counts as 1", [](Fixture& s) { longest(s, 2, 8); }, {1, 3, 5, 7, 9, 11, 13, 15}, false},
    {"conditions off with sub-tests on", [](Fixture& s) { longest(s, 4, 8), s.c.conson = 0; }, kRuns, true},
    {"4 odd within 4..4", [](Fixture& s) { odd(s, 4, 4), even(s, 4, 4); }, kRuns, true},
    {"4 odd over 3", [](Fixture& s) { odd(s, 0, 3); }, kRuns, false},
    {"4 even under 5", [](Fixture& s) { even(s, 5, 8); }, kRuns, false},
    {"parity runs of 2 admitted", [](Fixture& s) { parityRuns(s, 2, 2); }, kRuns, true},
    {"an even run of 2 over 1", [](Fixture& s) { parityRuns(s, 1, 8); }, kRuns, false},
    {"an odd run of 2 over 1", [](Fixture& s) { parityRuns(s, 8, 1); }, kRuns, false},
    {"an even limit of 0 refuses all",
     [](Fixture& s) { parityRuns(s, 0, 8); },
     {1, 2, 3, 4, 5, 6, 7, 8},
     false},
    {"parity sub-tests off", [](Fixture& s) { parityRuns(s, 0, 0), s.c.pdenable = 0; }, kRuns, true},
    {"three consecutive in a section of run 2",
     [](Fixture& s) { section(s, 1, 1, 8, 0, 8, 2); },
     {1, 2, 3, 10, 15, 20, 25, 30},
     false},
    {"pairs only in a section of run 2",
     [](Fixture& s) { section(s, 1, 1, 8, 0, 8, 2); },
     {1, 2, 4, 5, 7, 15, 20, 25},
     true},
    {"run 0: any number inside",
     [](Fixture& s) { section(s, 3, 20, 32, 0, 8, 0); },
     {1, 2, 3, 4, 5, 6, 7, 20},
     false},
    {"run 0: none inside",
     [](Fixture& s) { section(s, 3, 20, 32, 0, 8, 0); },
     {1, 2, 3, 4, 5, 6, 7, 19},
     true},
    {"fewer inside than the minimum",
     [](Fixture& s) { section(s, 2, 1, 8, 3, 8, 8); },
     {1, 2, 10, 12, 14, 16, 18, 20},
     false},
    {"more inside than the maximum",
     [](Fixture& s) { section(s, 2, 1, 8, 0, 2, 8); },
     {1, 2, 3, 12, 14, 16, 18, 20},
     false},
    {"a second section refuses",
     [](Fixture& s) { section(s, 1, 1, 16, 0, 8, 8), section(s, 6, 17, 32, 1, 8, 8); },
     {1, 2, 3, 4, 5, 6, 7, 8},
     false},
    {"an inactive section",
     [](Fixture& s) { section(s, 1, 1, 8, 3, 8, 0), s.c.sez(1, 6) = 0; },
     {10, 12, 14, 16, 18, 20, 22, 24},
     true},
    {"8 hits of a formula of 10 keep the column",
     [](Fixture& s) {
         filter(s, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     true},
    {"a formula equal to the column deleted",
     [](Fixture& s) {
         filter(s, 1, {1, 2, 3, 4, 5, 6, 7, 8}, {}), s.c.delfilt = 1;
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     false},
    {"a formula equal to the column kept",
     [](Fixture& s) {
         filter(s, 1, {1, 2, 3, 4, 5, 6, 7, 8}, {});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     true},
    {"3 hits not admitted",
     [](Fixture& s) {
         filter(s, 2, {2, 4, 6, 20, 30}, {0, 1, 2, 4});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     false},
    {"3 hits admitted",
     [](Fixture& s) {
         filter(s, 2, {2, 4, 6, 20, 30}, {3});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     true},
    {"0 hits not admitted",
     [](Fixture& s) {
         filter(s, 2, {20, 30}, {1, 2});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     false},
    {"an inactive formula",
     [](Fixture& s) {
         filter(s, 2, {20, 30}, {1, 2}), s.c.filt(34, 2) = 0;
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     true},
    {"sums on, every range off", [](Fixture& s) { s.c.sumenable = 1; }, {1, 2, 3, 4, 5, 6, 7, 8}, false},
    {"a sum at a range's end", [](Fixture& s) { sums(s, 4, 30, 36); }, {1, 2, 3, 4, 5, 6, 7, 8}, true},
    {"a sum outside every range",
     [](Fixture& s) { sums(s, 1, 37, 100), sums(s, 5, 200, 228); },
     {1, 2, 3, 4, 5, 6, 7, 8},
     false},
    {"a sum in a second range",
     [](Fixture& s) { sums(s, 1, 37, 100), sums(s, 5, 150, 228); },
     {25, 26, 27, 28, 29, 30, 31, 32},
     true},
    {"2 parallel pairs admitted",
     [](Fixture& s) { parallels(s, {2}); },
     {1, 5, 17, 20, 21, 25, 30, 32},
     true},
    {"2 parallel pairs refused",
     [](Fixture& s) {
         parallels(s, {0, 1, 3, 4});
     },
     {1, 5, 17, 20, 21, 25, 30, 32},
     false},
    {"16 and 32 are a parallel pair",
     [](Fixture& s) { parallels(s, {1}); },
     {1, 2, 3, 4, 5, 6, 16, 32},
     true},
    {"4 symmetric pairs", [](Fixture& s) { symmetries(s, {4}); }, {1, 2, 3, 4, 29, 30, 31, 32}, true},
    {"only pairs by position are symmetric",
     [](Fixture& s) { symmetries(s, {1}); },
     {1, 2, 3, 4, 5, 10, 23, 32},
     true},
    {"1 symmetric pair refused",
     [](Fixture& s) {
         symmetries(s, {0, 2});
     },
     {1, 2, 3, 4, 5, 10, 23, 32},
     false},
    {"a refused distance in range",
     [](Fixture& s) { distances(s, 1, 1, 32, {5}); },
     {1, 6, 7, 8, 9, 10, 11, 12},
     false},
    {"a refused distance out of range",
     [](Fixture& s) { distances(s, 1, 2, 32, {5}); },
     {1, 6, 7, 8, 9, 10, 11, 12},
     true},
    {"a pair ending in 32 with the range to 31",
     [](Fixture& s) { distances(s, 2, 1, 31, {25}); },
     {1, 2, 3, 4, 5, 6, 7, 32},
     true},
    {"a pair ending in 32 with the range to 32",
     [](Fixture& s) { distances(s, 2, 1, 32, {25}); },
     {1, 2, 3, 4, 5, 6, 7, 32},
     false},
    {"an inactive distance section",
     [](Fixture& s) { distances(s, 2, 1, 32, {1}), s.c.dist(2, 32) = 0; },
     {1, 2, 3, 4, 5, 6, 7, 8},
     true},
    {"conditions together, all passed",
     [](Fixture& s) {
         fixed(s, {5}), longest(s, 1, 3), odd(s, 3, 5), section(s, 1, 1, 16, 4, 8, 3), sums(s, 1, 36, 80);
         parallels(s, {0}), symmetries(s, {0, 1}), distances(s, 1, 1, 32, {6});
     },
     {kRuns},
     true},
};

TEST(ConditionsTest, eachConditionKeepsOrDeletesAsItsRuleSays) {
    for (const Case& c : kCases) {
        Fixture s = defaults();
        c.set(s);
        const Condiziona cond(s.c, s.lfisse, s.nfisse);
        EXPECT_EQ(cond.passa(c.col), c.passa) << c.name;
    }
}

TEST(ConditionsTest, oddNumbers) {
    const std::pair<int, bool> cases[] = {{1, true}, {2, false}, {17, true}, {31, true}, {32, false}};
    for (const auto& [x, odd] : cases)
        EXPECT_EQ(dispari(x), odd) << x;
}

} // namespace
} // namespace marbelo
