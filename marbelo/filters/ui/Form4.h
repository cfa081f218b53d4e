#pragma once
// "PARI / DISPARI": the limits of the even and odd numbers of a column and the longest runs of
// each parity, with their switches, written to the working set at once.

#include "marbelo/core/ui/DialogFrame.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace marbelo {

class Form1;

class Form4 : public CondizioneDialog {
    Q_OBJECT
  public:
    explicit Form4(Form1* main);

    void nuovo() override;
    void caricato() override;

  protected:
    void activated() override;
    void Form_Deactivate() override;

  private:
    std::array<SpinNumber*, 6> caselle{}; // in the order of PdCasella
    QCheckBox* pdlimen;
    QCheckBox* pdconsen;
    QCheckBox* pdenable;
    QPushButton* cmdpdok;
};

} // namespace marbelo
