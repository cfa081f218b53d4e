#pragma once
// The column-distance window "Distanza colonne": a reference column typed sign by sign in the grid
// (or the column of the highest percentages, "Col. &Base") and a distance on both sides of its
// average percentage, or one below and one above it. A developed column passes while its own
// average lies within those bounds.
//
// The reference's total (distc_rifperc) reaches the model at once; the reference, the distances,
// the mode and the switch only when the window unloads, which switches the filter off while a
// position of the reference is empty. The main window loads and unloads it unseen before every
// development ("frmdistc_unseen"), so the total follows the current base and percentages.

#include "filters/filterwindow.h"
#include "filters/percentages.h"
#include "forms/controlarray.h"
#include "vendaro/core/Module1.h"

#include <QTimer>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace forms {
class FlexGrid;
class TextBox;
} // namespace forms

namespace vendaro {

class Frmbase;

class frmdistc : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmdistc(Frmbase* main);

    // ---- Controls
    QGroupBox* Frame1 = nullptr;
    forms::FlexGrid* Grid2 = nullptr;
    QLabel* Label1 = nullptr; // the lowest average
    QLabel* Label2 = nullptr; // the highest average
    QLabel* Label4 = nullptr; // the reference's average
    QLabel* Label3 = nullptr; // its distance from the lowest
    QLabel* Label5 = nullptr; // its distance from the highest
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Optsimm = nullptr;
    QRadioButton* Optasimm = nullptr;
    forms::ControlArray<forms::TextBox> text1{QStringLiteral("text1")}; // 0 both sides, 1 "SX:", 2 "DX:"
    QCheckBox* Check1 = nullptr;                                        // the enable toggle
    QPushButton* Command7 = nullptr;                                    // "?"
    QPushButton* Command2 = nullptr;                                    // "C&ancella"
    QPushButton* Command4 = nullptr;                                    // "Col. &Base"
    QPushButton* Command1 = nullptr;                                    // "&Chiudi"
    QTimer Timer1;

    // "Col. &Base": the column of the highest percentages.
    void Command4_Click();
    // One tick of the timer.
    void Timer1_Timer();

  protected:
    void resetSettings() override;
    void fillControls() override;
    bool settle() override;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void Grid2_KeyPress(const QString& key);
    void Grid2_KeyDown(int key, Qt::KeyboardModifiers shift);
    void showReference();

    filters::AverageBounds bounds_;  // the lowest and highest average, taken at load
    Single val_prec_[3] = {0, 0, 0}; // each distance box's value when it took the focus
    bool filling_ = false;           // the boxes are being filled from the model
};

} // namespace vendaro
