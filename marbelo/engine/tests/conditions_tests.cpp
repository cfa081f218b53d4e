// The nine conditions of the development, one table of columns against settings: runs, parity
// runs, sections, filters, sums, parallels, symmetries, distances and fixed numbers; and the
// column-by-column test against a literal transcription of the conditioning of a block, condition
// after condition, on random condition sets.

#include "marbelo/engine/Sviluppo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace marbelo {
namespace {

// Holds what the Condiziona constructor takes, so the conditions can be tested without a working
// set or a file. nfisse is the number of entries filled in lfisse, counted from position 1.
struct Fixture {
    Condizioni c;
    Arr<Integer, 7> lfisse{};
    Integer nfisse = 0;
};

std::vector<int> upTo32() {
    std::vector<int> v;
    for (int k = 1; k <= 32; ++k)
        v.push_back(k);
    return v;
}

// Starting point of each table case and each random set. The helpers below change only their own
// settings, so whatever is set here stays in force for the rest. The pattern table has to be
// loaded because patterns() picks its rows by number.
Fixture defaults() {
    Fixture s;
    Modsist::azz_sez(s.c);
    Modsist::azz_somme(s.c);
    Modsist::azz_dist(s.c);
    s.c.pcons = patternsBuiltIn();
    return s;
}

// Appends to the numbers already there, with the increment first because positions start at 1;
// lfisse has room for seven. An empty list still sets fixon, which gives the case of the condition
// being on with nothing to check.
void fixed(Fixture& s, std::initializer_list<int> numbers) {
    s.c.fixon = 1;
    for (const int x : numbers)
        s.lfisse(static_cast<std::size_t>(++s.nfisse)) = static_cast<Integer>(x);
}
// Entry 8 of a row marks it as excluded; entries 1 to 7 hold its run counts and are left alone.
// conson is the outer switch and ccon the one for patterns, so a case can turn off either.
void patterns(Fixture& s, std::initializer_list<int> rows) {
    s.c.conson = s.c.ccon = 1;
    for (const int r : rows)
        s.c.pcons(8, static_cast<std::size_t>(r)) = 1;
}
// Shares the outer switch conson with patterns(), but sets cgon, so the longest run can be tested
// without excluding a pattern.
void longest(Fixture& s, int lo, int hi) {
    s.c.conson = s.c.cgon = 1;
    s.c.cgenmin = static_cast<Integer>(lo), s.c.cgenmax = static_cast<Integer>(hi);
}
// pdlimen turns on the odd and even limits together. Calling this alone therefore leaves parimin
// and parimax as they were, and they are still applied.
void odd(Fixture& s, int lo, int hi) {
    s.c.pdenable = s.c.pdlimen = 1;
    s.c.dispmin = static_cast<Integer>(lo), s.c.dispmax = static_cast<Integer>(hi);
}
void even(Fixture& s, int lo, int hi) {
    s.c.pdenable = s.c.pdlimen = 1;
    s.c.parimin = static_cast<Integer>(lo), s.c.parimax = static_cast<Integer>(hi);
}
// Sets the longest run allowed for each parity. It leaves pdlimen alone, so the limits on the
// counts do not come into play unless odd() or even() is called too.
void parityRuns(Fixture& s, int pari, int disp) {
    s.c.pdenable = s.c.pdconsen = 1;
    s.c.paricons = static_cast<Integer>(pari), s.c.dispcons = static_cast<Integer>(disp);
}
// The array follows the order of the fields in sez: first and last number, least and most hits,
// longest run, and the active flag in field 6.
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
    // After the loop i equals the number of entries written, and that count is what row 33 needs.
    for (const int x : numbers)
        s.c.filt(++i, f) = static_cast<Integer>(x);
    s.c.filt(33, f) = static_cast<Integer>(i);
    s.c.filt(34, f) = 1;
    // Only the listed counts are set, so an empty list adds no admitted count. A count of 8 does
    // not belong here, since hits are looked up in punti from 0 to 7 only.
    for (const int h : admitted)
        s.c.punti(static_cast<std::size_t>(h), f) = 1;
}
// r selects one of five ranges and the third field makes it active. Calls with different r add
// ranges, and a column needs to fall in just one of them.
void sums(Fixture& s, std::size_t r, int lo, int hi) {
    s.c.sumenable = 1;
    s.c.somme(1, r) = static_cast<Integer>(lo), s.c.somme(2, r) = static_cast<Integer>(hi),
                 s.c.somme(3, r) = 1;
}
// Sets the listed pair counts, from 0 to 4, and leaves the others as they were.
void parallels(Fixture& s, std::initializer_list<int> admitted) {
    s.c.paron = 1;
    for (const int p : admitted)
        s.c.par(static_cast<std::size_t>(p)) = 1;
}
// Works like parallels(), with the count being that of the symmetric pairs, also from 0 to 4.
void symmetries(Fixture& s, std::initializer_list<int> admitted) {
    s.c.simmon = 1;
    for (const int p : admitted)
        s.c.simm(static_cast<std::size_t>(p)) = 1;
}
// Distance section n over from..to admitting every distance but `refused`.
void distances(Fixture& s, std::size_t n, int from, int to, std::initializer_list<int> refused) {
    s.c.distsenable = 1;
    // All distances are admitted first and the refused ones cleared afterwards; in the opposite
    // order the refusals would be overwritten.
    for (std::size_t d = 1; d <= 31; ++d)
        s.c.dist(n, d) = 1;
    for (const int d : refused)
        s.c.dist(n, static_cast<std::size_t>(d)) = 0;
    // Field 32 is the active flag and fields 33 and 34 the range, stored after the 31 distances in
    // the same row.
    s.c.dist(n, 32) = 1;
    s.c.dist(n, 33) = static_cast<Integer>(from), s.c.dist(n, 34) = static_cast<Integer>(to);
}

