#pragma once
// How a development talks to its window while it runs on the window's thread.
//
// The run offers the window a yield every 1000 columns (and every 1000 candidates of the
// reduction), and calls `yield` when `yield_interval` has passed since the last call (0: every
// time). Closing the window during a yield sets the model's da_elab, which the run reads after
// every yield: it then stops at once and calls nothing more, so it never draws on a closed
// window.

#include "vendaro/core/Module1.h"

#include <chrono>
#include <functional>
#include <string>

namespace vendaro {

struct ElabControl {
    // Lets the window handle its events.
    std::function<void()> yield;
    // The progress bar (Module1.prog_draw): fraction done, exact ends.
    std::function<void(Single fraction, bool exact_ends)> progress;
    // The state of the run for lblmsg: "Condizionamento in corso...", "Riduzione in corso...".
    std::function<void(const std::string& text)> message;
    // The enumeration is complete: the texts of lblcolin and lblcolout.
    std::function<void(const std::string& colin, const std::string& colout)> developed;
    // Takes the elaborated snapshot of a completed run; empty: Module1::cond_snap. The window
    // reads its team lists first.
    std::function<void()> snapshot;
    std::chrono::milliseconds yield_interval{30};
};

// The yields of one run: at most one per interval.
class Pacer {
  public:
    explicit Pacer(const ElabControl& ctl) : ctl_(ctl), last_(Clock::now()) {}
    // Yields when the interval has passed since the last yield; true when it did.
    bool due() {
        if (!ctl_.yield) return false;
        const auto now = Clock::now();
        if (now - last_ < ctl_.yield_interval) return false;
        ctl_.yield();
        last_ = Clock::now();
        return true;
    }
    // Yields now.
    void now() {
        if (ctl_.yield) ctl_.yield();
        last_ = Clock::now();
    }

  private:
    using Clock = std::chrono::steady_clock;
    const ElabControl& ctl_;
    Clock::time_point last_;
};

} // namespace vendaro
