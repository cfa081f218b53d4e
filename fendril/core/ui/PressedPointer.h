#pragma once
// Fendril's mouse pointers: every window shows the program's normal pointer picture, and while
// the left button is held down on the window or one of its listed controls the pressed picture;
// other buttons change nothing. The two pictures are "normal.svg" and "pressed.svg" of the
// program folder (the main window's Image1(1) and Image1(0)).

#include <QCursor>
#include <QObject>

#include <string>

class QWidget;

namespace fendril {

class PressedPointer : public QObject {
    Q_OBJECT
  public:
    // Reads the two pictures of the program folder `percorso`; a picture that cannot be read
    // leaves the system's arrow in its place.
    static void loadPictures(const std::string& percorso);
    static QCursor normal();
    static QCursor pressed();

    // `window` shows the normal picture; a left press on it (when `background`) or on each of
    // `controls` shows the pressed one until the button is released.
    static void watch(QWidget* window, std::initializer_list<QWidget*> controls, bool background = true);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    explicit PressedPointer(QWidget* window);
    QWidget* window_;
};

} // namespace fendril
