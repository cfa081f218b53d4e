#pragma once
// The model's procedures that work on the main window's controls: copying the percentage boxes
// into the model and switching the two groups of commands. Each acts on windows().frmbase and
// does nothing while there is no main window.

namespace corvane {

// picc(m, s) := the text of the percentage box of match m and sign s, as it stands (an empty box
// gives an empty text).
void get_perc();
// Enables the filter and development commands: Checkpicc, "&Condizioni", "&Elaborazione" and
// the buttons cmdcons, cmdand, cmdor, cmdform, cmdint, cmdpicc, cmdpres, cmdseq, cmdelab,
// cmddistc, cmddists, cmdpar, cmdsimm, cmdmkcol.
void cond_on();
// Disables the same commands and also "&Salva" and cmdsave.
void cond_off();
// Enables the output commands and saving: "&Salva", "&Stampa", "S&poglio", "S&tatistiche",
// "Genera file colonnare", cmdsave, cmdprna4, cmdprnsc, cmdfind, cmdstat, cmdmkcol.
void out_on();
// Disables them.
void out_off();

} // namespace corvane
