#pragma once
// Helpers of the engine tests: a model as start-up leaves it, bases and columns written as text,
// and plain transcriptions of the development loops, the filter test and the reduction as the
// program describes them, reading the model and the prepared tables directly, to check the fast
// engine against.

#include "vb/number.h"
#include "vendaro/core/Module1.h"
#include "vendaro/engine/ColumnTest.h"
#include "vendaro/engine/Prepared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vendaro::testing {

using std::size_t;

// Tests run under the Italian regional settings (decimal comma).
class Italian : public ::testing::Test {
  protected:
    void SetUp() override { vb::setRegional(vb::Regional{U',', U'.'}); }
    void TearDown() override { vb::setRegionalFromLocale("C"); }
};

inline int sign_code(char c) {
    switch (c) {
    case '0':
        return 1;
    case '1':
        return 2;
    case '2':
        return 3;
    case 'M':
        return 4;
    }
    throw std::invalid_argument(std::string("no sign: ") + c);
}

// A model as start-up leaves it, with the column distance reset as "Nuovo" does.
inline std::unique_ptr<Module1> fresh_model() {
    auto m = std::make_unique<Module1>();
    const char* txt[] = {"0", "1", "2", "M"};
    for (size_t k = 1; k <= 4; ++k) {
        m->segni_cod(k) = static_cast<Byte>(k);
        m->segni_txt(k) = txt[k - 1];
    }
    m->rst_all();
    m->da_elab = true;
    return m;
}

// The chosen signs of each position, e.g. {"01", "M", ...}; twelve entries.
inline void set_base(Module1& m, const std::vector<std::string>& signs) {
    m.base.fill(0);
    for (size_t p = 1; p <= 12; ++p)
        for (char c : signs.at(p - 1))
            m.base(p, static_cast<size_t>(sign_code(c))) = 1;
}
// Every sign on every position: the full integral of 4^12 columns.
inline void set_full_base(Module1& m) {
    for (size_t p = 1; p <= 12; ++p)
        for (size_t s = 1; s <= 4; ++s)
            m.base(p, s) = 1;
}

// "0120M..." (12 signs) as sign codes.
inline Arr<Byte, 12> column_of(const std::string& text) {
    if (text.size() != 12) throw std::invalid_argument("a column has 12 signs: " + text);
    Arr<Byte, 12> c{};
    for (size_t p = 1; p <= 12; ++p)
        c(p) = static_cast<Byte>(sign_code(text[p - 1]));
    return c;
}

// The number of a column of the current base (base_scan and col_pesi done): 1 + the sum of
// (digit - 1) x weight, the digit being the place of the position's sign among its chosen signs.
inline Long number_of(const Module1& m, const std::string& text) {
    const Arr<Byte, 12> c = column_of(text);
    Long n = 1;
    for (size_t i = 1; i <= 12; ++i) {
        size_t d = 1;
        while (d <= m.nsegni(i) && m.lsegni(i, d) != c(i))
            ++d;
        if (d > m.nsegni(i)) throw std::invalid_argument("sign not in the base: " + text);
        n += static_cast<Long>(d - 1) * m.pesi(i);
    }
    return n;
}

// ---------------------------------------------------------------- plain transcriptions

// The average percentage of a column value: value / 12 in single precision, "00.###", read back.
inline double plain_media(int col_val) {
    return vb::cdblRegional(vb::formatSingle(static_cast<float>(col_val) / 12.0f, "00.###"));
}

inline int plain_position(const Variant& v) {
    return std::clamp<int>(v.toInteger(), 1, 12);
}

// The consecutiveness walk over positions from..to with the admission row `adm` (entry R).
template <class Adm> bool plain_runs(const Arr<Byte, 12>& c, int s, int from, int to, Adm adm) {
    int r = 1, g = 0;
    for (int j = from; j <= to; ++j) {
        if (c(static_cast<size_t>(j)) == s) {
            ++r;
        } else {
            if (r >= 2 && adm(r) == 0) return false;
            r = 1;
            ++g;
        }
    }
    if (r >= 2 && adm(r) == 0) return false;
    return !(g == to - from + 1 && adm(1) == 0);
}

