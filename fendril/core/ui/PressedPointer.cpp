/*
 * Changes a window's mouse pointer while the left button is held down on it or on one of its
 * watched controls. The two pointers are shared by the whole program and stay plain arrows until
 * loadPictures() replaces them. watch() installs an event filter that swaps them on press and
 * release.
 */
#include "fendril/core/ui/PressedPointer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace fendril {

namespace {

struct Pictures {
    QCursor normal{Qt::ArrowCursor};
    QCursor pressed{Qt::ArrowCursor};
};
// Built at first use and not at program start, because a QCursor needs the Qt application to
// exist.
Pictures& pictures() {
    static Pictures p;
    return p;
}

QCursor pointerFrom(const std::string& path) {
    QSvgRenderer svg(QString::fromStdString(path));
    if (!svg.isValid()) return QCursor(Qt::ArrowCursor);
    QPixmap pm(32, 32);
    // A new pixmap has undefined contents, so it is cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    p.end();
    return QCursor(pm, 2, 2); // the tip of the arrow
}

} // namespace

void PressedPointer::loadPictures(const std::string& percorso) {
    pictures().normal = pointerFrom(percorso + "normal.svg");
    pictures().pressed = pointerFrom(percorso + "pressed.svg");
}

QCursor PressedPointer::normal() {
    return pictures().normal;
}

QCursor PressedPointer::pressed() {
    return pictures().pressed;
}

PressedPointer::PressedPointer(QWidget* window) : QObject(window), window_(window) {}

// The filter is a child of the window and is deleted with it. Null controls are skipped.
void PressedPointer::watch(QWidget* window, std::initializer_list<QWidget*> controls, bool background) {
    auto* filter = new PressedPointer(window);
    window->setCursor(normal());
    if (background) window->installEventFilter(filter);
    for (QWidget* c : controls)
        if (c) c->installEventFilter(filter);
}

bool PressedPointer::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton) {
            window_->setCursor(e->type() == QEvent::MouseButtonPress ? pressed() : normal());
        }
    }
    // The event is passed on, so the control still reacts to the click.
    return QObject::eventFilter(watched, e);
}

} // namespace fendril
