/*
 * Keeps the marks of two 32-number grids, fisse and formula, and the filter rows built from the
 * second. Marks are first cleaned against segni, then counted or toggled, and finally packed in
 * ascending order into lfisse or a row of filt. In a filt row the numbers start at entry 1, entry
 * 33 holds their count and entry 34 the active switch.
 */
#include "marbelo/filters/Griglie.h"

namespace marbelo {

void pulisci_fisse(Modsist& m) {
    Condizioni& c = m.condizioni;
    for (std::size_t k = 1; k <= 32; ++k)
        c.fisse(k) = c.fisse(k) == 1 && c.segni(k) == 1 ? 1 : 0;
}

void conta_fisse(Modsist& m) {
    m.nfisse = 0;
    for (std::size_t k = 1; k <= 32; ++k)
        m.nfisse = static_cast<Integer>(m.nfisse + (m.condizioni.fisse(k) == 1));
}

bool fissa_click(Modsist& m, int k) {
    Integer& f = m.condizioni.fisse(static_cast<std::size_t>(k));
    // This toggles only between 0 and 1, the two values pulisci_fisse leaves.
    f = static_cast<Integer>(1 - f);
    conta_fisse(m);
    // An eighth number is already marked and counted here: nfisse stands at 8 until fissa_annulla
    // takes it back to 7.
    return m.nfisse > kMaxFisse;
}

void fissa_annulla(Modsist& m, int k) {
    m.condizioni.fisse(static_cast<std::size_t>(k)) = 0;
    // The count is lowered without recounting, so k must still be marked when this is called; a
    // second call would lower it again.
    m.nfisse = static_cast<Integer>(m.nfisse - 1);
}

bool fisse_spegni(const Modsist& m) {
    return m.condizioni.fixon == 1 && m.nfisse == 0;
}

void fisse_lista(Modsist& m) {
    m.azz_lfisse();
    std::size_t slot = 0;
    // The slot limit keeps writes within seven entries even if more numbers are marked.
    for (std::size_t k = 1; k <= 32 && slot < 7; ++k)
        if (m.condizioni.fisse(k) == 1) m.lfisse(++slot) = static_cast<Integer>(k);
}

void pulisci_formula(Modsist& m) {
    for (std::size_t k = 1; k <= 32; ++k)
        m.formula(k) = m.formula(k) == 1 && m.condizioni.segni(k) == 1 ? 1 : 0;
}

int conta_formula(const Modsist& m) {
    int n = 0;
    for (std::size_t k = 1; k <= 32; ++k)
        n += m.formula(k) == 1;
    return n;
}

std::string filt_testo(const Condizioni& c, int f) {
    const auto fo = static_cast<std::size_t>(f);
    std::string out;
    // The first 0 ends the list, so a row must have no gaps. Stopping at 32 keeps the count in
    // entry 33 out of the text of a full row.
    for (std::size_t j = 1; j <= 32 && c.filt(j, fo) != 0; ++j)
        out += ' ' + std::to_string(c.filt(j, fo)) + ' ';
    if (!out.empty()) out.pop_back();
    return out;
}

void filt_cancella(Condizioni& c, int f) {
    for (std::size_t i = 1; i <= 34; ++i)
        c.filt(i, static_cast<std::size_t>(f)) = 0;
}

int filt_inserisci(Modsist& m, int f) {
    Condizioni& c = m.condizioni;
    const auto fo = static_cast<std::size_t>(f);
    // Emptying first clears the tail of a longer old formula and also the switch in entry 34.
    filt_cancella(c, f);
    std::size_t j = 0;
    for (std::size_t k = 1; k <= 32; ++k)
        if (m.formula(k) == 1) c.filt(++j, fo) = static_cast<Integer>(k);
    c.filt(33, fo) = static_cast<Integer>(j);
    return static_cast<int>(j);
}

bool verif_punti(const Condizioni& c) {
    if (c.filton != 1) return false;
    for (std::size_t f = 1; f <= 5; ++f) {
        // Inactive rows are skipped, so a row without points blocks OK only once it is switched
        // on.
        if (c.filt(34, f) != 1) continue;
        bool any = false;
        for (std::size_t p = 0; p <= 7; ++p)
            any = any || c.punti(p, f) == 1;
        if (!any) return true;
    }
    return false;
}

int conta_filtri(const Condizioni& c) {
    int n = 0;
    for (std::size_t f = 1; f <= 5; ++f)
        n += c.filt(34, f) == 1;
    return n;
}

} // namespace marbelo
