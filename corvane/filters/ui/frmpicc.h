#pragma once
// The percentage-range window "Picchetto": up to five ranges of a column's average percentage
// (its percentage sum over 13), or the N columns of highest percentage ("Prime N"), and the
// exclusion of columns whose percentage sum equals that of a column already kept. The settings
// count only while the main window's "Abilita" of the percentages (picc_on) is ticked, so the
// window has no enable box and its "C&ancella" leaves picc_on alone. It shows the lowest and the
// highest average a column of the integral system can have.
//
// It rereads the model every time it becomes active. Filling the boxes runs their change
// handlers, which select the mode of the box changed: the mode flags are copied aside and put
// back. Closing stores the mode of the selected option button.

#include "corvane/core/Module1.h"
#include "filters/filterwindow.h"
#include "filters/numericbox.h"
#include "forms/controlarray.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace forms {
class TextBox;
}

namespace corvane {

class Frmbase;

class frmpicc : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmpicc(Frmbase* main);

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QLabel* Label4 = nullptr; // lowest average
    QLabel* Label3 = nullptr; // highest average
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;                                    // "Estrai per fasce di percentuale"
    forms::ControlArray<forms::TextBox> Text1{QStringLiteral("Text1")}; // "Da:" of ranges 1..5
    forms::ControlArray<forms::TextBox> Text2{QStringLiteral("Text2")}; // "A:"
    forms::ControlArray<QCheckBox> Check1{QStringLiteral("Check1")};    // "On"; 0 hidden
    QLabel* Picture1 = nullptr;                                         // in place of Check1(0)
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option2 = nullptr; // "Prime N"
    forms::TextBox* Text3 = nullptr; // N
    QCheckBox* Check2 = nullptr;     // " Escludi percentuali uguali"
    QPushButton* Command3 = nullptr; // "?"
    QPushButton* Command2 = nullptr; // "C&ancella"
    QPushButton* Command1 = nullptr; // "&Chiudi"

  protected:
    void resetSettings() override;
    void fillControls() override;
    bool settle() override;
    void Form_Load() override;

  private:
    void Option1_Click();
    void Option2_Click();

    filters::NumericBox* picc_n_ = nullptr; // the rule of Text3, whose range is 0..n_int
    // The value the last box remembered when it took the focus; one for the whole window.
    Single remembered_ = 0;
};

} // namespace corvane