// The conditioning of a block as written: blocco(k, 1..8) the columns (1-based), each condition in
// its fixed order over the whole block, a deleted column marked by a 0 at position 1 and skipped
// by the later conditions.
void literalCondiziona(std::vector<std::array<int, 9>>& blocco, const Fixture& f) {
    const Condizioni& c = f.c;
    // Column numbers are at least 1, so a 0 at position 1 cannot be mistaken for a real number.
    // Position 0 of the array is unused.
    const auto live = [](const std::array<int, 9>& b) { return b[1] != 0; };
    // Being the first condition, it meets no deleted column and needs no live() check. Without
    // fixed numbers the inner loop does not run and the columns stay.
    if (c.fixon == 1)
        for (auto& b : blocco)
            for (int i = 1; i <= f.nfisse; ++i) {
                const int x = f.lfisse(static_cast<std::size_t>(i));
                bool found = false;
                for (int p = 1; p <= 8; ++p)
                    found = found || b[static_cast<std::size_t>(p)] == x;
                if (!found) {
                    b[1] = 0;
                    break;
                }
            }
    if (c.conson == 1) {
        if (c.ccon == 1)
            for (auto& b : blocco) {
                if (!live(b)) continue;
                // cnt[j] is the number of runs of j + 1 numbers, the same meaning as entry j of a
                // pcons row. For 1 2 3 5 6 10 11 12, cnt[1] is 1 and cnt[2] is 2.
                int cnt[8] = {};
                int len = 1;
                // Step 9 lies past the last number and closes a run that ends there. The test k <=
                // 8 comes first so that b[9], outside the array, is not read.
                for (int k = 2; k <= 9; ++k) {
                    if (k <= 8 && b[static_cast<std::size_t>(k)] == b[static_cast<std::size_t>(k - 1)] + 1) {
                        ++len;
                    } else {
                        if (len >= 2) ++cnt[len - 1];
                        len = 1;
                    }
                }
                // A row matches only when all seven counts are equal, so a column with one more
                // run than the row describes is kept.
                for (std::size_t r = 1; r <= 21; ++r) {
                    if (c.pcons(8, r) != 1) continue;
                    bool same = true;
                    for (std::size_t j = 1; j <= 7; ++j)
                        same = same && c.pcons(j, r) == cnt[j];
                    if (same) {
                        b[1] = 0;
                        break;
                    }
                }
            }
        if (c.cgon == 1)
            for (auto& b : blocco) {
                if (!live(b)) continue;
                int longest = 1, len = 1;
                for (std::size_t k = 2; k <= 8; ++k) {
                    // longest is updated at each step, so unlike the pattern count this loop needs
                    // no extra step to close the last run.
                    len = b[k] == b[k - 1] + 1 ? len + 1 : 1;
                    longest = std::max(longest, len);
                }
                if (longest < c.cgenmin || longest > c.cgenmax) b[1] = 0;
            }
    }
    if (c.pdenable == 1) {
        if (c.pdlimen == 1)
            for (auto& b : blocco) {
                if (!live(b)) continue;
                int d = 0;
                for (std::size_t k = 1; k <= 8; ++k)
                    d += dispari(b[k]);
                // The column stays only if both parities are within their limits, with 8 - d as
                // the even count.
                if (!(c.dispmin <= d && d <= c.dispmax && c.parimin <= 8 - d && 8 - d <= c.parimax)) b[1] = 0;
            }
        if (c.pdconsen == 1)
            for (auto& b : blocco) {
                if (!live(b)) continue;
                int pari = 1, disp = 1;
                for (std::size_t k = 1; k <= 7; ++k) {
                    // Each pair of neighbours extends the run of its parity or sets it back to 1.
                    // In 1 2 3 5 6 10 11 12 the pair 3, 5 takes disp to 2, and the pair 5, 6
                    // returns it to 1.
                    disp = dispari(b[k]) && dispari(b[k + 1]) ? disp + 1 : 1;
                    pari = !dispari(b[k]) && !dispari(b[k + 1]) ? pari + 1 : 1;
                    if (pari > c.paricons || disp > c.dispcons) {
                        b[1] = 0;
                        break;
                    }
                }
            }
    }
    if (c.secenable == 1)
        for (auto& b : blocco) {
            for (std::size_t s = 1; s <= 6 && live(b); ++s) {
                if (c.sez(s, 6) != 1) continue;
                // The leading 0 is a filler that makes the section's numbers start at index 1,
                // which is why n is the size less one.
                std::vector<int> m{0};
                for (std::size_t k = 1; k <= 8; ++k)
                    if (c.sez(s, 1) <= b[k] && b[k] <= c.sez(s, 2)) m.push_back(b[k]);
                const int n = static_cast<int>(m.size()) - 1, q = c.sez(s, 5);
                if (n < c.sez(s, 3) || n > c.sez(s, 4)) {
                    b[1] = 0;
                    break;
                }
                // Slides a window of q + 1 numbers over those in the section and deletes the
                // column if all q neighbouring pairs are consecutive. For 1 2 3 with q = 2 there
                // is one window, with 2 pairs, so the column goes. With q = 0 a window has no
                // pairs, 0 equals q, and one number inside is enough. Condiziona reaches the same
                // answer by shifting bits.
                if (n > q)
                    for (int w = 1; w <= n - q && live(b); ++w) {
                        int pairs = 0;
                        for (int j = w; j <= w + q - 1; ++j)
                            pairs += m[static_cast<std::size_t>(j + 1)] == m[static_cast<std::size_t>(j)] + 1;
                        if (pairs == q) b[1] = 0;
                    }
            }
        }
    if (c.filton == 1)
        for (auto& b : blocco)
            for (std::size_t fo = 1; fo <= 5 && live(b); ++fo) {
                if (c.filt(34, fo) != 1) continue;
                // Counts equal pairs of column number and formula entry. This equals the number of
                // hits as long as a formula does not repeat a number, which the random sets ensure
                // by drawing from a shuffled list.
                int h = 0;
                for (std::size_t k = 1; k <= 8; ++k)
                    for (std::size_t i = 1; i <= static_cast<std::size_t>(c.filt(33, fo)); ++i)
                        h += b[k] == c.filt(i, fo);
                if (c.filt(33, fo) == 8 && c.delfilt == 1 && h == 8) {
                    // Eight hits on a formula of eight delete the column when delfilt is set.
                    // Eight hits otherwise match neither branch and keep it; the test h <= 7 also
                    // keeps the punti lookup within its rows.
                    b[1] = 0;
                } else if (h <= 7 && c.punti(static_cast<std::size_t>(h), fo) == 0) {
                    b[1] = 0;
                }
            }
    if (c.sumenable == 1)
        for (auto& b : blocco) {
            if (!live(b)) continue;
            int sum = 0;
            for (std::size_t k = 1; k <= 8; ++k)
                sum += b[k];
            // Starts as false, so turning sums on without an active range deletes all columns.
            bool in = false;
            for (std::size_t r = 1; r <= 5; ++r)
                in = in || (c.somme(3, r) == 1 && c.somme(1, r) <= sum && sum <= c.somme(2, r));
            if (!in) b[1] = 0;
        }
    if (c.paron == 1)
        for (auto& b : blocco) {
            if (!live(b)) continue;
            int pairs = 0;
            for (std::size_t k = 1; k <= 7; ++k) {
                // The numbers ascend and a partner would have to be above 32, so nothing from here
                // on can open a pair.
                if (b[k] > 16) break;
                for (std::size_t j = k + 1; j <= 8; ++j)
                    pairs += b[j] == b[k] + 16;
            }
            // Eight numbers form at most four pairs, so the index stays within 0 to 4.
            if (c.par(static_cast<std::size_t>(pairs)) == 0) b[1] = 0;
        }
    if (c.simmon == 1)
        for (auto& b : blocco) {
            if (!live(b)) continue;
            int pairs = 0;
            // Position k is matched with 9 - k, that is 1 with 8 down to 4 with 5. Two numbers
            // that add up to 33 at other positions do not count.
            for (std::size_t k = 1; k <= 4; ++k)
                pairs += b[k] + b[9 - k] == 33;
            if (c.simm(static_cast<std::size_t>(pairs)) == 0) b[1] = 0;
        }
    if (c.distsenable == 1)
        for (auto& b : blocco)
            for (std::size_t s = 1; s <= 6 && live(b); ++s) {
                if (c.dist(s, 32) != 1) continue;
                // The order of the tests matters little here, because ascending numbers give a
                // difference of 1 to 31, which is a valid entry even for a pair outside the range.
                for (std::size_t k = 1; k <= 7; ++k)
                    if (b[k] >= c.dist(s, 33) && b[k + 1] <= c.dist(s, 34) &&
                        c.dist(s, static_cast<std::size_t>(b[k + 1] - b[k])) == 0) {
                        b[1] = 0;
                        break;
                    }
            }
}

