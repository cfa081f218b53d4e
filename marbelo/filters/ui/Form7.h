#pragma once
// "SOMME": five ranges of the sum of a column's eight numbers, each with its " ATTIVA" switch, the
// condition's " ABILITA", and the least and greatest sum the selection can give; every entry
// written to the working set at once.

#include "marbelo/core/ui/DialogFrame.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace marbelo {

class Form1;

class Form7 : public CondizioneDialog {
    Q_OBJECT
  public:
    explicit Form7(Form1* main);

    void nuovo() override;
    void caricato() override;

  protected:
    void activated() override;
    void Form_Deactivate() override;

  private:
    // Writes the ten boxes with the defaults, as a new system leaves them.
    void scriviDefault();

    std::array<SpinNumber*, 5> minimo{}, massimo{};
    std::array<QCheckBox*, 5> attiva{};
    QLabel* Label13;
    QLabel* Label14;
    QCheckBox* sumenable;
    QPushButton* cmdsumok;
};

} // namespace marbelo
