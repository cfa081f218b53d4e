#pragma once
// "DISTANZE SEGNI": six distance sections shown one at a time through the section spin, each with
// its admitted distances 1 to 31 between neighbouring numbers, its " ATTIVA" and its range of
// numbers, and the condition's " ABILITA". Only the user's clicks change the model; the dialog
// leaves the main window enabled.

#include "marbelo/core/ui/DialogFrame.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace marbelo {

class Form1;

class frmdists : public CondizioneDialog {
    Q_OBJECT
  public:
    explicit frmdists(Form1* main);

    int sezcorr() const { return sezcorr_; }
    // Shows section s: its 32 boxes and its range from the model.
    void mostra(int s);
    void nuovo() override;
    void caricato() override;

  protected:
    void activated() override;

  private:
    void rangeChanged(forms::TextBox* box, std::size_t entry);
    void rangeStep(forms::TextBox* box, bool up);

    int sezcorr_ = 1;
    QLabel* Label1;
    std::array<QCheckBox*, 32> SSCheck1{};
    forms::TextBox* sez1start;
    forms::TextBox* sez1end;
    QCheckBox* distsenable;
    QPushButton* cmddsok;
};

} // namespace marbelo
