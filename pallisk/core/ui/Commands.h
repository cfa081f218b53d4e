#pragma once
// The commands of Pallisk's main window. Its menu entries and toolbar buttons run them through
// frmMain::open(); the part of the program that builds each window or procedure sets its opener
// once at start-up (frmMain::setOpener), and a command without an opener keeps its place and its
// enabling rule and does nothing. Each command is named as the window it opens, the board button
// it presses or the procedure it runs; program::everyCommand<Command>() lists them all.

namespace pallisk {

enum class Command {
    // The File menu: system files and printing.
    mnuFileOpen,
    mnuFileSave,
    mnuFileSaveAs,
    StampaFoglio,   // the development on a sheet
    StampaSchedina, // the development on bet slips
    frmopt,         // the settings window
    // The board's buttons ("&Condizioni..." sets tabCond first).
    bCondizioni,
    bCasuale,
    bSviluppo,
    bAzzera,
    // The tool windows.
    Form5,      // the dream-book
    frmSpoglio, // checking a development against a draw
    // The archive views.
    vistaFrequenze,
    vistaRitardi,
    vistaConsecutivita,
    vistaInterruzioni,
    vistaSomme,
    vistaPariDispari,
    vistaDistanze,
    vistaArchivio,
    // Help, about box and product line.
    frmhelp,
    frmAbout,
    frmpromo,
    Count // not a command: the number of commands
};

} // namespace pallisk
