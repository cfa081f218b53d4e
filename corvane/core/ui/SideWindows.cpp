#include "corvane/core/ui/SideWindows.h"

#include "corvane/core/ui/Frmbase.h"

#include <QPointer>

#include <utility>

namespace corvane {

SideWindows& side_windows() {
    return SideWindows::instance();
}

void connect_side_windows(Frmbase& main, TeamsHook teams) {
    if (!teams) {
        // The main window binds Data1 to app_path + arc_sqd itself.
        QPointer<Frmbase> m = &main;
        teams = [m](const QString&) {
            if (m) m->bind_teams();
        };
    }
    side_windows().connect(main, std::move(teams), sidewin::windowCommands<Command>());
}

} // namespace corvane
