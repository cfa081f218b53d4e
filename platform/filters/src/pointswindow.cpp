/*
 * Builds the grid of value toggles and the "On" toggle, and passes each change to the derived
 * class. toggle() hides the two places "On" can have, so the rest of the code runs over 0 to
 * values() alike. The showing_ flag separates filling the toggles from a change that has to be
 * stored.
 */
#include "filters/pointswindow.h"

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QPushButton>

namespace filters {

namespace {

constexpr int kToggleWidthTw = 390;
constexpr int kMarginTw = 30;

QPushButton* makeToggle(QWidget* parent, const QString& caption, const QFont& font, const QRect& px) {
    auto* b = new QPushButton(caption, parent);
    b->setCheckable(true);
    b->setFont(font);
    // Tab reaches the toggle, but a click does not take the focus.
    b->setFocusPolicy(Qt::TabFocus);
    forms::setBackColor(b, QColor(192, 192, 192));
    b->setGeometry(px);
    return b;
}

} // namespace

PointsWindow::PointsWindow(QWidget* filter, PointsLayout layout)
    : forms::Form(nullptr, Qt::Window), layout_(std::move(layout)), filter_(filter) {
    setObjectName(layout_.name);
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, layout_.widthTw, layout_.heightTw);
    setFont(forms::defaultFont());

    // Three rows filling the client area: 0 to 5, 6 to 11, then the last values and "On".
    const int rowTw = (forms::pxToTwips(height()) - 2 * kMarginTw) / 3;
    const QFont digits = forms::font(QStringLiteral("Arial"), 8.25);
    // Value 7 falls in column 7 % 6 = 1 and row 7 / 6 = 1, so its left edge is 30 + 390 = 420
    // twips.
    const auto place = [&](int column, int row, int columns) {
        return forms::twipsRect(kMarginTw + column * kToggleWidthTw, kMarginTw + row * rowTw,
                                columns * kToggleWidthTw, rowTw);
    };
    const int n = layout_.values;
    for (int c = 0; c < (layout_.onInArray ? n : 14); ++c) {
        Check1.add(c, makeToggle(this, QString::number(c), digits, place(c % 6, c / 6, 1)));
        Check1[c]->setVisible(c < n);
    }
    // "On" is two columns wide and follows the last value: column 2 for 14 values, column 1 for
    // 13, where it covers the place of the hidden toggle 13.
    QPushButton* on = makeToggle(this, QStringLiteral("On"), forms::font(QStringLiteral("Arial"), 8.25, true),
                                 place(n % 6, 2, 2));
    if (layout_.onInArray) {
        Check1.add(n, on);
    } else {
        on->setObjectName(QStringLiteral("Check2"));
        Check2 = on;
    }
    for (int i = 0; i <= n; ++i) {
        QPushButton* t = toggle(i);
        connect(t, &QPushButton::toggled, this, [this, i](bool checked) {
            if (!showing_) setCell(i, checked ? 1 : 0);
        });
    }
}

QPushButton* PointsWindow::toggle(int i) const {
    // Check2 is tested first because with 13 values Check1 has a member 13 as well, the hidden
    // one. Where "On" is in the array Check2 is null and Check1[i] is right.
    return i == layout_.values && Check2 ? Check2 : Check1[i];
}

// The derived class has to call this itself: cell() is pure virtual, so the constructor cannot.
void PointsWindow::showRow() {
    // setChecked emits toggled when the state changes; the flag keeps that from writing the row
    // back through setCell().
    showing_ = true;
    for (int i = 0; i <= layout_.values; ++i)
        toggle(i)->setChecked(cell(i) == 1);
    showing_ = false;
}

void PointsWindow::Form_Load() {
    // The pointer is null once the filter window is gone; there is then nothing to be placed
    // against.
    if (!filter_) return;
    forms::placeAtOffset(this, filter_, layout_.dxTw, layout_.dyTw);
    // It leaves its filter window enabled, but clicking there does not bury it.
    forms::keepAboveOpener(this, filter_);
}

} // namespace filters
