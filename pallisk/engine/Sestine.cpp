/*
 * Converts between a sestina's positions and its lexicographic rank by counting whole blocks of
 * combinations. Both directions take their block sizes from one table of binomial coefficients
 * built at compile time, so a row can be found without listing those before it.
 */
#include "pallisk/engine/Sestine.h"

#include <algorithm>

namespace pallisk {

namespace {

struct Binomiali {
    std::array<std::array<std::int64_t, 7>, kMaxGiocati + 1> c{};
    constexpr Binomiali() {
        for (int n = 0; n <= kMaxGiocati; ++n) {
            c[static_cast<std::size_t>(n)][0] = 1;
            // Pascal's rule; entries with k > n stay 0.
            for (int k = 1; k <= 6 && k <= n; ++k)
                c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                    c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
                    (k <= n - 1 ? c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)] : 0);
        }
    }
};
constexpr Binomiali kBinomiali;

} // namespace

std::int64_t binomiale(int n, int k) {
    if (n < 0 || n > kMaxGiocati || k < 0 || k > 6 || k > n) return 0;
    return kBinomiali.c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// For n = 7 and rank 5, positions 1 and 2 stay, the 4 sestine with 3 in third place are skipped,
// and the result is 1 2 4 5 6 7.
Posizioni TrovaSest(int n, std::int64_t num) {
    n = std::clamp(n, 6, kMaxGiocati);
    num = std::clamp<std::int64_t>(num, 1, binomiale(n, 6));
    // At each place, skip the blocks of sestine that start with a smaller position there.
    Posizioni p{};
    std::int64_t base = 0;
    int pos = 1;
    for (int place = 0; place < 5; ++place) {
        const int rest = 5 - place;
        while (base + binomiale(n - pos, rest) < num) {
            base += binomiale(n - pos, rest);
            ++pos;
        }
        p[static_cast<std::size_t>(place)] = pos;
        ++pos;
    }
    // With five positions fixed, each further rank moves the last one by one.
    p[5] = p[4] + static_cast<int>(num - base);
    return p;
}

std::int64_t rangoDi(int n, const Posizioni& p) {
    std::int64_t r = 1;
    int from = 1;
    for (int place = 0; place < 6; ++place) {
        // Adds the block of each smaller position that could have stood here; at the last place
        // each block is 1.
        for (int q = from; q < p[static_cast<std::size_t>(place)]; ++q)
            r += binomiale(n - q, 5 - place);
        from = p[static_cast<std::size_t>(place)] + 1;
    }
    return r;
}

} // namespace pallisk
