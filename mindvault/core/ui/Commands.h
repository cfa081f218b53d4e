#pragma once
// The commands of the game window that open other windows: its about icon and the popup menu's
// "&Help Contents" run them through TfMain::open(); start-up sets their openers.

namespace mindvault {

enum class Command {
    fAbout, // the about box
    fHelp,  // the help, at its contents or at the topic of the focused control
    Count   // not a command: the number of commands
};

} // namespace mindvault
