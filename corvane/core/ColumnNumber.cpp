#include "corvane/core/ColumnNumber.h"

namespace corvane {

namespace {
int count_of(const Arr<Byte, 13>& nsegni, int m) {
    const int n = nsegni[m];
    return n <= 3 ? n : 0;
}
} // namespace

Weights weights(const Arr<Byte, 13>& nsegni) {
    Weights w{};
    Long acc = 1;
    for (int m = 13; m >= 1; --m) {
        w[m] = acc;
        acc *= count_of(nsegni, m);
    }
    return w;
}

Long integral_size(const Arr<Byte, 13>& nsegni) {
    Long n = 1;
    for (int m = 1; m <= 13; ++m)
        n *= count_of(nsegni, m);
    return n;
}

Long encode(const SignIndexes& k, const Weights& w) {
    Long pos = 1;
    for (int m = 1; m <= 13; ++m)
        pos += (k[m] - 1) * w[m];
    return pos;
}

std::optional<SignIndexes> decode_indexes(Long pos, const Arr<Byte, 13>& nsegni) {
    if (pos < 1 || pos > integral_size(nsegni)) return std::nullopt;
    const Weights w = weights(nsegni);
    SignIndexes k{};
    Long p = pos;
    for (int m = 1; m <= 13; ++m) {
        k[m] = (p - 1) / w[m] + 1;
        p = (p - 1) % w[m] + 1;
    }
    return k;
}

ColumnDecoder::ColumnDecoder(const Arr<Byte, 13>& nsegni, const Arr2<Byte, 13, 3>& lsegni)
    : w_(corvane::weights(nsegni)), size_(integral_size(nsegni)), lsegni_(lsegni) {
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
