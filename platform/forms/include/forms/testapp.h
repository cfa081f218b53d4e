#pragma once
// Support for window tests (header only; include it from test sources, which link GoogleTest).
// ensureApp() creates the one QApplication of the test binary on first use, switches the dialog
// gateway to test mode and makes every unexpected dialog a test failure, also when the code
// under test swallows the UnexpectedDialog exception. FormsTest does it for a fixture.

#include "forms/dialogs.h"
#include "forms/programwindows.h"
#include "vb/number.h"
#include "vb/testing.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace forms::testing {

inline QApplication& ensureApp() {
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "tarvel-tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives until the process ends
        setTestMode(true);
        setUnexpectedDialogHook([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    }
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) throw std::logic_error("a QCoreApplication that is not a QApplication already exists");
    return *app;
}

// Copies the built program folder `built` to a fresh temporary folder named after `prefix`, `tag`
// and the running test, and returns its path. Each (template, work database) pair of `fresh` is
// copied over in the copy, so the work databases start as their templates whatever a run of the
// program left in the build's folder.
inline std::filesystem::path
copyProgramFolder(const std::filesystem::path& built, const std::string& prefix, const std::string& tag,
                  const std::vector<std::pair<std::string, std::string>>& fresh = {}) {
    namespace fs = std::filesystem;
    const fs::path folder = vb::testing::freshTestFolder(prefix + "-" + tag);
    fs::copy(built, folder, fs::copy_options::recursive);
    for (const auto& [tmpl, work] : fresh)
        fs::copy_file(folder / tmpl, folder / work, fs::copy_options::overwrite_existing);
    return folder;
}

// The start of a program's window test: the application, Italian regional settings (what the
// tests type and expect is written for them), the program's model as before start-up
// (`resetModel`) and a fresh copy of its built program folder (copyProgramFolder).
inline std::filesystem::path
startProgramRun(const std::filesystem::path& built, const std::string& prefix, const std::string& tag,
                const std::function<void()>& resetModel,
                const std::vector<std::pair<std::string, std::string>>& fresh = {}) {
    ensureApp();
    vb::setRegional({U',', U'.'});
    resetModel();
    return copyProgramFolder(built, prefix, tag, fresh);
}

// The control of `w` named `name`; a test failure when there is none.
template <class T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Starts a program (`start`, its Main) on `folder` and closes the splash at once. Returns the main
// window, shown, or null after a test failure when start-up failed.
template <class Main, class Splash>
Main* startPastTheSplash(bool (*start)(const QString&), ProgramWindows<Main, Splash>& (*windows)(),
                         const std::filesystem::path& folder) {
    if (!start(QString::fromStdString(folder.string()))) {
        ADD_FAILURE() << "start-up failed";
        return nullptr;
    }
    Main* main = windows().frmbase;
    windows().splash->unload();
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->isVisible());
    return main;
}

// The message box `d` showed `text` under `title` with `icon` and `buttons`.
inline void expectMessage(const ShownDialog& d, const QString& text, const QString& title, int icon,
                          int buttons) {
    EXPECT_EQ(d.text, text);
    EXPECT_EQ(d.title, title);
    EXPECT_EQ(d.icon, icon);
    EXPECT_EQ(d.buttons, buttons);
}
// The questions of forms/questions.h as the user sees them.
inline void expectNewSystemQuestion(const ShownDialog& d) {
    expectMessage(d, QStringLiteral("Attenzione: questa operazione inizializzerà il sistema. Continuare ?"),
                  QStringLiteral("Avvertenza"), vbQuestion, vbOKCancel);
}
inline void expectReplaceSystemQuestion(const ShownDialog& d) {
    expectMessage(d, QStringLiteral("Sostituire il sistema corrente ?"), QStringLiteral("Apri"), vbQuestion,
                  vbYesNo);
}
inline void expectExitQuestion(const ShownDialog& d) {
    expectMessage(d, QStringLiteral("Sei sicuro di voler uscire ?"), QStringLiteral("Uscita dal programma"),
                  vbQuestion, vbYesNo);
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
