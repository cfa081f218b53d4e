#pragma once
// The rules of the consecutives dialog on the working set: the captions of the 21 pattern boxes,
// the general MIN. and MAX. boxes (typed entries and spin steps), and the switches that go off on
// leaving.

#include "marbelo/core/Modsist.h"

#include <string>
#include <string_view>

namespace marbelo {

// The caption of pattern box r from the run counts of the patterns:
// "1:    1   _   _   _   _   _   _" (a run count of 0 as "_").
std::string cons_caption(const Patterns& p, int r);
// Stores into cgenmin (max false) or cgenmax the whole part of the number `text` begins with,
// when it keeps 1 <= cgenmin <= cgenmax <= 8; an empty text changes nothing. True when stored.
bool cons_digitato(Condizioni& c, bool max, std::string_view text);
// One step within the same bounds; true when it stepped (only then is the box rewritten).
bool cons_su(Condizioni& c, bool max);
bool cons_giu(Condizioni& c, bool max);
// The switches to untick on leaving, in order: the patterns part with no pattern excluded, the
// general part at 1 and 8, the whole condition when both parts are then off.
struct ConsSpegni {
    bool ccon = false, cgon = false, conson = false;
};
ConsSpegni cons_spegni(const Condizioni& c);

} // namespace marbelo