// A random set of conditions over `numbers`, each condition on about one time in three.
Fixture randomConditions(std::mt19937& g, const std::vector<int>& numbers) {
    // Both ends are included, and lo must not exceed hi. Each call advances g, so reordering the
    // draws below changes all the sets that follow.
    const auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    const auto maybe = [&] { return static_cast<Integer>(in(0, 2) == 0); };
    const auto flag = [&](int percent) { return static_cast<Integer>(in(1, 100) <= percent); };
    const auto i16 = [](int v) { return static_cast<Integer>(v); };
    Fixture f = defaults();
    Condizioni& c = f.c;
    c.fixon = maybe();
    // Draws up to two fixed numbers from the 13 in play, as others could not appear in a column
    // and would delete all of them. The same number may come twice, which changes nothing in
    // either way of testing.
    for (int k = in(0, 2); k > 0; --k)
        f.lfisse(static_cast<std::size_t>(++f.nfisse)) = i16(numbers[static_cast<std::size_t>(in(0, 12))]);
    // Sorts the filled part only, beginning at position 1.
    std::sort(f.lfisse.begin() + 1, f.lfisse.begin() + 1 + f.nfisse);
    c.conson = maybe(), c.ccon = flag(70), c.cgon = flag(70);
    for (std::size_t r = 1; r <= 21; ++r)
        c.pcons(8, r) = flag(30);
    // The upper limit is drawn from the lower one upwards, so the range is not empty. The comma
    // makes sure cgenmin is assigned before it is read; the other pairs of limits work the same
    // way.
    c.cgenmin = i16(in(1, 3)), c.cgenmax = i16(in(c.cgenmin, 8));
    c.pdenable = maybe(), c.pdlimen = flag(70), c.pdconsen = flag(70);
    c.dispmin = i16(in(0, 4)), c.dispmax = i16(in(c.dispmin, 8));
    c.parimin = i16(in(0, 4)), c.parimax = i16(in(c.parimin, 8));
    // Drawn from 1, because a limit of 0 refuses all columns and would leave nothing to compare.
    c.paricons = i16(in(1, 4)), c.dispcons = i16(in(1, 4));
    c.secenable = maybe();
    for (std::size_t s = 1; s <= 6; ++s) {
        c.sez(s, 1) = i16(in(1, 32)), c.sez(s, 2) = i16(in(c.sez(s, 1), 32));
        // A longest run of 0 is included on purpose in the range drawn, so the case where any
        // number inside the section refuses the column also comes up.
        c.sez(s, 3) = i16(in(0, 2)), c.sez(s, 4) = i16(in(c.sez(s, 3), 8)), c.sez(s, 5) = i16(in(0, 4));
        c.sez(s, 6) = flag(40);
    }
    c.filton = maybe(), c.delfilt = flag(50);
    for (std::size_t fo = 1; fo <= 5; ++fo) {
        std::vector<int> all = upTo32();
        std::shuffle(all.begin(), all.end(), g);
        // Size 8 is the one where delfilt matters, so it gets a share of its own: 1 in 10, plus 1
        // in 12 of the remaining draws, makes about 17.5 percent.
        const int n = in(1, 10) == 1 ? 8 : in(1, 12);
        // Taking the first n of a shuffled list gives n different numbers.
        std::sort(all.begin(), all.begin() + n);
        for (int i = 0; i < n; ++i)
            c.filt(static_cast<std::size_t>(i + 1), fo) = i16(all[static_cast<std::size_t>(i)]);
        c.filt(33, fo) = i16(n), c.filt(34, fo) = flag(40);
        for (std::size_t p = 0; p <= 7; ++p)
            c.punti(p, fo) = flag(60);
    }
    c.sumenable = maybe();
    // 36 is the smallest sum of a column (1 to 8) and 228 the largest (25 to 32), so the ranges
    // drawn stay within reachable values.
    for (std::size_t r = 1; r <= 5; ++r)
        c.somme(1, r) = i16(in(36, 150)), c.somme(2, r) = i16(in(c.somme(1, r), 228)),
                   c.somme(3, r) = flag(50);
    c.paron = maybe(), c.simmon = maybe();
    for (std::size_t p = 0; p <= 4; ++p)
        c.par(p) = flag(70), c.simm(p) = flag(70);
    c.distsenable = maybe();
    // The rate per distance is high because one refusal deletes the column. Seven different
    // distances in range are all admitted with a chance of about 0.85 to the seventh power, or 32
    // percent.
    for (std::size_t s = 1; s <= 6; ++s) {
        for (std::size_t d = 1; d <= 31; ++d)
            c.dist(s, d) = flag(85);
        c.dist(s, 32) = flag(40), c.dist(s, 33) = i16(in(1, 32)), c.dist(s, 34) = i16(in(c.dist(s, 33), 32));
    }
    return f;
}

