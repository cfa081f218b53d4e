#pragma once
// Support for window tests (header only; include it from test sources, which link GoogleTest).
// ensureApp() creates the one QApplication of the test binary on first use, switches the dialog
// gateway to test mode and makes every unexpected dialog a test failure, also when the code
// under test swallows the UnexpectedDialog exception. FormsTest does it for a fixture.

#include "forms/dialogs.h"

#include <QApplication>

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
        setTestMode(true);
        setUnexpectedDialogHook([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    }
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) throw std::logic_error("a QCoreApplication that is not a QApplication already exists");
    return *app;
}

class FormsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ensureApp(); }
};

} // namespace forms::testing
