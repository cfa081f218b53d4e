#pragma once
// Filters of the betting engines over a column kept as sign lanes: one bit per position, in the
// lane of the sign the position holds, so that no two lanes share a position.
//
// An AND or OR filter scores a point for each of its positions holding one of its signs: the
// bits of the column inside the filter's mask. AND filters count through links: a link names
// some of them and admits numbers of them satisfied (their points admitted), and the column
// needs every link satisfied. Of the OR filters the first whose points are admitted is enough;
// with none there is nothing to satisfy. A sequence of signs is counted from the left without
// overlap.

#include <array>
#include <bit>
#include <cstdint>

namespace pointfilters {

// Bit `count` of an admission mask.
inline bool allowed(std::uint32_t bits, int count) {
    return (bits >> count) & 1u;
}

struct PointFilters {
    struct Link {
        int n = 0;                         // filters named by the link
        std::array<std::int8_t, 20> fil{}; // their AND filters (0-based), -1 = never satisfied
        std::uint32_t allowed = 0;         // bit v: v satisfied filters admitted
    };
    int and_n = 0;
    std::array<std::uint64_t, 20> and_mask{}; // lane bits that score a point
    std::array<std::uint32_t, 20> and_pts{};  // bit p: p points satisfy the filter
    int link_n = 0;
    std::array<Link, 50> links{};
    int or_n = 0;
    std::array<std::uint64_t, 20> or_mask{};
    std::array<std::uint32_t, 20> or_pts{};

    // `points(bits)` counts the bits of a masked column.
    template <class Points> bool and_ok(std::uint64_t col, Points points) const {
        for (int l = 0; l < link_n; ++l) {
            const Link& link = links[static_cast<std::size_t>(l)];
            int satisfied = 0;
            for (int k = 0; k < link.n; ++k) {
                const int o = link.fil[static_cast<std::size_t>(k)];
                if (o >= 0 && allowed(and_pts[static_cast<std::size_t>(o)],
                                      points(col & and_mask[static_cast<std::size_t>(o)])))
                    ++satisfied;
            }
            if (!allowed(link.allowed, satisfied)) return false;
        }
        return true;
    }
    template <class Points> bool or_ok(std::uint64_t col, Points points) const {
        if (or_n == 0) return true;
        for (int o = 0; o < or_n; ++o)
            if (allowed(or_pts[static_cast<std::size_t>(o)],
                        points(col & or_mask[static_cast<std::size_t>(o)])))
                return true;
        return false;
    }
};

// A sequence of signs to find in a column, of `len` signs: the lane of each of them, the start
// positions it may take (bit i: position i + 1) and the admitted numbers of occurrences.
struct Sequence {
    int len = 0;
    std::array<std::uint8_t, 16> lane{};
    std::uint32_t starts = 0;
    std::uint32_t allowed = 0;

    // `lanes` holds the column's lane masks, indexed by the lanes named in `lane`.
    bool ok(const std::uint32_t* lanes) const;
};

// The occurrences of a sequence of `len` signs counted from the left without overlap: bit i of
// `hits` is set where an occurrence starts at position i + 1; after each one counted the scan
// goes on behind it.
inline int occurrences(std::uint32_t hits, int len) {
    int found = 0;
    while (hits != 0) {
        const int at = std::countr_zero(hits);
        ++found;
        const int next = at + len;
        hits = next >= 32 ? 0 : hits & ~((1u << next) - 1);
    }
    return found;
}

inline bool Sequence::ok(const std::uint32_t* lanes) const {
    std::uint32_t hits = starts;
    for (int t = 0; t < len && hits != 0; ++t)
        hits &= lanes[lane[static_cast<std::size_t>(t)]] >> t;
    return pointfilters::allowed(allowed, occurrences(hits, len));
}

} // namespace pointfilters
