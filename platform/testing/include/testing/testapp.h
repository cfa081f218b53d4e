#pragma once
// Support for window tests (header only; include it from test sources, which link GoogleTest).
// ensureApp() creates the one QApplication of the test binary on first use, switches the dialog
// gateway to test mode and makes every unexpected dialog a test failure, also when the code
// under test swallows the UnexpectedDialog exception. FormsTest does it for a fixture. The start
// of a program's window test is testing/program.h.

#include "dialogs/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace forms::testing {

inline QApplication& ensureApp() {
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "tarvel-tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives until the process ends
        dialogs::setTestMode(true);
        dialogs::setUnexpectedDialogHook(
            [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    }
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) throw std::logic_error("a QCoreApplication that is not a QApplication already exists");
    return *app;
}

// The control of `w` named `name`; a test failure when there is none.
template <class T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// The message box `d` showed `text` under `title` with `icon` and `buttons`.
inline void expectMessage(const dialogs::ShownDialog& d, const QString& text, const QString& title, int icon,
                          int buttons) {
    EXPECT_EQ(d.text, text);
    EXPECT_EQ(d.title, title);
    EXPECT_EQ(d.icon, icon);
    EXPECT_EQ(d.buttons, buttons);
}
// Whether the command of `window` named `name` is enabled: a menu or menu entry through its action,
// which carries the name, or else a control. A test failure when there is neither.
inline bool commandEnabled(const QWidget& window, const QString& name) {
    if (auto* a = window.findChild<QAction*>(name)) return a->isEnabled();
    QWidget* w = window.findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << "no command " << name.toStdString();
    return w && w->isEnabled();
}

// Runs what a closing posted: the pending events, then the deferred deletions.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// With TARVEL_SCREENSHOT_DIR set, saves the window there as `name`.png, after the pending events
// have drawn it.
inline void saveScreenshot(QWidget* w, const QString& name) {
    const QByteArray dir = qgetenv("TARVEL_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QCoreApplication::processEvents();
    w->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class FormsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ensureApp(); }
};

} // namespace forms::testing
