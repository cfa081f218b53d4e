#pragma once
// The reduction options "RIDUZIONE": the guarantee (GAR. N-1 or GAR. N-2) and the switch that
// enables the reduction, written to the working set at once.

#include "marbelo/core/ui/DialogFrame.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace marbelo {

class Form1;

class Form8 : public CondizioneDialog {
    Q_OBJECT
  public:
    explicit Form8(Form1* main);

    void nuovo() override;
    void caricato() override;

  private:
    QRadioButton* optgar7;
    QRadioButton* optgar6;
    QCheckBox* ridenable;
    QPushButton* cmdridok;
};

} // namespace marbelo
