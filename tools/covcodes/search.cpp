/*
 * Builds ball graphs and finds small covers of them heuristically. A graph comes from a shape or
 * from a group with chosen moves, and the rest of the code sees just its balls, stored as
 * equal-length rows. Those rows must be symmetric, because the ball of u is read both as what u
 * covers and as what can cover u. greedyCover() and dropRedundant() make and thin a cover, while
 * tabuCover() drives the Tabu class, which swaps members at a fixed size until nothing is
 * uncovered and then shrinks the code.
 */
#include "search.hpp"

#include <algorithm>
#include <numeric>

namespace covcodes {

// Row p starts with p itself, followed by its neighbours. The rows are sized from ballSize(), so
// forEachNeighbour must yield exactly ballSize() - 1 words for each p, or the writes would leave
// the row.
BallGraph hammingGraph(const Shape& s) {
    BallGraph g;
    g.n = s.size();
    g.ball = static_cast<uint32_t>(s.ballSize());
    g.adj.resize(static_cast<size_t>(g.n) * g.ball);
    for (uint32_t p = 0; p < g.n; ++p) {
        uint32_t* out = g.adj.data() + static_cast<size_t>(p) * g.ball;
        *out++ = p;
        forEachNeighbour(s, p, [&](uint32_t v) { *out++ = v; });
    }
    return g;
}

uint32_t SmallGroup::order() const {
    uint32_t n = 1u << a;
    for (int i = 0; i < b; ++i)
        n *= 3;
    return n;
}

static uint32_t pow3(int b) {
    uint32_t n = 1;
    for (int i = 0; i < b; ++i)
        n *= 3;
    return n;
}

// An element is bin * 3^b + t, with a bits in bin and b base-3 digits in t. The bits add by XOR
// and the digits add modulo 3 without carry. With b = 2, 14 is (1; digits 2,1) and 13 is (1;
// digits 1,1), low digit first, so the sum is (0; digits 0,2) = 6.
uint32_t SmallGroup::add(uint32_t x, uint32_t y) const {
    const uint32_t m = pow3(b);
    const uint32_t bin = (x / m) ^ (y / m);
    uint32_t xt = x % m, yt = y % m, t = 0, w = 1;
    for (int i = 0; i < b; ++i) {
        t += ((xt % 3 + yt % 3) % 3) * w;
        xt /= 3;
        yt /= 3;
        w *= 3;
    }
    return bin * m + t;
}

// Only the base-3 digits change, since each bit is its own inverse. With b = 2, 14 has digits 2,1,
// which become 1,2, giving 9 + 7 = 16. The outer % 3 keeps a zero digit at zero.
uint32_t SmallGroup::neg(uint32_t x) const {
    const uint32_t m = pow3(b);
    uint32_t xt = x % m, t = 0, w = 1;
    for (int i = 0; i < b; ++i) {
        t += ((3 - xt % 3) % 3) * w;
        xt /= 3;
        w *= 3;
    }
    return (x / m) * m + t;
}

// Adding the inverse of each move makes the graph symmetric, and the 0 makes every vertex cover
// itself.
BallGraph cayleyGraph(const SmallGroup& grp, const std::vector<uint32_t>& moves) {
    std::vector<uint32_t> conn{0};
    for (uint32_t m : moves) {
        conn.push_back(m);
        conn.push_back(grp.neg(m));
    }
    std::sort(conn.begin(), conn.end());
    // A move that is its own inverse was pushed twice. Duplicates must go, or a ball would list
    // one vertex twice and the cover counts would be wrong.
    conn.erase(std::unique(conn.begin(), conn.end()), conn.end());
    BallGraph g;
    g.n = grp.order();
    g.ball = static_cast<uint32_t>(conn.size());
    g.adj.resize(static_cast<size_t>(g.n) * g.ball);
    for (uint32_t p = 0; p < g.n; ++p)
        for (size_t k = 0; k < conn.size(); ++k)
            g.adj[static_cast<size_t>(p) * g.ball + k] = grp.add(p, conn[k]);
    return g;
}

// Visits the vertices in random order and, for each one still uncovered, takes the word of its
// ball that covers the most new vertices. Symmetry ensures that this word covers u, so the result
// is a cover. Ties go to the first word in the ball, so the randomness comes from the shuffle
// alone.
std::vector<uint32_t> greedyCover(const BallGraph& g, Rng& rng) {
    std::vector<uint8_t> covered(g.n, 0);
    std::vector<uint32_t> order(g.n);
    std::iota(order.begin(), order.end(), 0u);
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<uint32_t> code;
    for (uint32_t u : order) {
        if (covered[u]) continue;
        const uint32_t* bu = g.of(u);
        uint32_t best = bu[0];
        int bestGain = -1;
        for (uint32_t k = 0; k < g.ball; ++k) {
            const uint32_t* bw = g.of(bu[k]);
            int gain = 0;
            for (uint32_t j = 0; j < g.ball; ++j)
                gain += !covered[bw[j]];
            if (gain > bestGain) {
                bestGain = gain;
                best = bu[k];
            }
        }
        code.push_back(best);
        const uint32_t* bw = g.of(best);
        for (uint32_t j = 0; j < g.ball; ++j)
            covered[bw[j]] = 1;
    }
    return code;
}

// Walks the code once from front to back, dropping a word if every vertex of its ball has another
// coverer among the words not yet dropped. The order of the input therefore decides which words
// survive; of two equal words the first is dropped. Counts stop at 255, so a stored count may be
// below the true one, which can keep a spare word but cannot drop a needed one.
std::vector<uint32_t> dropRedundant(const BallGraph& g, std::vector<uint32_t> code) {
    std::vector<uint8_t> cnt(g.n, 0);
    for (uint32_t c : code) {
        const uint32_t* b = g.of(c);
        for (uint32_t j = 0; j < g.ball; ++j)
            if (cnt[b[j]] < 255) ++cnt[b[j]];
    }
    std::vector<uint32_t> kept;
    kept.reserve(code.size());
    for (uint32_t c : code) {
        const uint32_t* b = g.of(c);
        bool needed = false;
        for (uint32_t j = 0; j < g.ball && !needed; ++j)
            needed = cnt[b[j]] <= 1;
        if (needed) {
            kept.push_back(c);
        } else {
            for (uint32_t j = 0; j < g.ball; ++j)
                --cnt[b[j]];
        }
    }
    return kept;
}

bool isCover(const BallGraph& g, const std::vector<uint32_t>& code) {
    std::vector<uint8_t> covered(g.n, 0);
    for (uint32_t c : code) {
        const uint32_t* b = g.of(c);
        for (uint32_t j = 0; j < g.ball; ++j)
            covered[b[j]] = 1;
    }
    return std::all_of(covered.begin(), covered.end(), [](uint8_t v) { return v != 0; });
}

namespace {

// Search state. For each vertex v: cnt = members covering v, sum = the sum of
// their indices (so the single coverer is known when cnt == 1). For each
// member: loss = vertices only it covers, kept in buckets by value.
class Tabu {
  public:
    // Starts with no members and every vertex uncovered. The far negative lastOut_ lets a word
    // that was never removed pass any 32-bit tenure, even at step 0. A loss ranges from 0 to ball,
    // hence ball + 1 buckets.
    Tabu(const BallGraph& g, Rng& rng, bool local) : g_(g), rng_(rng), local_(local) {
        cnt_.assign(g.n, 0);
        sum_.assign(g.n, 0);
        slotOf_.assign(g.n, -1);
        unc_.reset(g.n);
        lastOut_.assign(g.n, -(1ll << 40));
        buckets_.assign(g.ball + 1, {});
        for (uint32_t v = 0; v < g.n; ++v)
            pushUnc(v);
    }

