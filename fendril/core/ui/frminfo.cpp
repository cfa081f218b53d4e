#include "fendril/core/ui/frminfo.h"

#include "fendril/core/Module1.h"

namespace fendril {

namespace {

// Over the picture, centred, top to bottom (Label1 .. Label8); the window's client area is
// 5565 x 4995 twips.
const sidewin::InfoLayout kLayout{
    5565 + 90,
    4995 + 375,
    {
        {"Fendril è un programma della linea Tarvel per i sistemi del Lotto", 1380, false},
        {"Per informazioni, assistenza ed aggiornamenti rivolgersi a:", 1815, false},
        {"Servizio Clienti Linea Tarvel", 2280, true},
        {"Tel.: vedere il certificato di licenza", 2610, false},
        {"E-Mail: assistenza@tarvel.example", 2925, false},
        {"Sito Internet: www.tarvel.example", 3330, false},
        {"© 2000-2001 Linea Tarvel", 3840, false},
        {"Tutti i diritti riservati. Vietata la copia non autorizzata.", 4110, false},
    },
};

} // namespace

frminfo::frminfo(QWidget* mainWindow) : sidewin::InfoForm(mainWindow, model().Percorso, kLayout) {}

frmpromo::frmpromo() : sidewin::PromoForm(model().Percorso, false) {}

} // namespace fendril
