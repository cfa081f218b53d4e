#pragma once
// The rules of the sections dialog on the working set: what a typed text stores into a field of
// a section, what the spin buttons (and the Up and Down arrow keys) do, and when the condition
// goes off on leaving.

#include "marbelo/core/Modsist.h"

#include <string_view>

namespace marbelo {

// The five numeric fields of a section, numbered as sez(s, f).
enum class SezCampo { start = 1, end = 2, min = 3, max = 4, cons = 5 };

// Stores into sez(s, f) the whole part of the number `text` begins with (0 when it begins with
// none) when the field admits it: start 1..end, end start..32, min a leading digit 0..8 and at
// most the max, max 1.. and at least the min (9 only by typing), cons 1..8. An empty text changes
// nothing. True when stored.
bool sez_digitato(Condizioni& c, int s, SezCampo f, std::string_view text);
// One step up or down of the stored value while the field's bound allows; true when it stepped
// (only then is the box rewritten).
bool sez_su(Condizioni& c, int s, SezCampo f);
bool sez_giu(Condizioni& c, int s, SezCampo f);
// On leaving: the condition is ticked and no section is active.
bool sez_spegni(const Condizioni& c);

} // namespace marbelo
