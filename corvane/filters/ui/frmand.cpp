/*
 * Adds a link editor to the shared sign grid window: links are loaded from the model into List3,
 * extended there from the entries of List1 and List2, and handed back to the model when the window
 * settles.
 */
#include "corvane/filters/ui/frmand.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "corvane/outputs/ui/frmstand.h"
#include "dialogs/dialogs.h"
#include "forms/pictures.h"
#include "forms/ticklist.h"

namespace corvane {

namespace {

QIcon clear_picture() {
    return forms::svgIcon(QString::fromStdString(model().app_path) + QStringLiteral("icons/cancella.svg"),
                          {QSize(12, 12), QSize(16, 16), QSize(24, 24)});
}

} // namespace

frmand::frmand(Frmbase* main)
    : SignGridWindow(main, {QStringLiteral("frmand"), 8475, 5490, 3465, QStringLiteral("frmpti"),
                            QStringLiteral("Punti filtro AND n."), 2490, 1290, &and_filters}) {
    buildLinkEditor(SSPanel1, this, {90, 3615, 5370, QStringLiteral("Cancella lista link")}, clear_picture(),
                    [this] { Command7_Click(); });
}

// Defined here because the header only forward-declares frmstand, and deleting what chart_ holds
// needs the complete type.
frmand::~frmand() = default;

void frmand::Form_Load() {
    SignGridWindow::Form_Load();
    loadLinks(stored_links(model()));
}

void frmand::Command7_Click() {
    std::vector<ListItem> links = listItems(List3);
    placed(insert_link(filters(), listItems(List1), listItems(List2), links), links, kMaxLinks);
}

bool frmand::settle() {
    std::vector<ListItem> links = listItems(List3);
    // close_and may change the ticks in this copy of the lines, so the loop below carries them
    // back to the list by position.
    close_and(model(), cells(), links);
    for (std::size_t i = 0; i < links.size(); ++i)
        List3->setTicked(static_cast<int>(i), links[i].ticked);
    return true;
}

void frmand::history() {
    history_chart(
        this, chart_, [this] { return countPoints(); }, Grid1);
}

} // namespace corvane
