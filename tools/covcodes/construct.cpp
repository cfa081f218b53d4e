/*
 * Builds covering codes from a group, a column per coordinate and a set of syndromes, and derives
 * codes for neighbouring shapes. The search draws spanning columns, turns them into a graph on the
 * group, solves for a small syndrome set and then tries single-column changes on the best result.
 * Expanding a matrix code gives a sorted list of encoded words, the form the derivation functions
 * take. Those decode each word, rearrange its digits, encode it for the new shape and sort the
 * result. Binary coordinates come before ternary ones everywhere, and several loops depend on that
 * order.
 */
#include "construct.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace covcodes {

namespace {

uint32_t pow3(int b) {
    uint32_t n = 1;
    for (int i = 0; i < b; ++i)
        n *= 3;
    return n;
}

// Rank of vectors over GF(p) (p = 2 or 3), each given as `len` digits.
int rank(std::vector<std::vector<int>> rows, int len, int p) {
    // Counts the pivots found and is also the index of the row that receives the next one. With
    // len 0 the result is 0, which matches a factor of order 1.
    int r = 0;
    for (int col = 0; col < len && r < static_cast<int>(rows.size()); ++col) {
        size_t piv = static_cast<size_t>(r);
        while (piv < rows.size() && rows[piv][static_cast<size_t>(col)] == 0)
            ++piv;
        if (piv == rows.size()) continue;
        std::swap(rows[piv], rows[static_cast<size_t>(r)]);
        auto& pr = rows[static_cast<size_t>(r)];
        const int inv = pr[static_cast<size_t>(col)]; // 1 or 2; in GF(3) 2 is its own inverse
        for (int& v : pr)
            v = (v * inv) % p;
        for (size_t k = 0; k < rows.size(); ++k) {
            if (k == static_cast<size_t>(r) || rows[k][static_cast<size_t>(col)] == 0) continue;
            const int f = rows[k][static_cast<size_t>(col)];
            // The remainder in C++ can be negative, so p is added before the second one: (0 - 2 *
            // 2) % 3 is -1, which becomes 2.
            for (int c = 0; c < len; ++c)
                rows[k][static_cast<size_t>(c)] =
                    ((rows[k][static_cast<size_t>(c)] - f * pr[static_cast<size_t>(c)]) % p + p) % p;
        }
        ++r;
    }
    return r;
}

// The lowest digit comes first: 5 in radix 3 with two digits gives 2, 1.
std::vector<int> digitsOf(uint32_t x, int len, int radix) {
    std::vector<int> d(static_cast<size_t>(len));
    for (int i = 0; i < len; ++i) {
        d[static_cast<size_t>(i)] = static_cast<int>(x % static_cast<uint32_t>(radix));
        x /= static_cast<uint32_t>(radix);
    }
    return d;
}

// Ternary vectors whose lowest nonzero digit is 1: one per point of the
// projective space.
std::vector<uint32_t> projectivePoints(int b) {
    std::vector<uint32_t> pts;
    // For b = 0 this is 1 and the loop does not run, so the result is empty and callers must
    // handle that.
    const uint32_t m = pow3(b);
    for (uint32_t x = 1; x < m; ++x) {
        uint32_t y = x;
        while (y % 3 == 0)
            y /= 3;
        if (y % 3 == 1) pts.push_back(x);
    }
    return pts;
}

// Picks `count` columns out of `pool`, distinct while the pool lasts.
std::vector<uint32_t> pickColumns(const std::vector<uint32_t>& pool, int count, Rng& rng) {
    std::vector<uint32_t> out;
    // Each round appends a fresh shuffle of the whole pool, so a column repeats only after all
    // have been used. The pool must not be empty when count is positive, or the loop would not
    // end.
    while (static_cast<int>(out.size()) < count) {
        std::vector<uint32_t> p = pool;
        std::shuffle(p.begin(), p.end(), rng);
        for (uint32_t x : p) {
            if (static_cast<int>(out.size()) == count) break;
            out.push_back(x);
        }
    }
    return out;
}

} // namespace

