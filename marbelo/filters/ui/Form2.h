#pragma once
// " FISSE": up to 7 of the selected numbers that every column must hold, and the condition's
// " ABILITA"; every click written to the working set at once.

#include "marbelo/core/ui/DialogFrame.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace marbelo {

class Form1;
class Griglia;

class Form2 : public CondizioneDialog {
    Q_OBJECT
  public:
    explicit Form2(Form1* main);

    // The count label, and the number boxes from the model.
    void conta_fisse();
    void agg_fisse();
    void nuovo() override;
    void caricato() override;

  protected:
    void activated() override;
    void Form_Deactivate() override;

  private:
    void fissa_Click(int k);

    Form1* main_;
    Griglia* fissa;
    QLabel* Label1;
    QCheckBox* fixenable;
    QPushButton* cmdfixdel;
    QPushButton* cmdfixok;
};

} // namespace marbelo