// One row of the table: `set` changes a fresh Fixture, `col` is the column tested and `passa` the
// expected answer. The name is printed when the row fails.
struct Case {
    const char* name;
    std::function<void(Fixture&)> set;
    Colonna col;
    bool passa;
};

// 1 2 3 5 6 10 11 12: runs 1-2-3, 5-6, 10-11-12 (pattern 6: one run of 2, two of 3), longest 3;
// 4 odd, 4 even; longest even run 2 (6, 10), longest odd run 2 (3, 5).
constexpr Colonna kRuns{1, 2, 3, 5, 6, 10, 11, 12};

// Many rows come in pairs that share a column and differ in one setting, or share the settings and
// differ in the column, so a failure points to one rule. Others turn off a switch after a helper
// has set it, to show that inactive settings are ignored.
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
         // Neither row describes one run of 2 and two runs of 3, so excluding both leaves the
         // column in.
         patterns(s, {5, 10});
     },
     kRuns, true},
    {"patterns sub-test off", [](Fixture& s) { patterns(s, {6}), s.c.ccon = 0; }, kRuns, true},
    {"a lone run of 8 excluded", [](Fixture& s) { patterns(s, {21}); }, {3, 4, 5, 6, 7, 8, 9, 10}, false},
    {"no runs matches no pattern",
     [](Fixture& s) {
         // Numbers two apart form no run, so the key stays 0 and equals none of these rows.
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
         // Ten numbers cover the whole column, giving 8 hits. The empty list admits no count from
         // 0 to 7, yet the column passes because 8 hits are not looked up there.
         filter(s, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     true},
    {"a formula equal to the column deleted",
     [](Fixture& s) {
         // With eight numbers and delfilt set, the 8 hits now delete the column.
         filter(s, 1, {1, 2, 3, 4, 5, 6, 7, 8}, {}), s.c.delfilt = 1;
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     false},
    {"a formula equal to the column kept",
     [](Fixture& s) {
         // Same formula and column without delfilt, which shows that the switch alone makes the
         // difference.
         filter(s, 1, {1, 2, 3, 4, 5, 6, 7, 8}, {});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     true},
    {"3 hits not admitted",
     [](Fixture& s) {
         // The hits are 2, 4 and 6. The counts around 3 are admitted and 3 is not, so a count
         // wrong by one would let the column pass.
         filter(s, 2, {2, 4, 6, 20, 30}, {0, 1, 2, 4});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     false},
    {"3 hits admitted",
     [](Fixture& s) {
         // The reverse of the previous row: 3 is the sole admitted count.
         filter(s, 2, {2, 4, 6, 20, 30}, {3});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     true},
    {"0 hits not admitted",
     [](Fixture& s) {
         // A column that misses the formula entirely is still judged, by the entry for 0 hits.
         filter(s, 2, {20, 30}, {1, 2});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     false},
    {"an inactive formula",
     [](Fixture& s) {
         // filter() sets the active flag, so it has to be cleared after the call.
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
         // The pairs are 1 with 17 and 5 with 21. All the other counts are admitted, so the
         // refusal can come only from the 2.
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
         // By position the sums are 1 + 32 = 33, 2 + 23 = 25, 3 + 10 = 13 and 4 + 5 = 9, so there
         // is one pair, and 1 is missing from the list.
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
         // kRuns holds 5, has a longest run of 3 and 4 odd numbers, and lies wholly within 1..16.
         // Its sum is 50, it has no parallel or symmetric pair, and its distances are 1, 2 and 4,
         // so the refused 6 does not occur.
         fixed(s, {5}), longest(s, 1, 3), odd(s, 3, 5), section(s, 1, 1, 16, 4, 8, 3), sums(s, 1, 36, 80);
         parallels(s, {0}), symmetries(s, {0, 1}), distances(s, 1, 1, 32, {6});
     },
     {kRuns},
     true},
};

// Runs each table row on settings of its own. Condiziona copies the settings when it is built, so
// it has to be created after `set` has run. EXPECT_EQ lets the remaining rows run after a failure.
TEST(ConditionsTest, eachConditionKeepsOrDeletesAsItsRuleSays) {
    for (const Case& c : kCases) {
        Fixture s = defaults();
        c.set(s);
        const Condiziona cond(s.c, s.lfisse, s.nfisse);
        EXPECT_EQ(cond.passa(c.col), c.passa) << c.name;
    }
}

// Compares passa(), which judges one column at a time, with literalCondiziona(), which goes
// through a block one condition at a time. Each of the 300 trials takes 13 numbers and all their
// C(13, 8) = 1287 columns, so 386,100 columns are compared.
TEST(ConditionsTest, eachColumnIsKeptAsTheConditioningOfItsBlockKeepsIt) {
    // A fixed seed makes a failure repeatable with the same standard library; the distributions
    // and the shuffle may give other values with another one.
    std::mt19937 g(20261227);
    int mixed = 0;
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<int> numbers = upTo32();
        std::shuffle(numbers.begin(), numbers.end(), g);
        numbers.resize(13);
        // Sorted so that picking numbers from left to right gives ascending columns, which both
        // ways of testing rely on.
        std::sort(numbers.begin(), numbers.end());
        const Fixture f = randomConditions(g, numbers);
        std::vector<std::array<int, 9>> blocco;
        std::vector<bool> pick(13, false);
        // Eight trues at the front are the greatest arrangement, so prev_permutation goes through
        // all the others before it returns false. Starting from another arrangement would skip
        // columns.
        std::fill(pick.begin(), pick.begin() + 8, true);
        do {
            std::array<int, 9> b{};
            // Filling starts at position 1, the layout literalCondiziona() expects.
            std::size_t p = 1;
            for (std::size_t i = 0; i < 13; ++i)
                if (pick[i]) b[p++] = numbers[i];
            blocco.push_back(b);
        } while (std::prev_permutation(pick.begin(), pick.end()));
        // The copy is needed because literalCondiziona() overwrites the first number of a deleted
        // column with 0, while passa() must see the column as it was.
        const std::vector<std::array<int, 9>> columns = blocco;
        literalCondiziona(blocco, f);
        const Condiziona cond(f.c, f.lfisse, f.nfisse);
        std::size_t kept = 0;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            Colonna col;
            // Moves the numbers from positions 1..8 to the 0..7 of Colonna.
            for (std::size_t p = 0; p < 8; ++p)
                col[p] = static_cast<std::uint8_t>(columns[k][p + 1]);
            // Stops at the first difference; the trial and column numbers in the message are
            // enough to find it again with the same seed.
            ASSERT_EQ(cond.passa(col), blocco[k][1] != 0) << "trial " << trial << ", column " << k;
            kept += blocco[k][1] != 0;
        }
        // Counts the trials in which some columns were kept and some deleted.
        mixed += kept > 0 && kept < columns.size();
    }
    // Guards the comparison itself: if nearly all sets kept or deleted everything, agreement would
    // show little. More than 100 of the 300 trials must be mixed.
    EXPECT_GT(mixed, 100);
}

TEST(ConditionsTest, oddNumbers) {
    // Includes both ends of the number range, 1 and 32.
    const std::pair<int, bool> cases[] = {{1, true}, {2, false}, {17, true}, {31, true}, {32, false}};
    for (const auto& [x, odd] : cases)
        EXPECT_EQ(dispari(x), odd) << x;
}

} // namespace
} // namespace marbelo