BallGraph syndromeGraph(const MatrixCode& m) {
    return cayleyGraph(m.group, m.columns);
}

// The two factors have coprime orders, so the columns span the group exactly when each kind
// reaches full rank in its own part. The columns must be listed in coordinate order, one for each.
bool columnsSpan(const Shape& s, const MatrixCode& m) {
    const uint32_t tm = pow3(m.group.b);
    std::vector<std::vector<int>> bin, ter;
    for (int i = 0; i < s.length(); ++i) {
        const uint32_t c = m.columns[static_cast<size_t>(i)];
        if (i < s.d)
            bin.push_back(digitsOf(c / tm, m.group.a, 2));
        else
            ter.push_back(digitsOf(c % tm, m.group.b, 3));
    }
    return rank(bin, m.group.a, 2) == m.group.a && rank(ter, m.group.b, 3) == m.group.b;
}

uint64_t matrixCodeSize(const Shape& s, const MatrixCode& m) {
    // Multiplying before dividing keeps the result exact: one syndrome, four ternary coordinates
    // and a group of order 9 give 1 * 81 / 9 = 9 words.
    return static_cast<uint64_t>(m.syndromes.size()) * s.size() / m.group.order();
}

// Tests every word of the space, so the time grows with s.size(). Words are visited in ascending
// order, and the result therefore comes out sorted and free of duplicates.
std::vector<uint32_t> expandMatrixCode(const Shape& s, const MatrixCode& m) {
    std::vector<uint8_t> inS(m.group.order(), 0);
    for (uint32_t x : m.syndromes)
        inS[x] = 1;
    // multiples[i][v] = v * column i
    std::vector<uint32_t> mult(static_cast<size_t>(s.length()) * 3);
    for (int i = 0; i < s.length(); ++i) {
        const uint32_t c = m.columns[static_cast<size_t>(i)];
        mult[static_cast<size_t>(i) * 3] = 0;
        mult[static_cast<size_t>(i) * 3 + 1] = c;
        mult[static_cast<size_t>(i) * 3 + 2] = m.group.add(c, c);
    }
    std::vector<uint32_t> code;
    const uint32_t n = s.size();
    int digits[kMaxLength];
    for (uint32_t w = 0; w < n; ++w) {
        decode(s, w, digits);
        uint32_t syn = 0;
        // Adds up digit times column using the stored multiples; digit 0 contributes nothing and
        // is skipped.
        for (int i = 0; i < s.length(); ++i)
            if (digits[i])
                syn = m.group.add(syn, mult[static_cast<size_t>(i) * 3 + static_cast<size_t>(digits[i])]);
        if (inS[syn]) code.push_back(w);
    }
    return code;
}

