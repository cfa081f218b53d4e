#pragma once
// The windows a program's start-up creates and that live for the whole run: the main window and
// the splash, the latter only until the user closes it.

#include <QPointer>

namespace program {

template <class Main, class Splash> struct ProgramWindows {
    Main* frmbase = nullptr; // null before start-up
    QPointer<Splash> splash;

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
