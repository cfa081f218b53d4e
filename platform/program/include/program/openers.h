#pragma once
// The windows and procedures a main window opens but that are built elsewhere, by key. Each
// command of the main window runs open(key); the part of the program that builds the window
// sets its opener once at start-up. A command whose window is not part of the program yet has
// no opener: it keeps its place and its enabling rule and opens nothing.

#include "program/questions.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <map>
#include <utility>

namespace program {

class Openers {
  public:
    using Opener = std::function<void()>;

    // Sets the opener of `key`; an empty function removes it.
    void set(const QString& key, Opener fn);
    bool has(const QString& key) const;
    void clear();
    // Runs the opener of `key`; nothing when there is none.
    void open(const QString& key) const;

  private:
    std::map<QString, Opener> table_;
};

// The openers and the end of a program, kept by its main window for every command: `Main`, the
// main window's class, derives from MainCommands<Main>, so each program has its own.
template <class Main> class MainCommands {
  public:
    static void setOpener(const QString& key, Openers::Opener fn) { table().set(key, std::move(fn)); }
    static bool hasOpener(const QString& key) { return table().has(key); }
    static void clearOpeners() { table().clear(); }
    // Runs the opener of `key`; nothing while the window is not part of the program yet.
    static void open(const QString& key) { table().open(key); }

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
    static Openers& table() {
        static Openers t;
        return t;
    }
    static std::function<void()>& end() {
        static std::function<void()> fn = quit;
        return fn;
    }
};

} // namespace program
