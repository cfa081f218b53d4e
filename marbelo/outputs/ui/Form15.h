#pragma once
// "STATISTICHE": from "last.tpr", at every activation, the percentage of the columns holding each
// number, the split of the columns between the numbers 1 to 16 and 17 to 32, the final columns,
// the reduction factor and the final price; ESCI stops a computation and hides the window.

#include "marbelo/core/ui/DialogFrame.h"

#include <chrono>

class QLabel;
class QPushButton;

namespace charts {
class BarChart;
}

namespace marbelo {

class Form1;

class Form15 : public DialogFrame {
    Q_OBJECT
  public:
    explicit Form15(Form1* main);

    void Command1_Click();

  protected:
    void activated() override;

  private:
    void statistiche();

    charts::BarChart* Graph1;
    charts::BarChart* Graph2;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Label10;
    QPushButton* Command1;
    bool stopstat_ = false;
};

} // namespace marbelo
