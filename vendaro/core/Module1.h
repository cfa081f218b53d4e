#pragma once
// Vendaro's system model: the base of chosen signs of the 12 positions, the teams and the
// percentages, every filter setting with its elaborated snapshot (the members ending in _snap),
// the developed columns as column numbers, the settings read from "vds.ini", the names of the
// program's files and the buffers of the archive history charts. Every window reads and writes
// the members directly by name; the member functions are the model's shared procedures.
//
// Conventions kept from the original program:
// - positions are 1..12 (position 2k-1 the home goals, 2k the away goals of match k) and sign
//   codes 1..4 ("0", "1", "2", "M", three goals or more); index 0 of such a dimension is unused;
// - "admission rows" (pres, ptiand_mat, ptior_mat, cons_ptigen, cons_ptifasce, seq_pres) hold in
//   entry v + 1 a 1 when the value v (0..12) is admitted and in entry 14 the row's own switch;
// - flags named *_on and the other 0/1 settings are Bytes holding 1 or 0;
// - a freshly constructed Module1 is all zero/empty, as the program is before start-up.

#include "vb/model.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vendaro {

using namespace vb::modeltypes;

struct Module1 {
    // ---- Fixed names and constants (start-up)
    String app_path;          // program folder, ending with the separator
    String sist_nome;         // current system file: "Nuovo.vdz" until one is opened
    String arc_nome;          // "arc_vd.mdb", the winning-columns archive
    String titolo;            // "Vendaro+ v1.0": main window caption and bet-slip title
    Arr<Byte, 4> segni_cod{}; // (1..4) = 1, 2, 3, 4
    Arr<String, 4> segni_txt; // (1..4) = "0", "1", "2", "M"; entry 0 stays empty
    Arr<String, 1> onoff;     // "Off", "On": captions of the on/off boxes, by the box's value

    // ---- Settings (rows of tab_ini in "vds.ini"; rows 10 and 11 are carried but serve nothing)
    Long prezzo = 0;        // 1: price of one column, lire
    String sqd_file;        // 2: teams database in use, in app_path
    Byte sqd_def = 0;       // 3: 1 = that teams database is the default
    Integer stag_ini = 0;   // 4: first year of the archive used by histories and statistics
    Integer sch_x = 0;      // 5: bet slips, X of the first "0" mark, twips
    Integer sch_y = 0;      // 6: Y of the first "0" mark
    Integer sch_dist = 0;   // 7: distance between signs, across and down
    Integer sch_dist0 = 0;  // 8: horizontal distance of the "0" signs
    Byte sch_conc = 0;      // 9: 1 = print contest number and date
    Integer marcatura = 0;  // 12: marker picture of the bet-slip display window (1..10)
    Single prezzo_euro = 0; // 13: lire per euro, shown only in the settings window
    Byte xls_cella = 0;     // 14: workbook export, 1 = one sign per cell
    bool xls_righe = false; // 15: true = signs by rows, false = by columns
    Byte xls_vis = 0;       // 16: 1 = "Rendi visibile Excel"

    // ---- The base, the teams and the percentages
    Arr2<Byte, 12, 4> base; // 1 = sign code j chosen for position i
    Arr2<Byte, 12, 4> base_snap;
    Arr<Byte, 12> nsegni{};         // chosen signs of position i (base_scan)
    Arr2<Byte, 12, 4> lsegni;       // code of the k-th chosen sign of position i, 0 beyond
    Arr2<Integer, 12, 4> picchetto; // percentage of sign j of position i, as typed
    Arr2<Integer, 12, 4> picchetto_snap;
    Arr2<Byte, 12, 4> lperc; // percentage of the k-th chosen sign (parallel to lsegni)
    Arr<Long, 12> pesi{};    // weight of position i in the column number (col_pesi)
    Arr<Long, 12> sqd_id{};  // ID_squadra of the team of position i; 1 = no team
    Arr<Long, 12> sqd_id_snap{};
    Long comb_int = 0; // columns of the integral system of the base
    String concorso;   // contest number typed in the main window
    String data_conc;  // contest date "dd/mm/yy" (prompt characters included)

