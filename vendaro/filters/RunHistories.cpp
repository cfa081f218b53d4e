/*
 * Fills the histograms of sequences, consecutiveness and interruptions in Module1 from the archive
 * columns. Each history function hands count_history one step that clears its histogram and one
 * that adds a single column, whose values come from pointfilters. The functions for the four fixed
 * bands use fixed_bands for both steps, so clearing and counting reach the same tables.
 */
#include "vendaro/filters/RunHistories.h"

#include "pointfilters/runs.h"

#include <algorithm>

namespace vendaro {

namespace {

// Sign s of a histogram is kSigns[s - 1], so this order fixes the meaning of its second index.
constexpr char kSigns[4] = {'0', '1', '2', 'M'};

// Adds a column's consecutiveness values in a..b to a histogram of value by sign.
template <class Hist> void add_values(Hist& h, std::string_view col, int a, int b) {
    if (a > b) return;
    for (std::size_t s = 1; s <= 4; ++s) {
        // Bit l of the mask stands for value l, so a value the sign shows twice in one column
        // still adds 1. A mask with bits 1 and 2 set raises h(1, s) and h(2, s).
        const std::uint32_t values = pointfilters::run_values(col, kSigns[s - 1], a, b);
        for (std::size_t l = 0; l <= Hist::last1; ++l)
            if (values >> l & 1u) ++h(l, s);
    }
}

// Applies f(histogram, a, b) to the four fixed bands 1-3, 4-6, 7-9, 10-12 and their histograms.
template <class H, class F> void fixed_bands(H& h1, H& h2, H& h3, H& h4, F f) {
    f(h1, 1, 3);
    f(h2, 4, 6);
    f(h3, 7, 9);
    f(h4, 10, 12);
}

int position(int p) {
    return std::clamp(p, 1, 12);
}

} // namespace

int sequence_presences(std::string_view colonna, std::string_view sequence) {
    return pointfilters::sequence_count(colonna, sequence);
}

Long sequence_history(Module1& m, std::string_view sequence, const ArchiveSource& src) {
    return count_history(
        m, src, [&] { m.st_seq.fill(0); },
        [&](std::string_view c) {
            // The number of presences is itself the index, so a column without the sequence raises
            // entry 0.
            if (!sequence.empty()) ++m.st_seq(static_cast<std::size_t>(sequence_presences(c, sequence)));
        });
}

Long consecutiveness_bands_history(Module1& m, const ArchiveSource& src) {
    const auto each = [&](auto f) { fixed_bands(m.st_cons1, m.st_cons2, m.st_cons3, m.st_cons4, f); };
    return count_history(
        m, src, [&] { each([](auto& h, int, int) { h.fill(0); }); },
        [&](std::string_view c) { each([&](auto& h, int a, int b) { add_values(h, c, a, b); }); });
}

Long consecutiveness_band_history(Module1& m, int a, int b, const ArchiveSource& src) {
    // Each end is clamped by itself and the two are not swapped: 0..15 becomes 1..12, 8..3 stays
    // reversed and adds nothing, and 14..20 becomes the single position 12.
    a = position(a);
    b = position(b);
    return count_history(
        m, src, [&] { m.st_consud.fill(0); }, [&](std::string_view c) { add_values(m.st_consud, c, a, b); });
}

Long interruptions_bands_history(Module1& m, const ArchiveSource& src) {
    const auto each = [&](auto f) { fixed_bands(m.st_int1, m.st_int2, m.st_int3, m.st_int4, f); };
    return count_history(
        m, src, [&] { each([](auto& h, int, int) { h.fill(0); }); },
        [&](std::string_view c) {
            each([&](auto& h, int a, int b) {
                ++h(static_cast<std::size_t>(pointfilters::interruptions(c, a, b)));
            });
        });
}

Long interruptions_band_history(Module1& m, int a, int b, const ArchiveSource& src) {
    a = position(a);
    b = position(b);
    return count_history(
        m, src, [&] { m.st_intud.fill(0); },
        [&](std::string_view c) {
            // The test skips only the histogram for a reversed band; it does not stop the pass
            // over the archive.
            if (a <= b) ++m.st_intud(static_cast<std::size_t>(pointfilters::interruptions(c, a, b)));
        });
}

} // namespace vendaro