MatrixCode searchMatrixCode(const Shape& s, const MatrixSearch& p, Rng& rng) {
    MatrixCode best;
    best.group.a = p.a;
    best.group.b = p.b;
    const uint32_t tm = pow3(p.b);
    std::vector<uint32_t> binPool, terPool = projectivePoints(p.b);
    for (uint32_t x = 1; x < (1u << p.a); ++x)
        binPool.push_back(x * tm);
    if ((s.d > 0 && binPool.empty() && p.a > 0) || (s.t > 0 && terPool.empty() && p.b > 0)) return best;

    // Draws both kinds of column until they span, giving up after 100 attempts. Zero columns stand
    // in where a factor has order 1, which also keeps pickColumns away from an empty pool.
    auto randomColumns = [&](MatrixCode& m) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            m.columns.clear();
            std::vector<uint32_t> bc =
                s.d ? (binPool.empty() ? std::vector<uint32_t>(static_cast<size_t>(s.d), 0)
                                       : pickColumns(binPool, s.d, rng))
                    : std::vector<uint32_t>{};
            std::vector<uint32_t> tc =
                s.t ? (terPool.empty() ? std::vector<uint32_t>(static_cast<size_t>(s.t), 0)
                                       : pickColumns(terPool, s.t, rng))
                    : std::vector<uint32_t>{};
            // Binary columns go in first because columnsSpan and expandMatrixCode match columns to
            // coordinates by position.
            m.columns.insert(m.columns.end(), bc.begin(), bc.end());
            m.columns.insert(m.columns.end(), tc.begin(), tc.end());
            if (columnsSpan(s, m)) return true;
        }
        return false;
    };

    TabuParams tp;
    tp.maxSteps = p.innerSteps;
    tp.tenure = p.tenure;
    // Score: syndromes needed, then the fewest uncovered with one less.
    using Score = std::pair<size_t, uint32_t>;
    auto solve = [&](MatrixCode& m, std::vector<uint32_t> start) {
        const BallGraph g = syndromeGraph(m);
        // The quotient n / ball rounded up, below which no cover is possible: 27 elements with
        // balls of 7 need at least (27 + 6) / 7 = 4.
        tp.target = (g.n + g.ball - 1) / g.ball;
        // Random trials pass no start and get a greedy cover with its redundant members removed;
        // climbs pass the syndromes of the current best instead.
        if (start.empty()) start = dropRedundant(g, greedyCover(g, rng));
        uint32_t deficit = 0;
        m.syndromes = tabuCover(g, start, tp, rng, &deficit);
        return m.syndromes.empty() ? Score{SIZE_MAX, 0} : Score{m.syndromes.size(), deficit};
    };

    Score bestScore{SIZE_MAX, 0};
    for (int trial = 0; trial < p.trials; ++trial) {
        MatrixCode m;
        m.group = best.group;
        if (!randomColumns(m)) continue;
        const Score sc = solve(m, {});
        if (sc < bestScore) {
            bestScore = sc;
            best = m;
        }
    }
    // Without a cover there are no columns to vary, and the indexing in the climb would run past
    // an empty vector.
    if (best.syndromes.empty()) return best;
    // A deficit of 0 ends the climb early. A redraw of the same column, or one that breaks
    // spanning, still uses up a climb but skips the costly solve.
    for (int climb = 0; climb < p.climbs && bestScore.second > 0; ++climb) {
        MatrixCode m = best;
        const int i = static_cast<int>(rng() % static_cast<uint64_t>(s.length()));
        const auto& pool = i < s.d ? binPool : terPool;
        if (pool.size() < 2) continue;
        m.columns[static_cast<size_t>(i)] = pool[rng() % pool.size()];
        if (m.columns[static_cast<size_t>(i)] == best.columns[static_cast<size_t>(i)] || !columnsSpan(s, m))
            continue;
        const Score sc = solve(m, best.syndromes);
        // Equal scores are accepted here, unlike in the trials, so the climb can drift across
        // column sets of the same quality.
        if (sc <= bestScore) {
            bestScore = sc;
            best = m;
        }
    }
    return best;
}