    // ---- Developed columns and run state
    std::vector<Long> col_num;     // entries 1..n_col: column numbers, in development order
    std::vector<Integer> col_perc; // parallel to col_num: the column's value (sum of lperc)
    Long n_col = 0;
    Long n_integr = 0;         // integral columns counted by the last development
    bool da_elab = false;      // true = no valid development is present
    Arr<Byte, 12> col_segni{}; // sign codes of the column under test
    Byte elab_avvio = 0;       // start request of a development: 1, 2, then 0
    bool busy = false;         // true while code rewrites controls

    // ---- Percentages filter and reduction
    Byte picc_on = 0;
    Byte picc_on_snap = 0;
    Arr2<Single, 10, 3> picc_fasce; // band b: (b,1) from %, (b,2) to %, (b,3) 1 = on
    Arr2<Single, 10, 3> picc_fasce_snap;
    Byte picc_nouguali = 0; // 1 = exclude columns whose value equals another's
    Byte picc_nouguali_snap = 0;
    Byte rid_gar = 0; // 2 = guarantee 5 (N-1), 3 = guarantee 4 (N-2)
    Byte rid_gar_snap = 0;
    Byte rid_on = 0;
    Byte rid_on_snap = 0;

    // ---- Presences: pres(c, s) admits c - 1 occurrences of sign s; pres(14, s) = test of s on
    Arr2<Byte, 14, 4> pres;
    Arr2<Byte, 14, 4> pres_snap;
    Byte pres_on = 0;
    Byte pres_on_snap = 0;

    // ---- Interruptions: band b: (b,1) from, (b,2) to position, (b,3) min, (b,4) max, (b,5) on
    Arr2<Variant, 4, 5> int_fasce;
    Arr2<Variant, 4, 5> int_fasce_snap;
    Byte int_min = 0;
    Byte int_min_snap = 0;
    Byte int_max = 0;
    Byte int_max_snap = 0;
    Byte int_gen = 0; // 1 = general limits on
    Byte int_gen_snap = 0;
    Byte int_on = 0;
    Byte int_on_snap = 0;

    // ---- AND filters: qand_mat(i, f, k) the k-th sign code of filter f at position i, 0 = none
    Arr3<Byte, 12, 20, 3> qand_mat;
    Arr3<Byte, 12, 20, 3> qand_mat_snap;
    Arr2<Byte, 20, 14> ptiand_mat; // filter f: (f, p + 1) admits p points, (f, 14) filter on
    Arr2<Byte, 20, 14> ptiand_mat_snap;
    Arr<String, 50> link_txt; // text of each AND link ("Filtri: ...", "Punti: ...")
    Arr<String, 50> link_txt_snap;
    Arr2<Byte, 50, 21> link_mat; // filters joined by each link
    Arr2<Byte, 50, 21> link_mat_snap;
    Arr2<Byte, 50, 22> ptilink_mat; // admitted points of each link
    Arr2<Byte, 50, 22> ptilink_mat_snap;
    Byte qand_on = 0;
    Byte qand_on_snap = 0;

    // ---- OR filters (laid out as the AND filters)
    Arr3<Byte, 12, 20, 3> qor_mat;
    Arr3<Byte, 12, 20, 3> qor_mat_snap;
    Arr2<Byte, 20, 14> ptior_mat;
    Arr2<Byte, 20, 14> ptior_mat_snap;
    Byte qor_on = 0;
    Byte qor_on_snap = 0;

    // ---- Consecutiveness
    Arr2<Byte, 4, 14> cons_ptigen; // sign s: (s, v + 1) admits value v, (s, 14) row on
    Arr2<Byte, 4, 14> cons_ptigen_snap;
    Arr2<Byte, 4, 2> cons_fasce; // band b: (b,1) from, (b,2) to position
    Arr2<Byte, 4, 2> cons_fasce_snap;
    Arr2<Byte, 16, 14> cons_ptifasce; // row (b - 1) * 4 + s, entries as cons_ptigen
    Arr2<Byte, 16, 14> cons_ptifasce_snap;
    Byte cons_on = 0;
    Byte cons_on_snap = 0;

