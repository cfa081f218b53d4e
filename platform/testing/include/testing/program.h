#pragma once
// The start of a program's window test (header only; include it from test sources, which link
// GoogleTest): a fresh copy of the built program folder, the program started past its splash, and
// the questions every program asks alike.

#include "dialogs/dialogs.h"
#include "program/openers.h"
#include "program/programwindows.h"
#include "testing/testapp.h"
#include "testing/vb.h"
#include "vb/number.h"

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace program::testing {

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
    forms::testing::ensureApp();
    vb::setRegional({U',', U'.'});
    resetModel();
    return copyProgramFolder(built, prefix, tag, fresh);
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

// After a program's start-up: every command of its enum class Command has an opener on the main
// window's class `Main`, except those of `notBuilt`, whose windows are not part of the program yet:
// these have none, so that the list goes when a window is built.
template <class Main, class Command>
void expectEveryCommandConnected(std::initializer_list<Command> notBuilt) {
    const std::set<Command> later(notBuilt);
    for (Command c : everyCommand<Command>()) {
        const bool built = later.count(c) == 0;
        EXPECT_EQ(Main::hasOpener(c), built)
            << "command " << static_cast<int>(c)
            << (built ? " has no opener" : " is not built yet but has an opener");
    }
}

// The questions of program/questions.h as the user sees them.
inline void expectNewSystemQuestion(const dialogs::ShownDialog& d) {
    forms::testing::expectMessage(
        d, QStringLiteral("Attenzione: questa operazione inizializzerà il sistema. Continuare ?"),
        QStringLiteral("Avvertenza"), dialogs::vbQuestion, dialogs::vbOKCancel);
}
inline void expectReplaceSystemQuestion(const dialogs::ShownDialog& d) {
    forms::testing::expectMessage(d, QStringLiteral("Sostituire il sistema corrente ?"),
                                  QStringLiteral("Apri"), dialogs::vbQuestion, dialogs::vbYesNo);
}
inline void expectExitQuestion(const dialogs::ShownDialog& d) {
    forms::testing::expectMessage(d, QStringLiteral("Sei sicuro di voler uscire ?"),
                                  QStringLiteral("Uscita dal programma"), dialogs::vbQuestion,
                                  dialogs::vbYesNo);
}

} // namespace program::testing
