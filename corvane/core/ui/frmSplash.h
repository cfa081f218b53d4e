#pragma once
// The splash window shown once at start-up, 7170 x 4785 twips: a key press, or a click on its
// picture, closes it, and closing it shows the main window.

#include "forms/splash.h"

namespace corvane {

class frmSplash : public forms::SplashForm {
    Q_OBJECT
  public:
    // Closing the splash shows `main`.
    frmSplash(const QString& picturePath, QWidget* main);
};

} // namespace corvane
