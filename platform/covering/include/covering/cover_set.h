#pragma once
// Greedy covering of a list of words: each word holds `length` codes 1..q (a column of signs).
// A candidate is covered when some word kept earlier differs from it in fewer than `threshold`
// positions; the greedy reduction keeps, in list order, every candidate that is not covered.
//
// Comparing each candidate with every kept word costs N x kept comparisons. CoverSet instead
// numbers the words of the space (base q, so q^length words) and keeps a bitmap of every word
// that lies within distance threshold - 1 of a kept word: taking a word marks its ball, testing a
// candidate is one bit. Taking costs the size of the ball (27 words for length 13, q 3,
// threshold 2; 339 with threshold 3), testing costs the number's computation. The decisions, and
// so the kept words and their order, are those of the pairwise comparison.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace covering {

class CoverSet {
  public:
    // Throws std::invalid_argument when length < 1, q < 1, threshold < 1, or the space holds
    // more than 2^32 words.
    CoverSet(int length, int q, int threshold);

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
    bool test(std::uint32_t x) const { return (bits_[x >> 6] >> (x & 63)) & 1u; }
    void set(std::uint32_t x) { bits_[x >> 6] |= std::uint64_t{1} << (x & 63); }
    void mark(std::uint32_t x);
    void mark_ball(std::uint32_t x, const std::uint8_t* digits, int from, int radius);

    int length_;
    int q_;
    int threshold_;
    std::size_t taken_ = 0;
    std::vector<std::uint32_t> pow_; // q^p
    std::vector<std::uint64_t> bits_;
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
