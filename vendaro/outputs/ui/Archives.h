#pragma once
// The openers of Vendaro's archive, checking and statistics windows on the main window.

namespace vendaro {

class Frmbase;

// Sets the openers of the winning-columns archive (frmcol), the teams archive (frmteams), the
// checking window (frmsp) and the statistics window (frmstat).
void connect_archives(Frmbase& main);

} // namespace vendaro