    // w must not be a member already, since slotOf_ holds one slot per word. The new slot enters a
    // bucket after the loop, once its loss is known: if 3 vertices of its ball were uncovered, it
    // goes to bucket 3.
    void add(uint32_t w) {
        const int32_t s = static_cast<int32_t>(members_.size());
        members_.push_back(w);
        loss_.push_back(0);
        bucketPos_.push_back(0);
        slotOf_[w] = s;
        const uint32_t* b = g_.of(w);
        int l = 0;
        for (uint32_t j = 0; j < g_.ball; ++j) {
            const uint32_t v = b[j];
            if (cnt_[v] == 0) {
                popUnc(v);
                ++l;
            } else if (cnt_[v] == 1) {
                // sum_[v] still names the one earlier coverer here, so it must be read before w is
                // added to it. That member no longer covers v alone.
                changeLoss(slotOf_[sum_[v]], -1);
            }
            ++cnt_[v];
            sum_[v] += w;
        }
        loss_[static_cast<size_t>(s)] = l;
        bucketPos_[static_cast<size_t>(s)] = static_cast<int32_t>(buckets_[static_cast<size_t>(l)].size());
        buckets_[static_cast<size_t>(l)].push_back(s);
    }

    void remove(uint32_t c) {
        const int32_t s = slotOf_[c];
        // Must come first, while loss_ and bucketPos_ still describe s.
        unbucket(s);
        const uint32_t* b = g_.of(c);
        for (uint32_t j = 0; j < g_.ball; ++j) {
            const uint32_t v = b[j];
            --cnt_[v];
            sum_[v] -= c;
            if (cnt_[v] == 0)
                pushUnc(v);
            else if (cnt_[v] == 1)
                changeLoss(slotOf_[sum_[v]], +1);
        }
        // Move the last slot into s.
        const int32_t last = static_cast<int32_t>(members_.size()) - 1;
        // Keeps the slots dense. The last member leaves its bucket under its old slot number
        // before its data is copied, then enters again as s.
        if (s != last) {
            const uint32_t lw = members_[static_cast<size_t>(last)];
            unbucket(last);
            members_[static_cast<size_t>(s)] = lw;
            loss_[static_cast<size_t>(s)] = loss_[static_cast<size_t>(last)];
            slotOf_[lw] = s;
            rebucket(s);
        }
        members_.pop_back();
        loss_.pop_back();
        bucketPos_.pop_back();
        slotOf_[c] = -1;
    }

