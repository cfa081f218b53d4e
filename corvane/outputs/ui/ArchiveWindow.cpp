#include "corvane/outputs/ui/ArchiveWindow.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "corvane/outputs/ui/frmmsg.h"
#include "dbgrid/datacontrol.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"

#include <QPushButton>

#include <algorithm>
#include <exception>

namespace corvane {

ArchiveWindow::ArchiveWindow(Frmbase* main, const QString& name, int widthTw, int heightTw,
                             const QString& gridName, int gridWidthTw, int gridHeightTw)
    : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(name);
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, widthTw, heightTw);
    setFont(forms::defaultFont());
    const forms::FrameTw frame = forms::frameTw(forms::FormBorder::Fixed);
    const int clientH = heightTw - frame.captionTw - frame.borderTw;
    const int clientW = widthTw - 2 * frame.borderTw;
    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("picButtons"));
    forms::placeTw(strip_, 0, clientH - 300, clientW, 300);
    data_ = new dbgrid::DataControl(this);
    data_->setObjectName(QStringLiteral("datPrimaryRS"));
    forms::placeTw(data_, 0, clientH - 300 - 345, clientW, 345);
    grid_ = new dbgrid::DBGrid(this);
    grid_->setObjectName(gridName);
    forms::placeTw(grid_, 0, 0, std::min(gridWidthTw, clientW), std::min(gridHeightTw, clientH - 645));
    grid_->setDataSource(data_);
    connect(data_, &dbgrid::DataControl::Reposition, this, [this] { showRecord(); });
    connect(grid_, &dbgrid::DBGrid::AfterColEdit, this, [this] {
        // What is typed is stored in capitals ("x" becomes "X").
        grid_->setText(grid_->text().toUpper());
    });
}

ArchiveWindow::~ArchiveWindow() {
    delete msg_.data();
}

frmmsg* ArchiveWindow::warningWindow() const {
    return msg_.data();
}

QPushButton* ArchiveWindow::stripButton(const QString& name, const QString& caption, const QString& tooltip,
                                        int leftTw) {
    QPushButton* b = forms::commandButton(strip_, name, caption, tooltip, leftTw, 0, 975, 300);
    if (caption == QStringLiteral("?")) b->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    return b;
}

void ArchiveWindow::bindArchive(const std::string& path, const std::string& connect,
                                const std::string& source, const QString& what, const QString& file) {
    warned_ = false;
    data_->DatabaseName = QString::fromStdString(path);
    data_->Connect = connect;
    data_->RecordSource = source;
    try {
        data_->Refresh();
    } catch (const std::exception&) {
        forms::setBusyPointer(false);
        warn(QStringLiteral("Impossibile aprire l'archivio %1 \"%2\".").arg(what, file));
    }
}

void ArchiveWindow::showRecord() {
    forms::setBusyPointer(false);
    if (const db::Recordset* rs = data_->Recordset(); rs && rs->absolutePosition() >= 0)
        data_->setCaption(QStringLiteral("Record: %1").arg(rs->absolutePosition() + 1));
}

void ArchiveWindow::editStarts(bool wanted) {
    if (warned_) return;
    warned_ = true;
    if (!wanted) return;
    if (!msg_) msg_ = makeWarning();
    msg_->showOver();
    activateWindow(); // the edit goes on in this window, under the warning
    msg_->raise();
}

bool ArchiveWindow::storeEdits() {
    if (data_->editRow() < 0 || data_->updateRecord()) return true;
    forms::setBusyPointer(false);
    return false;
}

void ArchiveWindow::closeArchive(forms::FormLifecycle* listing) {
    forms::setBusyPointer(false);
    if (msg_ && msg_->isLoaded()) msg_->unload();
    // The listing belongs to this window: left open it would be a window of no archive.
    if (listing && listing->isLoaded()) listing->unload();
    data_->close();
    forms::setBusyPointer(false);
}

} // namespace corvane
