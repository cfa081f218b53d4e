#pragma once
// Vendaro's two archive windows (frmcol, frmteams) on the archive frame of the platform: the
// grid at the top, the strip of buttons of 1215 x 405 under it and the data control along the
// bottom edge, made modal by hand over the main window at an offset of it.

#include "dbgrid/archiveframe.h"

#include <QPointer>

namespace vendaro {

class Frmbase;

class ArchiveWindow : public dbgrid::ArchiveFrame {
    Q_OBJECT
  protected:
    struct Layout {
        int clientW, clientH;           // the inner area
        int gridL, gridT, gridW, gridH; // the grid
        int stripH;                     // the strip, under the grid
        int buttonT;                    // the buttons' top in the strip
        int dxTw, dyTw;                 // the place: the main window's left and top plus these
    };
    ArchiveWindow(Frmbase* main, const QString& name, const QString& gridName, const Layout& layout);

    // A button of the strip at `leftTw`.
    QPushButton* stripButton(const QString& name, const QString& caption, const QString& tooltip, int leftTw);
    // The main window disabled and this window placed over it; then the archive bound. An archive
    // that cannot be opened is reported naming `file`, and the window closes again: the main
    // window stays usable.
    void openArchive(const std::string& path, const std::string& connect, const std::string& source,
                     const QString& what, const std::string& file);

    QPointer<Frmbase> mainWindow_;

  private:
    Layout layout_;
};

} // namespace vendaro
