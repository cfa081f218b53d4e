#pragma once
// The side windows of a main window (settings, help, information, product line): each created on
// first use and kept for the run (closing one only unloads it), shown by its command or, when it
// is already on screen, brought to the front unchanged.

#include "forms/windowslot.h"

#include <QPointer>

#include <utility>

namespace sidewin {

// The commands of a program's main window that open its four side windows, in the program's own
// enum of commands.
template <class Command> struct SideCommands { Command opt, help, info, promo; };

// The commands named after the windows they open (frmopt, frmhelp, frminfo, frmpromo), as the
// programs' enums of commands name them.
template <class Command> constexpr SideCommands<Command> windowCommands() {
    return {Command::frmopt, Command::frmhelp, Command::frminfo, Command::frmpromo};
}

// A program's four side windows: Opt(main, teams) is its settings window, given what its closing
// does to the main window's teams; Help(main), Info(main) and Promo() the others. A program keeps
// one set for its run and connects it to its main window once that is loaded.
template <class Opt, class Help, class Info, class Promo, class TeamsHook> struct SideWindows {
    QPointer<QWidget> main;
    TeamsHook teams;
    forms::WindowSlot<Opt> opt;
    forms::WindowSlot<Help> help;
    forms::WindowSlot<Info> info;
    forms::WindowSlot<Promo> promo;

    // The one set of the program's run.
    static SideWindows& instance() {
        static SideWindows s;
        return s;
    }

    // Remembers the main window `m` and `hook`, what the settings window's closing does to its
    // teams, and gives the main window's class the openers of the four windows' `commands`: each
    // opener only shows its window.
    template <class Main, class Command>
    void connect(Main& m, TeamsHook hook, const SideCommands<Command>& commands) {
        main = &m;
        teams = std::move(hook);
        Main::setOpener(commands.opt, [this] { showOpt(); });
        Main::setOpener(commands.help, [this] { showHelp(); });
        Main::setOpener(commands.info, [this] { showInfo(); });
        Main::setOpener(commands.promo, [this] { showPromo(); });
    }

    void showOpt() {
        opt.show([this] { return new Opt(main, teams); });
    }
    // The help, modal when the window that shows it is itself modal.
    void showHelp(bool modal = false) {
        help.show([this] { return new Help(main); }, modal ? Qt::ApplicationModal : Qt::NonModal);
    }
    void showInfo() {
        info.show([this] { return new Info(main); });
    }
    void showPromo() {
        promo.show([] { return new Promo(); });
    }
    // Deletes the windows and forgets the main window (the end of a run).
    void close() {
        opt.close();
        help.close();
        info.close();
        promo.close();
        main = nullptr;
        teams = TeamsHook{};
    }
};

} // namespace sidewin