    size_t uncovered() const { return unc_.size(); }
    size_t size() const { return members_.size(); }
    const std::vector<uint32_t>& members() const { return members_; }

    // Removes a member with the smallest loss (random among ties).
    void dropOne() {
        for (auto& bk : buckets_)
            if (!bk.empty()) {
                const int32_t s = bk[rng_() % bk.size()];
                remove(members_[static_cast<size_t>(s)]);
                return;
            }
    }

    // One tabu move; returns false when no move is allowed.
    bool step(int64_t now, uint32_t tenure) {
        if (tryStep(now, tenure)) return true;
        return tenure > 0 && tryStep(now, 0);
    }

  private:
    bool tryStep(int64_t now, uint32_t tenure) {
        const uint32_t u = unc_[rng_() % unc_.size()];
        if (local_ && localStep(u, now, tenure)) return true;
        return globalStep(u, now, tenure);
    }

    // Gain of adding w, and the members whose single-covered vertices meet the
    // ball of w (with how many such vertices lie in it).
    int scan(uint32_t w) {
        const uint32_t* bw = g_.of(w);
        int gain = 0;
        nearN_ = 0;
        for (uint32_t j = 0; j < g_.ball; ++j) {
            const uint32_t v = bw[j];
            if (cnt_[v] == 0) {
                ++gain;
            } else if (cnt_[v] == 1) {
                const int32_t s = slotOf_[sum_[v]];
                uint32_t q = 0;
                while (q < nearN_ && nearSlot_[q] != s)
                    ++q;
                if (q == nearN_) {
                    nearSlot_[nearN_] = s;
                    nearOv_[nearN_] = 0;
                    ++nearN_;
                }
                ++nearOv_[q];
            }
        }
        return gain;
    }

