#pragma once
// Corvane's system model: the forecast of the 13 matches, the percentages, every filter setting
// with its elaborated snapshot (the members ending in _el), the automatic-percentage settings,
// the result and reduction arrays, the settings and the run flags. Every window reads and writes
// the members directly by name; the member functions are the model's shared procedures.
//
// Conventions kept from the original program:
// - arrays keep their declared index ranges from 0: matches are 1..13 and signs 1..3 (1 = "1",
//   2 = "X", 3 = "2"); index 0 of a match or sign dimension is never used, except in n_fin, par,
//   simm and the archive histograms st_*;
// - storing a number into Byte/Integer/Long rounds half to even and refuses values outside the
//   type (vb::toByte and friends, vb::ConversionError);
// - flags typed "0/1" hold 1 or 0, "-1/0" flags are Integers holding -1 or 0;
// - a freshly constructed Module1 is all zero/empty, as the program is before start-up.

#include "vb/model.h"
#include "vb/number.h"

#include <cassert>
#include <cstddef>
#include <string>
#include <vector>

namespace corvane {

using namespace vb::modeltypes;

// The reduced columns, declared (0..13, 0..cap): rid_col(m, c) is the sign code of match m in
// column c. Stored column by column, so the 14 entries of one column (index 0 unused) are
// contiguous: column(c)[m] == rid_col(m, c).
class RidCols {
  public:
    static constexpr std::size_t rows = 14;

    Byte& operator()(std::size_t m, std::size_t c) {
        assert(m < rows && c * rows + m < d_.size());
        return d_[c * rows + m];
    }
    const Byte& operator()(std::size_t m, std::size_t c) const {
        assert(m < rows && c * rows + m < d_.size());
        return d_[c * rows + m];
    }
    Byte* column(std::size_t c) {
        assert(c * rows < d_.size());
        return d_.data() + c * rows;
    }
    const Byte* column(std::size_t c) const {
        assert(c * rows < d_.size());
        return d_.data() + c * rows;
    }
    // Number of columns held (cap + 1 after redim(cap)); 0 before the first sizing.
    std::size_t columns() const { return d_.size() / rows; }
    // Sizes the array to columns 0..cap. With preserve the columns that still fit keep their
    // signs and new ones are 0; without it every entry is 0.
    void redim(std::size_t cap, bool preserve);

  private:
    std::vector<Byte> d_;
};

// The percentage of a chosen sign that is no number in 0..255: match 1..13, sign 1..3.
class PercentageError : public vb::ConversionError {
  public:
    PercentageError(int match, int sign, const std::string& what)
        : vb::ConversionError(what), match_(match), sign_(sign) {}
    int match() const { return match_; }
    int sign() const { return sign_; }

  private:
    int match_, sign_;
};
// What the program tells of it: "La percentuale del segno X della partita 3 non è un numero intero
// da 0 a 255".
std::string percentage_error_text(const PercentageError& e);

struct Module1 {
    // ---- Files and names
    String app_path;  // program folder, ending with the separator
    String nome_sist; // current system file name
    String arc_sqd;   // teams archive in use (settings row 2)
    Byte arc_def = 0; // 1 = arc_sqd is the default archive (settings row 3)
    String arc_col;   // "colonne.mdb"
    String conc_n;    // contest number (at most 2 characters)
    String conc_data; // contest date (at most 10 characters)

    // ---- Forecast and teams
    Arr2<Long, 13, 2> sqd; // sqd(m, 1) home, sqd(m, 2) away team ID; 1 = no team
    Arr2<Long, 13, 2> sqd_el;
    Arr2<Byte, 13, 3> pron; // 1 when sign s is chosen for match m
    Arr2<Byte, 13, 3> pron_el;
    Arr<Byte, 13> nsegni{};   // chosen signs of match m, 0..3
    Arr2<Byte, 13, 3> lsegni; // k-th chosen sign of match m in the order 1, X, 2; 0 past them
    Byte n_fissi = 0;         // matches with one sign
    Byte n_doppie = 0;        // matches with two signs
    Byte n_triple = 0;        // matches with three signs
    double n_int = 0;         // columns of the integral system (a real number); 0 while incomplete

