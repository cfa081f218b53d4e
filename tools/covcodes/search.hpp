// Local search for small dominating sets of regular graphs: the Hamming
// space of a shape, or a Cayley graph of a small abelian group (the syndrome
// space of the matrix method).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "covcodes.hpp"

namespace covcodes {

// A graph where every vertex has the same closed neighbourhood size: ball(p)
// lists p itself and its neighbours, without repetition.
struct BallGraph {
    uint32_t n = 0;
    uint32_t ball = 0;
    std::vector<uint32_t> adj; // n * ball entries
    const uint32_t* of(uint32_t p) const { return adj.data() + static_cast<size_t>(p) * ball; }
};

BallGraph hammingGraph(const Shape& s);

// Abelian group Z_2^a x Z_3^b. An element is stored as (binary part) * 3^b +
// (ternary part, mixed radix); add() works digit by digit.
struct SmallGroup {
    int a = 0, b = 0;
    uint32_t order() const;
    uint32_t add(uint32_t x, uint32_t y) const;
    uint32_t neg(uint32_t x) const;
};

// The Cayley graph of G with connection set {0} + moves (moves closed under
// negation is not required: negatives are added).
BallGraph cayleyGraph(const SmallGroup& g, const std::vector<uint32_t>& moves);

using Rng = std::mt19937_64;

// A set of vertices 0..n-1 with constant-time insert, erase and random pick (the uncovered
// vertices of a search).
class VertexSet {
  public:
    void reset(uint32_t n) {
        items_.clear();
        pos_.assign(n, -1);
    }
    void insert(uint32_t v) {
        pos_[v] = static_cast<int32_t>(items_.size());
        items_.push_back(v);
    }
    void erase(uint32_t v) {
        const int32_t p = pos_[v];
        const uint32_t last = items_.back();
        items_[static_cast<size_t>(p)] = last;
        pos_[last] = p;
        items_.pop_back();
        pos_[v] = -1;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    uint32_t operator[](size_t i) const { return items_[i]; }

  private:
    std::vector<uint32_t> items_;
    std::vector<int32_t> pos_;
};

// Greedy cover: scans uncovered vertices in random order and adds the ball
// member that covers most uncovered vertices.
std::vector<uint32_t> greedyCover(const BallGraph& g, Rng& rng);

// Drops members that are not needed (every vertex of their ball is covered
// by another member), scanning in the given order.
std::vector<uint32_t> dropRedundant(const BallGraph& g, std::vector<uint32_t> code);

bool isCover(const BallGraph& g, const std::vector<uint32_t>& code);

struct TabuParams {
    uint64_t maxSteps = 1000000; // total move budget
    uint64_t levelSteps = 0;     // give up a size after this many moves (0: no limit)
    uint32_t target = 0;         // stop once a cover of this size is found
    uint32_t tenure = 3;         // a removed vertex cannot come back for this many moves
    bool local = true;           // move members by one coordinate (else: any member anywhere)
};

// Tabu search after Ostergard: starting from a cover (or any set), look for a
// cover; once found, drop the least useful member and continue with one less.
// Every move replaces a member by a vertex of the ball of a random uncovered
// vertex, choosing the best such move that is not tabu. Returns the smallest
// cover found (the start itself when it is a cover and nothing better turned
// up; empty when no cover was ever seen).
// When deficit is given it receives the fewest uncovered vertices seen with
// one member less than the result (0 when the target was reached).
std::vector<uint32_t> tabuCover(const BallGraph& g, std::vector<uint32_t> start, const TabuParams& p,
                                Rng& rng, uint32_t* deficit = nullptr);

} // namespace covcodes
