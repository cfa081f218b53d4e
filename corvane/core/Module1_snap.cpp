// The elaborated snapshot: sist_snap copies the forecast and every filter setting into the _el
// copies when a development ends, sist_cmp tells whether the system has changed since.

#include "corvane/core/Module1.h"

#include "vb/number.h"

namespace corvane {
namespace {

using std::size_t;
using vb::copyRange;
using vb::same;
using vb::sameRange;

// The value read as a number (a text under the regional settings), rounded half to even into a
// Byte, as the development reads a percentage.
bool roundedByte(const Variant& v, Byte& out) {
    try {
        out = v.toByte();
        return true;
    } catch (const vb::ConversionError&) {
        return false;
    }
}

} // namespace

void Module1::sist_snap() {
    copyRange(sqd_el, sqd, 1, 13, 1, 2);
    for (size_t m = 1; m <= 13; ++m)
        for (size_t s = 1; s <= 3; ++s) {
            pron_el(m, s) = pron(m, s);
            // A percentage that cannot be converted is stored as 0; sist_cmp then finds it
            // changed, so a development is never lost to its snapshot.
            Byte b = 0;
            picc_el(m, s) = roundedByte(picc(m, s), b) ? b : 0;
        }
    picc_on_el = picc_on;
    copyRange(prange_el, prange, 1, 5, 1, 3);
    picc_mfasce_el = picc_mfasce;
    picc_n_el = picc_n;
    picc_mprime_el = picc_mprime;
    picc_escl_el = picc_escl;

    copyRange(int_fasce_el, int_fasce, 1, 4, 1, 5);
    int_min_el = int_min;
    int_max_el = int_max;
    int_gen_el = int_gen;
    int_on_el = int_on;

    copyRange(pres_el, pres, 1, 3, 1, 15);
    pres_on_el = pres_on;

    copyRange(fder_el, fder, 1, 105, 1, 4);
    fder_on_el = fder_on;

    copyRange(qand_el, qand, 1, 13, 1, 20, 1, 2);
    copyRange(qand_pti_el, qand_pti, 1, 20, 1, 15);
    copyRange(qand_ltxt_el, qand_ltxt, 1, 50);
    copyRange(qand_lfil_el, qand_lfil, 1, 50, 1, 21);
    copyRange(qand_lpti_el, qand_lpti, 1, 50, 1, 22);
    qand_on_el = qand_on;

    copyRange(qor_el, qor, 1, 13, 1, 20, 1, 2);
    copyRange(qor_pti_el, qor_pti, 1, 20, 1, 15);
    qor_on_el = qor_on;

    copyRange(cons_gen_el, cons_gen, 1, 3, 1, 15);
    copyRange(cons_fasce_el, cons_fasce, 1, 4, 1, 2);
    copyRange(cons_pti_el, cons_pti, 1, 12, 1, 15);
    cons_on_el = cons_on;

    copyRange(seq_el, seq, 1, 13, 1, 20);
    copyRange(seq_pti_el, seq_pti, 1, 20, 1, 15);
    seq_on_el = seq_on;

    copyRange(par_el, par, 0, 6);
    par_on_el = par_on;
    copyRange(simm_el, simm, 0, 6);
    simm_on_el = simm_on;

    copyRange(dists_el, dists, 1, 3, 1, 13);
    dists_on_el = dists_on;

    copyRange(distc_rif_el, distc_rif, 1, 13);
    distc_d_el = distc_d;
    distc_sx_el = distc_sx;
    distc_dx_el = distc_dx;
    distc_simm_el = distc_simm;
    distc_on_el = distc_on;
}

Integer Module1::sist_cmp() const {
    constexpr Integer changed = -1;

    // Forecast and picchetto.
    if (!sameRange(sqd, sqd_el, 1, 13, 1, 2)) return changed;
    if (!sameRange(pron, pron_el, 1, 13, 1, 3)) return changed;
    for (size_t m = 1; m <= 13; ++m)
        for (size_t s = 1; s <= 3; ++s) {
            // The development works on the percentage rounded to a whole Byte (lperc), so that
            // is what must match: a box holding "33,5" developed as 34 is unchanged.
            Byte b = 0;
            if (!roundedByte(picc(m, s), b) || b != picc_el(m, s)) return changed;
        }
    if (picc_on != picc_on_el) return changed;
    if (!sameRange(prange, prange_el, 1, 5, 1, 3)) return changed;
    if (!same(picc_mfasce, picc_mfasce_el)) return changed;
    if (picc_n != picc_n_el) return changed;
    if (!same(picc_mprime, picc_mprime_el)) return changed;
    if (!same(picc_escl, picc_escl_el)) return changed;

    // Interruzioni.
    if (!sameRange(int_fasce, int_fasce_el, 1, 4, 1, 5)) return changed;
    if (!same(int_min, int_min_el)) return changed;
    if (int_max != int_max_el) return changed;
    if (!same(int_gen, int_gen_el)) return changed;
    if (int_on != int_on_el) return changed;

    // Presenze and derived formulas.
    if (!sameRange(pres, pres_el, 1, 3, 1, 15)) return changed;
    if (!same(pres_on, pres_on_el)) return changed;
    if (!sameRange(fder, fder_el, 1, 105, 1, 4)) return changed;
    if (!same(fder_on, fder_on_el)) return changed;

    // AND filters: the links count through their texts; qand_lfil and qand_lpti are rebuilt
    // from those texts and are not compared.
    if (!sameRange(qand, qand_el, 1, 13, 1, 20, 1, 2)) return changed;
    if (!sameRange(qand_pti, qand_pti_el, 1, 20, 1, 15)) return changed;
    if (!sameRange(qand_ltxt, qand_ltxt_el, 1, 50)) return changed;
    if (!same(qand_on, qand_on_el)) return changed;

    // OR filters.
    if (!sameRange(qor, qor_el, 1, 13, 1, 20, 1, 2)) return changed;
    if (!sameRange(qor_pti, qor_pti_el, 1, 20, 1, 15)) return changed;
    if (!same(qor_on, qor_on_el)) return changed;

    // Consecutività.
    if (!sameRange(cons_gen, cons_gen_el, 1, 3, 1, 15)) return changed;
    if (!sameRange(cons_fasce, cons_fasce_el, 1, 4, 1, 2)) return changed;
    if (!sameRange(cons_pti, cons_pti_el, 1, 12, 1, 15)) return changed;
    if (cons_on != cons_on_el) return changed;

    // Column distance (distc_sum is recomputed before every development and not compared).
    if (!sameRange(distc_rif, distc_rif_el, 1, 13)) return changed;
    if (distc_d != distc_d_el) return changed;
    if (distc_sx != distc_sx_el) return changed;
    if (distc_dx != distc_dx_el) return changed;
    if (distc_simm != distc_simm_el) return changed;
    if (distc_on != distc_on_el) return changed;

    // Sequele.
    if (!sameRange(seq, seq_el, 1, 13, 1, 20)) return changed;
    if (!sameRange(seq_pti, seq_pti_el, 1, 20, 1, 15)) return changed;
    if (seq_on != seq_on_el) return changed;

    // Parallels, symmetries and sign distances.
    if (!sameRange(par, par_el, 0, 6)) return changed;
    if (par_on != par_on_el) return changed;
    if (!sameRange(simm, simm_el, 0, 6)) return changed;
    if (simm_on != simm_on_el) return changed;
    if (!sameRange(dists, dists_el, 1, 3, 1, 13)) return changed;
    if (dists_on != dists_on_el) return changed;

    return 0;
}

} // namespace corvane
