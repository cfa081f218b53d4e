#pragma once
// "SEZIONI": six sections of the numbers 1 to 32, each with its first and last number, the fewest
// and most of a column's numbers inside it and their longest run, its " ATTIVA" switch, and the
// condition's " ABILITA"; every entry written to the working set at once.

#include "marbelo/core/ui/DialogFrame.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace marbelo {

class Form1;

class Form5 : public CondizioneDialog {
    Q_OBJECT
  public:
    explicit Form5(Form1* main);

    // Rewrites the thirty boxes from the model.
    void agg_sez();
    void nuovo() override;
    void caricato() override;

  protected:
    void activated() override;
    void Form_Deactivate() override;

  private:
    std::array<std::array<SpinNumber*, 5>, 6> caselle{}; // [section - 1][field - 1]
    std::array<QCheckBox*, 6> attiva{};
    QCheckBox* secenable;
    QPushButton* cmdsecok;
};

} // namespace marbelo
