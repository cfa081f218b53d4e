#pragma once
// The play report's data: the summary of the play and its developed rows written into
// "tabulato.mdb", and the template that prints the parts chosen.

#include "fendril/engine/Development.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fendril {

inline constexpr const char* kTabulatoFile = "tabulato.mdb";

// The summary of the play.
struct PlaySummary {
    std::array<std::uint8_t, 90> segnati{}; // 1 where number i + 1 is selected
    std::array<bool, 11> wheelBoxes{};      // 0 "Tutte", 1 "Venezia" .. 10 "Bari"
    std::array<std::int64_t, 7> importi{};  // 1..5 the stakes
    std::string sviluppo;                   // the system's display name
};

// "3>(5,12,40) ": the 1-based row number and the first `tipo` numbers of the row.
std::string developedRowText(std::int64_t ordinal, const PlayRow& row, int tipo);

// Empties table `tabulato` through its stored query `query1` and writes the summary (when
// `prospetto`) in the first record and the rows (when `sviluppo`) one a record, the first beside
// the summary, then one empty record after the rows. Throws db::Error.
void writeTabulato(const std::string& percorso, const PlaySummary& s, bool prospetto,
                   const std::vector<PlayRow>& rows, int tipo, bool sviluppo);

// "tabulato.rpt" for both parts, "tabula2.rpt" for the summary alone, "tabula1.rpt" for the rows.
const char* tabulatoTemplate(bool prospetto, bool sviluppo);

} // namespace fendril
