#pragma once
// The commands of Corvane's main window. Its buttons and menu entries run them through
// Frmbase::open(); the part of the program that builds each window or procedure sets its opener
// once at start-up (Frmbase::setOpener), and a command without an opener opens nothing. Each
// command is named as the window it opens or the button whose procedure it runs; program::
// everyCommand<Command>() lists them all.

namespace corvane {

enum class Command {
    // The system file: "Nuovo", "Apri", "Salva"; the column text file ("Genera file colonnare").
    cmdnew,
    cmdopen,
    cmdsave,
    cmdmkcol,
    // The filter windows.
    frmcons,
    frmdistc,
    frmdists,
    frmand,
    frmor,
    frmfder2,
    frmint,
    frmpar,
    frmpicc,
    Frmpres,
    frmseq,
    frmsimm,
    // Loads and unloads frmdistc without showing it (before every development).
    frmdistc_unseen,
    // The development window.
    frmelab,
    // The output windows and the progress windows in front of them.
    frmsp,
    frmstat,
    frmprnsc,
    frmprna4,
    frmbar3,
    frmbar2,
    frmbar5,
    frmbar4,
    // The automatic percentages, the archives and the side windows.
    frmauto,
    frmteams,
    frmcol,
    frmopt,
    frmhelp,
    frminfo,
    frmpromo,
    Count // not a command: the number of commands
};

} // namespace corvane
