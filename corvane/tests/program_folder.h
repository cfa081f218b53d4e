#pragma once
// Window tests run the program on a temporary copy of the built program folder, one per test.

#include "core/Module1.h"
#include "forms/testapp.h"
#include "vb/number.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace corvane::testing {

// Copies the built program folder to a fresh temporary folder named after `tag` and the
// running test, and returns its path. The work databases start as fresh copies of their templates,
// whatever a run of the program left in the build's folder.
inline std::filesystem::path copyProgramFolder(const std::string& tag) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("corvane-" + tag + "-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::copy(CORVANE_PROGRAM_DIR, folder, fs::copy_options::recursive);
    fs::copy_file(folder / "sist.bak", folder / "sist.mdb", fs::copy_options::overwrite_existing);
    fs::copy_file(folder / "stampa.bak", folder / "stampa.mdb", fs::copy_options::overwrite_existing);
    return folder;
}

// The start of every window test: the application, Italian regional settings (what the tests
// type and expect is written for them), a model as before start-up and a fresh program folder.
inline std::filesystem::path freshRun(const std::string& tag) {
    forms::testing::ensureApp();
    vb::setRegional({U',', U'.'});
    corvane::resetModelForTests();
    return copyProgramFolder(tag);
}

// With TARVEL_SCREENSHOT_DIR set, saves the window there as `name`.png.
inline void save_screenshot(QWidget* w, const char* name) {
    const QByteArray dir = qgetenv("TARVEL_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QCoreApplication::processEvents();
    w->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(name) +
                   QStringLiteral(".png"));
}

} // namespace corvane::testing
