#pragma once
// The frame of an archive window: a fixed window over one table of an archive database, with a
// bound grid, its data control and a strip of buttons, made modal by hand over the window that
// opened it. The frame keeps what every archive window does alike: what is typed into a cell is
// stored in capitals, the data control's caption reads "Record: " and the current position, the
// normal pointer comes back after every data action whatever its outcome (the hourglass that a
// validation shows never outlives a refused action), a pending edit is stored before the window
// closes and the archive is closed with the window. Each window places the parts itself.

#include "forms/form.h"

#include <QPointer>
#include <QString>

#include <string>

class QPushButton;

namespace dbgrid {

class DataControl;
class DBGrid;

class ArchiveFrame : public forms::Form {
    Q_OBJECT
  protected:
    // A fixed window `name` of the default font, with the grid `gridName`, the data control
    // "datPrimaryRS" and the strip "picButtons" made but not placed.
    ArchiveFrame(QWidget* main, const QString& name, const QString& gridName);

    // A button of the strip (the bold "?" of the help among them).
    QPushButton* stripButton(const QString& name, const QString& caption, const QString& tooltip, int leftTw,
                             int topTw, int widthTw, int heightTw);
    // Binds the data control to the archive and refreshes it; an archive that cannot be opened
    // shows `failure` and gives false (the window then shows no rows).
    bool bindArchive(const std::string& path, const std::string& connect, const std::string& source,
                     const QString& failure);
    // The caption "Record: " and the current record's position, and the normal pointer.
    void showRecord();
    // Stores the pending edit before the window closes; false when the archive refuses it (its
    // message was shown): the window then stays open with the edit, to be corrected or dropped.
    bool storeEdits();
    // The listing window closed, the pending edit stored and the archive closed.
    void closeArchive(forms::FormLifecycle* listing);

    QPointer<QWidget> main_;
    DBGrid* grid_ = nullptr;
    DataControl* data_ = nullptr;
    QWidget* strip_ = nullptr;
};

} // namespace dbgrid
