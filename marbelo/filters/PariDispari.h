#pragma once
// The rules of the even/odd dialog on the working set: what a typed text stores, what the spin
// buttons (and the Up and Down arrow keys) do, and which switches go off when the dialog is
// left with settings that admit every column.

#include "marbelo/core/Modsist.h"

#include <string_view>

namespace marbelo {

// The six numeric boxes, named as the members they edit.
enum class PdCasella { parimin, parimax, dispmin, dispmax, paricons, dispcons };

// Stores the value read from `text` when the text is not empty, its first character is a digit
// the box admits ("0".."8" for the counts, "1".."8" for the runs) and the value keeps each
// minimum at most its maximum; true when stored. A run limit is taken whatever its maximum count.
bool pd_digitato(Condizioni& c, PdCasella b, std::string_view text);
// One step up or down, within the box's bounds (nothing at a bound).
void pd_su(Condizioni& c, PdCasella b);
void pd_giu(Condizioni& c, PdCasella b);

// The switches to untick on leaving, in order: the limits part when its four limits are 0, 8, 0,
// 8; the runs part when both run limits are 8; the whole condition when, after those, both parts
// are off.
struct PdSpegni {
    bool limiti = false, consec = false, abilita = false;
};
PdSpegni pd_spegni(const Condizioni& c);

} // namespace marbelo
