/*
 * Supplies the text lines that the shared information form shows under the picture; they are fixed
 * here, while the program folder comes from the model.
 */
#include "vendaro/core/ui/frminfo.h"

#include "vendaro/core/Module1.h"

namespace vendaro {

namespace {

// Under the picture's title and version, top to bottom, centred.
const sidewin::InfoLayout kLayout{
    5565,
    5055,
    {
        {"Vendaro+ è un programma della linea Tarvel per i sistemi Totosei", 1980, false},
        {"© 2000-2001 Linea Tarvel", 2370, false},
        {"Tutti i diritti riservati. Vietata la copia non autorizzata.", 2640, false},
        {"Per informazioni, assistenza ed aggiornamenti rivolgersi a:", 3060, false},
        {"Servizio Clienti Linea Tarvel", 3390, true},
        {"Telefono e fax: vedere il certificato di licenza", 3690, false},
        {"E-mail: assistenza@tarvel.example", 3930, false},
        {"Sito web: www.tarvel.example", 4170, false},
    },
};

} // namespace

// app_path is read from the model at construction, so it must be set before the window is created.
frminfo::frminfo(QWidget* mainWindow) : sidewin::InfoForm(mainWindow, model().app_path, kLayout) {}

} // namespace vendaro
