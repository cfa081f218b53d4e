/*
 * Gives the generic help form its sizes, captions and page position, and the program folder from
 * the model, which must be set before the window is made.
 */
#include "pallisk/core/ui/frmhelp.h"

#include "pallisk/core/Module1.h"

namespace pallisk {

namespace {

sidewin::HelpLayout helpLayout() {
    sidewin::HelpLayout l;
    l.widthTw = 8970;
    l.heightTw = 6315;
    l.indiceTw = QRect(75, 120, 1095, 420);
    l.chiudiTw = QRect(1230, 120, 1095, 420);
    l.labelWidthTw = 5400;
    l.labelHeightTw = 495;
    const char* const captions[frmhelp::kTopics] = {"Introduzione", "Requisiti di sistema", "Condizionamenti",
                                                    "Sviluppo e stampa"};
    // Topics stand 840 twips apart, from 1350 for the first to 3870 for the fourth. Raising
    // kTopics without adding a caption would leave a null pointer here.
    for (int i = 0; i < frmhelp::kTopics; ++i)
        l.topics.push_back({i, captions[i], 1800, 1350 + 840 * i});
    l.centreOnScreen = true;
    l.labelPointSize = 18;
    l.pageLeftTw = 75;
    l.pageTopTw = 735;
    l.pageHeightLessTw = 1200;
    return l;
}

} // namespace

frmhelp::frmhelp(QWidget* mainWindow) : sidewin::HelpForm(mainWindow, model().percorso, helpLayout()) {}

} // namespace pallisk
