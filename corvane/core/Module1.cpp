/*
 * Puts the shared model into its starting state and derives the tables that later stages read.
 * Many settings are stored twice, in a field and in a twin ending in _el, and a reset gives both
 * the same value. The marks in pron feed lsegni and lperc, while the counts in nsegni feed
 * calc_fdt. Nothing here refreshes those results when their source changes, so mk_lsegni, mk_lperc
 * and calc_fdt have to run again after an edit. The reduction arrays are sized together by
 * redim_rid, apart from the resets.
 */
#include "corvane/core/Module1.h"

#include "program/model.h"
#include "vb/number.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace corvane {
void RidCols::redim(std::size_t cap, bool preserve) {
    // One extra column is allocated because columns count from 1: a cap of 3000 makes room for
    // indexes 0..3000.
    const std::size_t n = (cap + 1) * rows;
    if (preserve) {
        d_.resize(n, 0);
    } else {
        d_.assign(n, 0);
    }
}

// ---------------------------------------------------------------- reset procedures

void Module1::init_serie() {
    static const char* const names[] = {"A", "B", "C1A", "C1B", "C2A", "C2B", "C2C"};
    for (std::size_t i = 1; i <= 7; ++i)
        serie(i) = names[i - 1];
}

void Module1::init_segni() {
    segni(1) = "1";
    segni(2) = "X";
    segni(3) = "2";
    segni_col(1) = "1";
    segni_col(2) = "2";
    segni_col(3) = "4";
}

void Module1::init_auto() {
    peso_cls = 100;
    peso_reti = 100;
    peso_vps = 100;
    peso_arccol = 100;
    peso_arcsqd = 100;
    peso_campo = 100;
    auto_cls = 0;
    auto_reti = 0;
    auto_vps = 0;
    auto_arc = 0;
    auto_rest = -1;
    for (std::size_t m = 1; m <= 13; ++m)
        campo_chk(m) = 0;
    // auto_solosegni and auto_solopicc are left as they are: the automatic window's
    // "Ca&ncella" resets the weights and bases but keeps the chosen return option.
}

void Module1::init_sp() {
    for (std::size_t m = 1; m <= 13; ++m)
        col_vinc(m).clear();
}

void Module1::init_nsegni() {
    for (std::size_t m = 1; m <= 13; ++m)
        nsegni(m) = 0;
}

void Module1::init_sqd() {
    for (std::size_t m = 1; m <= 13; ++m)
        for (std::size_t i = 1; i <= 2; ++i) {
            sqd(m, i) = 1;
            sqd_el(m, i) = 1;
        }
}

// Clears the marks and the totals, but not nsegni. A calc_fdt that runs before init_nsegni would
// therefore bring the old totals back.
void Module1::init_pron() {
    for (std::size_t m = 1; m <= 13; ++m)
        for (std::size_t s = 1; s <= 3; ++s) {
            pron(m, s) = 0;
            pron_el(m, s) = 0;
        }
    n_fissi = 0;
    n_doppie = 0;
    n_triple = 0;
    n_int = 0;
}

void Module1::init_perc() {
    for (std::size_t m = 1; m <= 13; ++m)
        for (std::size_t s = 1; s <= 3; ++s) {
            picc(m, s) = 0;
            picc_el(m, s) = 0;
        }
    picc_on = 0;
    picc_on_el = 0;
}

void Module1::init_picc() {
    for (std::size_t r = 1; r <= 5; ++r) {
        prange(r, 1) = prange_el(r, 1) = 0.0f;
        prange(r, 2) = prange_el(r, 2) = 100.0f;
        prange(r, 3) = prange_el(r, 3) = 0.0f;
    }
    // Has to follow the loop, which has just stored 0 here. Range 1 is the only one that starts
    // with a nonzero third value.
    prange(1, 3) = prange_el(1, 3) = 1.0f;
    picc_mfasce = picc_mfasce_el = 1;
    picc_n = 0;
    picc_n_el = 0;
    picc_mprime = picc_mprime_el = 0;
    picc_escl = picc_escl_el = 0;
}

void Module1::init_int() {
    // The first two values of each row are the ends of a band, and together the bands cover 1..13
    // without gap or overlap. The fourth is their difference: 3 - 1 = 2 for the first band, 13 -
    // 10 = 3 for the last.
    static const int bands[4][5] = {{1, 3, 0, 2, 0}, {4, 6, 0, 2, 0}, {7, 9, 0, 2, 0}, {10, 13, 0, 3, 0}};
    for (std::size_t b = 1; b <= 4; ++b)
        for (std::size_t i = 1; i <= 5; ++i)
            int_fasce(b, i) = int_fasce_el(b, i) = static_cast<Byte>(bands[b - 1][i - 1]);
    int_min = int_min_el = 0;
    int_max = int_max_el = 12;
    int_gen = int_gen_el = 0;
    int_on = int_on_el = 0;
}

void Module1::init_pres() {
    for (std::size_t s = 1; s <= 3; ++s)
        for (std::size_t c = 1; c <= 15; ++c)
            pres(s, c) = pres_el(s, c) = 0;
    pres_on = pres_on_el = 0;
}

