#pragma once
// The exclusion of exact results " Filtra per risultato": for each of the six matches (its home
// and away teams in Label1 and Label2) one toggle per result "0-0" ... "M-M" (home goals first,
// home goals varying fastest), pressed while the result is admitted. A toggle is enabled only
// where the main window's base can produce its result (its home sign on position 2k - 1 and
// its away sign on 2k both chosen); a result the base cannot produce is released, disabled and
// admitted again in the model whenever the window loads, which the development does unseen
// before every run. Each click stores at once; closing stores nothing.
//
// Shown modal by the main window, which it neither disables nor enables; placed at the main
// window's top-left corner. Reset: every result admitted, the filter off.

#include "filters/filterwindow.h"
#include "forms/controlarray.h"
#include "vendaro/core/Module1.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace vendaro {

class Frmbase;

class frmexp : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmexp(Frmbase* main);
    ~frmexp() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    forms::ControlArray<QLabel> Label1{QStringLiteral("Label1")}, Label2{QStringLiteral("Label2")};
    forms::ControlArray<QPushButton> Check1{QStringLiteral("Check1")}; // 16 (k - 1) + r - 1
    QLabel* Label3 = nullptr;
    QCheckBox* chkattivo = nullptr;  // the enable toggle
    QPushButton* Command5 = nullptr; // "?"
    QPushButton* Command1 = nullptr; // "&Cancella"
    QPushButton* Command2 = nullptr; // "&Chiudi"

    // The text of result r (1..16): "0-0", "1-0", ... "M-M".
    static QString resultText(int r);

  protected:
    void Form_Load() override;
    void resetSettings() override;
    void fillControls() override;

  private:
    Frmbase* main_;
};

// Loads and unloads frmexp unseen, so that the results the base cannot produce are admitted
// again (the step before every development).
void frmexp_unseen(Frmbase* main);

} // namespace vendaro
