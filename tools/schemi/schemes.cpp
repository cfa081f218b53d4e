/*
 * Builds, shrinks, checks, names, writes and reads systems: lists of rows, each an ascending
 * choice of k positions out of 1..n, in which every set of t positions should lie in at least one
 * row. Sets of positions are turned into table indexes, so coverage becomes a count for each
 * index. A reduced system starts with generateCover and is passed to improveCover; both advance
 * the caller's random generator, so the order of calls shapes the result. check counts coverage
 * afresh from the rows alone, and so it judges generated rows and rows from parseRows alike.
 */
#include "schemes.hpp"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

namespace schemes {

namespace {

// Calls f(elements) for every ascending choice of k elements out of 1..n.
template <class F> void forEachChoice(int n, int k, F&& f) {
    // Outside 1 <= k <= n there is nothing to choose and f is not called. The array below has five
    // places, so k must not exceed 5.
    if (k < 1 || k > n) return;
    std::array<int, 5> c{};
    for (int i = 0; i < k; ++i)
        c[static_cast<std::size_t>(i)] = i + 1;
    for (;;) {
        // f gets the working array itself, which the next step changes, so a caller that keeps a
        // choice must copy it. Places from k on stay 0.
        f(c);
        // Finds the last place that can still grow, raises it and restarts the places after it
        // just above. For n = 4, k = 2 the order is 12, 13, 14, 23, 24, 34.
        int i = k - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == n - k + i + 1)
            --i;
        if (i < 0) return;
        ++c[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// A dense number of an ascending set of t elements of 1..n: digits (element - 1) in base n.
template <class It> std::size_t setIndex(It first, int t, int n) {
    // {2, 5} with n = 10 gives 1 * 10 + 4 = 14. The elements must be ascending, or one set would
    // have several numbers.
    std::size_t x = 0;
    for (int i = 0; i < t; ++i)
        x = x * static_cast<std::size_t>(n) + static_cast<std::size_t>(first[i] - 1);
    return x;
}

// The size of a table indexed by setIndex, n to the power t. For n = 10, t = 2 that is 100 places,
// of which the 45 ascending pairs are used.
std::size_t space(int n, int t) {
    std::size_t s = 1;
    for (int i = 0; i < t; ++i)
        s *= static_cast<std::size_t>(n);
    return s;
}

// The dense numbers of the t-subsets of a row of k elements.
template <class Elements> std::vector<std::size_t> subsetsOf(const Elements& row, int k, int t, int n) {
    std::vector<std::size_t> out;
    // The picks are places in the row, counted from 1. Row 3 7 9 with t = 2 gives the sets {3,7},
    // {3,9} and {7,9}; an ascending row gives ascending sets, as setIndex needs.
    forEachChoice(k, t, [&](const std::array<int, 5>& pick) {
        std::array<int, 5> e{};
        for (int i = 0; i < t; ++i)
            e[static_cast<std::size_t>(i)] =
                row[static_cast<std::size_t>(pick[static_cast<std::size_t>(i)] - 1)];
        out.push_back(setIndex(e.begin(), t, n));
    });
    return out;
}

// Indexed by the row size, and the table below by the guarantee; the empty first entry lets both
// count from 1.
const char* const kRowWords[] = {"", "estratti", "ambi", "terzine", "quartine", "cinquine"};
const char* const kGuarantees[] = {"",
                                   "estratto garantito",
                                   "ambo garantito",
                                   "terno garantito",
                                   "quaterna garantita",
                                   "cinquina garantita"};

} // namespace

// Multiplies before it divides, and each division is exact because r is itself a binomial after
// every step: for 5 over 2, r is 4 and then 4 * 5 / 2 = 10.
long long binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    long long r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// All rows in ascending order, with the unused places of each left at 0 as check demands. The
// cover functions use a row's index in this list as its number.
std::vector<Row> integralRows(int numeri, int tipo) {
    std::vector<Row> rows;
    forEachChoice(numeri, tipo, [&](const std::array<int, 5>& c) {
        Row r{};
        for (int i = 0; i < tipo; ++i)
            r[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c[static_cast<std::size_t>(i)]);
        rows.push_back(r);
    });
    return rows;
}

// The row count grows with n, so the search can stop at the first n that passes the limit. If
// kMaxRows were 100, pairs would end at 14 numbers: 91 rows, against 105 for 15.
int largestIntegral(int tipo) {
    int n = tipo;
    while (n < 90 && binomial(n + 1, tipo) <= kMaxRows)
        ++n;
    return n;
}

// Pairs of row size and guarantee. The guarantee stays below the row size, because with both equal
// every possible row would be needed.
std::vector<std::pair<int, int>> reducedKinds() {
    return {{3, 2}, {4, 2}, {4, 3}, {5, 2}, {5, 3}, {5, 4}};
}

// Runs a greedy cover with random ties `tries` times and returns the smallest result, or no rows
// when tries is not positive. It needs 1 <= garanzia <= tipo <= numeri: then some row still gains
// as long as a set is uncovered, and pick is never left at -1.
std::vector<Row> generateCover(int numeri, int tipo, int garanzia, int tries, std::mt19937& rng) {
    const int n = numeri, k = tipo, t = garanzia;
    std::vector<Row> blocks = integralRows(n, k);
    std::vector<std::vector<std::size_t>> sets(blocks.size());
    // The reverse of sets: for each set, the rows that hold it. It lets a newly covered set
    // correct just the gains it touches.
    std::vector<std::vector<int>> containing(space(n, t));
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        sets[b] = subsetsOf(blocks[b], k, t, n);
        for (std::size_t s : sets[b])
            containing[s].push_back(static_cast<int>(b));
    }
    const int perBlock = static_cast<int>(binomial(k, t));

    std::vector<Row> best;
    for (int attempt = 0; attempt < tries; ++attempt) {
        // gain[b] is the number of sets of row b that no chosen row covers yet, and times[s] the
        // number of chosen rows that hold set s.
        std::vector<int> gain(blocks.size(), perBlock);
        std::vector<int> times(containing.size(), 0);
        std::vector<int> chosen;
        long long uncovered = binomial(n, t);
        while (uncovered > 0) {
            int top = 0, pick = -1, ties = 0;
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                // Gives each of the equally good rows the same chance in one pass: the second
                // replaces the first with chance 1/2, the third takes over with chance 1/3, and so
                // on.
                if (gain[b] > top) {
                    top = gain[b];
                    pick = static_cast<int>(b);
                    ties = 1;
                } else if (gain[b] == top && top > 0 &&
                           std::uniform_int_distribution<int>(0, ties++)(rng) == 0) {
                    pick = static_cast<int>(b);
                }
            }
            chosen.push_back(pick);
            for (std::size_t s : sets[static_cast<std::size_t>(pick)]) {
                // Only the first cover of a set lowers gains. The chosen row is in containing too,
                // so its own gain falls to 0 and it is not picked again.
                if (times[s]++ == 0) {
                    --uncovered;
                    for (int other : containing[s])
                        --gain[static_cast<std::size_t>(other)];
                }
            }
        }
        // A row every set of which another row covers too is left out.
        std::shuffle(chosen.begin(), chosen.end(), rng);
        std::vector<int> kept;
        for (int b : chosen) {
            const auto& own = sets[static_cast<std::size_t>(b)];
            // The counts go down at once, so two rows that are each other's only backup cannot
            // both go: after the first is dropped the shared set is at 1 and the second stays.
            if (std::all_of(own.begin(), own.end(), [&](std::size_t s) { return times[s] > 1; })) {
                for (std::size_t s : own)
                    --times[s];
            } else {
                kept.push_back(b);
            }
        }
        if (best.empty() || kept.size() < best.size()) {
            // Row numbers follow the order of integralRows, so sorting them puts the rows in
            // ascending order.
            std::sort(kept.begin(), kept.end());
            best.clear();
            for (int b : kept)
                best.push_back(blocks[static_cast<std::size_t>(b)]);
        }
    }
    return best;
}

// Improves a cover by repeated small repairs: drop two or three rows, close the gaps greedily,
// remove what became superfluous, and keep the result unless it grew. The rows passed in must
// already cover every set, since only gaps made here are closed; a row that is not a valid choice
// makes number.at throw.
std::vector<Row> improveCover(int numeri, int tipo, int garanzia, std::vector<Row> rows, int iterations,
                              std::mt19937& rng) {
    const int n = numeri, k = tipo, t = garanzia;
    const std::vector<Row> blocks = integralRows(n, k);
    std::vector<std::vector<std::size_t>> sets(blocks.size());
    std::vector<std::vector<int>> containing(space(n, t));
    std::map<Row, int> number;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        sets[b] = subsetsOf(blocks[b], k, t, n);
        for (std::size_t x : sets[b])
            containing[x].push_back(static_cast<int>(b));
        number[blocks[b]] = static_cast<int>(b);
    }
    std::vector<int> chosen;
    std::vector<int> times(containing.size(), 0);
    for (const Row& r : rows) {
        const int b = number.at(r);
        chosen.push_back(b);
        for (std::size_t x : sets[static_cast<std::size_t>(b)])
            ++times[x];
    }
    std::vector<int> best = chosen;
    // Scratch counts, all 0 between passes. Clearing just the candidates keeps a pass from walking
    // over every possible row.
    std::vector<int> gain(blocks.size(), 0);
    for (int it = 0; it < iterations && chosen.size() > 1; ++it) {
        const std::vector<int> before = chosen;
        const std::vector<int> timesBefore = times;
        // Drop a few rows.
        std::vector<std::size_t> open;
        // Two or three rows, but at least one is left: with three rows chosen, two go at most.
        const int drop = std::min<int>(static_cast<int>(chosen.size()) - 1, 2 + static_cast<int>(rng() % 2));
        for (int d = 0; d < drop; ++d) {
            const std::size_t at = rng() % chosen.size();
            for (std::size_t x : sets[static_cast<std::size_t>(chosen[at])])
                if (--times[x] == 0) open.push_back(x);
            chosen[at] = chosen.back();
            chosen.pop_back();
        }
        // Cover what they left open, the row covering most open sets first (ties at random).
        for (;;) {
            std::vector<int> candidates;
            // A set stays in open after it is covered again, so times decides whether it still
            // counts. A row joins the candidates when its count leaves 0, and so just once.
            // Dropped rows can come back, so every gap can be closed.
            for (std::size_t x : open)
                if (times[x] == 0)
                    for (int b : containing[x])
                        if (gain[static_cast<std::size_t>(b)]++ == 0) candidates.push_back(b);
            if (candidates.empty()) break;
            int top = 0, pick = -1, ties = 0;
            for (int b : candidates) {
                const int g = gain[static_cast<std::size_t>(b)];
                if (g > top) {
                    top = g;
                    pick = b;
                    ties = 1;
                } else if (g == top && std::uniform_int_distribution<int>(0, ties++)(rng) == 0) {
                    pick = b;
                }
            }
            for (int b : candidates)
                gain[static_cast<std::size_t>(b)] = 0;
            chosen.push_back(pick);
            for (std::size_t x : sets[static_cast<std::size_t>(pick)])
                ++times[x];
        }
        // Remove the rows every set of which another row covers too.
        std::shuffle(chosen.begin(), chosen.end(), rng);
        std::vector<int> kept;
        for (int b : chosen) {
            const auto& own = sets[static_cast<std::size_t>(b)];
            if (std::all_of(own.begin(), own.end(), [&](std::size_t x) { return times[x] > 1; })) {
                for (std::size_t x : own)
                    --times[x];
            } else {
                kept.push_back(b);
            }
        }
        chosen = std::move(kept);
        // A result of equal size is kept, which lets the search move sideways to covers that may
        // shrink later. From 20 rows, 21 are undone, 20 are kept and 19 become the new best. The
        // counts must go back together with the rows.
        if (chosen.size() > before.size()) {
            chosen = before;
            times = timesBefore;
        } else if (chosen.size() < best.size()) {
            best = chosen;
        }
    }
    std::sort(best.begin(), best.end());
    std::vector<Row> out;
    for (int b : best)
        out.push_back(blocks[static_cast<std::size_t>(b)]);
    return out;
}

