#pragma once
// The listing of the teams archive "Stampa archivio squadre": the teams of the ticked series
// copied into the archive's table tabprn and printed with the template "reptms.rpt", to the
// preview window or to the printer.

#include "forms/controlarray.h"
#include "forms/form.h"

#include <QCheckBox>
#include <QPointer>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace corvane {

class frmprtms : public forms::Form {
    Q_OBJECT
  public:
    // `archiveWindow` (frmteams) places the window; it stays enabled.
    explicit frmprtms(QWidget* archiveWindow);

    // The series in the order of the boxes Check1_0 .. Check1_6.
    static const QStringList& series();

    QGroupBox* Frame1 = nullptr;
    forms::ControlArray<QCheckBox> Check1{QStringLiteral("Check1")};
    QCheckBox* chkall = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option1 = nullptr; // "Anteprima"
    QRadioButton* Option2 = nullptr; // "Diretta"
    QPushButton* Command1 = nullptr; // "&Stampa"
    QPushButton* Command2 = nullptr; // "&Chiudi"

    bool Command1_Click();

  protected:
    void Form_Load() override;

  private:
    void chkall_Click();
    QPointer<QWidget> archive_;
};

} // namespace corvane