    // ---- Derived formulas: row r: (r, 1..4) counts of "0", "1", "2", "M", (r, 5) admitted
    Arr2<Byte, 455, 5> fder;
    Arr2<Byte, 455, 5> fder_snap;
    Byte fder_on = 0;
    Byte fder_on_snap = 0;

    // ---- Exclusion of exact results: exp_ris(k, r) = 1 admits result r (1..16) of match k.
    // Not stored in the system file.
    Arr2<Byte, 6, 16> exp_ris;
    Arr2<Byte, 6, 16> exp_ris_snap;
    Byte exp_on = 0;
    Byte exp_on_snap = 0;

    // ---- Parallels and symmetries: par(n) / simm(n) = 1 admits n of them (0..6)
    Arr<Byte, 6> par{};
    Arr<Byte, 6> par_snap{};
    Byte par_on = 0;
    Byte par_on_snap = 0;
    Arr<Byte, 6> simm{};
    Arr<Byte, 6> simm_snap{};
    Byte simm_on = 0;
    Byte simm_on_snap = 0;

    // ---- Sequences: seq(i, q) the sign of sequence q at position i (row 0 unused);
    // seq_pres(q, c + 1) admits c occurrences, (q, 14) sequence on (entry 0 unused)
    Arr2<Variant, 12, 20> seq;
    Arr2<Variant, 12, 20> seq_snap;
    Arr2<Byte, 20, 14> seq_pres;
    Arr2<Byte, 20, 14> seq_pres_snap;
    Byte seq_on = 0;
    Byte seq_on_snap = 0;

    // ---- Column distance
    Arr<String, 12> distc_rif; // reference column, one sign text per position
    Arr<String, 12> distc_rif_snap;
    Integer distc_rifperc = 0; // value of the reference column (recomputed; no snapshot)
    Single distc_sim = 0;      // symmetric distance
    Single distc_sim_snap = 0;
    Single distc_sx = 0; // asymmetric: below and above
    Single distc_sx_snap = 0;
    Single distc_dx = 0;
    Single distc_dx_snap = 0;
    Byte distc_modo = 0; // 1 = symmetric
    Byte distc_modo_snap = 0;
    Byte distc_on = 0;
    Byte distc_on_snap = 0;

    // ---- Sign distances: dists(s, d) admits distance d (1..11), dists(s, 12) = sign s on
    Arr2<Byte, 4, 12> dists;
    Arr2<Byte, 4, 12> dists_snap;
    Byte dists_on = 0;
    Byte dists_on_snap = 0;

    // ---- Archive history buffers (filled by a filter window, read by its chart window). 32-bit:
    // the sign-distance entries grow by the distance, past 16 bits from about 3,000 columns.
    Long n_col_arc = 0;        // archive columns counted by the last history computation
    Arr<Long, 12> st_pti{};    // per number of points of the selected AND or OR filter
    Arr2<Long, 13, 4> st_pres; // per count (0..13) and sign code
    Arr<Long, 6> st_parsim{};  // per number of parallels or symmetries
    Arr<Long, 12> st_seq{};    // per presence count of the selected sequence
    Arr<Long, 2> st_int1{};    // interruptions inside positions 1-3
    Arr<Long, 2> st_int2{};    // 4-6
    Arr<Long, 2> st_int3{};    // 7-9
    Arr<Long, 2> st_int4{};    // 10-12
    Arr<Long, 11> st_intud{};  // inside a band chosen in the interruptions chart
    Arr2<Long, 3, 4> st_cons1; // consecutiveness value (0..3) by sign code, band 1
    Arr2<Long, 3, 4> st_cons2;
    Arr2<Long, 3, 4> st_cons3;
    Arr2<Long, 3, 4> st_cons4;
    Arr2<Long, 12, 4> st_consud; // inside a band chosen in the consecutiveness chart
    Integer idx_ptigen = 0;      // sign whose general consecutiveness points are edited
    Integer idx_ptifasce = 0;    // band and sign whose consecutiveness points are edited
    Integer cnt_j = 0;           // length of the charted sequence, handed to its chart