// Points of the n-th prepared AND or OR filter (rows 2n-1 and 2n of its table).
inline int plain_points(const Arr3<Byte, 14, 40, 3>& pk, int n, const Arr<Byte, 12>& c) {
    const size_t row = static_cast<size_t>(2 * n - 1);
    int pts = 0;
    for (size_t t = 1; t <= pk(1, row, 1); ++t) {
        const Byte sign = c(pk(t + 1, row + 1, 1));
        if (sign == pk(t + 1, row, 1) || sign == pk(t + 1, row, 2) || sign == pk(t + 1, row, 3)) ++pts;
    }
    return pts;
}

// The filter test step by step. `accepted` holds the values of the columns accepted so far.
inline bool plain_vercond(const Module1& m, const Prepared& p, const Arr<Byte, 12>& c, int col_val,
                          const std::vector<Integer>& accepted) {
    auto at = [&](int pos) { return static_cast<int>(c(static_cast<size_t>(pos))); };
    // 1. Presences
    if (m.pres_on == 1) {
        for (size_t s = 1; s <= 4; ++s) {
            if (m.pres(14, s) != 1) continue;
            int count = 0;
            for (int pos = 1; pos <= 12; ++pos)
                count += at(pos) == m.segni_cod(s);
            bool ok = false;
            for (size_t k = 1; k <= p.pres_pk(14, s); ++k)
                ok |= p.pres_pk(k, s) == count;
            if (!ok) return false;
        }
    }
    // 2. Interruptions
    if (m.int_on == 1) {
        for (size_t b = 1; b <= 4; ++b) {
            if (m.int_fasce(b, 5) != Variant(1)) continue;
            int count = 0;
            for (int j = plain_position(m.int_fasce(b, 1)) + 1; j <= plain_position(m.int_fasce(b, 2)); ++j)
                count += at(j) != at(j - 1);
            if (count > m.int_fasce(b, 4).toDouble() || count < m.int_fasce(b, 3).toDouble()) return false;
        }
        if (m.int_gen == 1) {
            int count = 0;
            for (int j = 2; j <= 12; ++j)
                count += at(j) != at(j - 1);
            if (count > m.int_max || count < m.int_min) return false;
        }
    }
    // 3. Consecutiveness
    if (m.cons_on == 1) {
        for (int s = 1; s <= 4; ++s) {
            if (m.cons_ptigen(static_cast<size_t>(s), 14) != 1) continue;
            if (!plain_runs(c, s, 1, 12, [&](int r) {
                    return m.cons_ptigen(static_cast<size_t>(s), static_cast<size_t>(r));
                }))
                return false;
        }
        for (size_t q = 1; q <= p.n_consf; ++q)
            if (!plain_runs(c, p.consf_pk(q, 3), p.consf_pk(q, 1), p.consf_pk(q, 2),
                            [&](int r) { return p.consf_pti(q, static_cast<size_t>(r)); }))
                return false;
    }
    // 4. AND filters with links
    if (m.qand_on == 1) {
        for (size_t l = 1; l <= p.n_link; ++l) {
            int satisfied = 0;
            for (size_t j = 2; j <= m.link_mat(l, 1) + 1u; ++j) {
                const int f = m.link_mat(l, j);
                if (p.ptiand_pk(static_cast<size_t>(f),
                                static_cast<size_t>(plain_points(p.qand_pk, f, c) + 1)) != 0)
                    ++satisfied;
            }
            if (p.ptilink_pk(l, static_cast<size_t>(satisfied + 1)) == 0) return false;
        }
    }
    // 5. OR filters (none enabled: nothing to satisfy)
    if (m.qor_on == 1 && p.n_or > 0) {
        bool ok = false;
        for (int n = 1; n <= p.n_or && !ok; ++n)
            ok = p.ptior_pk(static_cast<size_t>(n), static_cast<size_t>(plain_points(p.qor_pk, n, c) + 1)) ==
                 1;
        if (!ok) return false;
    }
    // 6. Derived formulas
    if (m.fder_on == 1) {
        int n[4] = {};
        for (int pos = 1; pos <= 12; ++pos)
            ++n[at(pos) - 1];
        bool ok = false;
        for (size_t r = 1; r <= static_cast<size_t>(p.n_fder) && !ok; ++r)
            ok = p.fder_pk(r, 1) == n[0] && p.fder_pk(r, 2) == n[1] && p.fder_pk(r, 3) == n[2];
        if (!ok) return false;
    }
    // 7. Sign distances
    if (m.dists_on == 1) {
        for (int s = 1; s <= 4; ++s) {
            if (m.dists(static_cast<size_t>(s), 12) != 1) continue;
            int last = 0;
            for (int q = 1; q <= 12; ++q) {
                if (at(q) != s) continue;
                if (last != 0 && m.dists(static_cast<size_t>(s), static_cast<size_t>(q - last)) != 1)
                    return false;
                last = q;
            }
        }
    }
    // 8. Exclusion of exact results
    if (m.exp_on == 1) {
        for (size_t e = 1; e <= p.n_twcut; ++e) {
            const int home = p.twcut_pk(3, e);
            if (at(home) == p.twcut_pk(1, e) && at(home + 1) == p.twcut_pk(2, e)) return false;
        }
    }
    // 9. Parallels
    if (m.par_on == 1) {
        int count = 0;
        for (int i = 1; i <= 6; ++i)
            count += at(i) == at(i + 6);
        if (m.par(static_cast<size_t>(count)) == 0) return false;
    }
    // 10. Symmetries
    if (m.simm_on == 1) {
        int count = 0;
        for (int i = 1; i <= 6; ++i)
            count += at(i) == at(13 - i);
        if (m.simm(static_cast<size_t>(count)) == 0) return false;
    }
    // 11. Sequences (one without signs has nothing to find)
    if (m.seq_on != 0) {
        for (size_t n = 1; n <= p.n_seq; ++n) {
            const int len = p.seq_pk(13, n);
            if (len == 0) continue;
            int count = 0, start = 1;
            while (start <= 13 - len) {
                int t = 0;
                while (t < len && at(start + t) == p.seq_pk(static_cast<size_t>(t + 1), n))
                    ++t;
                if (t == len) {
                    ++count;
                    start += len;
                } else {
                    ++start;
                }
            }
            if (p.seq_pres_pk(n, static_cast<size_t>(count + 1)) == 0) return false;
        }
    }
    // 12. Column distance
    if (m.distc_on == 1) {
        const float v = static_cast<float>(plain_media(col_val));
        if (!(v >= p.distc_min && v <= p.distc_max)) return false;
    }
    // 13. Picchetto bands
    if (m.picc_on == 1) {
        const double v = plain_media(col_val);
        bool met = false;
        for (size_t b = 1; b <= p.n_fasce && !met; ++b)
            met = p.fasce_pk(b, 1) <= v && v <= p.fasce_pk(b, 2);
        if (m.picc_nouguali == 1 && std::find(accepted.begin(), accepted.end(), col_val) != accepted.end())
            return false;
        if (!met) return false;
    }
    return true;
}

