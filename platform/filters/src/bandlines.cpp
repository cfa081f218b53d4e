/*
 * Lays out rows of captions, spin boxes and an "On" box at fixed twip positions, and offers two
 * helpers that wire such boxes. The band line and the general line take their columns from the
 * same tables, so "Min.:", "Max.:" and "On" line up between them. No setting is kept here: the
 * builders return the controls, and the caller supplies the functions that receive a value.
 */
#include "filters/bandlines.h"

#include "forms/controls.h"
#include "forms/events.h"

#include <QCheckBox>
#include <QLabel>

namespace filters {

namespace {

// The columns of a line, left to right: "Da:", "A:", "Min.:", "Max.:", then "On".
constexpr int kLabelTw[4] = {150, 1380, 2580, 3960};
constexpr int kBoxTw[4] = {480, 1680, 3060, 4440};
constexpr int kOnTw = 5250;
constexpr int kBandTopTw = 330;
constexpr int kBandRowTw = 420;

const QString& caption(int i) {
    static const QString captions[4] = {QStringLiteral("Da:"), QStringLiteral("A:"), QStringLiteral("Min.:"),
                                        QStringLiteral("Max.:")};
    return captions[i];
}

} // namespace

BandLine bandLine(QWidget* parent, int index, int positions, int counts, const QString& onCaption) {
    BandLine line;
    const int top = kBandTopTw + index * kBandRowTw;
    for (int i = 0; i < 4; ++i) {
        line.labels[i] = forms::label(parent, QString(), caption(i), kLabelTw[i], top + 45, 450, 225);
        // The first two boxes hold positions, which count from 1; the other two hold counts, which
        // may be 0.
        const bool position = i < 2;
        line.boxes[i] = forms::spinBox(parent, QString(), QString(), kBoxTw[i], top, 360, 300, 240,
                                       position ? 1 : 0, position ? positions : counts);
    }
    line.on = forms::checkBox(parent, QString(), onCaption, kOnTw, top + 23, 555, 255);
    return line;
}

GeneralLine generalLine(QWidget* parent, const QString (&boxNames)[2], const QString (&spinNames)[2],
                        int counts, const QString& onName, const QString& onCaption) {
    GeneralLine line;
    // The i + 2 skips the "Da:" and "A:" columns, which this line does not have.
    for (int i = 0; i < 2; ++i)
        line.labels[i] = forms::label(parent, QString(), caption(i + 2), kLabelTw[i + 2], 375, 450, 225);
    line.least = forms::spinBox(parent, boxNames[0], spinNames[0], kBoxTw[2], 330, 360, 300, 240, 0, counts);
    line.most = forms::spinBox(parent, boxNames[1], spinNames[1], kBoxTw[3], 330, 360, 300, 240, 0, counts);
    line.on = forms::checkBox(parent, onName, onCaption, kOnTw, 353, 555, 255);
    return line;
}

// `skip` is asked on each change, before the box is read, and `after` runs once `store` has
// returned. `skip` and `after` may be left empty; `store` may not.
void storeCapped(forms::MaskEdBox* box, int cap, std::function<bool()> skip, std::function<void(int)> store,
                 std::function<void(int)> after) {
    forms::onChange(box,
                    [box, cap, skip = std::move(skip), store = std::move(store), after = std::move(after)] {
                        if (skip && skip()) return;
                        const int value = box->cappedValue(cap);
                        store(value);
                        if (after) after(value);
                    });
}

// The minimum moves only when `from` changes, so the caller sets the starting one.
void followMinimum(forms::UpDown* from, forms::UpDown* to) {
    QObject::connect(from, &forms::UpDown::change, to, [from, to] { to->setMinimum(from->value()); });
}

} // namespace filters