void Module1::init_fder() {
    for (std::size_t f = 1; f <= 105; ++f)
        for (std::size_t i = 1; i <= 4; ++i)
            fder(f, i) = fder_el(f, i) = 0;
    fder_on = fder_on_el = 0;
}

void Module1::init_and() {
    for (std::size_t m = 1; m <= 13; ++m)
        for (std::size_t f = 1; f <= 20; ++f)
            for (std::size_t i = 1; i <= 2; ++i)
                qand(m, f, i) = qand_el(m, f, i) = 0;
    for (std::size_t f = 1; f <= 20; ++f)
        for (std::size_t p = 1; p <= 15; ++p)
            qand_pti(f, p) = qand_pti_el(f, p) = 0;
    // The links are cleared along with the filters. Calling init_andlink by itself empties only
    // the links and leaves qand, qand_pti and qand_on as they are.
    init_andlink();
    qand_on = qand_on_el = 0;
}

void Module1::init_andlink() {
    for (std::size_t l = 1; l <= 50; ++l) {
        qand_ltxt(l).clear();
        qand_ltxt_el(l).clear();
        for (std::size_t i = 1; i <= 21; ++i)
            qand_lfil(l, i) = qand_lfil_el(l, i) = 0;
        for (std::size_t i = 1; i <= 22; ++i)
            qand_lpti(l, i) = qand_lpti_el(l, i) = 0;
    }
}

void Module1::init_or() {
    for (std::size_t m = 1; m <= 13; ++m)
        for (std::size_t f = 1; f <= 20; ++f)
            for (std::size_t i = 1; i <= 2; ++i)
                qor(m, f, i) = qor_el(m, f, i) = 0;
    for (std::size_t f = 1; f <= 20; ++f)
        for (std::size_t p = 1; p <= 15; ++p)
            qor_pti(f, p) = qor_pti_el(f, p) = 0;
    qor_on = qor_on_el = 0;
}

void Module1::init_cons() {
    for (std::size_t s = 1; s <= 3; ++s)
        for (std::size_t l = 1; l <= 15; ++l)
            cons_gen(s, l) = cons_gen_el(s, l) = 0;
    // The same four bands as in init_int; a change to one table does not carry over to the other.
    static const int bands[4][2] = {{1, 3}, {4, 6}, {7, 9}, {10, 13}};
    for (std::size_t b = 1; b <= 4; ++b)
        for (std::size_t i = 1; i <= 2; ++i)
            cons_fasce(b, i) = cons_fasce_el(b, i) = static_cast<Byte>(bands[b - 1][i - 1]);
    for (std::size_t r = 1; r <= 12; ++r)
        for (std::size_t l = 1; l <= 15; ++l)
            cons_pti(r, l) = cons_pti_el(r, l) = 0;
    cons_on = cons_on_el = 0;
}

void Module1::init_seq() {
    for (std::size_t m = 1; m <= 13; ++m)
        for (std::size_t q = 1; q <= 20; ++q)
            seq(m, q) = seq_el(m, q) = 0;
    for (std::size_t q = 1; q <= 20; ++q)
        for (std::size_t c = 1; c <= 15; ++c)
            seq_pti(q, c) = seq_pti_el(q, c) = 0;
    seq_on = seq_on_el = 0;
}

void Module1::init_par() {
    // Index 0 is a real entry here and in init_simm, so seven values are cleared, unlike the
    // tables that start at 1.
    for (std::size_t n = 0; n <= 6; ++n)
        par(n) = par_el(n) = 0;
    par_on = par_on_el = 0;
}

void Module1::init_simm() {
    for (std::size_t n = 0; n <= 6; ++n)
        simm(n) = simm_el(n) = 0;
    simm_on = simm_on_el = 0;
}

void Module1::init_dists() {
    for (std::size_t s = 1; s <= 3; ++s)
        for (std::size_t d = 1; d <= 13; ++d)
            dists(s, d) = dists_el(s, d) = 0;
    dists_on = dists_on_el = 0;
}

void Module1::init_distc() {
    for (std::size_t m = 1; m <= 13; ++m) {
        distc_rif(m).clear();
        distc_rif_el(m).clear();
    }
    distc_sum = 0;
    distc_d = distc_d_el = 0.0f;
    distc_sx = distc_sx_el = 0.0f;
    distc_dx = distc_dx_el = 0.0f;
    distc_simm = distc_simm_el = 1;
    distc_on = distc_on_el = 0;
}

// The steps write separate fields, so their order is free. The derived tables lsegni and lperc,
// the reduction arrays and the flags of set_start_flags are not touched.
void Module1::reset_all() {
    init_serie();
    init_auto();
    init_sp();
    init_segni();
    init_nsegni();
    init_sqd();
    init_pron();
    init_perc();
    init_picc();
    init_int();
    init_pres();
    init_fder();
    init_and();
    init_or();
    init_cons();
    init_seq();
    init_par();
    init_simm();
    init_dists();
    init_distc();
}