struct PlainList {
    std::vector<Long> num;
    std::vector<Integer> perc;
};

// The twelve nested loops with the incremental column value, testing each column with
// plain_vercond. Needs nsegni, lsegni and lperc of the model.
inline PlainList plain_develop(const Module1& m, const Prepared& p) {
    PlainList out;
    Arr<Byte, 12> col{};
    int remembered[13] = {};
    int col_val = 0;
    Long col_corr = 0;
    auto level = [&](auto&& self, int i) -> void {
        for (int k = 1; k <= m.nsegni(static_cast<size_t>(i)); ++k) {
            col(static_cast<size_t>(i)) = m.lsegni(static_cast<size_t>(i), static_cast<size_t>(k));
            const int pc = m.lperc(static_cast<size_t>(i), static_cast<size_t>(k));
            col_val += pc - remembered[i];
            remembered[i] = pc;
            if (i < 12) {
                self(self, i + 1);
                continue;
            }
            ++col_corr;
            if (plain_vercond(m, p, col, col_val, out.perc)) {
                out.num.push_back(col_corr);
                out.perc.push_back(static_cast<Integer>(col_val));
            }
        }
    };
    level(level, 1);
    return out;
}

// A column number decoded with the weights pesi in floating point: q := x / weight, the digit is
// q rounded up, x := the fraction of q times the weight rounded half to even, 0 becoming the
// weight.
inline Arr<Byte, 12> plain_decode(const Module1& m, Long n) {
    Arr<Byte, 12> c{};
    double x = n;
    for (size_t i = 1; i <= 12; ++i) {
        const double q = x / m.pesi(i);
        const auto d = static_cast<size_t>(std::ceil(q));
        x = static_cast<double>(vb::roundHalfEven((q - std::floor(q)) * m.pesi(i)));
        if (x == 0) x = m.pesi(i);
        c(i) = m.lsegni(i, d);
    }
    return c;
}

