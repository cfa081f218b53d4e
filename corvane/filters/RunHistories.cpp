/*
 * Counts sequences, runs and sign changes of the archive's columns into the model's histograms.
 * Run lengths come as a bit set per sign and may raise several cells for one column, while the
 * other counts raise one entry per histogram. The fixed-band histories use one list of bands for
 * both clearing and counting, so the two cannot drift apart.
 */
#include "corvane/filters/RunHistories.h"

#include <string>

namespace corvane {

namespace {

constexpr char kSigns[3] = {'1', 'X', '2'};

// Adds a column's consecutiveness values in a..b to a histogram of value by sign.
template <class Hist> void add_values(Hist& h, std::string_view col, int a, int b) {
    for (std::size_t s = 1; s <= 3; ++s) {
        // Bit l stands for value l, so equal runs count once. In matches 1-3, "1X1" raises (1, 1)
        // for "1", (1, 2) for "X" and (0, 3) for the absent "2".
        const std::uint32_t values = run_values(col, kSigns[s - 1], a, b);
        for (std::size_t l = 0; l <= Hist::last1; ++l)
            if (values >> l & 1u) ++h(l, s);
    }
}

// Applies f(histogram, a, b) to the four fixed bands 1-3, 4-6, 7-9 and 10-13 and their histograms.
template <class H1, class H4, class F> void fixed_bands(H1& h1, H1& h2, H1& h3, H4& h4, F f) {
    // The last band has four matches instead of three, hence its own histogram type; f must accept
    // both.
    f(h1, 1, 3);
    f(h2, 4, 6);
    f(h3, 7, 9);
    f(h4, 10, 13);
}

} // namespace

Long sequence_history(Module1& m, std::string_view sequence, const ArchiveSource& src) {
    // Set before the archive is read, so it holds the new length even when reading fails.
    m.st_seqlen = static_cast<Byte>(sequence.size());
    return count_history(
        m, src, [&] { m.st_seq.fill(0); },
        [&](std::string_view c) {
            if (!sequence.empty()) ++m.st_seq(static_cast<std::size_t>(occurrences(c, sequence)));
        });
}

Long consecutiveness_bands_history(Module1& m, const ArchiveSource& src) {
    const auto each = [&](auto f) { fixed_bands(m.st_consf1, m.st_consf2, m.st_consf3, m.st_consf4, f); };
    return count_history(
        m, src, [&] { each([](auto& h, int, int) { h.fill(0); }); },
        [&](std::string_view c) { each([&](auto& h, int a, int b) { add_values(h, c, a, b); }); });
}

Long consecutiveness_band_history(Module1& m, int a, int b, const ArchiveSource& src) {
    // The model does not record a and b here; the caller must know which band st_cons belongs to.
    return count_history(
        m, src, [&] { m.st_cons.fill(0); }, [&](std::string_view c) { add_values(m.st_cons, c, a, b); });
}

Long interruptions_bands_history(Module1& m, const ArchiveSource& src) {
    const auto each = [&](auto f) { fixed_bands(m.st_intf1, m.st_intf2, m.st_intf3, m.st_intf4, f); };
    return count_history(
        m, src, [&] { each([](auto& h, int, int) { h.fill(0); }); },
        [&](std::string_view c) {
            // Each column raises one entry per band, so every histogram sums to st_ncol. "1XX2"
            // gives 1 in band 1-3; the change from match 3 to 4 falls between bands.
            each([&](auto& h, int a, int b) { ++h(static_cast<std::size_t>(interruptions(c, a, b))); });
        });
}

Long interruptions_band_history(Module1& m, int a, int b, const ArchiveSource& src) {
    return count_history(
        m, src, [&] { m.st_int.fill(0); },
        [&](std::string_view c) { ++m.st_int(static_cast<std::size_t>(interruptions(c, a, b))); });
}

} // namespace corvane