    // ---- Percentages
    Arr2<Variant, 13, 3> picc; // percentage of sign s of match m (a number or a box text)
    Arr2<Byte, 13, 3> picc_el;
    Arr2<Byte, 13, 3> lperc; // percentage of the k-th chosen sign (order of lsegni)
    Byte picc_on = 0;        // 0/1: percentages and picchetto enabled
    Long picc_on_el = 0;

    // ---- Picchetto
    Byte picc_mfasce = 0; // 0/1 mode "Estrai per fasce di percentuale"
    Byte picc_mfasce_el = 0;
    Arr2<Single, 5, 3> prange; // range r: (r,1) low, (r,2) high average percentage, (r,3) 1.0 = on
    Arr2<Single, 5, 3> prange_el;
    Byte picc_mprime = 0; // 0/1 mode "Prime N"
    Byte picc_mprime_el = 0;
    Long picc_n = 0; // the N of "Prime N"
    Long picc_n_el = 0;
    Byte picc_escl = 0; // 0/1 "Escludi percentuali uguali"
    Byte picc_escl_el = 0;

    // ---- Interruzioni
    Byte int_on = 0;
    Byte int_on_el = 0;
    Arr2<Byte, 4, 5> int_fasce; // band b: (b,1) first, (b,2) last match, (b,3) min, (b,4) max, (b,5) on
    Arr2<Byte, 4, 5> int_fasce_el;
    Byte int_gen = 0; // 0/1 general range on
    Byte int_gen_el = 0;
    Byte int_min = 0;
    Byte int_min_el = 0;
    Byte int_max = 0;
    Byte int_max_el = 0;

    // ---- Presenze: pres(s, c + 1) allows c signs s; pres(s, 15) = test of sign s on
    Byte pres_on = 0;
    Byte pres_on_el = 0;
    Arr2<Byte, 3, 15> pres;
    Arr2<Byte, 3, 15> pres_el;

    // ---- Formule derivate: fder(f, 1..3) counts of 1, X, 2; fder(f, 4) = allowed
    Byte fder_on = 0;
    Byte fder_on_el = 0;
    Arr2<Byte, 105, 4> fder;
    Arr2<Byte, 105, 4> fder_el;

    // ---- AND filters
    Byte qand_on = 0;
    Byte qand_on_el = 0;
    Arr3<Byte, 13, 20, 2> qand; // qand(m, f, 1..2): the cell's one or two signs; 0 = none
    Arr3<Byte, 13, 20, 2> qand_el;
    Arr2<Byte, 20, 15> qand_pti; // (f, p + 1) allows p points; (f, 15) filter on
    Arr2<Byte, 20, 15> qand_pti_el;
    Arr2<Byte, 50, 21> qand_lfil; // link l: (l,1) = n filters, (l,2..n+1) their ordinals
    Arr2<Byte, 50, 21> qand_lfil_el;
    Arr2<Byte, 50, 22> qand_lpti; // link l: (l,1) = k values, (l,2..k+1) allowed satisfied counts
    Arr2<Byte, 50, 22> qand_lpti_el;
    Arr<String, 50> qand_ltxt; // link lines as the AND window lists them
    Arr<String, 50> qand_ltxt_el;

    // ---- OR filters (laid out as the AND filters)
    Byte qor_on = 0;
    Byte qor_on_el = 0;
    Arr3<Byte, 13, 20, 2> qor;
    Arr3<Byte, 13, 20, 2> qor_el;
    Arr2<Byte, 20, 15> qor_pti;
    Arr2<Byte, 20, 15> qor_pti_el;

    // ---- Consecutività
    Byte cons_on = 0;
    Byte cons_on_el = 0;
    Arr2<Byte, 3, 15> cons_gen; // sign s: (s, L + 1) allows runs of length L; (s, 15) on
    Arr2<Byte, 3, 15> cons_gen_el;
    Arr2<Byte, 4, 2> cons_fasce; // band b: (b,1) first, (b,2) last match
    Arr2<Byte, 4, 2> cons_fasce_el;
    Arr2<Byte, 12, 15> cons_pti; // row (b - 1) * 3 + s: (r, L + 1) allows L; (r, 15) on
    Arr2<Byte, 12, 15> cons_pti_el;

