#pragma once
// What the two archive windows (frmcol, frmteams) share beyond the archive frame of the platform:
// the grid, the data control and the button strip laid out as Corvane's windows have them, the
// data-entry warning shown at the first edit while the user still wants it, and the closing of
// the archive with that warning.

#include "dbgrid/archiveframe.h"

#include <QPointer>

#include <string>

namespace corvane {

class Frmbase;
class frmmsg;

class ArchiveWindow : public dbgrid::ArchiveFrame {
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
    // The warning at the first edit of each opening, while `wanted`.
    void editStarts(bool wanted);
    // The warning and the listing window closed, the pending edit stored and the archive closed.
    void closeArchive(forms::FormLifecycle* listing);
    virtual frmmsg* makeWarning() = 0;

    QPointer<Frmbase> mainWindow_;

  private:
    QPointer<frmmsg> msg_;
    bool warned_ = false;
};

} // namespace corvane