    int overlap(int32_t s) const {
        for (uint32_t q = 0; q < nearN_; ++q)
            if (nearSlot_[q] == s) return nearOv_[q];
        return 0;
    }

    struct Pick {
        int delta = 1 << 30;
        uint32_t w = 0;
        int32_t slot = -1;
        uint32_t ties = 0;
    };

    // Keeps the smallest delta. The k-th equal candidate replaces the current one with chance 1/k,
    // so tied candidates are about equally likely without being stored.
    void consider(Pick& p, int delta, uint32_t w, int32_t slot) {
        if (delta < p.delta) {
            p.delta = delta;
            p.w = w;
            p.slot = slot;
            p.ties = 1;
        } else if (delta == p.delta && rng_() % ++p.ties == 0) {
            p.w = w;
            p.slot = slot;
        }
    }

    void apply(const Pick& p, int64_t now) {
        // Read the word first: remove() may move another member into this slot.
        const uint32_t c = members_[static_cast<size_t>(p.slot)];
        remove(c);
        // With tenure 5, a word removed at step 10 is barred through step 14 and may return at
        // step 15.
        lastOut_[c] = now;
        add(p.w);
    }

    // Moves a member next to u by one coordinate so that it covers u: the new
    // word w is a neighbour of u and of the member.
    bool localStep(uint32_t u, int64_t now, uint32_t tenure) {
        const uint32_t* bu = g_.of(u);
        Pick pick;
        for (uint32_t k = 0; k < g_.ball; ++k) {
            const uint32_t w = bu[k];
            // No member lies in the ball of u while u is uncovered, so w = u would have no member
            // beside it to move.
            if (w == u || now - lastOut_[w] < static_cast<int64_t>(tenure)) continue;
            const uint32_t* bw = g_.of(w);
            bool any = false;
            for (uint32_t j = 0; j < g_.ball && !any; ++j)
                any = slotOf_[bw[j]] >= 0;
            if (!any) continue;
            const int gain = scan(w);
            for (uint32_t j = 0; j < g_.ball; ++j) {
                const int32_t s = slotOf_[bw[j]];
                if (s < 0) continue;
                // The delta is the change in the number of uncovered vertices. A member with loss
                // 3, one of those vertices inside the ball of w, and a gain of 4 gives 3 - 1 - 4 =
                // -2.
                consider(pick, loss_[static_cast<size_t>(s)] - overlap(s) - gain, w, s);
            }
        }
        if (pick.slot < 0) return false;
        apply(pick, now);
        return true;
    }

    // Replaces any member by any word of the ball of u.
    bool globalStep(uint32_t u, int64_t now, uint32_t tenure) {
        const uint32_t* bu = g_.of(u);
        int32_t globalSlot = -1;
        int globalLoss = 0;
        for (size_t l = 0; l < buckets_.size(); ++l)
            if (!buckets_[l].empty()) {
                globalSlot = buckets_[l][rng_() % buckets_[l].size()];
                globalLoss = static_cast<int>(l);
                break;
            }
        if (globalSlot < 0) return false;
        Pick pick;
        for (uint32_t k = 0; k < g_.ball; ++k) {
            const uint32_t w = bu[k];
            if (now - lastOut_[w] < static_cast<int64_t>(tenure)) continue;
            const int gain = scan(w);
            int32_t slot = globalSlot;
            int loss = globalLoss;
            for (uint32_t q = 0; q < nearN_; ++q) {
                const int l = loss_[static_cast<size_t>(nearSlot_[q])] - nearOv_[q];
                if (l < loss) {
                    loss = l;
                    slot = nearSlot_[q];
                }
            }
            consider(pick, loss - gain, w, slot);
        }
        if (pick.slot < 0) return false;
        apply(pick, now);
        return true;
    }