    // ---- Sequele
    Byte seq_on = 0;
    Byte seq_on_el = 0;
    Arr2<Byte, 13, 20> seq; // seq(m, q): sign of the cell, 0 = empty
    Arr2<Byte, 13, 20> seq_el;
    Arr2<Byte, 20, 15> seq_pti; // (q, c + 1) allows c occurrences; (q, 15) on
    Arr2<Byte, 20, 15> seq_pti_el;

    // ---- Paralleli and Simmetrie: par(n) / simm(n) allow exactly n equal pairs
    Byte par_on = 0;
    Byte par_on_el = 0;
    Arr<Byte, 6> par{};
    Arr<Byte, 6> par_el{};
    Byte simm_on = 0;
    Byte simm_on_el = 0;
    Arr<Byte, 6> simm{};
    Arr<Byte, 6> simm_el{};

    // ---- Distanza segni: dists(s, d) allows distance d (1..12); dists(s, 13) on
    Byte dists_on = 0;
    Byte dists_on_el = 0;
    Arr2<Byte, 3, 13> dists;
    Arr2<Byte, 3, 13> dists_el;

    // ---- Distanza colonne
    Byte distc_on = 0;
    Byte distc_on_el = 0;
    Arr<String, 13> distc_rif; // reference column: "1", "X", "2" or empty
    Arr<String, 13> distc_rif_el;
    Integer distc_sum = 0; // reference percentage sum (no snapshot)
    Byte distc_simm = 0;   // 1 = symmetric distance
    Byte distc_simm_el = 0;
    Single distc_d = 0;
    Single distc_d_el = 0;
    Single distc_sx = 0;
    Single distc_sx_el = 0;
    Single distc_dx = 0;
    Single distc_dx_el = 0;

    // ---- Automatic percentages
    Byte auto_cls = 0;  // 0/1 base "Classifica"
    Byte auto_reti = 0; // 0/1 base "Reti Fatte/Subite"
    Byte auto_vps = 0;  // 0/1 base "Vittorie/Pareggi/Sconfitte"
    Byte auto_arc = 0;  // 0/1 base "Archivio colonne"
    Byte peso_cls = 0;
    Byte peso_reti = 0;
    Byte peso_vps = 0;
    Byte peso_arcsqd = 0;
    Byte peso_arccol = 0;
    Byte peso_campo = 0;
    Arr<Byte, 13> campo_chk{};  // 1 = match m on a heavy pitch
    Integer auto_rest = 0;      // -1/0 return percentages and signs
    Integer auto_solosegni = 0; // -1/0 signs only (not reset by init_auto)
    Integer auto_solopicc = 0;  // -1/0 percentages only (not reset by init_auto)

    // ---- Result and reduction
    Arr<Long, 1> n_fin{}; // (0) columns of the current result, (1) kept by the last reduction
    Long col_cap = 0;     // last column index of rid_col, rid_pos, rid_perc
    RidCols rid_col;
    std::vector<Long> rid_pos;     // Column number of column c (0..col_cap)
    std::vector<Integer> rid_perc; // percentage sum of column c (0..col_cap)
    Integer rid_fatta = 0;         // -1 when the current result is the reduction in memory
    Byte rid_sel = 0;              // reduction chosen: 2 = N-1, 3 = N-2, 0 = none
    Byte rid_tipo = 0;             // reduction of the current result
    Integer stampa_ok = 0;         // -1 when the column list database holds the current result

    // ---- Settings (table tab_ini rows 1..14; arc_sqd and arc_def above)
    Long prezzo = 0;
    Integer stag_in = 0;
    Integer sch_x = 0;
    Integer sch_y = 0;
    Integer sch_dist = 0;
    Integer sch_hdist = 0;
    Byte sch_conc = 0;
    Byte msg1_show = 0;
    Byte msg2_show = 0;
    Integer sch_marc = 0;
    Single fatt_euro = 0;
    String int_file;

    // ---- Run flags and values handed between windows
    bool annulla = false; // no valid result / stop request
    Integer upd_lock = 0; // -1 while code rewrites controls
    Byte elab_first = 0;
    Long prog_cnt = 0;
    Integer idx_ptifasce = 0;
    Byte k = 0; // sign index handed to the general points window

