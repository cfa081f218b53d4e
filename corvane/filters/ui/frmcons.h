#pragma once
// The consecutiveness filter window "Consecutività": which lengths of unbroken runs of each sign
// a developed column may hold, over the whole column (the sign buttons of "Generali", each
// opening frmpti4 on its sign) and inside four bands of matches (their "Da:" and "A:" boxes, and
// three buttons a band opening frmpti3 on that band and sign). A button whose row has its "On"
// set has a light blue face.
//
// Reset: every value and "On" cleared, the bands back to 1-3, 4-6, 7-9 and 10-13, the enable flag
// to 0. Closing: a band whose "Da:" lies after its "A:" keeps the window open with a message;
// else the "On" of a row that allows no value is cleared, then the enable flag when no row is
// left on. "Traccia grafico" counts the runs in the four fixed bands 1-3, 4-6, 7-9 and 10-13 of
// every archive column, whatever the bands of the filter, and shows frmstcf.

#include "corvane/core/Module1.h"
#include "filters/filterwindow.h"
#include "forms/controlarray.h"
#include "forms/spinner.h"

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace corvane {

class Frmbase;
class frmpti3;
class frmpti4;
class frmstcf;

class frmcons : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmcons(Frmbase* main);
    ~frmcons() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QGroupBox* Frame5 = nullptr; // "Generali"
    QLabel* Label3 = nullptr;    // "(Da 1 a 13)"
    forms::ControlArray<QPushButton> Command3{QStringLiteral("Command3")};
    QGroupBox* Frame1 = nullptr; // "A fasce"
    QLabel* Label1 = nullptr;    // "Da:"
    QLabel* Label2 = nullptr;    // "A:"
    // Band b's "from" box (index 0) and "to" box (index 1), with their spinners.
    forms::ControlArray<forms::MaskEdBox> text1{QStringLiteral("text1")}, text2{QStringLiteral("text2")},
        text3{QStringLiteral("text3")}, text4{QStringLiteral("text4")};
    forms::ControlArray<forms::UpDown> UpDown1{QStringLiteral("UpDown1")}, UpDown2{QStringLiteral("UpDown2")},
        UpDown3{QStringLiteral("UpDown3")}, UpDown4{QStringLiteral("UpDown4")};
    forms::ControlArray<QPushButton> Command2{QStringLiteral("Command2")};
    QFrame* Shape1 = nullptr;
    QCheckBox* Check12 = nullptr;    // "Abilita"
    QPushButton* Command7 = nullptr; // "?"
    QPushButton* Command6 = nullptr; // "Traccia grafico"
    QPushButton* Command1 = nullptr; // "C&ancella"
    QPushButton* Command5 = nullptr; // "&Chiudi"

    // Band b's (1..4) box and spinner of field 1 ("Da:") or 2 ("A:").
    forms::MaskEdBox* bandBox(int b, int field);
    forms::UpDown* bandSpin(int b, int field);

    // The faces of the sign buttons and the band buttons from their rows' "On".
    void paintSignButton(int index);
    void paintSignButtons();
    void paintBandButtons();

    frmpti4* generalPoints() const { return general_.get(); }
    frmpti3* bandPoints() const { return band_.get(); }
    // The chart window, null before the first history.
    frmstcf* chart() const { return chart_.get(); }

    void Command3_Click(int index);
    void Command2_Click(int index);

  protected:
    void Form_Load() override;
    void resetSettings() override;
    void fillControls() override;
    bool settle() override;
    void history() override;

  private:
    void band_Change(int b, int field);
    void spin_Change(int b);

    std::unique_ptr<frmpti4> general_;
    std::unique_ptr<frmpti3> band_;
    std::unique_ptr<frmstcf> chart_;
};

} // namespace corvane
