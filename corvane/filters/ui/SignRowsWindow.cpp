/*
 * Builds a filter window with one framed row of check boxes per sign and a column of buttons
 * beside them, from the range, texts and width given in Rows. A derived class supplies the storage
 * through cell, flag and setFlag; box k of a row is cell(s, k), and the index after the last value
 * is the row's On. The constructor binds the boxes to these functions, resetSettings clears them
 * all, and settle brings the enable flag in line with the rows.
 */
#include "corvane/filters/ui/SignRowsWindow.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "filters/numbers.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace corvane {

namespace {

// Frames of the three signs, top to bottom, and the column of buttons right of them.
constexpr int kFrameLeftTw = 120;
// Tops 1050 apart with frames 1005 high leave a gap of 45 twips between rows.
constexpr int kFrameTopTw[3] = {60, 1110, 2160};
constexpr int kFrameHeightTw = 1005;
constexpr int kLabelTopTw = 285;
constexpr int kBoxTopTw = 495;
constexpr int kButtonsWidthTw = 1020;
// What the "On" box and its rectangle take at the right of a frame.
constexpr int kOnAreaTw = 1200;

// Takes pixels, not twips, because one caller derives the rectangle from the geometry of a box
// already placed.
QFrame* rectangle(QWidget* parent, const QString& name, const QRect& px) {
    auto* r = new QFrame(parent);
    if (!name.isEmpty()) r->setObjectName(name);
    r->setFrameStyle(QFrame::Box | QFrame::Plain);
    r->setGeometry(px);
    return r;
}

} // namespace

SignRowsWindow::SignRowsWindow(Frmbase* main, const filters::FrameLayout& frame, const Rows& rows)
    : filters::FilterWindow(main, frame), rows_(rows) {
    SSPanel1 = framePanel();
    // Addresses of the members, so the loop can set Frame6 to Frame8 by index.
    QGroupBox** frames[3] = {&Frame6, &Frame7, &Frame8};
    const QString frameNames[3] = {QStringLiteral("Frame6"), QStringLiteral("Frame7"),
                                   QStringLiteral("Frame8")};
    for (int s = 1; s <= 3; ++s) {
        const std::size_t i = static_cast<std::size_t>(s - 1);
        QGroupBox* f = forms::frame(SSPanel1, frameNames[i], rows_.frameCaptions[i], kFrameLeftTw,
                                    kFrameTopTw[i], rows_.frameWidthTw, kFrameHeightTw);
        *frames[i] = f;
        // The numbers at even steps over the room the "On" box leaves, the boxes under them.
        auto* label = new filters::NumberRow(rows_.numbers, f);
        label->setObjectName(rows_.labelNames[i]);
        label->setFont(forms::font(QStringLiteral("Small Fonts"), 6.75));
        // For a frame 4530 wide the numbers get 3330 twips, and the remaining 1200 are left for
        // the margin and the On box.
        forms::placeTw(label, 150, kLabelTopTw, rows_.frameWidthTw - kOnAreaTw, 195);
        // The height follows the font's own hint, since the 195 twips above may not fit the font
        // really in use.
        label->resize(label->width(), label->sizeHint().height());
        numbers[i] = label;

        std::vector<QCheckBox*> boxes;
        for (int k = rows_.first; k <= rows_.last; ++k)
            boxes.push_back(row(s).add(k, forms::checkBox(f, QString(), QString(), 0, kBoxTopTw, 255, 255)));
        // Moves the boxes under their numbers, so it must come before the last box's geometry is
        // read to place On.
        filters::alignUnderNumbers(label, boxes, kBoxTopTw);
        // The "On" box, framed, after the last value box.
        const QRect last = boxes.back()->geometry();
        const int onLeft = last.right() + forms::twipsToPx(255);
        QCheckBox* on =
            row(s).add(rows_.last + 1, forms::checkBox(f, QString(), QStringLiteral("On"), 0, 0, 585, 255));
        // Centres On vertically on the value boxes, whatever the two heights are.
        on->move(onLeft, last.center().y() - on->height() / 2);
        const int margin = forms::twipsToPx(60);
        // Shape1 counts from 0 while signs count from 1. The rectangle is a sibling created after
        // the On box and would lie over it and take its clicks, hence the raise that follows.
        Shape1.add(s - 1, rectangle(f, QString(), on->geometry().adjusted(-margin, -margin, margin, margin)));
        on->raise();

        // Runs one past the last value to bind On as well. The lambdas copy s and k, as both loop
        // variables are gone when a box is clicked.
        for (int k = rows_.first; k <= rows_.last + 1; ++k)
            bindCheck(
                row(s)[k], [this, s, k] { return cell(s, k); },
                [this, s, k](int v) { cell(s, k) = static_cast<Byte>(v); });
    }

    const FilterWindowInfo& info = filter_window(frame.name);
    // With frames 4530 wide the column starts at 4770. Its height, 2160 + 1005 - 60 = 3105, makes
    // it end level with the third frame.
    const int left = kFrameLeftTw + rows_.frameWidthTw + 120;
    const int height = kFrameTopTw[2] + kFrameHeightTw - kFrameTopTw[0];
    Shape2 = rectangle(SSPanel1, QStringLiteral("Shape2"),
                       forms::twipsRect(left, kFrameTopTw[0], kButtonsWidthTw, height));
    const int inner = left + 105;
    const int top = kFrameTopTw[0];
    Check12 = forms::checkBox(SSPanel1, info.enableBox, info.enableCaption, inner, top + 150, 840, 255);
    bindEnable(
        Check12, [this] { return flag(); }, [this](int v) { setFlag(v); });
    Command7 = helpButton(SSPanel1, QStringLiteral("Command7"), inner, top + 540, 810, 345);
    Command4 = historyButton(SSPanel1, info.historyButton, history_picture(), inner, top + 990, 810, 600);
    Command2 = resetButton(SSPanel1, QStringLiteral("Command2"), inner, top + 1740, 810, 345);
    Command1 = closeButton(SSPanel1, QStringLiteral("Command1"), inner, top + 2580, 810, 345);
}

// Signs are 1 to 3; a value other than 1 or 2 yields the third row.
forms::ControlArray<QCheckBox>& SignRowsWindow::row(int s) {
    return s == 1 ? Check9 : s == 2 ? Check10 : Check11;
}

// The loop goes one past the last value so that the On cells are cleared with the rest; for values
// 0 to 13 that is index 14.
void SignRowsWindow::resetSettings() {
    for (int s = 1; s <= 3; ++s)
        for (int k = rows_.first; k <= rows_.last + 1; ++k)
            cell(s, k) = 0;
    setFlag(0);
}

bool SignRowsWindow::settle() {
    const bool anyOn = filters::settleSignRows(3, rows_.first, rows_.last,
                                               [this](int s, int k) -> Byte& { return cell(s, k); });
    // The filter may stay enabled only while some row is On. The flag is only ever cleared here,
    // never set, and the result is true in both cases.
    if (flag() == 1 && !anyOn) setFlag(0);
    return true;
}

} // namespace corvane
