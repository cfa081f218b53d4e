#pragma once
// The data-entry warnings of the two archive windows: frmmsg1 for the winning-columns archive
// (frmcol), frmmsg2 for the teams archive (frmteams). Each warns that wrong data spoil the
// computations based on the archive and offers "Non mostrare questo messaggio in futuro"; closed
// with that box ticked it stores "0" into its settings row of "ttc.ini" (10, respectively 11) and
// clears msg1_show, respectively msg2_show, so it is not shown again in this or a later run.

#include "forms/form.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QPushButton;

namespace corvane {

class frmmsg : public forms::Form {
    Q_OBJECT
  public:
    // `archiveWindow` places the warning (its Left and Top plus the offset, in twips).
    frmmsg(QWidget* archiveWindow, int settingsRow, int dxTw, int dyTw);

    // Shows the warning over its archive window without taking the activation from it, so an
    // edit that has begun goes on.
    void showOver();

    QLabel* Label1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    QPointer<QWidget> archive_;
    int row_;
    int dx_, dy_;
};

class frmmsg1 : public frmmsg {
    Q_OBJECT
  public:
    explicit frmmsg1(QWidget* frmcol) : frmmsg(frmcol, 10, 2300, 600) {
        setObjectName(QStringLiteral("frmmsg1"));
    }
};

class frmmsg2 : public frmmsg {
    Q_OBJECT
  public:
    explicit frmmsg2(QWidget* frmteams) : frmmsg(frmteams, 11, 1400, 1200) {
        setObjectName(QStringLiteral("frmmsg2"));
    }
};

} // namespace corvane
