/*
 * Fixes the size and the text lines of the information window in one constant layout and hands it,
 * with the program folder, to sidewin::InfoForm. The number after each text grows from 480 to
 * 3600, which keeps the lines in order down the window.
 */
#include "corvane/core/ui/frminfo.h"

#include "corvane/core/Module1.h"

namespace corvane {

namespace {

// Top to bottom, centred.
const sidewin::InfoLayout kLayout{
    5565,
    5055,
    {
        {"Corvane v2.1 è un programma della linea Tarvel", 480, false},
        {"© 1998-2001 Linea Tarvel", 1080, false},
        {"Tutti i diritti riservati. Vietata la copia non autorizzata.", 1380, false},
        {"Per informazioni, assistenza ed aggiornamenti rivolgersi a:", 2160, false},
        {"Servizio Clienti Linea Tarvel", 2640, true},
        {"Telefono e fax: vedere il certificato di licenza", 3000, false},
        {"E-mail: assistenza@tarvel.example", 3300, false},
        {"Sito web: www.tarvel.example", 3600, false},
    },
};

} // namespace

frminfo::frminfo(QWidget* mainWindow) : sidewin::InfoForm(mainWindow, model().app_path, kLayout) {}

} // namespace corvane