// Stops at the first fault and describes it in why, which is left alone on success. The shape is
// tested first because the arrays and the table size below depend on it.
bool check(const Scheme& s, std::string& why) {
    const int n = s.numeri, k = s.tipo, t = s.garanzia;
    if (k < 1 || k > 5 || t < 1 || t > k || n < k || n > 90) {
        why = "bad shape";
        return false;
    }
    if (s.rows.empty() || s.rows.size() > static_cast<std::size_t>(kMaxRows)) {
        why = std::to_string(s.rows.size()) + " rows";
        return false;
    }
    std::set<Row> seen;
    std::vector<bool> covered(space(n, t), false);
    for (std::size_t r = 0; r < s.rows.size(); ++r) {
        const Row& row = s.rows[r];
        for (int i = 0; i < 5; ++i) {
            const int p = row[static_cast<std::size_t>(i)];
            // Used places must rise strictly within 1..n and the others be 0. The zeros also
            // matter for the duplicate test, which compares all five places.
            const bool ok =
                i < k ? (p >= 1 && p <= n && (i == 0 || p > row[static_cast<std::size_t>(i - 1)])) : p == 0;
            if (!ok) {
                why = "row " + std::to_string(r + 1) + " is not " + std::to_string(k) +
                      " ascending positions of 1.." + std::to_string(n);
                return false;
            }
        }
        if (!seen.insert(row).second) {
            why = "row " + std::to_string(r + 1) + " appears twice";
            return false;
        }
        for (std::size_t x : subsetsOf(row, k, t, n))
            covered[x] = true;
    }
    bool all = true;
    forEachChoice(n, t, [&](const std::array<int, 5>& c) {
        // forEachChoice cannot be stopped early, so `all` silences it after the first gap, and why
        // names the lowest uncovered set.
        if (all && !covered[setIndex(c.begin(), t, n)]) {
            all = false;
            std::ostringstream o;
            o << "no row holds the positions";
            for (int i = 0; i < t; ++i)
                o << ' ' << c[static_cast<std::size_t>(i)];
            why = o.str();
        }
    });
    return all;
}

