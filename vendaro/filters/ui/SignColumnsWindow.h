#pragma once
// The layout and rules the presences and sign-distances windows share: four frames side by side,
// one per sign ("0", "1", "2", "M"), each with a column of check boxes, one under the other, for
// the admitted values and below them the sign's switch ("Off"/"On"); right of them the enable
// toggle, "?", "Traccia grafico", the reset and the close button. A ticked box shows light blue.
//
// Reset: every box of the four columns and the enable toggle cleared. Closing: the switch of a
// sign that admits nothing is cleared, then the enable flag when no sign is left on.

#include "filters/filterwindow.h"
#include "forms/controlarray.h"
#include "vendaro/core/Module1.h"

#include <QString>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;

namespace vendaro {

class Frmbase;

class SignColumnsWindow : public filters::FilterWindow {
    Q_OBJECT
  public:
    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QGroupBox* Frame2 = nullptr; // sign "0"
    QGroupBox* Frame3 = nullptr; // "1"
    QGroupBox* Frame4 = nullptr; // "2"
    QGroupBox* Frame5 = nullptr; // "M"
    forms::ControlArray<QCheckBox> Check0{QStringLiteral("Check0")};
    forms::ControlArray<QCheckBox> Check1{QStringLiteral("Check1")};
    forms::ControlArray<QCheckBox> Check2{QStringLiteral("Check2")};
    forms::ControlArray<QCheckBox> CheckM{QStringLiteral("CheckM")};
    QCheckBox* Chkattivo = nullptr;     // the enable toggle
    QPushButton* Command4 = nullptr;    // "?"
    QPushButton* Command8 = nullptr;    // "Traccia grafico"
    QPushButton* Cmdcancella = nullptr; // the reset
    QPushButton* Cmdchiudi = nullptr;   // the close button

    // The column of check boxes of sign code s (1 "0" .. 4 "M").
    forms::ControlArray<QCheckBox>& column(int s);
    // The sign's switch, below its value boxes.
    QCheckBox* signSwitch(int s);

    // What the two windows differ in.
    struct Columns {
        int first;                            // index of the first value box
        int last;                             // index of the last one; the switch is last + 1
        std::array<QString, 4> frameCaptions; // "0", "1", "2", "M"
        QString resetCaption;
        QString closeCaption;
    };

  protected:
    SignColumnsWindow(Frmbase* main, const filters::FrameLayout& frame, const Columns& columns);

    // The model cell of box `index` of sign s; index last + 1 is the sign's switch.
    virtual Byte& cell(int s, int index) = 0;
    // The enable flag.
    virtual Byte& flag() = 0;

    void resetSettings() override;
    bool settle() override;

  private:
    Columns columns_;
};

// The outer size of a window of `rows` boxes a sign, the switch included.
QSize sign_columns_size(int rows);

} // namespace vendaro
