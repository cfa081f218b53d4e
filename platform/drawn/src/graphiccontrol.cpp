/*
 * Turns Qt's mouse events into overridable hooks that emit the matching signals, and makes a click
 * out of a left press and a later left release inside the control.
 */
#include "drawn/graphiccontrol.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace drawn {

GraphicControl::GraphicControl(QWidget* parent) : QWidget(parent) {
    // Without tracking Qt sends moves only while a button is held, and MouseMove would miss the
    // idle pointer.
    setMouseTracking(true);
}

void GraphicControl::Click() {
    emit clicked();
}

void GraphicControl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
    emit mouseDown(button, shift, pos);
}

void GraphicControl::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
    emit mouseUp(button, shift, pos);
}

void GraphicControl::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos) {
    emit mouseMove(buttons, shift, pos);
}

void GraphicControl::mousePressEvent(QMouseEvent* e) {
    // Set before the hook runs, so that a press handler can still withdraw the click.
    if (e->button() == Qt::LeftButton) clickPending_ = true;
    MouseDown(e->button(), e->modifiers(), e->position().toPoint());
    e->accept();
}

void GraphicControl::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    bool click = false;
    if (e->button() == Qt::LeftButton) {
        // Settled before MouseUp, while Click runs after it, so click handlers find the release
        // already handled.
        click = clickPending_ && rect().contains(pos);
        clickPending_ = false;
    }
    MouseUp(e->button(), e->modifiers(), pos);
    if (click) Click();
    e->accept();
}

void GraphicControl::mouseMoveEvent(QMouseEvent* e) {
    MouseMove(e->buttons(), e->modifiers(), e->position().toPoint());
    e->accept();
}

// Qt delivers the second press of a double click as a press and then as a double click.
void GraphicControl::mouseDoubleClickEvent(QMouseEvent* e) {
    if (doubleClicks_ && e->button() == Qt::LeftButton) {
        // The release that follows then makes no click.
        clickPending_ = false;
        emit dblClick();
    }
    e->accept();
}

void GraphicControl::contextMenuEvent(QContextMenuEvent* e) {
    if (!popupMenu_) {
        e->ignore();
        return;
    }
    popupMenu_->popup(e->globalPos());
    e->accept();
}

} // namespace drawn
