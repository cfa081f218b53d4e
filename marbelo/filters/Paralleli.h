#pragma once
// The rules of the parallels, symmetries and distances dialogs: when an admitted-counts condition
// goes off on leaving, and how the distances dialog reads and steps its range boxes.

#include "marbelo/core/Modsist.h"

#include <optional>
#include <string_view>

namespace marbelo {

// On leaving the parallels or symmetries dialog: the condition is on and its five counts are all
// admitted (it would delete nothing) or none is (it would delete every column).
bool coppie_spegni(const Arr<Integer, 4>& ammessi, Integer on);

// A range box of the distances dialog: the value it stores (the whole part, 0 for an empty box)
// and whether the box is emptied (a text that is no number, a value beyond 0..32, which stores 0).
struct DistLetta {
    Integer valore = 0;
    bool svuota = false;
};
DistLetta dist_letta(std::string_view text);
// A range spin: the value to write into the box, one below (while above 1) or above (while below
// 32) the number the box shows; nullopt at the bound.
std::optional<int> dist_passo(std::string_view text, bool up);

} // namespace marbelo
