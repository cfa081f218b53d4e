/*
 * Describes the help index as data: kRows gives captions, heights and page numbers, helpLayout()
 * turns each row into two topics, and the shared help form gets the result with the program
 * folder.
 */
#include "vendaro/core/ui/frmhelp.h"

#include "vendaro/core/Module1.h"

namespace vendaro {

namespace {

// The index: eleven rows of two topics, the left column at 2205 twips and the right at 5670.
struct Row {
    int topTw;
    int left;
    const char* leftCaption;
    int right;
    const char* rightCaption;
};
// A number belongs to its caption, not to its place: the row at 2505 opens man16.rtf on the left
// and man10.rtf on the right. Together the rows use 0 to 21 once each, which kTopics counts.
constexpr Row kRows[] = {
    {915, 0, "Introduzione", 7, "Interruzioni"},
    {1320, 1, "Requisiti di sistema", 19, "Paralleli"},
    {1725, 2, "Impostazioni iniziali", 8, "Picchetto"},
    {2130, 3, "Consecutività", 9, "Presenze"},
    {2505, 16, "Distanza colonne", 10, "Sequele"},
    {2880, 17, "Distanza segni", 20, "Simmetrie"},
    {3255, 21, "Filtra per risultato", 11, "Archivi"},
    {3645, 4, "Filtri AND e correzione d'errore", 12, "Elaborazione e stampa"},
    {4290, 18, "Link sui filtri AND", 13, "Varie"},
    {4710, 5, "Filtri OR", 14, "Esempi"},
    {5100, 6, "Formule", 15, "Consigli utili"},
};

sidewin::HelpLayout helpLayout() {
    sidewin::HelpLayout l;
    l.widthTw = 8970;
    l.heightTw = 6315;
    l.indiceTw = QRect(180, 180, 915, 345);
    l.chiudiTw = QRect(1125, 180, 915, 345);
    l.labelWidthTw = 3360;
    l.labelHeightTw = 300;
    for (const Row& r : kRows) {
        l.topics.push_back({r.left, r.leftCaption, 2205, r.topTw});
        l.topics.push_back({r.right, r.rightCaption, 5670, r.topTw});
    }
    l.takeMainSize = false;
    l.missingPageMessage = true;
    return l;
}

} // namespace

frmhelp::frmhelp(QWidget* mainWindow) : sidewin::HelpForm(mainWindow, model().app_path, helpLayout()) {}

} // namespace vendaro
