/*
 * Resets the system model, converts between column numbers and signs, and sizes the lists of
 * developed columns. After a change of the base, base_scan must run first, then col_pesi, which
 * builds the weights from the sign counts; col_str and col_cod depend on both. A reset writes a
 * setting and its snapshot together where a snapshot exists, so the reset itself leaves no
 * difference between them. The two column lists are parallel and change size together.
 */
#include "vendaro/core/Module1.h"

#include "numbering/numbering.h"
#include "program/model.h"
#include "vb/number.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace vendaro {

using std::size_t;

// ---------------------------------------------------------------- reset procedures

void Module1::rst_base() {
    base.fill(0);
    base_snap.fill(0);
}

void Module1::rst_sqd() {
    sqd_id.fill(1);
    sqd_id_snap.fill(1);
}

void Module1::rst_ris() {
    for (auto& r : ris)
        r.clear();
}

void Module1::rst_picc() {
    for (size_t b = 1; b <= 10; ++b) {
        picc_fasce(b, 1) = picc_fasce_snap(b, 1) = 0.0f;
        picc_fasce(b, 2) = picc_fasce_snap(b, 2) = 100.0f;
        picc_fasce(b, 3) = picc_fasce_snap(b, 3) = 0.0f;
    }
    // Must follow the loop, which has just switched every band off. Band 1 then spans 0 to 100.
    picc_fasce(1, 3) = picc_fasce_snap(1, 3) = 1.0f;
    picchetto.fill(0);
    picchetto_snap.fill(0);
    picc_on = picc_on_snap = 0;
    picc_nouguali = picc_nouguali_snap = 0;
}

void Module1::rst_cons() {
    cons_ptigen.fill(0);
    cons_ptigen_snap.fill(0);
    // The fourth band ends at the last position, 12: nothing lies beyond it.
    static const Byte bands[4][2] = {{1, 3}, {4, 6}, {7, 9}, {10, 12}};
    for (size_t b = 1; b <= 4; ++b)
        for (size_t k = 1; k <= 2; ++k)
            cons_fasce(b, k) = cons_fasce_snap(b, k) = bands[b - 1][k - 1];
    cons_ptifasce.fill(0);
    cons_ptifasce_snap.fill(0);
    cons_on = cons_on_snap = 0;
}

void Module1::rst_int() {
    // As for the consecutiveness bands, the fourth band ends at position 12.
    static const int bands[4][5] = {{1, 3, 0, 2, 0}, {4, 6, 0, 2, 0}, {7, 9, 0, 2, 0}, {10, 12, 0, 3, 0}};
    for (size_t b = 1; b <= 4; ++b)
        for (size_t k = 1; k <= 5; ++k)
            int_fasce(b, k) = int_fasce_snap(b, k) = static_cast<Integer>(bands[b - 1][k - 1]);
    int_min = int_min_snap = 0;
    int_max = int_max_snap = 12;
    int_gen = int_gen_snap = 0;
    int_on = int_on_snap = 0;
}

void Module1::rst_pres() {
    pres.fill(0);
    pres_snap.fill(0);
    pres_on = pres_on_snap = 0;
}

void Module1::rst_and() {
    qand_mat.fill(0);
    qand_mat_snap.fill(0);
    ptiand_mat.fill(0);
    ptiand_mat_snap.fill(0);
    // The link tables join AND filters, so they are cleared along with them; rst_link can also be
    // called alone.
    rst_link();
    qand_on = qand_on_snap = 0;
}

void Module1::rst_link() {
    // Starts at 0 so that the unused entry is emptied too.
    for (size_t l = 0; l <= 50; ++l) {
        link_txt(l).clear();
        link_txt_snap(l).clear();
    }
    link_mat.fill(0);
    link_mat_snap.fill(0);
    ptilink_mat.fill(0);
    ptilink_mat_snap.fill(0);
}

void Module1::rst_or() {
    qor_mat.fill(0);
    qor_mat_snap.fill(0);
    ptior_mat.fill(0);
    ptior_mat_snap.fill(0);
    qor_on = qor_on_snap = 0;
}

void Module1::rst_fder() {
    fder.fill(0);
    fder_snap.fill(0);
    fder_on = fder_on_snap = 0;
}

void Module1::rst_dists() {
    dists.fill(0);
    dists_snap.fill(0);
    dists_on = dists_on_snap = 0;
}

void Module1::rst_exp() {
    // Here 1 admits a result, so the neutral state is all ones; zeros would admit none.
    exp_ris.fill(1);
    exp_ris_snap.fill(1);
    exp_on = exp_on_snap = 0;
}

void Module1::rst_par() {
    par.fill(0);
    par_snap.fill(0);
    par_on = par_on_snap = 0;
}

void Module1::rst_simm() {
    simm.fill(0);
    simm_snap.fill(0);
    simm_on = simm_on_snap = 0;
}

void Module1::rst_seq() {
    // The explicit Integer makes each Variant hold a 16-bit zero; a plain 0 would be an int.
    seq.fill(Variant(Integer{0}));
    seq_snap.fill(Variant(Integer{0}));
    seq_pres.fill(0);
    seq_pres_snap.fill(0);
    seq_on = seq_on_snap = 0;
}

void Module1::rst_rid() {
    rid_gar = rid_gar_snap = 3;
    rid_on = rid_on_snap = 0;
}

void Module1::rst_distc() {
    for (size_t i = 0; i <= 12; ++i) {
        distc_rif(i).clear();
        distc_rif_snap(i).clear();
    }
    distc_rifperc = 0;
    distc_sim = distc_sim_snap = 0.0f;
    distc_sx = distc_sx_snap = 0.0f;
    distc_dx = distc_dx_snap = 0.0f;
    distc_modo = distc_modo_snap = 1;
    distc_on = distc_on_snap = 0;
}

