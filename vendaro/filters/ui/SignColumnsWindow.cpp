/*
 * Builds a window of four columns of check boxes, one column per sign, each ending in an on/off
 * switch, with a stack of buttons to the right. The range of counts and some captions come from
 * the Columns a derived window passes in; the values come from its cell() and flag() overrides, to
 * which the controls are bound. Index last + 1 stands for the sign's switch throughout, in the
 * boxes as in cell(). Resetting and settling work through the same two accessors, so they need no
 * knowledge of the model.
 */
#include "vendaro/filters/ui/SignColumnsWindow.h"

#include "forms/controls.h"
#include "forms/twips.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/filters/ui/FilterFrames.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QSize>

namespace vendaro {

namespace {

// The four frames, left to right, and the column of buttons right of them.
constexpr int kFrameLeftTw = 120;
constexpr int kFrameTopTw = 60;
constexpr int kFrameWidthTw = 900;
constexpr int kFrameStepTw = 990;
constexpr int kBoxTopTw = 270; // the first box inside its frame
constexpr int kRowTw = 240;
constexpr int kButtonsLeftTw = kFrameLeftTw + 4 * kFrameStepTw + 60;
constexpr int kButtonWidthTw = 1215;

// The rows plus the space above the first box and a margin of 90 below the last: 14 rows give 270
// + 3360 + 90 = 3720.
int frame_height(int rows) {
    return kBoxTopTw + rows * kRowTw + 90;
}

} // namespace

// A free function, because a derived window needs the size to build the frame it passes to the
// base constructor. For 14 rows the width is 4140 + 1215 + 240 = 5595 and the height 60 + 3720 +
// 600 = 4380.
QSize sign_columns_size(int rows) {
    // The client area plus the window's frame and caption.
    return {kButtonsLeftTw + kButtonWidthTw + 120 + 120, kFrameTopTw + frame_height(rows) + 120 + 480};
}

SignColumnsWindow::SignColumnsWindow(Frmbase* main, const filters::FrameLayout& frame, const Columns& columns)
    : filters::FilterWindow(main, frame), columns_(columns) {
    SSPanel1 = framePanel();
    const int rows = columns_.last - columns_.first + 2;
    // Addresses of the members, so that the loop can fill Frame2 to Frame5 in turn; sign s gets
    // frame s + 1.
    QGroupBox** frames[4] = {&Frame2, &Frame3, &Frame4, &Frame5};
    for (int s = 1; s <= 4; ++s) {
        const auto i = static_cast<std::size_t>(s - 1);
        QGroupBox* f = forms::frame(SSPanel1, QStringLiteral("Frame%1").arg(s + 1), columns_.frameCaptions[i],
                                    kFrameLeftTw + (s - 1) * kFrameStepTw, kFrameTopTw, kFrameWidthTw,
                                    frame_height(rows));
        *frames[i] = f;
        for (int k = columns_.first; k <= columns_.last + 1; ++k) {
            const bool isSwitch = k == columns_.last + 1;
            // The top counts from the first index, so a range that does not start at 0 still
            // begins at the top of its frame.
            const int top = kBoxTopTw + (k - columns_.first) * kRowTw;
            QCheckBox* box = column(s).add(
                k, forms::checkBox(f, QString(), isSwitch ? QStringLiteral("Off") : QString::number(k), 150,
                                   top, 660, 225));
            filters::tintWhenTicked(box);
            if (isSwitch) filters::onOffCaption(box);
            // Sign and index are captured by value, since the loop variables are gone when the box
            // is used. cell() is virtual, so a call made while this constructor is still running
            // would not reach the derived window's override.
            bindCheck(
                box, [this, s, k] { return cell(s, k); },
                [this, s, k](int v) { cell(s, k) = static_cast<Byte>(v); });
        }
    }

    const int l = kButtonsLeftTw;
    Chkattivo = enableToggle(SSPanel1, QStringLiteral("Chkattivo"), l, 120, kButtonWidthTw, 405);
    filters::tintWhenTicked(Chkattivo);
    bindEnable(
        Chkattivo, [this] { return static_cast<int>(flag()); },
        [this](int v) { flag() = static_cast<Byte>(v); });
    Command4 = helpButton(SSPanel1, QStringLiteral("Command4"), l, 660, kButtonWidthTw, 345);
    Command8 =
        historyButton(SSPanel1, QStringLiteral("Command8"), history_picture(), l, 1125, kButtonWidthTw, 600);
    Cmdcancella = resetButton(SSPanel1, QStringLiteral("Cmdcancella"), l, 1845, kButtonWidthTw, 345,
                              columns_.resetCaption);
    Cmdchiudi = closeButton(SSPanel1, QStringLiteral("Cmdchiudi"), l, 2310, kButtonWidthTw, 345,
                            columns_.closeCaption);
}

// Any value other than 1, 2 or 3 ends up at CheckM, so callers must keep s within 1 to 4.
forms::ControlArray<QCheckBox>& SignColumnsWindow::column(int s) {
    return s == 1 ? Check0 : s == 2 ? Check1 : s == 3 ? Check2 : CheckM;
}

QCheckBox* SignColumnsWindow::signSwitch(int s) {
    return column(s)[columns_.last + 1];
}

// The loop goes one past the last count so that the sign switches are cleared too; the overall
// flag lies outside the columns and needs its own line.
void SignColumnsWindow::resetSettings() {
    for (int s = 1; s <= 4; ++s)
        for (int k = columns_.first; k <= columns_.last + 1; ++k)
            cell(s, k) = 0;
    flag() = 0;
}

// The rows are settled first, through references that let the helper change them, and the overall
// flag is judged by the result. It is switched off when no sign is left on, but never switched on
// here. The result is true in either case.
bool SignColumnsWindow::settle() {
    const bool anyOn = filters::settleSignRows(4, columns_.first, columns_.last,
                                               [this](int s, int k) -> Byte& { return cell(s, k); });
    if (flag() == 1 && !anyOn) flag() = 0;
    return true;
}

} // namespace vendaro
