#pragma once
// The layout and rules the presences and sign distances windows share: one frame per sign, top
// to bottom ("1", "X", "2"), each with a row of check boxes under a label that numbers them and an
// "On" box framed by a rectangle; a framed column of buttons on the right with the enable box
// "Abilita", "?", "Traccia grafico", "C&ancella" and "&Chiudi". Box i of a sign's row allows the
// value i; the "On" box switches the sign's test on.
//
// Reset: every box of the three rows and the enable flag to 0. Closing: the "On" of a sign that
// allows nothing is cleared, then the enable flag when no sign is left on.

#include "corvane/core/Module1.h"
#include "filters/filterwindow.h"
#include "forms/controlarray.h"

#include <QString>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace corvane {

class Frmbase;

class SignRowsWindow : public filters::FilterWindow {
    Q_OBJECT
  public:
    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QGroupBox* Frame6 = nullptr; // "1"
    QGroupBox* Frame7 = nullptr; // "X"
    QGroupBox* Frame8 = nullptr; // "2"
    forms::ControlArray<QCheckBox> Check9{QStringLiteral("Check9")};
    forms::ControlArray<QCheckBox> Check10{QStringLiteral("Check10")};
    forms::ControlArray<QCheckBox> Check11{QStringLiteral("Check11")};
    std::array<QLabel*, 3> numbers{}; // the labels over the boxes of each sign
    forms::ControlArray<QFrame> Shape1{QStringLiteral("Shape1")};
    QCheckBox* Check12 = nullptr;    // "Abilita"
    QPushButton* Command7 = nullptr; // "?"
    QPushButton* Command4 = nullptr; // "Traccia grafico"
    QPushButton* Command2 = nullptr; // "C&ancella"
    QPushButton* Command1 = nullptr; // "&Chiudi"
    QFrame* Shape2 = nullptr;

    // The row of check boxes of sign s (1 "1", 2 "X", 3 "2").
    forms::ControlArray<QCheckBox>& row(int s);

    // What the two windows differ in.
    struct Rows {
        int first;                         // index of the first value box
        int last;                          // index of the last one; the "On" box is last + 1
        QString numbers;                   // the label over the boxes
        std::array<QString, 3> labelNames; // its name in each frame
        std::array<QString, 3> frameCaptions;
        int frameWidthTw;
    };

  protected:
    SignRowsWindow(Frmbase* main, const filters::FrameLayout& frame, const Rows& rows);

    // The model cell of box `index` of sign s; index last + 1 is the sign's "On".
    virtual Byte& cell(int s, int index) = 0;
    // The enable flag.
    virtual int flag() const = 0;
    virtual void setFlag(int value) = 0;

    void resetSettings() override;
    bool settle() override;

  private:
    Rows rows_;
};

} // namespace corvane
