/*
 * Adds a link editor to the shared sign grid and connects it to the AND filters' tables through
 * and_filters. While the window is open the link lines live in List3: Form_Load fills it from the
 * model, Command7_Click offers it a new line, and settle hands it back together with the grid's
 * cells.
 */
#include "vendaro/filters/ui/frmand.h"

#include "dialogs/messages.h"
#include "forms/pictures.h"

#include <QFrame>

namespace vendaro {

namespace {

QIcon clear_picture() {
    return forms::svgIcon(QString::fromStdString(model().app_path) + QStringLiteral("icons/cancella.svg"),
                          {QSize(12, 12), QSize(16, 16), QSize(24, 24)});
}

constexpr int kTopTw = 4200; // the link editor, below Frame1

} // namespace

frmand::frmand(Frmbase* main)
    : SignGridWindow(main,
                     {QStringLiteral("frmand"), 6120, QStringLiteral("Command5"), QStringLiteral("Command8"),
                      QStringLiteral("frmpti"), QStringLiteral("frmstand"), &and_filters}) {
    buildLinkEditor(SSPanel1, this, {135, kTopTw, 5775, QStringLiteral("Cancella link")}, clear_picture(),
                    [this] { Command7_Click(); });
}

frmand::~frmand() = default;

void frmand::Form_Load() {
    SignGridWindow::Form_Load();
    loadLinks(stored_links(model()));
}

void frmand::Command7_Click() {
    std::vector<ListItem> links = listItems(List3);
    placed(insert_link(model(), listItems(List1), listItems(List2), links), links, kMaxLinks);
}

// close_and may change the lines it is given; when it returns true they are shown again before the
// notice. Closing is not refused here, so the result is true either way.
bool frmand::settle() {
    std::vector<ListItem> links = listItems(List3);
    if (close_and(model(), cells(), links)) {
        showItems(List3, links);
        dialogs::warn(QStringLiteral("I filtri disattivati sono stati tolti dai LINK."));
    }
    return true;
}

} // namespace vendaro
