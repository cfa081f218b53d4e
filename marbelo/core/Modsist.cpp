/*
 * Resets, counts and commits the state of a system held in one Modsist. The resets give the
 * working and the committed set the same neutral conditions, with the patterns of consecutive
 * numbers read from a text file or, failing that, taken from a built-in table. conta_segni derives
 * the number list, the column count and the price from the selection, and needs the table that
 * tab_colonne fills. inizia_elab cleans the working set and copies it over the committed one, so a
 * later comparison of the two shows whether anything changed.
 */
#include "marbelo/core/Modsist.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>

namespace marbelo {

namespace {

// Run counts of lengths 2 to 8 of the 21 patterns, in the order of the consecutives dialog.
constexpr int kPatternRuns[21][7] = {{1, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0},
                                     {4, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0},
                                     {1, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 0},
                                     {2, 1, 0, 0, 0, 0, 0}, {2, 0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0},
                                     {0, 2, 0, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0}, {0, 1, 0, 1, 0, 0, 0},
                                     {0, 0, 1, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0},
                                     {0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 1}};

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // CR is dropped only at the back, so a field before CR LF parses like one before a bare LF.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

Patterns patternsBuiltIn() {
    // The table has no exclusion flags, so value 8 of each pattern keeps the 0 it gets here.
    Patterns p{};
    for (std::size_t r = 1; r <= 21; ++r)
        for (std::size_t j = 1; j <= 7; ++j)
            p(j, r) = static_cast<Integer>(kPatternRuns[r - 1][j - 1]);
    return p;
}

bool readPatterns(const std::string& path, Patterns& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.size() > 64 * 1024) return false;
    Patterns p{};
    std::size_t field = 0;
    std::size_t start = 0;
    // i runs one past the last character, so a last field without a line end is still closed. Text
    // after field 168 is not looked at.
    for (std::size_t i = 0; i <= text.size() && field < 168; ++i) {
        const bool end = i == text.size() || text[i] == ',' || text[i] == '\n';
        if (!end) continue;
        const std::string_view f = trimBlanks(std::string_view(text).substr(start, i - start));
        start = i + 1;
        // A line end that ends no field (a blank line, a comma closing the line) is no value.
        if (f.empty() && (i == text.size() || text[i] == '\n')) continue;
        int v = -1;
        // An empty field before a comma gets this far and fails for want of a digit. Comparing ptr
        // with the end refuses trailing text, as in "3x".
        const auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), v);
        // Fields count from 0: field 17 gives j = 17 % 8 + 1 = 2 and pattern 17 / 8 + 1 = 3.
        const std::size_t j = field % 8 + 1;
        if (ec != std::errc() || ptr != f.data() + f.size() || v < 0 || v > (j == 8 ? 1 : 4)) return false;
        p(j, field / 8 + 1) = static_cast<Integer>(v);
        ++field;
    }
    if (field < 168) return false;
    out = p;
    return true;
}

std::string Modsist::consPath() const {
    return path(std::string(trimBlanks(nome_cons)));
}

void Modsist::azz_sez(Condizioni& c) {
    // In the order of the second index of sez: numbers 1 to 32, 0 to 8 of them inside, longest run
    // 8, not active.
    constexpr Integer v[6] = {1, 32, 0, 8, 8, 0};
    for (std::size_t s = 1; s <= 6; ++s)
        for (std::size_t f = 1; f <= 6; ++f)
            c.sez(s, f) = v[f - 1];
}

void Modsist::azz_somme(Condizioni& c) {
    for (std::size_t r = 1; r <= 5; ++r) {
        // 36 is 1 + 2 + ... + 8 and 228 is 25 + 26 + ... + 32, the least and greatest sums of a
        // column of eight numbers.
        c.somme(1, r) = 36;
        c.somme(2, r) = 228;
        c.somme(3, r) = 0;
    }
}

void Modsist::azz_dist(Condizioni& c) {
    for (std::size_t s = 1; s <= 6; ++s) {
        // Index 32 is the active flag, so this clears it together with the distances 1 to 31.
        for (std::size_t d = 1; d <= 32; ++d)
            c.dist(s, d) = 0;
        c.dist(s, 33) = 1;
        c.dist(s, 34) = 32;
    }
}

