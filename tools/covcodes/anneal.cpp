/*
 * Searches for a small set of syndromes that, shifted by 0 and by plus or minus each column,
 * covers a whole group Z_2^a x Z_3^b. An element is stored as one integer, its binary part times
 * 3^b plus its ternary part, and a table of sums turns each shift into a lookup. The annealer
 * keeps a cover count per element and the set of elements with count 0; moves change these step by
 * step, and the size of that set is the cost. Lifting takes a finished code to a group with one
 * more factor, giving a new starting point for the same search.
 */
#include "anneal.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace covcodes {

namespace {

class Annealer {
  public:
    Annealer(const Shape& s, const AnnealParams& p, Rng& rng) : s_(s), p_(p), rng_(rng) {
        grp_.a = p.a;
        grp_.b = p.b;
        n_ = grp_.order();
        m3_ = 1;
        for (int i = 0; i < p.b; ++i)
            m3_ *= 3;
        for (uint32_t x = 1; x < (1u << p.a); ++x)
            binPool_.push_back(x * m3_);
        // Of each pair x and -x only the one whose lowest nonzero ternary digit is 1 is kept,
        // since the offsets contain a column and its double anyway. For b = 2 the pool is 1, 3, 4,
        // 7.
        for (uint32_t x = 1; x < m3_; ++x) {
            uint32_t y = x;
            while (y % 3 == 0)
                y /= 3;
            if (y % 3 == 1) terPool_.push_back(x);
        }
        // Offsets: 0, then per coordinate its column (binary) or column and twice it (ternary).
        firstOff_.resize(static_cast<size_t>(s.length()));
        // Offset 0 takes row 0, so counting starts at 1. With two binary and one ternary
        // coordinate the first rows are 1, 2 and 3, and k_ ends at 5.
        k_ = 1;
        for (int i = 0; i < s.length(); ++i) {
            firstOff_[static_cast<size_t>(i)] = k_;
            k_ += i < s.d ? 1 : 2;
        }
    }

    // Sets up columns, table and counts, reaches a first set from the given start or greedily,
    // then anneals. The result has no syndromes if no spanning columns are found or no cover is
    // recorded.
    MatrixCode run() {
        MatrixCode best;
        best.group = grp_;
        const bool started = !p_.start.syndromes.empty();
        if (started)
            cols_ = p_.start.columns;
        else if (!randomColumns())
            return best;
        buildTable();
        cnt_.assign(n_, 0);
        memb_.assign(n_, 0);
        // Every element must be in unc_ before the first add, because inc erases an element when
        // its count leaves 0.
        unc_.reset(n_);
        for (uint32_t g = 0; g < n_; ++g)
            unc_.insert(g);
        if (started)
            for (uint32_t w : p_.start.syndromes)
                if (!memb_[w]) add(w);
        if (!started) greedy();
        const bool moveColumns = !p_.fixedColumns && (binPool_.size() > 1 || terPool_.size() > 1);
        std::uniform_real_distribution<double> uni(0.0, 1.0);
        const double ratio = p_.t1 / p_.t0;
        double temp = p_.t0;
        for (uint64_t step = 0; step < p_.steps; ++step) {
            // The whole group is covered: keep this set if it is smaller than the best, then give
            // up one syndrome and go on repairing. The lower limit of 1 stops the set from being
            // emptied.
            if (unc_.empty()) {
                if (best.syndromes.empty() || syn_.size() < best.syndromes.size()) {
                    best.columns = cols_;
                    best.syndromes = syn_;
                }
                if (syn_.size() <= std::max<uint32_t>(1, p_.stopAt)) break;
                dropLeastUseful();
                continue;
            }
            // The temperature falls geometrically from t0 towards t1 within each cycle and is
            // refreshed only at multiples of 256 steps to save pow calls. With 0.6 and 0.05 it is
            // about 0.17 halfway through.
            if ((step & 255) == 0) {
                const double f = static_cast<double>(step % p_.cycle) / static_cast<double>(p_.cycle);
                temp = p_.t0 * std::pow(ratio, f);
            }
            const size_t before = unc_.size();
            if (moveColumns && uni(rng_) < p_.columnRate) {
                const int i = static_cast<int>(rng_() % static_cast<uint64_t>(s_.length()));
                const auto& pool = i < s_.d ? binPool_ : terPool_;
                if (pool.size() < 2) continue;
                const uint32_t old = cols_[static_cast<size_t>(i)];
                const uint32_t neu = pool[rng_() % pool.size()];
                if (neu == old) continue;
                cols_[static_cast<size_t>(i)] = neu;
                MatrixCode probe;
                probe.group = grp_;
                probe.columns = cols_;
                // A column change that no longer spans the group is dropped before any count is
                // touched, so only cols_ has to be put back.
                if (!columnsSpan(s_, probe)) {
                    cols_[static_cast<size_t>(i)] = old;
                    continue;
                }
                moveColumn(i, old, neu);
                const long delta = static_cast<long>(unc_.size()) - static_cast<long>(before);
                // A worse cost is accepted with probability exp(-delta / temp): one more uncovered
                // element passes about 19 times in 100 at 0.6, and practically never at 0.05.
                // Rejection reverses the counts; the table still holds the old column, so only
                // acceptance rebuilds its rows.
                if (delta > 0 && uni(rng_) >= std::exp(-static_cast<double>(delta) / temp)) {
                    cols_[static_cast<size_t>(i)] = old;
                    moveColumn(i, neu, old);
                } else {
                    rebuildRows(i);
                }
                continue;
            }
            const uint32_t u = unc_[rng_() % unc_.size()];
            // The offsets are closed under negation, so a syndrome at u plus any offset also
            // covers u. Drawing w this way guarantees that the move repairs the chosen element.
            const uint32_t w = row(static_cast<uint32_t>(rng_() % k_))[u];
            if (memb_[w]) continue;
            if (syn_.size() < 2) {
                add(w);
                continue;
            }
            // Add w, then take out the least useful of a few sampled syndromes.
            add(w);
            // The new w sits at the back and is left out of the draw. Losses are measured after
            // adding it, so elements it now shares no longer count against the others.
            const size_t others = syn_.size() - 1;
            size_t j = rng_() % others;
            int jLoss = loss(syn_[j]);
            for (uint32_t q = 1; q < p_.sample && q < others; ++q) {
                const size_t c = rng_() % others;
                const int l = loss(syn_[c]);
                if (l < jLoss) {
                    j = c;
                    jLoss = l;
                }
            }
            const uint32_t out = syn_[j];
            removeAt(j); // w moves into slot j
            const long delta = static_cast<long>(unc_.size()) - static_cast<long>(before);
            if (delta > 0 && uni(rng_) >= std::exp(-static_cast<double>(delta) / temp)) {
                // Undo: w now sits in slot j, so it is removed from there and the old syndrome is
                // appended. The set is restored, though not its order.
                removeAt(j);
                add(out);
            }
        }
        return best;
    }