std::vector<uint32_t> projectCode(const Shape& s, const std::vector<uint32_t>& code, int i, Shape& out) {
    // The new shape is written before s is used for decoding, so s and out must be different
    // objects; the same holds for the functions below.
    out = i < s.d ? Shape{s.d - 1, s.t} : Shape{s.d, s.t - 1};
    std::vector<uint32_t> r;
    r.reserve(code.size());
    int dg[kMaxLength], nd[kMaxLength];
    for (uint32_t w : code) {
        decode(s, w, dg);
        int k = 0;
        for (int j = 0; j < s.length(); ++j)
            if (j != i) nd[k++] = dg[j];
        r.push_back(encode(out, nd));
    }
    std::sort(r.begin(), r.end());
    // Words that differed only in the deleted coordinate are now equal and collapse into one.
    // Deleting a digit cannot increase a distance, so the cover property carries over.
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

std::vector<uint32_t> mergeCode(const Shape& s, const std::vector<uint32_t>& code, int i, const int map[3],
                                Shape& out) {
    out = Shape{s.d + 1, s.t - 1};
    std::vector<uint32_t> r;
    r.reserve(code.size());
    int dg[kMaxLength], nd[kMaxLength];
    for (uint32_t w : code) {
        decode(s, w, dg);
        int k = 0;
        for (int j = 0; j < s.d; ++j)
            nd[k++] = dg[j];
        // Coordinate i must be ternary, and its mapped digit goes behind the existing binary ones.
        // With d = 2, t = 2 and i = 3, digits (a, b, c, e) become (a, b, map[e], c).
        nd[k++] = map[dg[i]];
        for (int j = s.d; j < s.length(); ++j)
            if (j != i) nd[k++] = dg[j];
        r.push_back(encode(out, nd));
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

std::vector<uint32_t> pairCode(const Shape& s, const std::vector<uint32_t>& code, int i, int j,
                               const int pairMap[4], Shape& out) {
    out = Shape{s.d - 2, s.t + 1};
    std::vector<uint32_t> r;
    r.reserve(code.size());
    int dg[kMaxLength], nd[kMaxLength];
    for (uint32_t w : code) {
        decode(s, w, dg);
        int k = 0;
        for (int q = 0; q < s.d; ++q)
            if (q != i && q != j) nd[k++] = dg[q];
        // With pairMap {0, 1, 1, 2}, the pair (1, 0) reads index 2 and becomes 1, while (1, 1)
        // reads index 3 and becomes 2. Swapping i and j would exchange the two middle entries.
        nd[k++] = pairMap[2 * dg[i] + dg[j]];
        for (int q = s.d; q < s.length(); ++q)
            nd[k++] = dg[q];
        r.push_back(encode(out, nd));
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

std::vector<uint32_t> extendCode(const Shape& s, const std::vector<uint32_t>& code, bool ternary,
                                 Shape& out) {
    out = ternary ? Shape{s.d, s.t + 1} : Shape{s.d + 1, s.t};
    // The index the new digit takes. Inserting a binary digit with d = 2, t = 1 turns (a, b, c)
    // into (a, b, v, c).
    const int pos = ternary ? s.length() : s.d;
    const int r = ternary ? 3 : 2;
    std::vector<uint32_t> res;
    res.reserve(code.size() * static_cast<size_t>(r));
    int dg[kMaxLength], nd[kMaxLength];
    for (uint32_t w : code) {
        decode(s, w, dg);
        for (int v = 0; v < r; ++v) {
            int k = 0;
            for (int q = 0; q < s.length(); ++q) {
                if (q == pos) nd[k++] = v;
                nd[k++] = dg[q];
            }
            // The loop above stops before index s.length(), so a digit that belongs at the very
            // end is appended here.
            if (pos == s.length()) nd[k++] = v;
            res.push_back(encode(out, nd));
        }
    }
    // Distinct words give distinct extensions, so sorting is enough and no duplicates need
    // removing.
    std::sort(res.begin(), res.end());
    return res;
}

// Counts how many code words cover each word of the space, then walks the code once and leaves out
// those whose whole ball has another cover. Kept words stay in their input order.
std::vector<uint32_t> dropRedundantWords(const Shape& s, const std::vector<uint32_t>& code) {
    std::vector<uint8_t> cnt(s.size(), 0);
    // Counts stop at 255 so a byte cannot wrap to 0. A stored count is then at most the true one,
    // so saturation may keep a spare word but cannot cause one that is needed to be dropped.
    auto bump = [&](uint32_t v) {
        if (cnt[v] < 255) ++cnt[v];
    };
    for (uint32_t c : code) {
        bump(c);
        forEachNeighbour(s, c, bump);
    }
    std::vector<uint32_t> kept;
    kept.reserve(code.size());
    for (uint32_t c : code) {
        // A count of 1 inside the ball means that c alone covers that word.
        bool needed = cnt[c] <= 1;
        if (!needed) forEachNeighbour(s, c, [&](uint32_t v) { needed = needed || cnt[v] <= 1; });
        if (needed) {
            kept.push_back(c);
        } else {
            // Counts are lowered at once so that later words are judged against what remains. Each
            // was at least 2 here, so none falls to 0 and the cover stays complete.
            --cnt[c];
            forEachNeighbour(s, c, [&](uint32_t v) { --cnt[v]; });
        }
    }
    return kept;
}

} // namespace covcodes
