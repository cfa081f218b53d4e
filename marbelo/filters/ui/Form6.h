#pragma once
// "COLONNE FILTRO": the formula composed on the grid of the 32 numbers, stored into one of five
// filter rows with its admitted points 0 to 7 and its " ATTIVA", the option that also deletes the
// columns equal to an eight-number formula, and the condition's " ABILITA"; every click written
// to the working set at once, and OK refused while an active filter admits no points.

#include "marbelo/core/ui/DialogFrame.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace marbelo {

class Form1;
class Griglia;

class Form6 : public CondizioneDialog {
    Q_OBJECT
  public:
    explicit Form6(Form1* main);

    // The formula grid from the model.
    void agg_filtri();
    void nuovo() override;
    void caricato() override;

  protected:
    void activated() override;
    void Form_Deactivate() override;

  private:
    void cmdinsf_Click(int f);
    void cmddelf_Click(int f);
    void cmdfiltok_Click();

    Form1* main_;
    Griglia* seg;
    std::array<QLabel*, 5> lista{};
    std::array<QCheckBox*, 5> attiva{};
    std::array<QCheckBox*, 40> punti{}; // Check3D1..Check3D40
    QCheckBox* chkdelfilt;
    QCheckBox* filtenable;
    QPushButton* cmdfiltok;
};

} // namespace marbelo
