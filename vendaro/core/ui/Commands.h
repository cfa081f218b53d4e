#pragma once
// The commands of Vendaro's main window. Its buttons and menu entries run them through
// Frmbase::open(); the part of the program that builds each window or procedure sets its opener
// once at start-up (Frmbase::setOpener), and a command without an opener keeps its place and its
// enabling rule and opens nothing. Each command is named as the window it opens or the button
// whose procedure it runs; program::everyCommand<Command>() lists them all.

namespace vendaro {

enum class Command {
    // Opening and saving a system file, the workbook export.
    cmdopen,
    cmdsave,
    cmdtoxls,
    // The filter windows.
    frmcons,
    frmand,
    frmor,
    frmpicc,
    frmint,
    FrmPres,
    frmdists,
    frmdistc,
    frmfder2,
    frmpar,
    frmsimm,
    frmseq,
    frmexp,
    // Load and unload frmdistc and frmexp without showing them (before every development).
    frmdistc_unseen,
    frmexp_unseen,
    // The statistical percentages.
    frmauto,
    // The outputs of a development: the display of the columns, checking, statistics.
    frmshow,
    frmsp,
    frmstat,
    // The archives and the side windows.
    frmteams,
    frmcol,
    frmopt,
    frmhelp,
    frminfo,
    frmpromo,
    Count // not a command: the number of commands
};

} // namespace vendaro
