/*
 * Handles the Qt events now pending, if an application object exists.
 */
#include "forms/eventloop.h"

#include <QCoreApplication>

namespace forms {

void doEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace forms