    void pushUnc(uint32_t v) { unc_.insert(v); }
    void popUnc(uint32_t v) { unc_.erase(v); }
    // Fills the gap with the bucket's last entry, so removal takes constant time but does not keep
    // the order. It finds the bucket through loss_, so loss_ must not change beforehand.
    void unbucket(int32_t s) {
        auto& bk = buckets_[static_cast<size_t>(loss_[static_cast<size_t>(s)])];
        const int32_t p = bucketPos_[static_cast<size_t>(s)];
        const int32_t last = bk.back();
        bk[static_cast<size_t>(p)] = last;
        bucketPos_[static_cast<size_t>(last)] = p;
        bk.pop_back();
    }
    void rebucket(int32_t s) {
        auto& bk = buckets_[static_cast<size_t>(loss_[static_cast<size_t>(s)])];
        bucketPos_[static_cast<size_t>(s)] = static_cast<int32_t>(bk.size());
        bk.push_back(s);
    }
    void changeLoss(int32_t s, int d) {
        unbucket(s);
        loss_[static_cast<size_t>(s)] += d;
        rebucket(s);
    }

    const BallGraph& g_;
    Rng& rng_;
    bool local_;
    std::vector<uint8_t> cnt_;
    std::vector<uint32_t> sum_;
    std::vector<int32_t> slotOf_;
    std::vector<int64_t> lastOut_;
    VertexSet unc_;
    std::vector<uint32_t> members_;
    std::vector<int> loss_;
    std::vector<int32_t> bucketPos_;
    std::vector<std::vector<int32_t>> buckets_;
    int32_t nearSlot_[64] = {};
    int nearOv_[64] = {};
    uint32_t nearN_ = 0;
};

} // namespace

std::vector<uint32_t> tabuCover(const BallGraph& g, std::vector<uint32_t> start, const TabuParams& p,
                                Rng& rng, uint32_t* deficit) {
    std::sort(start.begin(), start.end());
    // add() needs distinct words, so repeated ones are removed here.
    start.erase(std::unique(start.begin(), start.end()), start.end());
    Tabu t(g, rng, p.local);
    for (uint32_t w : start)
        t.add(w);
    // A swap needs a member to remove, so an empty start gets vertex 0.
    if (t.size() == 0) t.add(0);
    std::vector<uint32_t> best;
    uint32_t minUnc = g.n; // fewest uncovered vertices seen with best.size() - 1 members
    auto noteCover = [&] {
        if (best.empty() || t.size() < best.size()) {
            best = t.members();
            // The old minimum belonged to a larger size, so it starts over.
            minUnc = g.n;
        }
    };
    uint64_t levelStart = 0;
    for (uint64_t step = 0; step < p.maxSteps; ++step) {
        if (t.uncovered() == 0) {
            noteCover();
            if (t.size() <= p.target || t.size() <= 1) break;
            // Shrinks until something is uncovered, recording each smaller cover on the way, so
            // step() has a vertex to work on.
            while (t.uncovered() == 0 && t.size() > 1) {
                t.dropOne();
                if (t.uncovered() == 0) noteCover();
            }
            if (t.uncovered() == 0) break;
            // Each new size gets its own allowance of levelSteps; a levelSteps of 0 means no such
            // limit.
            levelStart = step;
        }
        if (!best.empty() && t.size() + 1 == best.size())
            minUnc = std::min(minUnc, static_cast<uint32_t>(t.uncovered()));
        if (p.levelSteps && step - levelStart > p.levelSteps) break;
        if (!t.step(static_cast<int64_t>(step), p.tenure)) break;
    }
    // The last permitted step may have completed a cover that the loop did not get to record.
    if (t.uncovered() == 0) noteCover();
    // The deficit is n without a cover and 0 once the target is met. With a best of 12 and a
    // target of 10, it is the fewest uncovered vertices seen with 11 members.
    if (deficit) *deficit = best.empty() ? g.n : (best.size() <= p.target ? 0 : minUnc);
    return best;
}

} // namespace covcodes