// Gives "Ridotto 10 numeri - terzine - ambo garantito" for 10 numbers, rows of 3 and guarantee 2.
// tipo and garanzia must lie in 1..5.
std::string displayName(const Scheme& s) {
    const std::string head = std::to_string(s.numeri) + " numeri - " + kRowWords[s.tipo];
    if (s.integral()) return "Integrale " + head;
    return "Ridotto " + head + " - " + kGuarantees[s.garanzia];
}

// Gives i10k3 or r10k3g2, a different name for each shape. mkschemi puts it unquoted into its SQL,
// so it must stay a plain identifier.
std::string tableName(const Scheme& s) {
    if (s.integral()) return "i" + std::to_string(s.numeri) + "k" + std::to_string(s.tipo);
    return "r" + std::to_string(s.numeri) + "k" + std::to_string(s.tipo) + "g" + std::to_string(s.garanzia);
}

// mkschemi takes the three numbers back out of such a name and compares it with this result, so
// its pattern and this format must change together.
std::string reducedFile(int numeri, int tipo, int garanzia) {
    return "v" + std::to_string(numeri) + "k" + std::to_string(tipo) + "g" + std::to_string(garanzia) +
           ".txt";
}

std::string formatRows(const std::vector<Row>& rows, int tipo) {
    std::string out;
    for (const Row& r : rows) {
        for (int i = 0; i < tipo; ++i) {
            if (i) out += ' ';
            out += std::to_string(r[static_cast<std::size_t>(i)]);
        }
        out += '\n';
    }
    return out;
}

// Appends to rows, and on failure leaves those already read there. It tests the count and the
// range 1..90; ascending order, duplicates and the system's own n are left to check. Text without
// any row is accepted here and refused there.
bool parseRows(const std::string& text, int tipo, std::vector<Row>& rows, std::string& why) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Row r{};
        int count = 0;
        long long v = 0;
        while (fields >> v) {
            // Tested before the value is stored: a number too many would fall outside the row
            // size, and 258 would shrink to 2 in eight bits.
            if (count == tipo || v < 1 || v > 90) {
                why = "line " + std::to_string(lineNo) + ": not " + std::to_string(tipo) + " positions";
                return false;
            }
            r[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(v);
        }
        // Reading also stops at something that is not a number, so "1 2 x" has two values but has
        // not reached the end of the line and is refused.
        if (count != tipo || !fields.eof()) {
            why = "line " + std::to_string(lineNo) + ": not " + std::to_string(tipo) + " positions";
            return false;
        }
        rows.push_back(r);
    }
    return true;
}

} // namespace schemes
