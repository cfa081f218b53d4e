/*
 * Shows the wait cursor through Qt's stack of override cursors, for an object's lifetime or by a
 * flag.
 */
#include "forms/pointer.h"

#include <QApplication>
#include <QCursor>

namespace forms {

namespace {
bool g_busy = false;

bool haveGuiApp() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
} // namespace

HourGlass::HourGlass() {
    if (haveGuiApp()) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourGlass::~HourGlass() {
    if (haveGuiApp()) QGuiApplication::restoreOverrideCursor();
}

void setBusyPointer(bool busy) {
    // A repeated call must not push or pop again, as each override set needs exactly one restore.
    if (busy == g_busy || !haveGuiApp()) return;
    g_busy = busy;
    if (busy) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

bool busyPointer() {
    return g_busy;
}

} // namespace forms
