#pragma once
// The sheet report's lines: the summary of a system (played and fixed numbers, the bounds of
// every condition, the section groups, the guarantee), the list of a range of sestine four to a
// line, and the closing count and cost. Each line is a row of the table prospetto.

#include "pallisk/outputs/Stampa.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pallisk {

struct Condizioni;
struct Module1;

// One line: campo1 .. campo4, a field the line does not set left unset.
struct RigaProspetto {
    std::array<std::optional<std::string>, 4> campo{};
    bool operator==(const RigaProspetto&) const = default;
};

// The summary lines, from "BASE:" to the two empty lines after "Garanzia: ".
std::vector<RigaProspetto> righeRiepilogo(const std::vector<int>& giocati, const Condizioni& c,
                                          long long garanzia);
// The played numbers of the model, in the order it holds them.
std::vector<int> giocatiDi(const Module1& m);

// "SVILUPPO:", an empty line, then the sestine da..a of `righe` (positions from 1 in the rows'
// order), four to a line, each "n:  text" with the row's number.
std::vector<RigaProspetto> righeColonne(const RigheStampa& righe, long long da, long long a);

// The closing lines: two empty lines, "SESTINE FINALI: " with `finali`, "SESTINE STAMPATE: "
// with `stampate` when the list was written, and the cost of `finali` at `prezzo` lire.
std::vector<RigaProspetto> righeFinali(long long finali, std::optional<long long> stampate, long long prezzo);

} // namespace pallisk
