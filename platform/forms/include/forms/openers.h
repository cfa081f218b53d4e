#pragma once
// The windows and procedures a main window opens but that are built elsewhere, by key. Each
// command of the main window runs open(key); the part of the program that builds the window
// sets its opener once at start-up. A command whose window is not part of the program yet has
// no opener: it keeps its place and its enabling rule and opens nothing.

#include <QString>

#include <functional>
#include <map>

namespace forms {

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

} // namespace forms