// The reduction candidate by candidate: each is compared with the kept columns, the most recent
// first, counting the matches on which they differ until the count reaches the guarantee.
inline PlainList plain_autored(const Module1& m, const PlainList& in, int rid_gar) {
    PlainList out;
    if (in.num.empty()) return out;
    std::vector<Arr<Byte, 12>> kept;
    out.num.push_back(in.num[0]);
    out.perc.push_back(in.perc[0]);
    kept.push_back(plain_decode(m, in.num[0]));
    for (size_t j = 1; j < in.num.size(); ++j) {
        const Arr<Byte, 12> cand = plain_decode(m, in.num[j]);
        bool covered = false;
        for (size_t k = kept.size(); k-- > 0 && !covered;) {
            int d = 0;
            for (size_t t = 1; t <= 6 && d < rid_gar; ++t)
                d += cand(2 * t - 1) != kept[k](2 * t - 1) || cand(2 * t) != kept[k](2 * t);
            covered = d < rid_gar;
        }
        if (covered) continue;
        kept.push_back(cand);
        out.num.push_back(in.num[j]);
        out.perc.push_back(in.perc[j]);
    }
    return out;
}

// The developed list of the model, entries 1..n_col.
inline PlainList list_of(const Module1& m) {
    PlainList l;
    for (Long i = 1; i <= m.n_col; ++i) {
        l.num.push_back(m.col_num[static_cast<size_t>(i)]);
        l.perc.push_back(m.col_perc[static_cast<size_t>(i)]);
    }
    return l;
}

// One column of a table of filter cases: its signs, whether the filter test passes it, and its
// value.
struct ColumnCase {
    const char* col;
    bool pass;
    int val = 0;
};

// Prepares `m` and decides each column with the filter test and with its plain transcription:
// both must decide as the case says.
inline void expect_columns(const Module1& m, const std::vector<ColumnCase>& rows) {
    const Prepared p = prepare(m);
    for (const ColumnCase& r : rows) {
        const auto c = column_of(r.col);
        EXPECT_EQ(vercond(column_signs(c), r.val, p, ValueSet{}), r.pass) << r.col << " value " << r.val;
        EXPECT_EQ(plain_vercond(m, p, c, r.val, {}), r.pass) << "plain: " << r.col << " value " << r.val;
    }
}

} // namespace vendaro::testing
