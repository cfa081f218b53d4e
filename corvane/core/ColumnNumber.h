#pragma once
// The Column number: a developed column's 1-based ordinal in development order. The development
// runs 13 nested loops, match 1 outermost; the loop of match m runs k = 1..nsegni(m) over the
// chosen signs in the order of lsegni. With w(m) = product of nsegni(j) for j = m+1..13
// (w(13) = 1), pos = 1 + sum over m of (k(m) - 1) * w(m). Decoding: P := pos; for m = 1..13,
// k(m) = (P - 1) div w(m) + 1, then P := (P - 1) mod w(m) + 1.
//
// Every reader and writer of column numbers (the development, the reduction, the column list
// database, the column text file) goes through this file.

#include "corvane/core/Module1.h"
#include "numbering/numbering.h"

#include <array>
#include <optional>

namespace corvane {

using Weights = Arr<Long, 13>;           // index 1..13, index 0 unused
using SignIndexes = std::array<int, 14>; // k(1..13), 1-based, index 0 unused
using Column = std::array<Byte, 14>;     // sign codes of matches 1..13, index 0 unused

// Weights of the Column number for the given sign counts (a count outside 0..3 counts as 0).
Weights weights(const Arr<Byte, 13>& nsegni);
// Number of columns of the integral system: the product of the counts (0 when a match has none).
Long integral_size(const Arr<Byte, 13>& nsegni);

// pos of the column whose sign indexes are k(1..13).
Long encode(const SignIndexes& k, const Weights& w);

// Sign indexes k(1..13) of column `pos`; nothing when pos lies outside 1..integral_size.
std::optional<SignIndexes> decode_indexes(Long pos, const Arr<Byte, 13>& nsegni);

// Decodes the column numbers of one forecast: the weights and the integral are computed once,
// so a caller decoding a million columns pays one division per match and column.
class ColumnDecoder {
  public:
    ColumnDecoder(const Arr<Byte, 13>& nsegni, const Arr2<Byte, 13, 3>& lsegni);

    // Columns of the integral system (0 when a match has no sign).
    Long size() const { return size_; }
    const Weights& weights() const { return w_; }
    // The first match whose chosen signs lsegni does not list (1..3 codes for its nsegni signs),
    // or 0 when every match is complete. While one is not, no column decodes.
    int incomplete_match() const { return incomplete_; }

    // Writes the sign codes lsegni(m, k(m)) of column `pos` into c[1..13]. False, with c left
    // unspecified, when pos lies outside 1..size() or the forecast is incomplete.
    bool decode(Long pos, Byte* c) const {
        if (incomplete_ != 0 || pos < 1 || pos > size_) return false;
        numbering::digits<13>(w_, pos, [this, c](std::size_t m, long long k) {
            c[m] = lsegni_(m, static_cast<std::size_t>(k));
        });
        return true;
    }
    std::optional<Column> operator()(Long pos) const {
        Column c{};
        if (!decode(pos, c.data())) return std::nullopt;
        return c;
    }

  private:
    Weights w_{};
    Long size_ = 0;
    int incomplete_ = 0;
    Arr2<Byte, 13, 3> lsegni_;
};

// Sign codes of column `pos`, lsegni(m, k(m)) for every match; nothing when pos lies outside
// 1..integral_size or the forecast is incomplete. A pos means something only with the forecast
// that produced it.
std::optional<Column> decode(Long pos, const Arr<Byte, 13>& nsegni, const Arr2<Byte, 13, 3>& lsegni);

} // namespace corvane
