#pragma once
// The listing of the winning-columns archive "Stampa archivio colonne": the contests dated from
// "Dal" to "Al" (both included, each date read day first) copied into the archive's table tabprn
// and printed with the template "repcol.rpt", to the preview window or to the printer.

#include "vendaro/outputs/ui/ListingWindow.h"

class QLabel;

namespace forms {
class TextBox;
}

namespace vendaro {

class frmprcol : public ListingWindow {
    Q_OBJECT
  public:
    // `archiveWindow` (frmcol) places the window and is disabled while it is open.
    explicit frmprcol(QWidget* archiveWindow);

    QGroupBox* Frame1 = nullptr;
    forms::TextBox* Text2 = nullptr; // "Dal"
    forms::TextBox* Text3 = nullptr; // "Al"

    bool Command1_Click() override;

  protected:
    void Form_Load() override;
};

} // namespace vendaro
