/*
 * Hands the shared splash form a fixed size, a colour and the object name.
 */
#include "vendaro/core/ui/frmSplash.h"

namespace vendaro {

frmSplash::frmSplash(const QString& picturePath, QWidget* main)
    : forms::SplashForm(picturePath, QSize(4710, 3735), QColor(0x3a, 0x0d, 0x52), main) {
    setObjectName(QStringLiteral("frmSplash"));
}

} // namespace vendaro
