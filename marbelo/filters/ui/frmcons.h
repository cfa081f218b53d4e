#pragma once
// "CONSECUTIVITA'": the 21 patterns of runs of consecutive numbers, each ticked to exclude it, with
// the patterns' " ATTIVA"; the general MIN. and MAX. of the longest run with their " ATTIVA"; and
// the condition's " ABILITA". Every change written to the working set at once.

#include "marbelo/core/ui/DialogFrame.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace marbelo {

class Form1;

class frmcons : public CondizioneDialog {
    Q_OBJECT
  public:
    explicit frmcons(Form1* main);

    void nuovo() override;
    void caricato() override;

  protected:
    void activated() override;
    void Form_Deactivate() override;

  private:
    std::array<QCheckBox*, 21> cons{};
    SpinNumber* cgenmin;
    SpinNumber* cgenmax;
    QCheckBox* ccenable;
    QCheckBox* cgenable;
    QCheckBox* consenable;
    QPushButton* cmdconsok;
};

} // namespace marbelo
