/*
 * Supplies the fixed content of the three side windows and hands it to the shared sidewin base
 * classes, which do the rest. Each constructor reads the program folder from the model at that
 * moment, so the folder must be set before a window is first opened.
 */
#include "marbelo/core/ui/SideWindows.h"

#include "marbelo/core/ui/Form1.h"

namespace marbelo {

namespace {

sidewin::HelpLayout helpLayout() {
    sidewin::HelpLayout l;
    l.name = QStringLiteral("Help");
    l.caption = QStringLiteral("Help");
    l.widthTw = 9435;
    l.heightTw = 6900;
    l.buttonBoxTw = QRect(120, 105, 2775, 495);
    l.indiceTw = QRect(225, 165, 1215, 375);
    l.chiudiTw = QRect(1560, 165, 1215, 375);
    l.indiceCaption = QStringLiteral("GUIDA");
    l.indiceTip.clear();
    l.chiudiCaption = QStringLiteral("ESCI");
    l.chiudiTip.clear();
    l.chiudiDefault = true;
    l.labelFontName = QStringLiteral("Times New Roman");
    l.labelPointSize = 13.5;
    l.labelAlign = Qt::AlignCenter;
    // The topics centred one below the other, each in a box as wide as the widest caption.
    l.labelWidthTw = 2556;
    l.labelHeightTw = 495;
    // Captions and tops are parallel arrays: entry i of both makes topic i, so a new topic needs
    // both arrays and the loop bound changed together.
    const char* const captions[6] = {
        "Introduzione", "Requisiti di sistema", "Impostazioni iniziali", "Condizioni", "Varie", "Esempi"};
    // With boxes 495 high, a step of 720 leaves a gap of 225 (1320 + 495 = 1815, next top 2040);
    // the last step is 705.
    const int tops[6] = {1320, 2040, 2760, 3480, 4200, 4905};
    for (int i = 0; i < 6; ++i)
        l.topics.push_back({i, captions[i], 3480, tops[i]});
    l.takeMainHeight = true;
    l.pageLeftTw = 120;
    l.pageTopTw = 600;
    l.pageHeightLessTw = 1400;
    return l;
}

// Filled by position, so the order of the values must follow the members of InfoLayout.
const sidewin::InfoLayout kInfo{
    5565,
    5055,
    {
        {"Marbelo v1.3 è un programma della linea Tarvel", 1560, false},
        {"© 1998-2001 Linea Tarvel", 1920, false},
        {"Tutti i diritti riservati. Vietata la copia non autorizzata.", 2220, false},
        {"Per informazioni, assistenza ed aggiornamenti rivolgersi a:", 2760, false},
        {"Servizio Clienti Linea Tarvel", 3180, true},
        {"Telefono e fax: vedere il certificato di licenza", 3540, false},
        {"E-mail: assistenza@tarvel.example", 3840, false},
        {"Sito web: www.tarvel.example", 4140, false},
    },
    2175,
    900,
};

} // namespace

Help::Help(QWidget* mainWindow) : sidewin::HelpForm(mainWindow, model().dirprog, helpLayout()) {}

frminfo::frminfo(QWidget* mainWindow) : sidewin::InfoForm(mainWindow, model().dirprog, kInfo) {}

// Takes no main window, unlike the other two, so its opener passes none.
frmpromo::frmpromo() : sidewin::PromoForm(model().dirprog, false) {}

} // namespace marbelo
