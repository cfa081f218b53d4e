#pragma once
// The windows a program's start-up creates and that live for the whole run: the main window and
// the splash, the latter only until the user closes it.

#include <QPointer>
#include <QString>

#include <string>

namespace program {

template <class Main, class Splash> struct ProgramWindows {
    Main* frmbase = nullptr; // null before start-up
    QPointer<Splash> splash;

    // The end of start-up: the splash Splash(folder + "splash.svg", main window) is shown, not
    // modal, over the main window, which stays hidden until the splash closes.
    void showSplash(const std::string& folder) {
        splash = new Splash(QString::fromStdString(folder + "splash.svg"), frmbase);
        splash->present();
    }

    // Deletes the splash, when still open, and the main window (the end of a run).
    void close() {
        if (splash) {
            delete splash.data();
            splash = nullptr;
        }
        if (Main* f = frmbase) {
            frmbase = nullptr;
            delete f;
        }
    }
};

// The program's one set of them.
template <class Main, class Splash> ProgramWindows<Main, Splash>& programWindows() {
    static ProgramWindows<Main, Splash> w;
    return w;
}

} // namespace program