    // ---- Checking window
    Arr<String, 12> ris;           // the result column typed, one sign text per position
    Arr<Byte, 12> ris_cod{};       // its sign codes, 0 = none
    Arr<Integer, 12> ris_colore{}; // colour index of each result cell

    // ---- Reset procedures: each sets the working copy and its snapshot alike
    void rst_base();  // base 0
    void rst_sqd();   // sqd_id 1 (no team)
    void rst_ris();   // ris empty (no snapshot)
    void rst_picc();  // bands 0..100 off, band 1 on; picchetto 0; picc_on, picc_nouguali 0
    void rst_cons();  // bands (1,3) (4,6) (7,9) (10,12); admission rows 0; off
    void rst_int();   // bands (1,3,0,2,0) (4,6,0,2,0) (7,9,0,2,0) (10,12,0,3,0); 0..12; off
    void rst_pres();  // pres 0; off
    void rst_and();   // qand_mat, ptiand_mat 0; rst_link; off
    void rst_link();  // link texts empty; link_mat, ptilink_mat 0
    void rst_or();    // qor_mat, ptior_mat 0; off
    void rst_fder();  // fder 0; off
    void rst_dists(); // dists 0; off
    void rst_exp();   // every result admitted; off
    void rst_par();   // par 0; off
    void rst_simm();  // simm 0; off
    void rst_seq();   // seq 0 (rows 0..12, as shorts); seq_pres 0; off
    void rst_rid();   // rid_gar 3 (N-2); rid_on 0
    void rst_distc(); // empty reference, distc_rifperc 0, distances 0, symmetric mode, off
    // The resets of the filters, in their order: rst_picc to rst_seq above.
    void rst_filters();
    // The reset of "Nuovo": every reset above but rst_ris, in its order, then comb_int and n_col 0.
    void rst_all();
    // The resets of start-up in their order: those of rst_all but rst_distc, and rst_ris. The
    // column distance keeps its initial values (asymmetric mode 0, off) until "Nuovo" or an
    // opened system sets it.
    void rst_startup();

    // ---- Column numbers and sign helpers
    // nsegni and lsegni from base: the chosen sign codes of each position, in code order.
    void base_scan();
    // lperc from base and picchetto: the percentage of each chosen sign, in code order. A
    // percentage outside 0..255 is kept within the Byte (0 or 255).
    void base_perc();
    // pesi(i) = product of nsegni(j) for j = i+1..12; pesi(12) = 1.
    void col_pesi();
    // The column with number n (1 .. the integral size) of the current base: 12 characters "0",
    // "1", "2" or "M", position 1 first. Needs base_scan and col_pesi. A position whose digit
    // lies beyond its chosen signs (a number past the integral size) gives empty text.
    String col_str(Long n) const;
    // The same column as 12 sign-code digits "1".."4"; a position beyond its signs gives "0".
    String col_cod(Long n) const;
    // The text of sign code c: "M" for 4, otherwise the code minus 1 ("0", "1", "2").
    static String segno_str(Byte c);
    // The percentage a box text gives: its leading number ("." as decimal point, no number
    // gives 0) rounded half to even, kept within the range of an Integer.
    static Integer picc_valore(const std::string& text);

    // ---- Elaborated snapshot
    // Copies every compared setting (and the AND links' tables) into its _snap copy. The team
    // lists must have been read into sqd_id first (sqd_leggi); the window-side cond_snap() does
    // both.
    void cond_snap();
    // True when at least one compared setting differs from its snapshot. Not compared: the link
    // tables (their texts are), distc_rifperc, the contest number and date, the derived tables
    // and the results.
    bool cond_diff() const;

    // ---- Developed columns
    // Sizes col_num and col_perc to entries 0..cap together (entry 0 unused); with preserve the
    // entries that still fit keep their values, new ones are 0.
    void redim_col(std::size_t cap, bool preserve);
};

// The percent the development window's progress bar shows for a fraction 0..1 done: the
// nearest whole percent; without exact ends 0 shows as 1 and 100 as 99.
int prog_percent(Single fraction, bool exact_ends = false);

// The program-wide model, all zero before start-up.
Module1& model();
// Replaces the program-wide model with a fresh all-zero one, at the same address.
void resetModelForTests();

} // namespace vendaro
