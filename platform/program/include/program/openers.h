#pragma once
// The windows and procedures a main window opens but that are built elsewhere, by command. A
// program names the commands of its main window in one enum class Command, whose last
// enumerator, Count, is no command but their number; each button and menu entry runs
// open(Command::...), and the part of the program that builds the window sets its opener once at
// start-up. A command whose window is not part of the program yet has no opener: it keeps its
// place and its enabling rule and opens nothing.

#include "forms/form.h"
#include "program/questions.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <utility>

namespace program {

// Every command of a program's enum class Command, in their order.
template <class Command> constexpr auto everyCommand() {
    std::array<Command, static_cast<std::size_t>(Command::Count)> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<Command>(i);
    return all;
}

template <class Command> class Openers {
  public:
    using Opener = std::function<void()>;

    // Sets the opener of `command`; an empty function removes it.
    void set(Command command, Opener fn) {
        if (fn) {
            table_[command] = std::move(fn);
        } else {
            table_.erase(command);
        }
    }
    bool has(Command command) const { return table_.count(command) != 0; }
    void clear() { table_.clear(); }
    // Runs the opener of `command`; nothing when there is none.
    void open(Command command) const {
        auto it = table_.find(command);
        if (it == table_.end()) return;
        // A copy: the opener may replace itself or clear the table.
        const Opener fn = it->second;
        fn();
    }

  private:
    std::map<Command, Opener> table_;
};

// The openers and the end of a program, kept by its main window for every command: `Main`, the
// main window's class, derives from MainCommands<Main, Command>, so each program has its own.
template <class Main, class Command> class MainCommands {
  public:
    using Opener = typename Openers<Command>::Opener;

    static void setOpener(Command command, Opener fn) { table().set(command, std::move(fn)); }
    static bool hasOpener(Command command) { return table().has(command); }
    static void clearOpeners() { table().clear(); }
    // Runs the opener of `command`; nothing while the window is not part of the program yet.
    static void open(Command command) { table().open(command); }

    // What "Yes" to the exit question runs; by default (or given no function) it ends the
    // program's event loop.
    static void setEndProgram(std::function<void()> fn) { end() = fn ? std::move(fn) : quit; }

  protected:
    // The exit question "Sei sicuro di voler uscire ?". "Yes" sets `ending` and ends the program
    // at once: nothing is saved and no other window is asked. Returns whether the program ends.
    static bool askToEnd(bool& ending) {
        if (!confirmExit()) return false;
        ending = true;
        end()();
        return true;
    }

  private:
    static void quit() { QCoreApplication::exit(0); }
    static Openers<Command>& table() {
        static Openers<Command> t;
        return t;
    }
    static std::function<void()>& end() {
        static std::function<void()> fn = quit;
        return fn;
    }
};

// Sets the opener of `command` on the main window's class: the first use makes the window
// W(&main) in `slot`, which lives as long as the main window; every use shows and activates it,
// unless `may`, when given, refuses.
template <class W, class Main, class Command>
void connectWindow(Main& main, Command command, QPointer<W>& slot, std::function<bool()> may = {}) {
    Main* f = &main;
    QPointer<W>* s = &slot;
    Main::setOpener(command, [f, s, may = std::move(may)] {
        if (may && !may()) return;
        if (!*s) {
            *s = new W(f);
            QObject::connect(f, &QObject::destroyed, s->data(), [p = s->data()] { delete p; });
        }
        forms::showAndActivate(*s);
    });
}

} // namespace program
