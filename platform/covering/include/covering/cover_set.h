#pragma once
// Greedy covering of a list of words: each word holds `length` codes 1..q (a column of signs).
// A candidate is covered when some word kept earlier differs from it in fewer than `threshold`
// positions; the greedy reduction keeps, in list order, every candidate that is not covered.
//
// Comparing each candidate with every kept word costs N x kept comparisons. CoverSet instead
// numbers the words of the space (base q, so q^length words) and answers by bitmaps, in one of
// two ways:
// - balls: a bitmap of every word that lies within distance r = threshold - 1 of a kept word.
//   Taking a word marks its ball, testing a candidate is one bit. Taking costs the size of the
//   ball (27 words for length 13, q 3, threshold 2; 339 with threshold 3).
// - projections: a word lies within distance r of a kept one exactly when the two agree outside
//   some r positions, so for every set of r positions a bitmap holds the kept words with those
//   positions left out. Taking costs one bit per set of positions, testing at most as many
//   (15 for length 6, threshold 3, against a ball of 3466 words). Used when q is a power of two
//   (the numbers then split by shifts), the ball is large against the number of sets and the
//   bitmaps are no larger than the balls' one.
// Either way the decisions, and so the kept words and their order, are those of the pairwise
// comparison.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace covering {

class CoverSet {
  public:
    enum class Method { automatic, balls, projections };

    // Throws std::invalid_argument when length < 1, q < 1, threshold < 1, or the space holds
    // more than 2^32 words. Projections asked where they do not apply (q not a power of two, r of
    // 0 or not below the length) give balls.
    CoverSet(int length, int q, int threshold, Method method = Method::automatic);

    Method method() const { return projections_.empty() ? Method::balls : Method::projections; }

    int length() const { return length_; }
    int q() const { return q_; }
    int threshold() const { return threshold_; }
    std::size_t taken() const { return taken_; }

    // Number of the word in the space: sum of (code(p) - 1) * q^p. Throws std::invalid_argument
    // for a code outside 1..q.
    std::uint32_t index(const std::uint8_t* codes) const;

    // True when a word taken so far lies within distance threshold - 1 of `codes`.
    bool covered(const std::uint8_t* codes) const { return test(index(codes)); }
    // Takes `codes` as a kept word.
    void take(const std::uint8_t* codes) { mark(index(codes)); }
    // The greedy step: takes `codes` unless it is covered; true when it was taken.
    bool offer(const std::uint8_t* codes) { return offer_index(index(codes)); }
    // The same on the word's number (index()), which must lie below q^length.
    void take_index(std::uint32_t x) { mark(x); }
    bool offer_index(std::uint32_t x) {
        if (test(x)) return false;
        mark(x);
        return true;
    }
    // Forgets every taken word.
    void clear();

  private:
    // A word with some positions left out: the runs of the other digits, moved together.
    struct Projection {
        struct Run {
            int from = 0, to = 0; // bit shifts of the run in the word and in the projection
            std::uint32_t mask = 0;
        };
        std::vector<Run> runs;
        std::size_t offset = 0; // first word of its bitmap in bits_
        std::uint32_t of(std::uint32_t x) const {
            std::uint32_t p = 0;
            for (const Run& r : runs)
                p |= ((x >> r.from) & r.mask) << r.to;
            return p;
        }
    };

    bool bit(std::size_t at, std::uint32_t x) const { return (bits_[at + (x >> 6)] >> (x & 63)) & 1u; }
    void set(std::size_t at, std::uint32_t x) { bits_[at + (x >> 6)] |= std::uint64_t{1} << (x & 63); }
    bool test(std::uint32_t x) const {
        if (projections_.empty()) return bit(0, x);
        for (const Projection& p : projections_)
            if (bit(p.offset, p.of(x))) return true;
        return false;
    }
    void mark(std::uint32_t x);
    void mark_ball(std::uint32_t x, const std::uint8_t* digits, int from, int radius);
    bool use_projections(Method method) const;
    void make_projections();

    int length_;
    int q_;
    int threshold_;
    std::size_t taken_ = 0;
    std::vector<std::uint32_t> pow_; // q^p
    std::vector<std::uint64_t> bits_;
    std::vector<Projection> projections_; // empty: balls
};

struct GreedyResult {
    std::vector<std::size_t> kept; // 0-based indexes into the list, in list order
    bool stopped = false;
};

// The greedy reduction of words 0..n-1, word i at data + i * stride. `stop` (may be empty) is
// asked every `poll_every` candidates with the number of candidates done; true stops the run,
// leaving the words kept so far and stopped = true.
GreedyResult greedy(int length, int q, int threshold, const std::uint8_t* data, std::size_t stride,
                    std::size_t n, const std::function<bool(std::size_t done)>& stop = {},
                    std::size_t poll_every = 4096);

} // namespace covering
