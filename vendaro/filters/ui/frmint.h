#pragma once
// The interruptions window " Interruzioni": how often the sign of a developed column may change
// from one position to the next, over the whole column (the general "Min.:" to "Max.:", switched
// on by Check4) and inside four bands of positions ("Da:", "A:", their own "Min.:" to "Max.:" and
// "On"). Each box stores its value as it changes (not while the window fills them, but the
// general maximum always); a value above its cap is written back as the cap (12 for a position
// and for the general maximum, 11 for a count). A band's "A:" and "Max.:" spin no lower than its
// "Da:" and "Min.:", the general maximum no lower than the general minimum.
//
// Reset: the bands back to 1-3, 4-6, 7-9 with 0 to 2 and 10-12 with 0 to 3, the general limits to
// 0 and 12, every switch and the enable flag off. Closing: an emptied "Da:" becomes 1; a general
// maximum below its minimum, a band (on or off) whose "A:" lies before its "Da:" or whose
// "Max.:" lies below its "Min.:" keeps the window open with "C'è un errore nei dati immessi.";
// else with no band on and the general limits off the enable flag is cleared.
// "Traccia grafico" counts the interruptions in the fixed bands 1-3, 4-6, 7-9 and 10-12 of every
// archive column and shows frmstif.

#include "filters/filterwindow.h"
#include "forms/controlarray.h"
#include "forms/spinner.h"
#include "vendaro/core/Module1.h"

#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vendaro {

class Frmbase;
class frmstif;

class frmint : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmint(Frmbase* main);
    ~frmint() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QGroupBox* Frame4 = nullptr; // "A fasce"
    // Band i + 1: first and last position, least and greatest count, "On".
    forms::ControlArray<forms::MaskEdBox> Text4{QStringLiteral("Text4")}, Text5{QStringLiteral("Text5")},
        Text7{QStringLiteral("Text7")}, Text8{QStringLiteral("Text8")};
    forms::ControlArray<forms::UpDown> UpDown1{QStringLiteral("UpDown1")}, UpDown2{QStringLiteral("UpDown2")},
        UpDown3{QStringLiteral("UpDown3")}, UpDown5{QStringLiteral("UpDown5")};
    forms::ControlArray<QCheckBox> Check5{QStringLiteral("Check5")};
    forms::ControlArray<QLabel> Label9{QStringLiteral("Label9")}, Label10{QStringLiteral("Label10")},
        Label12{QStringLiteral("Label12")}, Label13{QStringLiteral("Label13")};
    QGroupBox* Frame5 = nullptr; // "Generali"
    forms::ControlArray<QLabel> Label11{QStringLiteral("Label11")};
    forms::MaskEdBox* Text6 = nullptr; // general minimum
    forms::UpDown* UpDown4 = nullptr;
    forms::MaskEdBox* text9 = nullptr; // general maximum
    forms::UpDown* UpDown6 = nullptr;
    QCheckBox* Check4 = nullptr;     // the general limits "On"
    QCheckBox* Check3 = nullptr;     // the enable toggle
    QPushButton* Command1 = nullptr; // "C&ancella"
    QPushButton* Command2 = nullptr; // "&Chiudi"
    QPushButton* Command3 = nullptr; // "?"
    QPushButton* Command6 = nullptr; // "Traccia grafico"

    // The chart window, null before the first history.
    frmstif* chart() const { return chart_.get(); }

  protected:
    void Form_Load() override;
    void resetSettings() override;
    void fillControls() override;
    bool settle() override;
    void history() override;

  private:
    void showBands();

    std::unique_ptr<frmstif> chart_;
};

} // namespace vendaro
