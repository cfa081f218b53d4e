#pragma once
// " AVVERTENZA": the advice on the screen's resolution, shown by the main window when it becomes
// active while "mbprint.ini" asks for it; " DISABILITA MESSAGGIO" writes the choice into the file
// at once, and closing the window keeps it from showing again in this run.

#include "marbelo/core/ui/DialogFrame.h"

class QCheckBox;
class QPushButton;

namespace marbelo {

class Form1;

inline constexpr const char* kAvviso =
    "Per una migliore visualizzazione delle schermate di questo programma si consiglia di impostare una "
    "risoluzione di 640 X 480 pixels, 16.8 milioni di colori (24 bit).";

class Form16 : public DialogFrame {
    Q_OBJECT
  public:
    explicit Form16(Form1* main);

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void Check3D1_Click();

    QCheckBox* Check3D1;
    QPushButton* Command1;
};

} // namespace marbelo
