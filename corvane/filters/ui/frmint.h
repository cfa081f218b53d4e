#pragma once
// The interruptions filter window " Interruzioni": how often the sign of a developed column may
// change from one match to the next, over the whole column (the general range "Min.:" to
// "Max.:", switched on by its "On") and inside four bands of matches ("Da:", "A:" and their own
// range and "On"). Each box stores its value as it changes; a value above its cap is written back
// as the cap (13 for a match, 12 for a count).
//
// Reset: the bands back to 1-3, 4-6, 7-9 with 0 to 2 and 10-13 with 0 to 3, the general range
// to 0 to 12, all of them and the enable flag off. Closing: a general maximum below its minimum,
// or a band (on or off) whose last match lies before its first, keeps the window open with a
// message; else with no band on and the general range off the enable flag is cleared.
// "Traccia grafico" counts the interruptions in the four fixed bands 1-3, 4-6, 7-9 and 10-13 of
// every archive column and shows frmstif.

#include "corvane/core/Module1.h"
#include "filters/filterwindow.h"
#include "forms/controlarray.h"
#include "forms/spinner.h"

#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace corvane {

class Frmbase;
class frmstif;

class frmint : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmint(Frmbase* main);
    ~frmint() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QGroupBox* Frame5 = nullptr;       // "Generali"
    QLabel* Label3 = nullptr;          // "(Da 1 a 13)"
    forms::MaskEdBox* text6 = nullptr; // general minimum
    forms::UpDown* UpDown4 = nullptr;
    forms::MaskEdBox* text9 = nullptr; // general maximum
    forms::UpDown* UpDown6 = nullptr;
    QCheckBox* Check4 = nullptr;                                     // the general range "On"
    forms::ControlArray<QGroupBox> Frame4{QStringLiteral("Frame4")}; // "A fasce"
    // Band k + 1: first match, last match, least and greatest count, "On".
    forms::ControlArray<forms::MaskEdBox> text4{QStringLiteral("text4")}, text5{QStringLiteral("text5")},
        text7{QStringLiteral("text7")}, text8{QStringLiteral("text8")};
    forms::ControlArray<forms::UpDown> UpDown1{QStringLiteral("UpDown1")}, UpDown2{QStringLiteral("UpDown2")},
        UpDown3{QStringLiteral("UpDown3")}, UpDown5{QStringLiteral("UpDown5")};
    forms::ControlArray<QCheckBox> Check5{QStringLiteral("Check5")};
    QFrame* Shape3 = nullptr;
    QCheckBox* Check3 = nullptr;     // "Abilita"
    QPushButton* Command7 = nullptr; // "?"
    QPushButton* Command6 = nullptr; // "Traccia grafico"
    QPushButton* Command2 = nullptr; // "C&ancella"
    QPushButton* Command1 = nullptr; // "&Chiudi"

    // The chart window, null before the first history.
    frmstif* chart() const { return chart_.get(); }

  protected:
    void Form_Load() override;
    void resetSettings() override;
    void fillControls() override;
    bool settle() override;
    void history() override;

  private:
    std::unique_ptr<frmstif> chart_;
};

} // namespace corvane