    // ---- Work values of the filter and output windows
    Arr<String, 13> col_vinc; // winning column: "1", "X", "2" or empty
    Arr<Byte, 13> vinc_colore{};
    // The histories over the winning-columns archive: st_ncol archive columns read, and the
    // histograms of the last computation. Long, not Integer: an archive past 32767 columns, or a
    // weighted histogram (the sign distances add up to 12 a column), must not overflow.
    Long st_ncol = 0;
    Arr<Long, 13> st_pti{};
    Arr<Long, 105> st_fder{};
    Arr<Long, 12> st_int{};
    Arr<Long, 2> st_intf1{};
    Arr<Long, 2> st_intf2{};
    Arr<Long, 2> st_intf3{};
    Arr<Long, 3> st_intf4{};
    Arr<Long, 13> st_seq{};
    Byte st_seqlen = 0; // signs of the sequence st_seq counts
    Arr2<Long, 13, 3> st_cons;
    Arr2<Long, 3, 3> st_consf1;
    Arr2<Long, 3, 3> st_consf2;
    Arr2<Long, 3, 3> st_consf3;
    Arr2<Long, 4, 3> st_consf4;
    Arr2<Long, 13, 3> st_segni;
    Arr<Long, 6> st_ps{};

    // ---- Constant tables
    Arr<String, 3> segni;     // "1", "X", "2"
    Arr<String, 3> segni_col; // "1", "2", "4" (column text file)
    Arr<String, 7> serie;     // "A", "B", "C1A", "C1B", "C2A", "C2B", "C2C"

    // ---- Reset procedures (each sets both copies where a snapshot exists)
    void init_serie();
    void init_segni();
    void init_auto();
    void init_sp();
    void init_nsegni();
    void init_sqd();
    void init_pron();
    void init_perc();
    void init_picc();
    void init_int();
    void init_pres();
    void init_fder();
    void init_and(); // calls init_andlink
    void init_andlink();
    void init_or();
    void init_cons();
    void init_seq();
    void init_par();
    void init_simm();
    void init_dists();
    void init_distc();
    // Every reset procedure above in start-up order (init_serie .. init_distc).
    void reset_all();
    // The run state start-up sets after the resets: col_cap 3000, annulla true, rid_fatta,
    // upd_lock and stampa_ok 0.
    void set_start_flags();

    // ---- Elaborated snapshot
    // Copies the forecast and every filter setting into the _el copies. A percentage (picc) is
    // stored rounded half to even to a Byte; one that cannot be converted is stored as 0, and
    // sist_cmp then reports the change, so taking the snapshot never fails.
    void sist_snap();
    // -1 when a compared value differs from its snapshot, 0 when none does. A percentage
    // compares as the whole number the development uses (picc rounded half to even to a Byte)
    // against picc_el; one that cannot be converted counts as changed.
    Integer sist_cmp() const;

    // ---- Shared procedures
    // Recounts n_fissi, n_doppie, n_triple and n_int from nsegni.
    void calc_fdt();
    // Rebuilds lsegni from pron: lsegni = chosen_signs().
    void mk_lsegni();
    // Rebuilds lperc from pron and picc: lperc = chosen_percentages(). Throws PercentageError;
    // lperc then keeps its previous content.
    void mk_lperc();
    // What mk_lsegni and mk_lperc store, built without changing the model: the chosen signs of
    // each match in the order 1, X, 2 (0 past them), and their percentages rounded half to even
    // to a Byte. chosen_percentages throws PercentageError when a chosen sign's percentage is
    // not a number in 0..255.
    Arr2<Byte, 13, 3> chosen_signs() const;
    Arr2<Byte, 13, 3> chosen_percentages() const;

    // Sizes rid_col, rid_pos and rid_perc to columns 0..cap and sets col_cap = cap. With
    // preserve the columns that still fit keep their content; new entries are 0.
    void redim_rid(std::size_t cap, bool preserve);
};

// The program-wide model, all zero before start-up.
Module1& model();
// Replaces the program-wide model with a fresh all-zero one, at the same address.
void resetModelForTests();

} // namespace corvane
