#pragma once
// The model's procedures that work on the main window's controls: reading the percentage boxes
// and the team lists into the model, taking the snapshot with the teams read first, switching
// the two groups of commands, and drawing the development's progress bar. Those that act on the
// main window use windows().frmbase and do nothing while there is none.

#include "vendaro/core/Module1.h"

class QLabel;

namespace vendaro {

// picchetto(p, s) := the percentage of box TxtPic(4(p-1) + s - 1): its leading number, "." as
// decimal point, rounded half to even (Module1::picc_valore); an empty box gives 0.
void picc_leggi();
// sqd_id(p) := the ID_squadra held as item data by the entry selected in Combo1(p - 1), or 1 (no
// team) when no entry is selected.
void sqd_leggi();
// sqd_leggi, then Module1::cond_snap.
void cond_snap();
// Enables the commands that need a complete base: CmdSviluppo, cmdpres, cmdint, CmdPicc,
// CmdFiltriAnd, cmdor, Cmdcons, cmdform, cmddists, cmdpar, cmdsimm, Command1, cmdseq, cmddistc,
// and the menus "&Sviluppo" and "&Condizioni". cmdshow is left to out_on.
void cond_on();
// Disables the same commands and cmdshow.
void cond_off();
// Enables the output commands: the menus "&Salva", "&Visualizza Sviluppo", "S&poglio",
// "S&tatistiche", "&Converti in Excel" and the buttons cmdsave, cmdshow, cmdfind, cmdstat,
// cmdtoxls.
void out_on();
// Disables them.
void out_off();

// Draws the progress bar into a picture box: the part done (fraction 0..1) dark blue from the
// left on white, the percent (prog_percent) centred, white where the bar covers it. Each call
// draws the bar afresh.
void prog_draw(QLabel* box, Single fraction, bool exact_ends = false);

} // namespace vendaro
