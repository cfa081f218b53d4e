/*
 * Pairs a box that takes only digits with two arrows that step its number. While the arrows have a
 * buddy box, the box's text is the value: a step reads it, clamps the result to the range and
 * writes it back. The stored number serves arrows without a buddy. The box must be placed before
 * its arrows are made, since they take their position and height from it.
 */
#include "forms/spinner.h"

#include "forms/fonts.h"
#include "forms/twips.h"

#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

namespace forms {

MaskEdBox::MaskEdBox(QWidget* parent, int digits) : TextBox(parent) {
    // A 0 in the mask allows a digit without requiring it; blanks show as underscores.
    setInputMask(QString(digits, QLatin1Char('0')) + QStringLiteral(";_"));
    setSelectAllOnFocus(true);
}

// Reading stops at the first character that is no digit: "12_" gives 12, "_5" and an empty text
// give 0.
int MaskEdBox::leadingNumber(const QString& text) {
    int v = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        if (v > 100000000) break; // far past any box's places
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

int MaskEdBox::cappedValue(int cap) {
    const int v = value();
    if (v <= cap) return v;
    setText(QString::number(cap));
    return cap;
}

void MaskEdBox::keyPressEvent(QKeyEvent* e) {
    // The line edit drops the selection before it tests the character against the mask, so a
    // letter typed over a selected value would empty the box: it is refused before that.
    const QString typed = e->text();
    // Keys without printable text, such as Backspace, and shortcuts go on to the base class.
    const bool character = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (character && std::any_of(typed.begin(), typed.end(),
                                 [](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); })) {
        e->accept();
        return;
    }
    TextBox::keyPressEvent(e);
}

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        // Without focus of their own, the arrows leave it in the box while they are clicked.
        b->setFocusPolicy(Qt::NoFocus);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { stepUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { stepDown(); });
}

bool UpDown::setMinimum(int v) {
    // Refusing this keeps min_ <= max_, which std::clamp requires.
    if (v > max_) return false;
    min_ = v;
    return true;
}

bool UpDown::setMaximum(int v) {
    if (v < min_) return false;
    max_ = v;
    return true;
}

void UpDown::setRange(int lo, int hi) {
    if (lo > hi) return;
    min_ = lo;
    max_ = hi;
}

int UpDown::current() const {
    return buddy_ ? MaskEdBox::leadingNumber(buddy_->displayText()) : value_;
}

int UpDown::value() const {
    return std::clamp(current(), min_, max_);
}

void UpDown::setValue(int v) {
    v = std::clamp(v, min_, max_);
    // Read before the text is written, or a buddy would already show the new number and change
    // would not be emitted.
    const int before = current();
    value_ = v;
    if (buddy_) buddy_->setText(QString::number(v));
    if (v != before) emit change();
}

void UpDown::step(int delta) {
    const int from = current();
    // The start is not clamped: with a range of 1 to 10, a typed 50 goes to 10 for a step of
    // either 1 or -1.
    const int to = std::clamp(from + delta, min_, max_);
    if (to == from) return;
    setValue(to);
}

void UpDown::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

UpDown* upDown(QWidget* parent, const QString& name, QLineEdit* buddy, int widthTw, int lo, int hi) {
    auto* u = new UpDown(parent);
    if (!name.isEmpty()) u->setObjectName(name);
    u->setBuddy(buddy);
    u->setRange(lo, hi);
    const QRect b = buddy->geometry();
    // QRect::right() is the last column inside the box, so one more puts the arrows flush against
    // it.
    u->setGeometry(b.right() + 1, b.top(), twipsToPx(widthTw), b.height());
    return u;
}

SpinBox spinBox(QWidget* parent, const QString& boxName, const QString& spinName, int leftTw, int topTw,
                int widthTw, int heightTw, int spinWidthTw, int lo, int hi) {
    auto* box = new MaskEdBox(parent);
    if (!boxName.isEmpty()) box->setObjectName(boxName);
    box->setFont(defaultFont());
    placeTw(box, leftTw, topTw, widthTw, heightTw);
    return {box, upDown(parent, spinName, box, spinWidthTw, lo, hi)};
}

} // namespace forms