void Module1::set_start_flags() {
    // Only the recorded capacity is set; the arrays get their size from redim_rid.
    col_cap = 3000;
    // While this is true the column text file is refused, so a fresh model cannot export a result
    // it does not have.
    annulla = true;
    // Any value but -1 makes the column list come from table finale instead of the reduction
    // arrays.
    rid_fatta = 0;
    upd_lock = 0;
    stampa_ok = 0;
}

// ---------------------------------------------------------------- shared procedures

void Module1::calc_fdt() {
    int fissi = 0, doppie = 0, triple = 0;
    bool incomplete = false;
    for (std::size_t m = 1; m <= 13; ++m) {
        switch (nsegni(m)) {
        case 0:
            incomplete = true;
            break;
        case 1:
            ++fissi;
            break;
        case 2:
            ++doppie;
            break;
        case 3:
            ++triple;
            break;
        default:
            break;
        }
    }
    n_fissi = static_cast<Byte>(fissi);
    n_doppie = static_cast<Byte>(doppie);
    n_triple = static_cast<Byte>(triple);
    // One match without a sign makes the product zero, yet the three counts above still describe
    // the other matches.
    if (incomplete) {
        n_int = 0;
        return;
    }
    // For example, 3 triples and 4 doubles give 27 * 16 = 432 columns, and single signs leave the
    // product unchanged. Even 13 triples, 1594323 columns, are held exactly in a double.
    double cols = 1.0; // a double-precision real, as the count has always been kept
    for (int i = 0; i < triple; ++i)
        cols *= 3.0;
    for (int i = 0; i < doppie; ++i)
        cols *= 2.0;
    n_int = cols;
}

// Packs the codes of the marked signs to the left in ascending order: marks 1, 0, 1 give l(m, 1) =
// 1 and l(m, 2) = 3. ColumnDecoder expects nsegni(m) codes in these places, so the marks and the
// count must agree.
Arr2<Byte, 13, 3> Module1::chosen_signs() const {
    Arr2<Byte, 13, 3> l;
    for (std::size_t m = 1; m <= 13; ++m) {
        std::size_t n = 0;
        for (std::size_t s = 1; s <= 3; ++s)
            if (pron(m, s) == 1) l(m, ++n) = static_cast<Byte>(s);
    }
    return l;
}

// Walks the signs in the same order as chosen_signs, so entry k of a match holds the percentage of
// the sign at entry k of lsegni.
Arr2<Byte, 13, 3> Module1::chosen_percentages() const {
    Arr2<Byte, 13, 3> l;
    for (std::size_t m = 1; m <= 13; ++m) {
        std::size_t n = 0;
        for (std::size_t s = 1; s <= 3; ++s) {
            // Skipping comes before the conversion, so unusable text beside an unmarked sign
            // raises no error.
            if (pron(m, s) != 1) continue;
            try {
                l(m, ++n) = picc(m, s).toByte();
            } catch (const vb::ConversionError& e) {
                // The conversion error does not know where the value came from; match and sign are
                // added so that percentage_error_text can name them.
                throw PercentageError(static_cast<int>(m), static_cast<int>(s), e.what());
            }
        }
    }
    return l;
}

std::string percentage_error_text(const PercentageError& e) {
    const char* sign[] = {"", "1", "X", "2"};
    // A sign outside 1..3 falls back to the empty label, which keeps the index inside the array.
    const int s = e.sign() >= 1 && e.sign() <= 3 ? e.sign() : 0;
    return "La percentuale del segno " + std::string(sign[s]) + " della partita " +
           std::to_string(e.match()) + " non è un numero intero da 0 a 255";
}

void Module1::mk_lsegni() {
    // Run this after a change to pron and before column numbers are decoded, because the decoder
    // copies lsegni when it is built.
    lsegni = chosen_signs();
}

void Module1::mk_lperc() {
    // Built aside and stored at the end, so a percentage that cannot be converted leaves the
    // previous table whole instead of half rebuilt.
    lperc = chosen_percentages();
}

void Module1::redim_rid(std::size_t cap, bool preserve) {
    // col_cap is a Long, so a larger capacity could not be recorded. The test comes first, and a
    // refused call changes nothing.
    if (cap > static_cast<std::size_t>(std::numeric_limits<Long>::max()))
        throw std::length_error("reduction arrays too large");
    rid_col.redim(cap, preserve);
    if (preserve) {
        // Sized like rid_col, with index 0 spare, so one column number addresses all three arrays.
        // Preserving keeps the old entries and zeroes only the added ones.
        rid_pos.resize(cap + 1, 0);
        rid_perc.resize(cap + 1, 0);
    } else {
        rid_pos.assign(cap + 1, 0);
        rid_perc.assign(cap + 1, 0);
    }
    // Stored last, so col_cap does not announce a capacity that a failed allocation above never
    // provided.
    col_cap = static_cast<Long>(cap);
}

// ---------------------------------------------------------------- program-wide instance

Module1& model() {
    return program::programModel<Module1>();
}

void resetModelForTests() {
    program::resetProgramModel<Module1>();
}

} // namespace corvane