  private:
    uint32_t addG(uint32_t x, uint32_t y) const { return grp_.add(x, y); }
    const uint32_t* row(uint32_t k) const { return tab_.data() + static_cast<size_t>(k) * n_; }

    // Draws until the columns span the group, at most 200 times. A factor of order 1 has an empty
    // pool, and its coordinates get the zero column.
    bool randomColumns() {
        for (int attempt = 0; attempt < 200; ++attempt) {
            cols_.clear();
            for (int i = 0; i < s_.length(); ++i) {
                const auto& pool = i < s_.d ? binPool_ : terPool_;
                cols_.push_back(pool.empty() ? 0 : pool[rng_() % pool.size()]);
            }
            MatrixCode m;
            m.group = grp_;
            m.columns = cols_;
            if (columnsSpan(s_, m)) return true;
        }
        return false;
    }

    // A binary column is its own negative and gives one offset; a ternary column also gives its
    // double, which is its negative.
    void offsetsOf(int i, uint32_t c, uint32_t* o, int& count) const {
        o[0] = c;
        count = 1;
        if (i >= s_.d) {
            o[1] = addG(c, c);
            count = 2;
        }
    }

    void buildTable() {
        tab_.assign(static_cast<size_t>(k_) * n_, 0);
        for (uint32_t g = 0; g < n_; ++g)
            tab_[g] = g;
        for (int i = 0; i < s_.length(); ++i)
            rebuildRows(i);
    }

    // Entry g of a row is g plus that row's offset. Must run after every accepted column change,
    // since add, removeAt and loss read the rows.
    void rebuildRows(int i) {
        uint32_t o[2];
        int count = 0;
        offsetsOf(i, cols_[static_cast<size_t>(i)], o, count);
        for (int q = 0; q < count; ++q) {
            uint32_t* r = tab_.data() + static_cast<size_t>(firstOff_[static_cast<size_t>(i)] + q) * n_;
            for (uint32_t g = 0; g < n_; ++g)
                r[g] = addG(g, o[q]);
        }
    }

    // Together with dec this keeps unc_ equal to the elements whose count is 0; change the counts
    // in no other way once unc_ is filled.
    void inc(uint32_t g) {
        if (cnt_[g]++ == 0) unc_.erase(g);
    }
    void dec(uint32_t g) {
        if (--cnt_[g] == 0) unc_.insert(g);
    }

    // The caller makes sure that w is not yet a member; a second copy would be counted twice while
    // memb_ holds a single flag.
    void add(uint32_t w) {
        syn_.push_back(w);
        memb_[w] = 1;
        for (uint32_t k = 0; k < k_; ++k)
            inc(row(k)[w]);
    }
    void removeAt(size_t j) {
        const uint32_t w = syn_[j];
        syn_[j] = syn_.back();
        syn_.pop_back();
        memb_[w] = 0;
        for (uint32_t k = 0; k < k_; ++k)
            dec(row(k)[w]);
    }

