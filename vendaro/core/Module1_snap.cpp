// The elaborated snapshot: cond_snap copies every setting a development depends on into its
// _snap copy when a development ends without being stopped; cond_diff tells whether the system
// has changed since.

#include "vendaro/core/Module1.h"

namespace vendaro {

using vb::copyRange;
using vb::same;
using vb::sameRange;

void Module1::cond_snap() {
    copyRange(sqd_id_snap, sqd_id, 1, 12);
    copyRange(base_snap, base, 1, 12, 1, 4);
    copyRange(picchetto_snap, picchetto, 1, 12, 1, 4);
    copyRange(picc_fasce_snap, picc_fasce, 1, 10, 1, 3);
    picc_on_snap = picc_on;
    picc_nouguali_snap = picc_nouguali;
    rid_gar_snap = rid_gar;
    rid_on_snap = rid_on;

    copyRange(cons_ptigen_snap, cons_ptigen, 1, 4, 1, 14);
    copyRange(cons_fasce_snap, cons_fasce, 1, 4, 1, 2);
    copyRange(cons_ptifasce_snap, cons_ptifasce, 1, 16, 1, 14);
    cons_on_snap = cons_on;

    copyRange(int_fasce_snap, int_fasce, 1, 4, 1, 5);
    int_min_snap = int_min;
    int_max_snap = int_max;
    int_gen_snap = int_gen;
    int_on_snap = int_on;

    copyRange(pres_snap, pres, 1, 14, 1, 4);
    pres_on_snap = pres_on;

    copyRange(qand_mat_snap, qand_mat, 1, 12, 1, 20, 1, 3);
    copyRange(ptiand_mat_snap, ptiand_mat, 1, 20, 1, 14);
    copyRange(link_txt_snap, link_txt, 1, 50);
    copyRange(link_mat_snap, link_mat, 1, 50, 1, 21);
    copyRange(ptilink_mat_snap, ptilink_mat, 1, 50, 1, 22);
    qand_on_snap = qand_on;

    copyRange(qor_mat_snap, qor_mat, 1, 12, 1, 20, 1, 3);
    copyRange(ptior_mat_snap, ptior_mat, 1, 20, 1, 14);
    qor_on_snap = qor_on;

    copyRange(fder_snap, fder, 1, 455, 1, 5);
    fder_on_snap = fder_on;

    copyRange(dists_snap, dists, 1, 4, 1, 12);
    dists_on_snap = dists_on;

    copyRange(par_snap, par, 0, 6);
    par_on_snap = par_on;
    copyRange(simm_snap, simm, 0, 6);
    simm_on_snap = simm_on;

    copyRange(seq_snap, seq, 1, 12, 1, 20);
    copyRange(seq_pres_snap, seq_pres, 1, 20, 1, 14);
    seq_on_snap = seq_on;

    copyRange(distc_rif_snap, distc_rif, 1, 12);
    distc_sim_snap = distc_sim;
    distc_sx_snap = distc_sx;
    distc_dx_snap = distc_dx;
    distc_modo_snap = distc_modo;
    distc_on_snap = distc_on;

    copyRange(exp_ris_snap, exp_ris, 1, 6, 1, 16);
    exp_on_snap = exp_on;
}

bool Module1::cond_diff() const {
    // Teams, base and percentages.
    if (!sameRange(sqd_id, sqd_id_snap, 1, 12)) return true;
    if (!sameRange(base, base_snap, 1, 12, 1, 4)) return true;
    if (!sameRange(picchetto, picchetto_snap, 1, 12, 1, 4)) return true;
    if (picc_on != picc_on_snap) return true;
    if (picc_nouguali != picc_nouguali_snap) return true;
    if (!sameRange(picc_fasce, picc_fasce_snap, 1, 10, 1, 3)) return true;
    if (rid_gar != rid_gar_snap) return true;
    if (rid_on != rid_on_snap) return true;

    // Consecutiveness and interruptions.
    if (!sameRange(cons_ptigen, cons_ptigen_snap, 1, 4, 1, 14)) return true;
    if (!sameRange(cons_fasce, cons_fasce_snap, 1, 4, 1, 2)) return true;
    if (!sameRange(cons_ptifasce, cons_ptifasce_snap, 1, 16, 1, 14)) return true;
    if (cons_on != cons_on_snap) return true;
    if (!sameRange(int_fasce, int_fasce_snap, 1, 4, 1, 5)) return true;
    if (int_min != int_min_snap) return true;
    if (int_max != int_max_snap) return true;
    if (int_gen != int_gen_snap) return true;
    if (int_on != int_on_snap) return true;

    // Presences.
    if (!sameRange(pres, pres_snap, 1, 14, 1, 4)) return true;
    if (pres_on != pres_on_snap) return true;

    // AND filters: the links count through their texts, which name their filters and points;
    // link_mat and ptilink_mat are written together with them and are not compared.
    if (!sameRange(qand_mat, qand_mat_snap, 1, 12, 1, 20, 1, 3)) return true;
    if (!sameRange(ptiand_mat, ptiand_mat_snap, 1, 20, 1, 14)) return true;
    if (!sameRange(link_txt, link_txt_snap, 1, 50)) return true;
    if (qand_on != qand_on_snap) return true;

    // OR filters.
    if (!sameRange(qor_mat, qor_mat_snap, 1, 12, 1, 20, 1, 3)) return true;
    if (!sameRange(ptior_mat, ptior_mat_snap, 1, 20, 1, 14)) return true;
    if (qor_on != qor_on_snap) return true;

    // Derived formulas, sign distances, parallels and symmetries.
    if (!sameRange(fder, fder_snap, 1, 455, 1, 5)) return true;
    if (fder_on != fder_on_snap) return true;
    if (!sameRange(dists, dists_snap, 1, 4, 1, 12)) return true;
    if (dists_on != dists_on_snap) return true;
    if (!sameRange(par, par_snap, 0, 6)) return true;
    if (par_on != par_on_snap) return true;
    if (!sameRange(simm, simm_snap, 0, 6)) return true;
    if (simm_on != simm_on_snap) return true;

    // Sequences (row 0 of seq and entry 0 of seq_pres carry no meaning).
    if (!sameRange(seq, seq_snap, 1, 12, 1, 20)) return true;
    if (!sameRange(seq_pres, seq_pres_snap, 1, 20, 1, 14)) return true;
    if (seq_on != seq_on_snap) return true;

    // Column distance (distc_rifperc is recomputed before every development).
    if (!sameRange(distc_rif, distc_rif_snap, 1, 12)) return true;
    if (!same(distc_sim, distc_sim_snap)) return true;
    if (!same(distc_sx, distc_sx_snap)) return true;
    if (!same(distc_dx, distc_dx_snap)) return true;
    if (distc_modo != distc_modo_snap) return true;
    if (distc_on != distc_on_snap) return true;

    // Exclusion of exact results.
    if (!sameRange(exp_ris, exp_ris_snap, 1, 6, 1, 16)) return true;
    return exp_on != exp_on_snap;
}

} // namespace vendaro
