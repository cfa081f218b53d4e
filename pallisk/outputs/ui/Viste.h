#pragma once
// The openers of the archive views, of the checking window and of the dream-book: the grid
// windows live in the main window's client area, one per view slot of the model, and the check
// view in one shared instance.

#include <QString>

namespace pallisk {

class frmDataGrid;
class frmMain;
struct VistaArchivio;

// A new grid window in a child window of `main`, deleted once it unloads; not shown.
frmDataGrid* nuovaGriglia(frmMain& main);
// Loads and shows a grid window whose members are set, brought to the front.
void mostraGriglia(frmDataGrid* w);
// Opens the archive view `v`, or brings back its window when it is open; returns it.
frmDataGrid* apriVista(frmMain& main, const VistaArchivio& v);
// The shared instance the check view opens on (null while none is loaded).
frmDataGrid* grigliaCondivisa();
void setGrigliaCondivisa(frmDataGrid* w);

// Gives `main` the openers of the archive views, of "S&poglio..." and of "&Smorfia...".
void connect_views(frmMain& main);

} // namespace pallisk
