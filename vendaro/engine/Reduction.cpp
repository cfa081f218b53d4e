#include "vendaro/engine/Reduction.h"

#include "covering/cover_set.h"

#include <stdexcept>
#include <vector>

namespace vendaro {

namespace {

using std::size_t;

// The number of the word of match results of matches from..to (1-based) of a column, as
// covering::CoverSet numbers words: result r - 1 = (home code - 1) + 4 (away code - 1) of match t
// is digit t - 1 in base 16.
std::uint32_t result_word(const Arr<Byte, 12>& codes, int from, int to) {
    std::uint32_t x = 0;
    for (int t = from; t <= to; ++t) {
        const unsigned h = codes(static_cast<size_t>(2 * t - 1)), a = codes(static_cast<size_t>(2 * t));
        if (h < 1 || h > 4 || a < 1 || a > 4) throw std::invalid_argument("column of no sign");
        x |= ((h - 1) + 4 * (a - 1)) << (4 * (t - 1));
    }
    return x;
}

// Words of the columns of the current base, from their numbers: n - 1 = high x pesi(6) + low,
// where `high` fixes positions 1..6 (matches 1..3) and `low` positions 7..12 (matches 4..6). Each
// part's contribution to the word is looked up.
class Words {
  public:
    explicit Words(const Module1& m)
        : split_(m.pesi(6)), total_(static_cast<long long>(m.pesi(1)) * m.nsegni(1)) {
        if (split_ < 1 || total_ < 1) throw std::invalid_argument("base without signs");
        Arr<Byte, 12> codes{};
        high_.resize(static_cast<size_t>(total_ / split_));
        for (size_t h = 0; h < high_.size(); ++h) {
            col3(m, static_cast<Long>(static_cast<long long>(h) * split_ + 1), codes);
            high_[h] = result_word(codes, 1, 3);
        }
        low_.resize(static_cast<size_t>(split_));
        for (size_t l = 0; l < low_.size(); ++l) {
            col3(m, static_cast<Long>(l + 1), codes);
            low_[l] = result_word(codes, 4, 6);
        }
    }
    std::uint32_t operator()(Long number) const {
        const long long x = static_cast<long long>(number) - 1;
        if (x < 0 || x >= total_) throw std::invalid_argument("column number outside the integral");
        const auto h = static_cast<std::uint32_t>(x / split_);
        return high_[h] | low_[static_cast<size_t>(x - static_cast<long long>(h) * split_)];
    }

  private:
    long long split_;
    long long total_;
    std::vector<std::uint32_t> high_, low_;
};

} // namespace

void col3(const Module1& m, Long number, Arr<Byte, 12>& codes) {
    long long x = number;
    for (size_t i = 1; i <= 12; ++i) {
        const long long w = m.pesi(i);
        const long long d = w >= 1 && x >= 1 ? (x - 1) / w + 1 : 0;
        x -= (d - 1) * w;
        codes(i) = d >= 1 && d <= m.nsegni(i) && d <= 4 ? m.lsegni(i, static_cast<size_t>(d)) : Byte{0};
    }
}

bool autored(Module1& m, const ElabControl& ctl) {
    if (m.rid_gar != 2 && m.rid_gar != 3) throw std::invalid_argument("guarantee other than N-1 and N-2");
    m.col_pesi();
    const Long n = m.n_col;
    if (n < 1) return true;
    if (m.col_num.size() <= static_cast<size_t>(n) || m.col_perc.size() <= static_cast<size_t>(n))
        throw std::invalid_argument("lists shorter than n_col");
    const Words word(m);
    covering::CoverSet kept_set(6, 16, m.rid_gar);
    Long* num = m.col_num.data();
    Integer* perc = m.col_perc.data();

    kept_set.take_index(word(num[1])); // the first column always stays
    Long kept = 1;
    runctl::Pacer pacer(ctl);
    runctl::Every every(1000);
    for (Long j = 2; j <= n; ++j) {
        if (every()) {
            if (pacer.due()) {
                if (m.da_elab) return false;
                ctl.report(static_cast<Single>(static_cast<double>(j - 1) / n), false);
                if (m.da_elab) return false;
            }
        }
        if (!kept_set.offer_index(word(num[j]))) continue;
        ++kept;
        num[kept] = num[j];
        perc[kept] = perc[j];
    }
    m.n_col = kept;
    return true;
}

} // namespace vendaro
