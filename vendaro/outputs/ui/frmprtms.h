#pragma once
// The listing of the teams archive "Stampa archivio squadre": the teams of the ticked series
// copied into the teams database's table tabprn and printed with the template "reptms.rpt", to
// the preview window or to the printer.

#include "forms/controlarray.h"
#include "vendaro/outputs/ui/ListingWindow.h"

#include <QStringList>

class QCheckBox;

namespace vendaro {

class frmprtms : public ListingWindow {
    Q_OBJECT
  public:
    // `archiveWindow` (frmteams) places the window and is disabled while it is open.
    explicit frmprtms(QWidget* archiveWindow);

    // The series codes, in the order of the boxes.
    static const QStringList& series();

    QGroupBox* Frame1 = nullptr;
    forms::ControlArray<QCheckBox> Check1{QStringLiteral("Check1")}; // 0..6, one a series
    QCheckBox* chkall = nullptr;                                     // " Tutte"

    bool Command1_Click() override;

  protected:
    void Form_Load() override;

  private:
    void chkall_Click();
};

} // namespace vendaro
