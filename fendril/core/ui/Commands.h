#pragma once
// The commands of Fendril's main window that open windows built elsewhere. Its menu entries run
// them through Form2::open(); the start-up sets the opener of each window the program has, and a
// command without an opener keeps its menu entry and its checks and opens nothing. Each command is
// named as the window it opens; program::everyCommand<Command>() lists them all.

namespace fendril {

enum class Command {
    Form4,    // the date range of the automatic fills
    Form6,    // the slip print settings
    Form12,   // the report options of "Stampa tabulato"
    Form11,   // the win check
    Form5,    // the dream-book
    Form8,    // the draw archive
    Form13,   // the prize table
    Form10,   // the statistics
    Form7,    // the help
    frminfo,  // the information window
    frmpromo, // the product line
    Count     // not a command: the number of commands
};

} // namespace fendril
