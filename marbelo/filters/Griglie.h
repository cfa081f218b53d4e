#pragma once
// The rules of the two dialogs with a grid of the 32 numbers, the fixed numbers and the filter
// formulas: cleaning and counting the grid, the click counter that keeps the grid's refresh from
// acting as clicks, the limit of 7 fixed numbers, the filter rows and the checks on leaving.

#include "marbelo/core/Modsist.h"

#include <string>

namespace marbelo {

inline constexpr int kMaxFisse = 7;

// The click counter of a grid refresh: the refresh starts it at 0 and counts each box it writes,
// so it stands at 32 when the refresh ends. A box's click acts only past 32; a click raised by
// the refresh's own write (the counter below 32) is neither counted nor acted on.
inline void griglia_inizio(Integer& nclick) {
    nclick = 0;
}
inline void griglia_scritta(Integer& nclick) {
    if (nclick < 32) ++nclick;
}
inline bool griglia_click(Integer& nclick) {
    if (nclick < 32) return false;
    nclick = 33;
    return true;
}

// Fixed numbers. The numbers that are not selected lose their fixed mark; the count.
void pulisci_fisse(Modsist& m);
void conta_fisse(Modsist& m);
// The user's click on number k: toggled and counted; true when the count now exceeds 7 (the
// caller tells the user, then calls fissa_annulla with the same k).
bool fissa_click(Modsist& m, int k);
void fissa_annulla(Modsist& m, int k);
// On leaving: whether " ABILITA" goes off (ticked with no number fixed); lfisse rebuilt from the
// fixed numbers in ascending order (nfisse as it stands).
bool fisse_spegni(const Modsist& m);
void fisse_lista(Modsist& m);

// Filter formulas. The numbers that are not selected leave the formula being composed; the count
// of its numbers.
void pulisci_formula(Modsist& m);
int conta_formula(const Modsist& m);
// The list text of formula f: its numbers ascending, one blank before the first and two between
// neighbours (" 1  5  12"); empty for an empty row.
std::string filt_testo(const Condizioni& c, int f);
// Empties row f (its 34 entries; the caller unticks its " ATTIVA" first, through the box).
void filt_cancella(Condizioni& c, int f);
// Stores the formula being composed into row f, after emptying it: its numbers ascending, their
// count; the row's switch stays off. Returns the count (0: the row stays empty).
int filt_inserisci(Modsist& m, int f);
// Whether OK refuses: the condition is on and an active filter admits no points.
bool verif_punti(const Condizioni& c);
// How many filters are active.
int conta_filtri(const Condizioni& c);

} // namespace marbelo
