/*
 * Decides by depth-first search whether a shape has a cover below a given size. run() seeds the
 * code, then each search() call prunes by counting and by packing(), or recurses into the allowed
 * coverers of one uncovered word. take() and drop() keep cnt_ and covered_ in step with code_, so
 * they must be paired last in, first out.
 */
#include "exact.hpp"

#include "search.hpp"

namespace covcodes {

namespace {

class Exact {
  public:
    Exact(const Shape& s, uint32_t below, uint64_t nodeLimit)
        : g_(hammingGraph(s)), below_(below), limit_(nodeLimit) {
        cnt_.assign(g_.n, 0);
        refused_.assign(g_.n, 0);
        mark_.assign(g_.n, 0);
    }

    ExactResult run() {
        ExactResult r;
        // A cover needs at least one word, so a below of 0 or 1 ends at once: complete, empty
        // code, zero nodes.
        if (below_ > 1) {
            take(0);
            search();
            drop(0);
        }
        r.complete = !aborted_;
        r.code = found_;
        r.nodes = nodes_;
        return r;
    }

  private:
    void take(uint32_t w) {
        code_.push_back(w);
        const uint32_t* b = g_.of(w);
        for (uint32_t j = 0; j < g_.ball; ++j)
            if (cnt_[b[j]]++ == 0) ++covered_;
    }
    void drop(uint32_t w) {
        code_.pop_back();
        const uint32_t* b = g_.of(w);
        for (uint32_t j = 0; j < g_.ball; ++j)
            if (--cnt_[b[j]] == 0) --covered_;
    }

    // Words still to cover that need pairwise different coverers; also picks the word to
    // branch on (fewest allowed coverers), and reports one with none.
    uint32_t packing(uint32_t& branchOn, bool& dead) {
        // A fresh stamp makes the marks of earlier calls stale without clearing mark_.
        ++stamp_;
        uint32_t bound = 0, fewest = g_.ball + 1;
        dead = false;
        for (uint32_t u = 0; u < g_.n; ++u) {
            if (cnt_[u]) continue;
            const uint32_t* b = g_.of(u);
            uint32_t allowed = 0;
            bool free = true;
            for (uint32_t j = 0; j < g_.ball; ++j) {
                if (refused_[b[j]]) continue;
                ++allowed;
                free = free && mark_[b[j]] != stamp_;
            }
            if (allowed == 0) {
                dead = true;
                return 0;
            }
            if (allowed < fewest) {
                fewest = allowed;
                branchOn = u;
            }
            if (free) {
                ++bound;
                for (uint32_t j = 0; j < g_.ball; ++j)
                    if (!refused_[b[j]]) mark_[b[j]] = stamp_;
            }
        }
        return bound;
    }

    void search() {
        if (aborted_ || !found_.empty()) return;
        if (++nodes_ > limit_) {
            aborted_ = true;
            return;
        }
        if (covered_ == g_.n) {
            found_ = code_;
            return;
        }
        // Cannot wrap: run() starts with one word and below_ at least 2, and recursion needs room
        // above 0. With below_ 5 and two words taken, room is 2.
        const uint32_t room = below_ - 1 - static_cast<uint32_t>(code_.size()); // words we may add
        if (room == 0) return;
        const uint32_t left = g_.n - covered_;
        // Rounded up: 10 words left with a ball of 7 gives 16 / 7 = 2 more code words at least.
        if ((left + g_.ball - 1) / g_.ball > room) return;
        uint32_t u = 0;
        bool dead = false;
        if (packing(u, dead) > room || dead) return;
        const uint32_t* b = g_.of(u);
        std::vector<uint32_t> tried;
        for (uint32_t j = 0; j < g_.ball && found_.empty() && !aborted_; ++j) {
            const uint32_t w = b[j];
            if (refused_[w]) continue;
            take(w);
            search();
            drop(w);
            // Covers holding w together with the current code belong to the branch just left, so
            // later siblings skip w.
            refused_[w] = 1;
            tried.push_back(w);
        }
        // Lift just this level's refusals; those set by callers must still hold when control
        // returns to them.
        for (uint32_t w : tried)
            refused_[w] = 0;
    }

    const BallGraph g_;
    const uint32_t below_;
    const uint64_t limit_;
    std::vector<uint32_t> cnt_, mark_;
    std::vector<uint8_t> refused_;
    std::vector<uint32_t> code_, found_;
    uint32_t covered_ = 0, stamp_ = 0;
    uint64_t nodes_ = 0;
    bool aborted_ = false;
};

} // namespace

ExactResult exactCover(const Shape& s, uint32_t below, uint64_t nodeLimit) {
    Exact e(s, below, nodeLimit);
    return e.run();
}

} // namespace covcodes
