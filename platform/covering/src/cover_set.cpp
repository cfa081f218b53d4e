/*
 * Builds and marks the bitmaps of CoverSet and runs the greedy reduction on them. The constructor
 * checks the space, fills the powers of q and settles the method for good; afterwards an empty
 * projections_ means balls, both when marking and when testing. index() turns codes into the
 * number that all the bitmaps work on, and mark() sets the bits that a later test reads. greedy()
 * offers the words of a list one after the other, so each decision depends on the words kept
 * before it.
 */
#include "covering/cover_set.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace covering {

namespace {

// Multiplying before dividing keeps every step a whole number: for 6 over 2, 5 / 1 = 5, then 5 * 6
// / 2 = 15.
double binomial(int n, int k) {
    double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

} // namespace

CoverSet::CoverSet(int length, int q, int threshold, Method method)
    : length_(length), q_(q), threshold_(threshold) {
    if (length < 1 || q < 1 || threshold < 1) throw std::invalid_argument("covering: bad space or threshold");
    std::uint64_t size = 1;
    pow_.resize(static_cast<std::size_t>(length));
    for (int p = 0; p < length; ++p) {
        pow_[p] = static_cast<std::uint32_t>(size);
        // Checked after each factor, so the 64-bit product cannot overflow. Exactly 2^32 words are
        // still accepted, since their numbers end at 2^32 - 1.
        size *= static_cast<std::uint64_t>(q);
        if (size > (std::uint64_t{1} << 32)) throw std::invalid_argument("covering: space too large");
    }
    if (use_projections(method))
        make_projections();
    else
        bits_.assign(static_cast<std::size_t>((size + 63) / 64), 0);
}

bool CoverSet::use_projections(Method method) const {
    const int r = threshold_ - 1;
    // q & (q - 1) is 0 only for powers of two, whose digits occupy whole bits. With r at the
    // length or above, no digit would be left to project on.
    if (method == Method::balls || r < 1 || r >= length_ || q_ < 2 || (q_ & (q_ - 1)) != 0) return false;
    if (method == Method::projections) return true;
    // For length 6, q 4 and r 2 the ball has 1 + 18 + 135 = 154 words against 15 sets, above 8 *
    // 15 = 120, and the bitmaps need 15 * 256 = 3840 bits, within the 4096 of the space:
    // projections are used.
    double ball = 0;
    for (int i = 0; i <= r; ++i)
        ball += binomial(length_, i) * std::pow(q_ - 1, i);
    const double sets = binomial(length_, r);
    return ball > 8 * sets && sets * std::pow(q_, length_ - r) <= std::pow(q_, length_);
}

// One projection for every set of r positions, in lexicographic order of the sets.
void CoverSet::make_projections() {
    const int r = threshold_ - 1;
    const int b = std::countr_zero(static_cast<unsigned>(q_)); // bits of a digit
    const std::uint64_t bits = std::uint64_t{1} << (b * (length_ - r));
    // Rounded up to whole 64-bit words, so that each bitmap starts on a word of bits_ and shares
    // none with its neighbour.
    const std::size_t words = static_cast<std::size_t>((bits + 63) / 64);
    std::vector<int> out(static_cast<std::size_t>(r));
    for (int i = 0; i < r; ++i)
        out[static_cast<std::size_t>(i)] = i;
    for (;;) {
        Projection pr;
        pr.offset = projections_.size() * words;
        int kept = 0;
        // Gathers neighbouring kept digits into one run, so that of() shifts once per run. With
        // length 6, q 4 and positions 1 and 4 left out, the runs are digit 0, digits 2-3 and digit
        // 5, moved from bits 0, 4 and 10 to bits 0, 2 and 6.
        for (int p = 0; p < length_;) {
            if (std::find(out.begin(), out.end(), p) != out.end()) {
                ++p;
                continue;
            }
            int end = p;
            while (end < length_ && std::find(out.begin(), out.end(), end) == out.end())
                ++end;
            const int len = b * (end - p);
            pr.runs.push_back({b * p, b * kept, static_cast<std::uint32_t>((std::uint64_t{1} << len) - 1)});
            kept += end - p;
            p = end;
        }
        projections_.push_back(pr);
        // Steps to the next set: the rightmost position that can still move goes up by one and
        // those after it follow closely. With length 6 and r 2, {0, 5} becomes {1, 2}, and {4, 5}
        // is the last.
        int i = r - 1;
        while (i >= 0 && out[static_cast<std::size_t>(i)] == length_ - r + i)
            --i;
        if (i < 0) break;
        ++out[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < r; ++j)
            out[static_cast<std::size_t>(j)] = out[static_cast<std::size_t>(j - 1)] + 1;
    }
    bits_.assign(projections_.size() * words, 0);
}

std::uint32_t CoverSet::index(const std::uint8_t* codes) const {
    std::uint32_t x = 0;
    for (int p = 0; p < length_; ++p) {
        const unsigned c = codes[p];
        // Has to come before the subtraction, where a code of 0 would wrap round to a huge number.
        if (c < 1 || c > static_cast<unsigned>(q_))
            throw std::invalid_argument("covering: code outside 1..q");
        x += (c - 1) * pow_[p];
    }
    return x;
}

void CoverSet::clear() {
    std::fill(bits_.begin(), bits_.end(), 0);
    taken_ = 0;
}

// taken_ counts calls, so a word taken twice through take() counts twice, although its bits are
// already set.
void CoverSet::mark(std::uint32_t x) {
    ++taken_;
    if (!projections_.empty()) {
        for (const Projection& p : projections_)
            set(p.offset, p.of(x));
        return;
    }
    set(0, x);
    const int radius = threshold_ - 1;
    if (radius == 0 || q_ == 1) return;
    std::uint8_t digits[64];
    std::vector<std::uint8_t> big;
    std::uint8_t* d = digits;
    if (length_ > 64) {
        big.resize(static_cast<std::size_t>(length_));
        d = big.data();
    }
    std::uint32_t r = x;
    for (int p = 0; p < length_; ++p) {
        d[p] = static_cast<std::uint8_t>(r % static_cast<std::uint32_t>(q_));
        r /= static_cast<std::uint32_t>(q_);
    }
    mark_ball(x, d, 0, radius);
}

// Marks every word that differs from x only in positions >= from, in 1..radius of them.
void CoverSet::mark_ball(std::uint32_t x, const std::uint8_t* digits, int from, int radius) {
    // Going on only from p + 1 reaches each set of changed positions in one order, so no word is
    // marked twice. It also keeps `digits` valid for y, which differs from the first word only
    // before p + 1. With length 3, q 3 and radius 2 this marks 6 + 12 = 18 words.
    for (int p = from; p < length_; ++p) {
        const std::uint32_t base = x - digits[p] * pow_[p];
        for (int v = 0; v < q_; ++v) {
            if (v == digits[p]) continue;
            const std::uint32_t y = base + static_cast<std::uint32_t>(v) * pow_[p];
            set(0, y);
            if (radius > 1) mark_ball(y, digits, p + 1, radius - 1);
        }
    }
}

GreedyResult greedy(int length, int q, int threshold, const std::uint8_t* data, std::size_t stride,
                    std::size_t n, const std::function<bool(std::size_t)>& stop, std::size_t poll_every) {
    GreedyResult r;
    CoverSet set(length, q, threshold);
    // With 0, next_poll would stay at 0 and stop would be asked only before the first candidate.
    if (poll_every == 0) poll_every = 1;
    std::size_t next_poll = poll_every;
    for (std::size_t i = 0; i < n; ++i) {
        // The first question comes once poll_every words are done, so a shorter list, or one of
        // just that length, is reduced without asking. On a stop, word i has not been offered yet
        // and the result covers words 0 to i - 1.
        if (i == next_poll) {
            next_poll += poll_every;
            if (stop && stop(i)) {
                r.stopped = true;
                return r;
            }
        }
        if (set.offer(data + i * stride)) r.kept.push_back(i);
    }
    return r;
}

} // namespace covering
