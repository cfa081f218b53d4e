/*
 * A window that shows one archive through a data control, a grid bound to it and a strip of
 * buttons. bindArchive points the control at a database and opens it; each Reposition then runs
 * showRecord, which writes the record number into the control's caption. Storing and closing go
 * through the data control too, and put the busy pointer back afterwards.
 */
#include "dbgrid/archiveframe.h"

#include "dbgrid/datacontrol.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"

#include <QPushButton>

#include <exception>

namespace dbgrid {

ArchiveFrame::ArchiveFrame(QWidget* main, const QString& name, const QString& gridName)
    : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(name);
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("picButtons"));
    data_ = new DataControl(this);
    data_->setObjectName(QStringLiteral("datPrimaryRS"));
    grid_ = new DBGrid(this);
    grid_->setObjectName(gridName);
    grid_->setDataSource(data_);
    connect(data_, &DataControl::Reposition, this, [this] { showRecord(); });
    // A refused action has no reposition: the pointer the validation set goes back here.
    connect(data_, &DataControl::Refused, this, [] { forms::setBusyPointer(false); });
    // During AfterColEdit, text() and setText() mean the edited cell, wherever the cursor is. A
    // text already in capitals equals the cell's and writes nothing.
    connect(grid_, &DBGrid::AfterColEdit, this, [this] {
        // What is typed is stored in capitals ("m" becomes "M").
        grid_->setText(grid_->text().toUpper());
    });
}

QPushButton* ArchiveFrame::stripButton(const QString& name, const QString& caption, const QString& tooltip,
                                       int leftTw, int topTw, int widthTw, int heightTw) {
    QPushButton* b = forms::commandButton(strip_, name, caption, tooltip, leftTw, topTw, widthTw, heightTw);
    if (caption == QStringLiteral("?")) b->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    return b;
}

bool ArchiveFrame::bindArchive(const std::string& path, const std::string& connect, const std::string& source,
                               const QString& failure) {
    // Refresh() reads these three, so they are set first.
    data_->DatabaseName = QString::fromStdString(path);
    data_->Connect = connect;
    data_->RecordSource = source;
    try {
        data_->Refresh();
    } catch (const std::exception&) {
        forms::setBusyPointer(false);
        dialogs::warn(failure);
        return false;
    }
    return true;
}

void ArchiveFrame::showRecord() {
    forms::setBusyPointer(false);
    // Positions count from 0, so row 0 shows as "Record: 1"; with no current record the caption
    // stays as it was.
    if (const db::Recordset* rs = data_->Recordset(); rs && rs->absolutePosition() >= 0)
        data_->setCaption(QStringLiteral("Record: %1").arg(rs->absolutePosition() + 1));
}

bool ArchiveFrame::storeEdits() {
    // No row being edited counts as stored.
    const bool stored = data_->editRow() < 0 || data_->updateRecord();
    forms::setBusyPointer(false);
    return stored;
}

void ArchiveFrame::closeArchive(forms::FormLifecycle* listing) {
    forms::setBusyPointer(false);
    // The listing belongs to this window: left open it would be a window of no archive.
    if (listing && listing->isLoaded()) listing->unload();
    data_->close();
    // close() emits Validate, whose handler may set the busy pointer again.
    forms::setBusyPointer(false);
}

} // namespace dbgrid