    // Moves the cover of coordinate i's offsets from column `from` to column `to`; the table
    // rows still hold `from` until rebuildRows.
    void moveColumn(int i, uint32_t from, uint32_t to) {
        // The targets are computed with addG rather than read from the table, so calling again
        // with from and to exchanged undoes the move exactly.
        uint32_t of[2], ot[2];
        int count = 0;
        offsetsOf(i, from, of, count);
        offsetsOf(i, to, ot, count);
        for (uint32_t w : syn_)
            for (int q = 0; q < count; ++q) {
                inc(addG(w, ot[q]));
                dec(addG(w, of[q]));
            }
    }

    // Visits the elements in random order and, for each one still uncovered, adds the syndrome
    // reaching it that covers the most uncovered elements. Each visited element is thus covered,
    // and one pass yields a full cover.
    void greedy() {
        std::vector<uint32_t> order(n_);
        std::iota(order.begin(), order.end(), 0u);
        std::shuffle(order.begin(), order.end(), rng_);
        for (uint32_t u : order) {
            if (cnt_[u]) continue;
            uint32_t best = u;
            int bestGain = -1;
            for (uint32_t k = 0; k < k_; ++k) {
                const uint32_t w = row(k)[u];
                int gain = 0;
                for (uint32_t q = 0; q < k_; ++q)
                    gain += cnt_[row(q)[w]] == 0;
                if (gain > bestGain) {
                    bestGain = gain;
                    best = w;
                }
            }
            if (!memb_[best]) add(best);
        }
    }

    // Elements that only w covers.
    int loss(uint32_t w) const {
        int l = 0;
        for (uint32_t k = 0; k < k_; ++k)
            l += cnt_[row(k)[w]] == 1;
        return l;
    }

    void dropLeastUseful() {
        size_t bestJ = 0;
        int bestLoss = 1 << 30;
        for (size_t j = 0; j < syn_.size(); ++j) {
            const int l = loss(syn_[j]);
            // A coin flip decides ties, so repeated drops from similar covers do not keep
            // following one path.
            if (l < bestLoss || (l == bestLoss && rng_() % 2 == 0)) {
                bestLoss = l;
                bestJ = j;
            }
        }
        removeAt(bestJ);
    }

    const Shape s_;
    const AnnealParams p_;
    Rng& rng_;
    SmallGroup grp_;
    uint32_t n_ = 0, m3_ = 1, k_ = 0;
    std::vector<uint32_t> binPool_, terPool_, cols_, syn_, tab_;
    VertexSet unc_;
    std::vector<uint32_t> firstOff_;
    // Syndromes are distinct, so each offset reaches an element from at most one of them and a
    // settled count cannot exceed k_.
    std::vector<uint16_t> cnt_;
    std::vector<uint8_t> memb_;
};

} // namespace

MatrixCode annealMatrixCode(const Shape& s, const AnnealParams& p, Rng& rng) {
    Annealer a(s, p, rng);
    return a.run();
}

MatrixCode liftMatrixCode(const Shape& s, const MatrixCode& m, bool binary, Rng& rng) {
    MatrixCode out;
    out.group = m.group;
    // Spanning a binary digits takes at least a binary coordinates, and likewise for ternary, so
    // the group cannot grow past the shape. The caller then gets the old group without columns or
    // syndromes.
    if (binary ? m.group.a >= s.d : m.group.b >= s.t) return out;
    uint32_t m3 = 1;
    for (int i = 0; i < m.group.b; ++i)
        m3 *= 3;
    // Old element (bin, ter) with new digit v: binary (bin + v 2^a, ter), ternary (bin, ter + v 3^b).
    auto lift = [&](uint32_t x, uint32_t v) {
        // With a = b = 1, element 5 is (1, 2). A new binary digit 1 makes it (3, 2), which is 3 *
        // 3 + 2 = 11; a new ternary digit 1 makes it (1, 5), which is 1 * 9 + 5 = 14.
        const uint32_t bin = x / m3, ter = x % m3;
        return binary ? (bin + (v << m.group.a)) * m3 + ter : bin * (3 * m3) + ter + v * m3;
    };
    if (binary)
        ++out.group.a;
    else
        ++out.group.b;
    for (int attempt = 0; attempt < 100; ++attempt) {
        out.columns.clear();
        for (int i = 0; i < s.length(); ++i) {
            const bool own = binary ? i < s.d : i >= s.d; // a column of the growing factor
            // Columns of the other factor get digit 0, so each column stays within its own part of
            // the group.
            const uint32_t v = own ? static_cast<uint32_t>(rng() % (binary ? 2 : 3)) : 0;
            out.columns.push_back(lift(m.columns[static_cast<size_t>(i)], v));
        }
        if (columnsSpan(s, out)) break;
        out.columns.clear();
    }
    if (out.columns.empty()) return out;
    // Group and syndrome set grow by the same factor, 2 or 3, so the code described keeps its
    // number of words.
    for (uint32_t x : m.syndromes)
        for (uint32_t v = 0; v < (binary ? 2u : 3u); ++v)
            out.syndromes.push_back(lift(x, v));
    return out;
}

} // namespace covcodes
