#pragma once
// The openers of Vendaro's archive windows on the main window.

namespace vendaro {

class Frmbase;

// Sets the openers of the winning-columns archive (frmcol) and the teams archive (frmteams).
void connect_archives(Frmbase& main);

} // namespace vendaro
