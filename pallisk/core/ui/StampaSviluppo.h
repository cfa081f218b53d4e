#pragma once
// The print entry of every print command: it stops a running development, then prints either the
// development on screen (when there is one and the user says so) or a development file ".svi"
// the user chooses, by handing the print window of the kind ("foglio" the sheet, "schedina" the
// bet slips) its source. A kind without a print window prints nothing.

#include "dialogs/dialogs.h"

#include <QString>

#include <functional>

namespace pallisk {

// What the print windows read when they load.
struct SorgenteStampa {
    int dblink = 0;   // 1: the development on screen; 0: the file dbStampa
    QString dbStampa; // the ".svi" file (dblink 0)
    QString rsStampa; // its record source (dblink 0): Giocata and Sestina in table order
};

// The print window of `tipo` ("foglio", "schedina"), shown modal over its source.
void setFinestraStampa(const QString& tipo, std::function<void(const SorgenteStampa&)> fn);
// What stops a running development while the development window is open: its stop button,
// pressed when enabled.
void setFermaSviluppo(std::function<void()> fn);

// The record source over table Sviluppo of a development file.
QString sorgenteSviluppo();

// The print entry with the calling window's file dialog.
void StampaSviluppo(const QString& tipo, dialogs::FileDialog& dlg);

// The openers of "Su &foglio" and "Su &schedina" (menu, toolbar, the board's side menu).
void connect_stampa();

} // namespace pallisk
