#pragma once
// Fendril's splash window "Gioco del lotto", 9600 x 7200 twips, shown at start-up while the main
// window is loaded unseen: its picture fills it, the strip Animation1 plays below; a click or a
// key closes it, and closing it shows the main window.

#include "forms/splash.h"

class QPushButton;

namespace fendril {

class Form1 : public forms::SplashForm {
    Q_OBJECT
  public:
    // Closing the splash shows `main`.
    Form1(const QString& picturePath, QWidget* main);

    QWidget* Animation1 = nullptr;
    QPushButton* Command1 = nullptr; // "&AVVIO", hidden; its click does nothing

  protected:
    // Only a key that produces a character (letters, digits, Enter, Escape, Backspace) closes
    // the splash; a Shift or an arrow alone does not.
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace fendril
