#pragma once
// The summary of a win check that its report prints: the draw as typed, the wheels played, the
// stakes and amounts, and one sentence a win line, written into "spoglio.mdb".

#include "fendril/engine/WinCheck.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fendril {

inline constexpr const char* kSpoglioFile = "spoglio.mdb";
inline constexpr const char* kSpoglioReport = "spoglio.rpt";

// "Sulla scheda 12 hai fatto 1 ambo, 2 estratti sulla ruota di Bari."
std::string winSentence(const WinLine& line);

// The wheels played: "Tutte" when that box is ticked, else the ticked wheels from Bari to
// Venezia joined by ", ". `boxes` are the main window's wheel boxes (0 "Tutte", j 1..10 is
// archive wheel 11 - j).
std::string playedWheels(const std::array<bool, 11>& boxes);

// Empties table `spoglio` of "spoglio.mdb" at `percorso` through its stored query `query1` and
// writes one record a win line (one with `vincite` empty when there is none); the first also
// carries the boxes' texts, the wheels and `importi` (0 Parziale, 1..5 the stakes, 6 Totale).
// Throws db::Error.
void writeCheckSummary(const std::string& percorso, const DrawTexts& boxes,
                       const std::array<bool, 11>& wheelBoxes, const std::array<std::int64_t, 7>& importi,
                       const std::vector<WinLine>& lines);

} // namespace fendril
