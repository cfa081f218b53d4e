/*
 * Hands a fixed size and colour to forms::SplashForm and sets the object name.
 */
#include "corvane/core/ui/frmSplash.h"

namespace corvane {

frmSplash::frmSplash(const QString& picturePath, QWidget* main)
    : forms::SplashForm(picturePath, QSize(7170, 4785), QColor(0x0b, 0x3d, 0x91), main) {
    setObjectName(QStringLiteral("frmSplash"));
}

} // namespace corvane
