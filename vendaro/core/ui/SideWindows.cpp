#include "vendaro/core/ui/SideWindows.h"

#include "vendaro/core/ui/Frmbase.h"

#include <QPointer>

#include <utility>

namespace vendaro {

SideWindows& side_windows() {
    static SideWindows s;
    return s;
}

void connect_side_windows(Frmbase& main, TeamsClosed teamsClosed) {
    SideWindows& s = side_windows();
    s.main = &main;
    if (!teamsClosed) {
        // The main window's data control opens the database in use again on every closing; the
        // lists are filled again only from another database.
        QPointer<Frmbase> m = &main;
        teamsClosed = [m](bool changed) {
            if (!m) return;
            m->Data1_Refresh();
            if (changed) m->fill_teams();
        };
    }
    s.teams = std::move(teamsClosed);
    Frmbase::setOpener(QStringLiteral("frmopt"), [] { side_windows().showOpt(); });
    Frmbase::setOpener(QStringLiteral("frmhelp"), [] { side_windows().showHelp(); });
    Frmbase::setOpener(QStringLiteral("frminfo"), [] { side_windows().showInfo(); });
    Frmbase::setOpener(QStringLiteral("frmpromo"), [] { side_windows().showPromo(); });
}

} // namespace vendaro
