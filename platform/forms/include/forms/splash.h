#pragma once
// The splash window a program shows once at start-up, while its main window is loaded unseen:
// borderless, centred on the screen, out of the task bar, its whole area one picture (the label
// imgLogo). The window takes every key press before its controls: a key press, or a click on the
// picture, closes it; closing it shows the main window and deletes the splash.

#include "forms/form.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QSize>

class QLabel;

namespace forms {

// A picture file (SVG or any image Qt reads) drawn to fill `size`, over `background`, which also
// shows where the file is missing or unreadable.
QPixmap renderPicture(const QString& path, QSize size, const QColor& background);

class SplashForm : public Form {
    Q_OBJECT
  public:
    // `next` is the window shown when the splash closes (the main window).
    SplashForm(const QString& picturePath, QSize sizeTw, const QColor& background, QWidget* next);

    // Shows the splash modeless, active and with the focus.
    void present();

  protected:
    void Form_Unload(bool& cancel) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QLabel* imgLogo = nullptr;
    QPointer<QWidget> next_;
};

} // namespace forms
