#pragma once
// Marbelo's system model: the selected and fixed numbers, the conditions in two copies (the
// working set the dialogs edit and the committed set the columns of "last.tpr" were developed
// with), the table of combinations, the counts of the last processing and the file-state flags.
// Plain C++, no widgets: the windows read and write the members directly.

#include "vb/model.h"

#include <cstdint>
#include <string>

namespace marbelo {

using namespace vb::modeltypes;
using vb::Arr;
using vb::Arr2;

// One set of conditions. The working set is `condizioni`, the committed one `condizioni2`; both
// have the same members, so committing is a copy and comparing is by value. Indices keep their
// declared ranges (index 0 is unused where a range starts at 1).
struct Condizioni {
    Arr<Integer, 32> segni{}; // 1 = number k selected
    Arr<Integer, 32> fisse{}; // 1 = number k fixed
    Integer fixon = 0;        // fixed-numbers condition on
    Arr2<Integer, 8, 21>
        pcons{}; // pcons(1..7, r) runs of lengths 2..8 of pattern r; pcons(8, r) 1 = excluded
    Integer cgenmin = 1, cgenmax = 8; // shortest and longest admitted run of consecutive numbers
    Integer ccon = 0, cgon = 0, conson = 0;
    Integer parimin = 0, parimax = 8, dispmin = 0, dispmax = 8; // admitted counts of even and odd numbers
    Integer paricons = 8, dispcons = 8; // longest admitted run of even and of odd numbers
    Integer pdlimen = 0, pdconsen = 0, pdenable = 0;
    Arr2<Integer, 6, 6>
        sez{}; // section s: 1 first number, 2 last, 3 fewest inside, 4 most, 5 longest run, 6 active
    Integer secenable = 0;
    Arr2<Integer, 34, 5>
        filt{}; // formula f: filt(1..n, f) its numbers ascending, filt(33, f) = n, filt(34, f) active
    Arr2<Integer, 7, 5> punti{}; // 1 = columns with p numbers of formula f admitted
    Integer delfilt = 0, filton = 0;
    Arr2<Integer, 3, 5> somme{}; // sum row r: 1 least, 2 greatest, 3 active
    Integer sumenable = 0;
    Arr<Integer, 4> par{}; // 1 = columns with k parallel pairs admitted (0..4)
    Integer paron = 0;
    Arr<Integer, 4> simm{}; // 1 = columns with k symmetric pairs admitted (0..4)
    Integer simmon = 0;
    Arr2<Integer, 6, 34> dist{}; // section s: 1..31 admitted distances, 32 active, 33 from, 34 to
    Integer distsenable = 0;
    Integer gar6 = 1, gar7 = 0, ridon = 0;

    bool operator==(const Condizioni&) const = default;
};

// The 21 patterns of consecutive numbers: 8 values each (run counts of lengths 2 to 8, then the
// exclusion flag), as "consec.dat" holds them.
using Patterns = Arr2<Integer, 8, 21>;
// The patterns of the shipped file, all admitted: what a missing or damaged "consec.dat" leaves.
Patterns patternsBuiltIn();
// Reads "consec.dat" (168 fields, each ending at a comma or a line end, blanks around it
// ignored; run counts 0..4, flags 0 or 1). False, and `out` untouched, when the file is missing,
// short or holds a field that is no such number.
bool readPatterns(const std::string& path, Patterns& out);

inline constexpr int kBlocco = 2000;       // columns of a development or reduction block
inline constexpr int kPrezzoColonna = 800; // lire a column

struct Modsist {
    // Paths and file names. `dirprog` ends with the separator; every work file is dirprog + name.
    std::string dirprog;
    std::string nome_last = "last.tpr";
    std::string nome_rnd = "lastrnd.tpr";
    std::string nome_rid = "postrid.tpr";
    std::string nome_ini = "mbprint.ini";
    std::string nome_cons = "consec.dat   ";
    std::string file_corrente;

    Condizioni condizioni;  // working set
    Condizioni condizioni2; // committed set

    Arr<Integer, 32> lsegni{}; // the selected numbers ascending, 0 beyond nsegni
    Integer nsegni = 0;
    Arr<Integer, 7> lfisse{}; // the fixed numbers that are also selected, ascending
    Integer nfisse = 0;

    Arr<Long, 25> tabcol{}; // tabcol(k) = C(k + 7, 8)
    std::int64_t ncolint = 0;
    std::int64_t przint = 0;
    std::int64_t colfin = 0; // columns in "last.tpr" after the last processing
    double fattrid = 0;
    int tempo_min = 0, tempo_sec = 0;
    // Columns of "last.tpr" as the last output that read it counted them, 64-bit: the largest
    // system's numbers overflow a single-precision count.
    std::int64_t ncolfile = 0;
    std::int64_t stampa_da = 0, stampa_a = 0; // the print range

    bool salvato = false;
    bool incompleto = false;
    bool cambiato = false;
    Integer msgrid = 0;
    Integer nclick = 0;
    // The values of "mbprint.ini": the bet slip's print shift and whether the advice opens.
    Integer xcorr = 0, ycorr = 0, avviso = 0;
    Arr<Integer, 32> formula{};
    Integer nfiltri = 0;
    // False when the last reading of "consec.dat" failed and the built-in patterns were used.
    bool cons_ok = true;

    // Full path of a work file of the program folder: path("last.tpr").
    std::string path(const std::string& name) const { return dirprog + name; }
    // "consec.dat" without the blanks its stored name carries.
    std::string consPath() const;

    // The resets of the working set (azz_cond) and of the committed set (azz_cond2).
    void azz_cond();
    void azz_cond2();
    void azz_segni() { condizioni.segni.fill(0); }
    void azz_segni2() { condizioni2.segni.fill(0); }
    void azz_lista() { lsegni.fill(0); }
    void azz_fisse() { condizioni.fisse.fill(0); }
    void azz_fisse2() { condizioni2.fisse.fill(0); }
    void azz_lfisse() { lfisse.fill(0); }
    void azz_formula() { formula.fill(0); }
    static void azz_par(Condizioni& c) { c.par.fill(0); }
    static void azz_simm(Condizioni& c) { c.simm.fill(0); }
    static void azz_punti(Condizioni& c) { c.punti.fill(0); }
    static void azz_filtri(Condizioni& c) { c.filt.fill(0); }
    static void azz_sez(Condizioni& c);
    static void azz_somme(Condizioni& c);
    static void azz_dist(Condizioni& c);
    // Reads the patterns into the working (leggi_cons) or committed (leggi_cons2) set.
    void leggi_cons();
    void leggi_cons2();
    void tab_colonne();
    // Commits the working set; afterwards sis_cambiato() is false.
    void conferma_cond() { condizioni2 = condizioni; }
    bool sis_cambiato() const { return !(condizioni == condizioni2); }
    // The model's part of a new, empty system (the windows untick their boxes around it).
    void nuovo_sis();

    // Recounts lsegni, nsegni, ncolint and przint from the working segni (the main window's
    // number boxes call it after every change).
    void conta_segni();
    // The start of a processing: incompleto := true, the fixed numbers that are not selected are
    // dropped from the working set, lfisse and nfisse rebuilt, and then the working set is
    // committed, so a completed run is never "changed" right after it.
    void inizia_elab();
    // A processing that completed: salvato and incompleto false.
    void fine_elab() {
        salvato = false;
        incompleto = false;
    }
    // Rebuilds lfisse and nfisse from the working fisse and segni (at most 7 entries).
    void rifai_lfisse();
};

} // namespace marbelo