namespace {

// The defaults of the single values, the same for both sets.
void resetScalars(Condizioni& c) {
    // A fresh set supplies the limits, so the initialisers of Condizioni decide them. The arrays
    // of `c` are left to the azz_ calls.
    const Condizioni d;
    c.cgenmin = d.cgenmin, c.cgenmax = d.cgenmax;
    c.parimin = d.parimin, c.parimax = d.parimax, c.dispmin = d.dispmin, c.dispmax = d.dispmax;
    c.paricons = d.paricons, c.dispcons = d.dispcons;
    c.fixon = c.ccon = c.cgon = c.conson = 0;
    c.pdenable = c.pdlimen = c.pdconsen = 0;
    c.secenable = c.filton = c.delfilt = c.sumenable = c.paron = c.simmon = c.distsenable = 0;
    c.gar6 = 1, c.gar7 = 0, c.ridon = 0;
}

} // namespace

// ncolint, przint and file_corrente keep their values here; nuovo_sis clears them.
void Modsist::azz_cond() {
    nsegni = 0;
    nfisse = 0;
    resetScalars(condizioni);
    msgrid = 0;
    salvato = false;
    incompleto = false;
    leggi_cons();
    azz_lista();
    azz_segni();
    azz_fisse();
    azz_lfisse();
    azz_formula();
    azz_punti(condizioni);
    azz_par(condizioni);
    azz_simm(condizioni);
    azz_sez(condizioni);
    azz_filtri(condizioni);
    azz_somme(condizioni);
    azz_dist(condizioni);
}

void Modsist::azz_cond2() {
    resetScalars(condizioni2);
    azz_segni2();
    leggi_cons2();
    azz_fisse2();
    azz_punti(condizioni2);
    azz_par(condizioni2);
    azz_simm(condizioni2);
    azz_sez(condizioni2);
    azz_filtri(condizioni2);
    azz_somme(condizioni2);
    azz_dist(condizioni2);
}

void Modsist::leggi_cons() {
    Patterns p = patternsBuiltIn();
    // A failed read leaves p untouched, so the built-in patterns are what gets stored.
    cons_ok = readPatterns(consPath(), p);
    condizioni.pcons = p;
}

void Modsist::leggi_cons2() {
    Patterns p = patternsBuiltIn();
    // The read comes first in the expression so that it runs even when cons_ok is already false; a
    // failure noted by leggi_cons is kept.
    cons_ok = readPatterns(consPath(), p) && cons_ok;
    condizioni2.pcons = p;
}

// Computes C(n, 8) as the product of n - 7 to n over 8! = 40320: for n = 9, 362880 / 40320 = 9.
// The product needs 64 bits, as it passes 4 * 10^11 at n = 32.
void Modsist::tab_colonne() {
    for (std::int64_t n = 8; n <= 32; ++n) {
        std::int64_t c = 1;
        for (std::int64_t k = n - 7; k <= n; ++k)
            c *= k;
        tabcol(static_cast<std::size_t>(n - 7)) = static_cast<Long>(c / 40320);
    }
}

void Modsist::conta_segni() {
    azz_lista();
    nsegni = 0;
    for (std::size_t k = 1; k <= 32; ++k)
        if (condizioni.segni(k) == 1) lsegni(static_cast<std::size_t>(++nsegni)) = static_cast<Integer>(k);
    // Ten numbers give tabcol(3) = 45 columns and a price of 36000; below eight there is no column
    // to count.
    ncolint = nsegni >= 8 ? tabcol(static_cast<std::size_t>(nsegni - 7)) : 0;
    przint = ncolint * kPrezzoColonna;
}

// Leaves the committed set alone, so sis_cambiato() compares the emptied working set with the last
// committed one.
void Modsist::nuovo_sis() {
    azz_segni();
    azz_lista();
    nsegni = 0;
    ncolint = 0;
    przint = 0;
    azz_somme(condizioni);
    azz_cond();
    file_corrente.clear();
}

void Modsist::rifai_lfisse() {
    azz_lfisse();
    nfisse = 0;
    // The stop at 7 keeps the writes inside lfisse; further fixed numbers stay in fisse but are
    // not listed.
    for (std::size_t k = 1; k <= 32 && nfisse < 7; ++k)
        if (condizioni.fisse(k) == 1 && condizioni.segni(k) == 1)
            lfisse(static_cast<std::size_t>(++nfisse)) = static_cast<Integer>(k);
}

void Modsist::inizia_elab() {
    // Stays true until fine_elab, so salva_rifiuto refuses to save after a run that broke off.
    incompleto = true;
    for (std::size_t k = 1; k <= 32; ++k)
        condizioni.fisse(k) = condizioni.fisse(k) == 1 && condizioni.segni(k) == 1 ? 1 : 0;
    rifai_lfisse();
    conferma_cond();
}

} // namespace marbelo
