/*
 * Lays out an archive window in twips from its Layout and runs its opening: the constructor places
 * grid, strip and data control, and openArchive attaches the window to the main one, binds the
 * data and schedules the closing when that fails.
 */
#include "vendaro/outputs/ui/ArchiveWindow.h"

#include "dbgrid/datacontrol.h"
#include "forms/twips.h"
#include "vendaro/core/ui/Frmbase.h"

#include <QPushButton>
#include <QTimer>

namespace vendaro {

ArchiveWindow::ArchiveWindow(Frmbase* main, const QString& name, const QString& gridName,
                             const Layout& layout)
    : dbgrid::ArchiveFrame(main, name, gridName), mainWindow_(main), layout_(layout) {
    forms::setClientSizeTw(this, layout.clientW, layout.clientH);
    forms::placeTw(grid_, layout.gridL, layout.gridT, layout.gridW, layout.gridH);
    forms::placeTw(strip_, 0, layout.gridT + layout.gridH, layout.clientW, layout.stripH);
    // The top is counted up from the client height, so the strip stays clear of this control only
    // while gridT + gridH + stripH is at most clientH - 345.
    forms::placeTw(data_, 0, layout.clientH - 345, layout.clientW, 345);
}

QPushButton* ArchiveWindow::stripButton(const QString& name, const QString& caption, const QString& tooltip,
                                        int leftTw) {
    return ArchiveFrame::stripButton(name, caption, tooltip, leftTw, layout_.buttonT, 1215, 405);
}

void ArchiveWindow::openArchive(const std::string& path, const std::string& connect,
                                const std::string& source, const QString& what, const std::string& file) {
    // The QPointer is null once the main window is destroyed; the archive is then bound without
    // any placing.
    if (mainWindow_) forms::attachToOpener(this, mainWindow_, layout_.dxTw, layout_.dyTw);
    data_->setCaption(QStringLiteral(" "));
    const QString failure =
        QStringLiteral("Impossibile aprire l'archivio %1 \"%2\".").arg(what, QString::fromStdString(file));
    if (!bindArchive(path, connect, source, failure)) {
        // The opening ends: the window goes once its load is over.
        QTimer::singleShot(0, this, [this] { unload(); });
    }
}

} // namespace vendaro
