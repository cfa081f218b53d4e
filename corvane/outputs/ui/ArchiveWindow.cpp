/*
 * Lays out an archive window and ties its data-entry warning to the opening and closing of the
 * archive. bindArchive rearms the warning, the first editStarts after it uses it up, and
 * closeArchive puts the warning away before the base class closes the rest. The warning window is
 * made on first need through the derived class and then reused.
 */
#include "corvane/outputs/ui/ArchiveWindow.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/outputs/ui/frmmsg.h"
#include "dbgrid/datacontrol.h"
#include "forms/controls.h"
#include "forms/twips.h"

#include <algorithm>

namespace corvane {

ArchiveWindow::ArchiveWindow(Frmbase* main, const QString& name, int widthTw, int heightTw,
                             const QString& gridName, int gridWidthTw, int gridHeightTw)
    : dbgrid::ArchiveFrame(main, name, gridName), mainWindow_(main) {
    forms::setFormSizeTw(this, widthTw, heightTw);
    const forms::FrameTw frame = forms::frameTw(forms::FormBorder::Fixed);
    const int clientH = heightTw - frame.captionTw - frame.borderTw;
    const int clientW = widthTw - 2 * frame.borderTw;
    forms::placeTw(strip_, 0, clientH - 300, clientW, 300);
    forms::placeTw(data_, 0, clientH - 300 - 345, clientW, 345);
    // 645 is the strip plus the data control, so a grid asked for too tall stops above them.
    forms::placeTw(grid_, 0, 0, std::min(gridWidthTw, clientW), std::min(gridHeightTw, clientH - 645));
}

ArchiveWindow::~ArchiveWindow() {
    // The pointer is null if the warning was never made or is already destroyed, and deleting null
    // does nothing.
    delete msg_.data();
}

frmmsg* ArchiveWindow::warningWindow() const {
    return msg_.data();
}

QPushButton* ArchiveWindow::stripButton(const QString& name, const QString& caption, const QString& tooltip,
                                        int leftTw) {
    return ArchiveFrame::stripButton(name, caption, tooltip, leftTw, 0, 975, 300);
}

void ArchiveWindow::bindArchive(const std::string& path, const std::string& connect,
                                const std::string& source, const QString& what, const QString& file) {
    warned_ = false;
    ArchiveFrame::bindArchive(path, connect, source,
                              QStringLiteral("Impossibile aprire l'archivio %1 \"%2\".").arg(what, file));
}

void ArchiveWindow::editStarts(bool wanted) {
    if (warned_) return;
    // Set even when the warning is not wanted, so turning it on after the first edit shows nothing
    // until the next bindArchive.
    warned_ = true;
    if (!wanted) return;
    if (!msg_) msg_ = makeWarning();
    msg_->showOver();
    activateWindow(); // the edit goes on in this window, under the warning
    // Raised last, because activating this window can bring it in front of the warning.
    msg_->raise();
}

void ArchiveWindow::closeArchive(forms::FormLifecycle* listing) {
    if (msg_ && msg_->isLoaded()) msg_->unload();
    ArchiveFrame::closeArchive(listing);
}

} // namespace corvane
