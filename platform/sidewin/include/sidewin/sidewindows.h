#pragma once
// The side windows of a main window (settings, help, information, product line): each created on
// first use and kept for the run (closing one only unloads it), shown by its command or, when it
// is already on screen, brought to the front unchanged.

#include "forms/form.h"

#include <QPointer>
#include <optional>

#include <utility>

namespace sidewin {

template <class W> class SideSlot {
  public:
    // Shows the window, made by `make()` the first time, with `modality` when one is given (else
    // with the modality the window set itself): a window on screen with another is hidden and
    // shown again, as the modality of a shown window cannot change.
    template <class Make> W* show(Make make, std::optional<Qt::WindowModality> modality = std::nullopt) {
        if (!w_) w_ = make();
        if (modality && w_->windowModality() != *modality) {
            if (w_->isVisible()) w_->hide();
            w_->setWindowModality(*modality);
        }
        forms::showOrBringToFront(w_);
        return w_;
    }
    // The window; null before its first showing.
    W* get() const { return w_; }
    // Unloads and deletes the window (the end of a run).
    void close() {
        if (!w_) return;
        if (forms::FormLifecycle* lc = forms::lifecycleOf(w_)) lc->unload();
        delete w_.data();
        w_ = nullptr;
    }

  private:
    QPointer<W> w_;
};

// The commands of a program's main window that open its four side windows, in the program's own
// enum of commands.
template <class Command> struct SideCommands { Command opt, help, info, promo; };

// A program's four side windows: Opt(main, teams) is its settings window, given what its closing
// does to the main window's teams; Help(main), Info(main) and Promo() the others. A program keeps
// one set for its run and connects it to its main window once that is loaded.
template <class Opt, class Help, class Info, class Promo, class TeamsHook> struct SideWindows {
    QPointer<QWidget> main;
    TeamsHook teams;
    SideSlot<Opt> opt;
    SideSlot<Help> help;
    SideSlot<Info> info;
    SideSlot<Promo> promo;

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
