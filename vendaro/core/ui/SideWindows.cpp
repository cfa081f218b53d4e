#include "vendaro/core/ui/SideWindows.h"

#include "vendaro/core/ui/Frmbase.h"

#include <QPointer>

#include <utility>

namespace vendaro {

SideWindows& side_windows() {
    return SideWindows::instance();
}

void connect_side_windows(Frmbase& main, TeamsHook teams) {
    if (!teams) {
        // The main window's data control opens the database in use again on every closing; the
        // lists are filled again only from another database.
        QPointer<Frmbase> m = &main;
        teams = [m](bool changed) {
            if (!m) return;
            m->Data1_Refresh();
            if (changed) m->fill_teams();
        };
    }
    side_windows().connect(main, std::move(teams), sidewin::windowCommands<Command>());
}

} // namespace vendaro
