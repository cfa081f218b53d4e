/*
 * Converts between a column's 1-based ordinal and its sign choices, match by match. The sign
 * counts yield the weights and the total, and an ordinal is checked against that total before it
 * is split into digits. The decoder keeps its own copy of the sign table, so later edits to the
 * caller's table do not reach it.
 */
#include "corvane/core/ColumnNumber.h"

#include "numbering/numbering.h"

namespace corvane {

namespace {
// The signs of match m; a count above 3 counts as 0.
auto counts(const Arr<Byte, 13>& nsegni) {
    return [&nsegni](std::size_t m) {
        const int n = nsegni[m];
        return n <= 3 ? n : 0;
    };
}
} // namespace

Weights weights(const Arr<Byte, 13>& nsegni) {
    Weights w{};
    numbering::fill_weights<13>(w, counts(nsegni));
    return w;
}

Long integral_size(const Arr<Byte, 13>& nsegni) {
    return numbering::total<13, Long>(counts(nsegni));
}

Long encode(const SignIndexes& k, const Weights& w) {
    return numbering::number<13>(w, k);
}

std::optional<SignIndexes> decode_indexes(Long pos, const Arr<Byte, 13>& nsegni) {
    if (pos < 1 || pos > integral_size(nsegni)) return std::nullopt;
    SignIndexes k{};
    // With two signs in matches 12 and 13 and one elsewhere, pos 3 has w(12) = 2, giving k(12) = 2
    // and k(13) = 1.
    numbering::digits<13>(weights(nsegni), pos,
                          [&k](std::size_t m, long long d) { k[m] = static_cast<int>(d); });
    return k;
}

ColumnDecoder::ColumnDecoder(const Arr<Byte, 13>& nsegni, const Arr2<Byte, 13, 3>& lsegni)
    : w_(corvane::weights(nsegni)), size_(integral_size(nsegni)), lsegni_(lsegni) {
    // The loop stops at the first bad match, so incomplete_ keeps the lowest such number.
    for (int m = 1; m <= 13 && incomplete_ == 0; ++m) {
        const int n = nsegni[m];
        bool ok = n >= 1 && n <= 3;
        for (int k = 1; ok && k <= n; ++k)
            ok = lsegni(m, k) >= 1 && lsegni(m, k) <= 3;
        if (!ok) incomplete_ = m;
    }
}

std::optional<Column> decode(Long pos, const Arr<Byte, 13>& nsegni, const Arr2<Byte, 13, 3>& lsegni) {
    return ColumnDecoder(nsegni, lsegni)(pos);
}

} // namespace corvane
