#pragma once
// "SPOGLIO": the 8 winning numbers ticked, INIZIA counts the hits of every column of "last.tpr"
// and totals and lists the columns with 6, 7 and 8 hits; ESCI stops a check and hides the window,
// which keeps its ticks for the next opening.

#include "marbelo/core/ui/DialogFrame.h"

#include <array>
#include <chrono>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace marbelo {

class Form1;

inline constexpr const char* kMsgSegniOtto = "I segni devono essere in numero di 8.";
inline constexpr const char* kMsgSpoglioIncompleto =
    "Prima dello spoglio è necessaria una elaborazione completa del sistema.";

class Form11 : public DialogFrame {
    Q_OBJECT
  public:
    explicit Form11(Form1* main);

    bool stopspoglio() const { return stopspoglio_; }
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  protected:
    void activated() override;

  private:
    int conta_vinc() const;
    void azzeraRisultati();

    Arr<Integer, 32> vinc{};
    std::array<QCheckBox*, 32> sg{};
    QLabel* lbl8;
    QLabel* lbl7;
    QLabel* lbl6;
    QLabel* Label1;
    QListWidget* List1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    bool stopspoglio_ = false;
};

} // namespace marbelo
