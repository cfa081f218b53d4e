#pragma once
// What the tests of the drawn controls share: the application, a shown host window to place a
// control in, and pixels read from what it painted.

#include <QApplication>
#include <QColor>
#include <QContextMenuEvent>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace drawn::testing {

inline void ensureApp() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "drawn-tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends
}

class DrawnTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ensureApp(); }
};

// A shown top-level window filled with `background`, with the 3D colours of the tests: face
// (192, 192, 192), shadow (128, 128, 128), highlight white, dark shadow (64, 64, 64) and black
// text; its controls inherit them.
class Host : public QWidget {
  public:
    static inline const QColor kBackground{10, 120, 200};
    static inline const QColor kFace{192, 192, 192};
    static inline const QColor kShadow{128, 128, 128};
    static inline const QColor kHighlight{255, 255, 255};
    static inline const QColor kDarkShadow{64, 64, 64};

    Host() {
        QPalette pal = palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Window, kBackground);
            pal.setColor(group, QPalette::Button, kFace);
            pal.setColor(group, QPalette::Dark, kShadow);
            pal.setColor(group, QPalette::Light, kHighlight);
            pal.setColor(group, QPalette::Shadow, kDarkShadow);
            pal.setColor(group, QPalette::WindowText, Qt::black);
        }
        setPalette(pal);
        setAutoFillBackground(true);
        resize(400, 120);
    }
    void showExposed() {
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
};

// What `w` shows, its parent's background included where it paints nothing.
inline QImage shot(QWidget* w) {
    QWidget* top = w->window();
    return top->grab(QRect(w->mapTo(top, QPoint(0, 0)), w->size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QColor pixel(const QImage& image, QPoint at) {
    return image.pixelColor(at);
}

// The smallest rectangle holding every pixel of `c` within `area` (all of the image by default);
// empty when there is none.
inline QRect boundsOf(const QImage& image, const QColor& c, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    QRect r;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == c) r |= QRect(x, y, 1, 1);
    return r;
}

// A double click as the window system delivers it: press, release, then the second press both
// as a press and as a double click, and its release.
inline void doubleClick(QWidget* w, QPoint at) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

// A right click's request for the context menu, which the window system sends after the
// button events.
inline void contextMenuRequest(QWidget* w, QPoint at) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &e);
}

inline std::string name(const QColor& c) {
    return c.name().toStdString();
}

} // namespace drawn::testing
