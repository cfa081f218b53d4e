#pragma once
// The commands of Marbelo's main window Form1. Its buttons and menu entries run them through
// Form1::open(); the part of the program that builds each window sets its opener once at start-up
// (Form1::setOpener), and a command without an opener keeps its place and its enabling rule and
// does nothing. Each command is named as the window it opens; program::everyCommand<Command>()
// lists them all.

namespace marbelo {

enum class Command {
    // The condition dialogs, in the order of the "CONDIZIONI" frame.
    Form2,    // fixed numbers
    frmcons,  // consecutives
    frmdists, // distances
    Form4,    // even and odd
    Form5,    // sections
    Form6,    // filter columns
    Form7,    // sums
    Form9,    // parallels
    frmsimm,  // symmetries
    Form8,    // reduction options
    // The processing and the outputs.
    Form10, // the elaboration window
    Form15, // statistics
    Form12, // printing
    Form11, // checking
    // Help, information, product line and the advice at start.
    Help,
    frminfo,
    frmpromo,
    Form16,
    Count // not a command: the number of commands
};

} // namespace marbelo