void Module1::rst_filters() {
    rst_picc();
    rst_cons();
    rst_int();
    rst_pres();
    rst_and();
    rst_or();
    rst_fder();
    rst_dists();
    rst_exp();
    rst_par();
    rst_simm();
    rst_seq();
}

void Module1::rst_all() {
    rst_base();
    rst_sqd();
    rst_filters();
    rst_distc();
    rst_rid();
    // The column lists keep their size and old contents; n_col at 0 is what marks them as holding
    // no columns.
    comb_int = 0;
    n_col = 0;
}

void Module1::rst_startup() {
    rst_base();
    rst_sqd();
    rst_ris();
    rst_filters();
    rst_rid();
}

// ---------------------------------------------------------------- column numbers and signs

void Module1::base_scan() {
    // Clearing first leaves 0 in the entries beyond the last chosen sign.
    nsegni.fill(0);
    lsegni.fill(0);
    for (size_t i = 1; i <= 12; ++i) {
        // k advances just for chosen signs, which packs their codes to the left. With signs 1 and
        // 3 chosen, lsegni holds 1, 3, 0, 0 and nsegni is 2.
        size_t k = 0;
        for (size_t j = 1; j <= 4; ++j)
            if (base(i, j) == 1) lsegni(i, ++k) = static_cast<Byte>(j);
        nsegni(i) = static_cast<Byte>(k);
    }
}

void Module1::base_perc() {
    lperc.fill(0);
    for (size_t i = 1; i <= 12; ++i) {
        // Uses the same test and order as base_scan, so entry k of lperc belongs to entry k of
        // lsegni as long as both ran on the same base.
        size_t k = 0;
        for (size_t j = 1; j <= 4; ++j)
            if (base(i, j) == 1) {
                const Integer p = picchetto(i, j);
                // Limits the value before the cast, which would otherwise wrap: 300 becomes 255,
                // where a bare cast gives 44.
                lperc(i, ++k) = static_cast<Byte>(p < 0 ? 0 : p > 255 ? 255 : p);
            }
    }
}

void Module1::col_pesi() {
    // Position 12 varies fastest. With 2 signs at position 11 and 3 at position 12, pesi(12) is 1,
    // pesi(11) is 3 and pesi(10) is 6.
    numbering::fill_weights<12>(pesi, [this](size_t i) { return nsegni(i); });
}

String Module1::col_str(Long n) const {
    String s;
    // Digits count from 1. With those 2 and 3 signs, and one sign at each earlier position, column
    // 4 takes the second sign of position 11 and the first of position 12.
    numbering::digits<12>(pesi, n, [&](size_t i, long long d) {
        if (d >= 1 && d <= nsegni(i) && d <= 4) s += segni_txt(lsegni(i, static_cast<size_t>(d)));
    });
    return s;
}

String Module1::col_cod(Long n) const {
    String s;
    numbering::digits<12>(pesi, n, [&](size_t i, long long d) {
        // An invalid digit becomes 0 and still adds a character, so the text keeps its length and
        // later positions do not shift, unlike in col_str.
        const Byte c = (d >= 1 && d <= nsegni(i) && d <= 4) ? lsegni(i, static_cast<size_t>(d)) : 0;
        s += static_cast<char>('0' + (c >= 1 && c <= 4 ? segni_cod(c) : 0));
    });
    return s;
}

String Module1::segno_str(Byte c) {
    if (c == 4) return "M";
    // Expects codes 1 to 4: code 3 gives "2", while code 0 would give "-1".
    return std::to_string(static_cast<int>(c) - 1);
}

Integer Module1::picc_valore(const std::string& text) {
    double v = 0;
    try {
        v = vb::val(text);
    } catch (const vb::ConversionError&) {
        return 0; // no number a box can hold
    }
    constexpr double lo = std::numeric_limits<Integer>::min();
    constexpr double hi = std::numeric_limits<Integer>::max();
    // The limits are tested before rounding, so the cast cannot overflow. Inside them, 2.5 gives 2
    // and 3.5 gives 4.
    if (v <= lo) return std::numeric_limits<Integer>::min();
    if (v >= hi) return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(vb::roundHalfEven(v));
}

int prog_percent(Single fraction, bool exact_ends) {
    // Halves go up: 0.125 is 12.5 percent and gives 13.
    int p = static_cast<int>(std::floor(100.0 * static_cast<double>(fraction) + 0.5));
    // Keeps a run from looking unstarted or finished too early: 0.004 shows 1 and 0.996 shows 99.
    if (!exact_ends) {
        if (p == 0) p = 1;
        if (p == 100) p = 99;
    }
    return p;
}

// ---------------------------------------------------------------- developed columns

void Module1::redim_col(size_t cap, bool preserve) {
    // Column counts are kept in a Long, so a larger capacity is refused before either list is
    // touched.
    if (cap > static_cast<size_t>(std::numeric_limits<Long>::max()))
        throw std::length_error("column lists too large");
    if (preserve) {
        // One extra element because entries start at 1: a cap of 5 makes 6 elements. Shrinking
        // drops the entries past cap, and n_col is left for the caller to adjust.
        col_num.resize(cap + 1, 0);
        col_perc.resize(cap + 1, 0);
    } else {
        // assign overwrites every element, so no value of an earlier development remains.
        col_num.assign(cap + 1, 0);
        col_perc.assign(cap + 1, 0);
    }
}

// ---------------------------------------------------------------- program-wide instance

Module1& model() {
    return program::programModel<Module1>();
}

void resetModelForTests() {
    program::resetProgramModel<Module1>();
}

} // namespace vendaro
