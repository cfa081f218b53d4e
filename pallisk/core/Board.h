#pragma once
// The rules of the 90-number board, without widgets: which numbers are marked, marking and
// unmarking with what follows for the fixed numbers and the section groups, the enabling of the
// board's commands, the integral count, clearing, and the played numbers handed to the
// conditions and development windows. The board window shows this state and applies it to its
// labels, buttons and menus.

#include "pallisk/core/Module1.h"

#include <QString>

#include <array>

namespace pallisk {

// The board's commands that follow the count of marked numbers.
struct Abilitazioni {
    bool azzera = false;   // "A&zzera" ("Azzera tutto", "A&zzera!")
    bool sviluppo = false; // "&Condizioni", "S&viluppo" and their menus
    bool operator==(const Abilitazioni&) const = default;
};

// The enabling table: 0 marked numbers nothing, 1 to 6 "Azzera", 7 to 90 everything.
Abilitazioni abilitazioniPer(int nGiocati);

struct Tabellone {
    std::array<bool, 90> segnato{}; // by label index: number k + 1
    Abilitazioni abil;              // the state of the board's buttons
    bool isMarked(int number) const { return segnato[static_cast<std::size_t>(number - 1)]; }
};

// What a click on the label `index` (0..89) changed besides the number itself.
struct EsitoClic {
    bool marked = false;       // the number is marked now
    bool condizioni = false;   // the fixed numbers or the section groups changed
    bool abilitazioni = false; // the enabling of the commands changed
};

// Marks the number index + 1 when it is unmarked, else unmarks it. Any click while conditions are
// set sets condCambiate. Unmarking removes the number from the fixed numbers and from every
// section group, drops the groups left empty (the later ones move forward) and then recomputes
// condTot, so a set emptied this way no longer counts as conditioned. nGiocati and nIntegrale
// follow the marked count. An index out of 0..89 changes nothing.
EsitoClic CliccaNumero(Module1& m, Tabellone& t, int index);

// Unmarks every number, empties giocati, disables the commands and clears the conditions
// (condCambiate stays as it was).
void Azzera(Module1& m, Tabellone& t);

// giocati positions 1..nGiocati := the marked numbers in ascending order.
void RaccogliGiocati(Module1& m, const Tabellone& t);
// Moves the fixed numbers to the front of giocati 1..nGiocati in the order of fissi, exchanging
// each with the number at its place (8 played numbers 1..8 with the fixed 5: 5,2,3,4,1,6,7,8).
void FissiInTesta(Module1& m);

// The integral count as the board shows it: grouped thousands, empty below six numbers.
QString testoIntegrale(int nGiocati);
// The marked count as the board shows it: empty when none.
QString testoGiocati(int nGiocati);

} // namespace pallisk
