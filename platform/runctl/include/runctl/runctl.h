#pragma once
// Long runs on the interface thread (a development, a reduction, the writing of a column list):
// what the window gives such a run (Control), how the run yields to the window at most once per
// interval (Pacer) and how it reads the clock only every so many steps (Every). Plain C++: the
// loops never touch the toolkit; the window's yield does.

#include <chrono>
#include <functional>

namespace runctl {

// What a window gives a long run: its yield (the window handles its events: a stop button,
// repaints), its stop request, its progress display with the values `Progress` of the run, and
// the shortest time between two yields. Any of the functions may be empty.
template <class... Progress> struct Control {
    std::function<void()> yield;
    std::function<bool()> stop;
    std::function<void(Progress...)> progress;
    std::chrono::milliseconds yield_interval{30};

    // True when the window asks the run to stop.
    bool stopped() const { return stop && stop(); }
    // Shows the progress, when the window has a display for it.
    void report(Progress... values) const {
        if (progress) progress(values...);
    }
};

// The yields of one run: at most one per interval, the interval counted from the end of the
// last yield (or from the pacer's start). `Clock` is a steady clock; tests give their own.
template <class Clock = std::chrono::steady_clock> class BasicPacer {
  public:
    // `yield` is kept by reference: it must outlive the pacer, as a run's Control does.
    BasicPacer(const std::function<void()>& yield, std::chrono::milliseconds interval)
        : yield_(&yield), interval_(interval), last_(Clock::now()) {}
    BasicPacer(std::function<void()>&&, std::chrono::milliseconds) = delete;
    template <class... P>
    explicit BasicPacer(const Control<P...>& ctl) : BasicPacer(ctl.yield, ctl.yield_interval) {}

    // Yields when the interval has passed since the last yield; true when it did. Without a yield
    // function it never does.
    bool due() {
        if (!*yield_ || Clock::now() - last_ < interval_) return false;
        now();
        return true;
    }
    // Yields at once, whatever the time, and starts the interval again.
    void now() {
        if (*yield_) (*yield_)();
        last_ = Clock::now();
    }

  private:
    const std::function<void()>* yield_;
    std::chrono::milliseconds interval_;
    typename Clock::time_point last_;
};
using Pacer = BasicPacer<>;

// Counts the steps of a loop: true at every n-th step, where the loop looks at the clock and at
// its stop request, so that the steps in between cost a counter only.
class Every {
  public:
    explicit Every(unsigned n) : n_(n) {}
    bool operator()() {
        if (++count_ < n_) return false;
        count_ = 0;
        return true;
    }

  private:
    unsigned n_;
    unsigned count_ = 0;
};

} // namespace runctl
