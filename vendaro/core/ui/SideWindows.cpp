#include "core/ui/SideWindows.h"

#include "core/ui/Frmbase.h"

#include <utility>

namespace vendaro {

SideWindows& side_windows() {
    static SideWindows s;
    return s;
}

void connect_side_windows(Frmbase& main, TeamsClosed teamsClosed) {
    SideWindows& s = side_windows();
    s.main = &main;
    s.teams = std::move(teamsClosed);
}

} // namespace vendaro
