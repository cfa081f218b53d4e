#include "covering/cover_set.h"

#include <algorithm>
#include <stdexcept>

namespace covering {

CoverSet::CoverSet(int length, int q, int threshold) : length_(length), q_(q), threshold_(threshold) {
    if (length < 1 || q < 1 || threshold < 1) throw std::invalid_argument("covering: bad space or threshold");
    std::uint64_t size = 1;
    pow_.resize(static_cast<std::size_t>(length));
    for (int p = 0; p < length; ++p) {
        pow_[p] = static_cast<std::uint32_t>(size);
        size *= static_cast<std::uint64_t>(q);
        if (size > (std::uint64_t{1} << 32)) throw std::invalid_argument("covering: space too large");
    }
    bits_.assign(static_cast<std::size_t>((size + 63) / 64), 0);
}

std::uint32_t CoverSet::index(const std::uint8_t* codes) const {
    std::uint32_t x = 0;
    for (int p = 0; p < length_; ++p) {
        const unsigned c = codes[p];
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

void CoverSet::mark(std::uint32_t x) {
    ++taken_;
    set(x);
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
    for (int p = from; p < length_; ++p) {
        const std::uint32_t base = x - digits[p] * pow_[p];
        for (int v = 0; v < q_; ++v) {
            if (v == digits[p]) continue;
            const std::uint32_t y = base + static_cast<std::uint32_t>(v) * pow_[p];
            set(y);
            if (radius > 1) mark_ball(y, digits, p + 1, radius - 1);
        }
    }
}

GreedyResult greedy(int length, int q, int threshold, const std::uint8_t* data, std::size_t stride,
                    std::size_t n, const std::function<bool(std::size_t)>& stop, std::size_t poll_every) {
    GreedyResult r;
    CoverSet set(length, q, threshold);
    if (poll_every == 0) poll_every = 1;
    std::size_t next_poll = poll_every;
    for (std::size_t i = 0; i < n; ++i) {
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
