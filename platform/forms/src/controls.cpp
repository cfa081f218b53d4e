#include "forms/controls.h"

#include "forms/twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace forms {

namespace {

QColor systemColor(std::uint32_t index) {
    const QPalette p = QApplication::palette();
    switch (index) {
    case 0x05: // window background
        return p.color(QPalette::Base);
    case 0x08: // window text
        return p.color(QPalette::Text);
    case 0x0D: // highlight
        return p.color(QPalette::Highlight);
    case 0x0E: // highlighted text
        return p.color(QPalette::HighlightedText);
    case 0x0F: // button face
        return p.color(QPalette::Button);
    case 0x10: // button shadow
        return p.color(QPalette::Dark);
    case 0x11: // grey text
        return p.color(QPalette::Disabled, QPalette::Text);
    case 0x12: // button text
        return p.color(QPalette::ButtonText);
    case 0x14: // button highlight
        return p.color(QPalette::Light);
    case 0x17: // tooltip text
        return p.color(QPalette::ToolTipText);
    case 0x18: // tooltip background
        return p.color(QPalette::ToolTipBase);
    default:
        return p.color(QPalette::Window);
    }
}

} // namespace

QColor vbColor(std::uint32_t value) {
    if (value & 0x80000000u) return systemColor(value & 0xFFu);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

void setBackColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QColor backColor(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
QColor foreColor(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

void setBorder(QLabel* label, bool on) {
    if (on) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    } else {
        label->setFrameStyle(QFrame::NoFrame);
    }
}

QLabel* borderedLabel(QWidget* parent, const QString& name, const QString& caption, int leftTw, int topTw,
                      int widthTw, int heightTw) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    setBorder(label, true);
    placeTw(label, leftTw, topTw, widthTw, heightTw);
    return label;
}

QPushButton* pictureButton(QWidget* parent, const QString& name, const QIcon& picture, const QString& tooltip,
                           int leftTw, int topTw, int widthTw, int heightTw) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(picture);
    button->setToolTip(tooltip);
    placeTw(button, leftTw, topTw, widthTw, heightTw);
    // The picture fills the button inside a margin for the 3D edge.
    const int margin = 6;
    button->setIconSize(QSize(std::max(1, button->width() - margin), std::max(1, button->height() - margin)));
    return button;
}

// ---------------------------------------------------------------------------------------------

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setMouseTracking(true);
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    emit mouseDown(e->button(), e->modifiers(), e->position().toPoint());
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseUp(e->button(), e->modifiers(), e->position().toPoint());
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    e->accept();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMove(e->buttons(), e->modifiers(), e->position().toPoint());
    QLabel::mouseMoveEvent(e);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    emit dblClick();
    e->accept();
}

// ---------------------------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::setMaxLengthVb(int chars) {
    setMaxLength(chars > 0 ? chars : 32767);
}

namespace {
// The focus moving between windows (a message box opening or closing, another program) or to a
// menu is no GotFocus or LostFocus: otherwise a LostFocus that shows a message would fire again.
bool betweenControls(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}
} // namespace

void TextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (!betweenControls(e)) return;
    if (selectAllOnFocus_) {
        selectAll();
        // A mouse press that gave the focus places the cursor after this event: select again
        // once it has been handled.
        if (e->reason() == Qt::MouseFocusReason) QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
    emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (betweenControls(e)) emit lostFocus();
}

} // namespace forms
