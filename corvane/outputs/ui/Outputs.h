#pragma once
// The output windows of the main window's gates: the checking window frmsp, the statistics
// window frmstat and the progress windows frmbar2 to frmbar5, which rebuild the column list
// database and then show, in turn, frmstat, frmsp, the A4 report window frmprna4 and the
// bet-slip window frmprnsc.

#include "corvane/core/ui/Commands.h"

namespace corvane {

class Frmbase;
class frmbar;

// Sets the main window's openers of frmsp, frmstat and frmbar2 ... frmbar5. Each window is made on
// first use and lives as long as the main window.
void connect_outputs(Frmbase& main);

// The progress window of `command` (frmbar2 ... frmbar5) made by its opener, or null.
frmbar* progress_window(Command command);

} // namespace corvane
