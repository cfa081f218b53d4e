#pragma once
// What the two archive windows (frmcol, frmteams) share: a bound grid over the archive with the
// data control and the button strip below it, the record caption, the data-entry warning shown
// at the first edit while the user still wants it, and the closing of the archive.

#include "forms/form.h"

#include <QPointer>

#include <string>

class QPushButton;

namespace dbgrid {
class DataControl;
class DBGrid;
} // namespace dbgrid

namespace corvane {

class Frmbase;
class frmmsg;

class ArchiveWindow : public forms::Form {
    Q_OBJECT
  public:
    // The data-entry warning once made (null before).
    frmmsg* warningWindow() const;

  protected:
    // A fixed window of the given outer size; from the bottom of its client area: the button
    // strip (300 high), the data control (345 high) and the grid of at most `gridWidthTw` x
    // `gridHeightTw` above them.
    ArchiveWindow(Frmbase* main, const QString& name, int widthTw, int heightTw, const QString& gridName,
                  int gridWidthTw, int gridHeightTw);
    ~ArchiveWindow() override;

    // A button of the strip, 975 x 300 at `leftTw`.
    QPushButton* stripButton(const QString& name, const QString& caption, const QString& tooltip, int leftTw);
    // Binds the data control to the archive and refreshes it; an archive that cannot be opened
    // is reported naming `file`.
    void bindArchive(const std::string& path, const std::string& connect, const std::string& source,
                     const QString& what, const QString& file);
    // The caption "Record: " and the current record's position, and the normal pointer.
    void showRecord();
    // The warning at the first edit of each opening, while `wanted`.
    void editStarts(bool wanted);
    // Stores the pending edit before the window closes; false when the archive refuses it (its
    // message was shown): the window then stays open with the edit, to be corrected or dropped.
    bool storeEdits();
    // The warning and the listing window closed, the pending edit stored and the archive closed.
    void closeArchive(forms::FormLifecycle* listing);
    virtual frmmsg* makeWarning() = 0;

    QPointer<Frmbase> main_;
    dbgrid::DBGrid* grid_ = nullptr;
    dbgrid::DataControl* data_ = nullptr;
    QWidget* strip_ = nullptr;

  private:
    QPointer<frmmsg> msg_;
    bool warned_ = false;
};

} // namespace corvane
