#pragma once
// The rules of the sums dialog on the working set: what a typed text stores into a range, what
// the spin buttons (and the Up and Down arrow keys) do, the least and greatest sum the selection
// can give, and when the condition goes off on leaving.

#include "marbelo/core/Modsist.h"

#include <string_view>

namespace marbelo {

// Stores into somme(1, r) (min) or somme(2, r) (max) the value `text` reads as when it lies in
// 36..max (a min) or min..528 (a max); true when stored.
bool somme_digitato(Condizioni& c, int r, bool max, std::string_view text);
// One step of the stored value: a min between 36 and its max, a max between its min and 228.
void somme_su(Condizioni& c, int r, bool max);
void somme_giu(Condizioni& c, int r, bool max);
// The sums of the eight smallest and of the eight largest selected numbers (0 and 0 with fewer
// than 8).
struct SommeRilevate {
    int min = 0, max = 0;
};
SommeRilevate somme_rilevate(const Modsist& m);
// On leaving: the condition is ticked and no range is active.
bool somme_spegni(const Condizioni& c);
// Whether a saved range's boxes are written max first: its min would be refused against the box's
// current max otherwise.
bool somme_max_prima(const Condizioni& attuale, int r, int minSalvato);

} // namespace marbelo
