#pragma once
// Yielding to the event loop from long work on the interface thread. The work polls its stop
// flag after each yield, so a cancel button can answer while it runs.

#include "runctl/runctl.h"

#include <chrono>
#include <functional>

namespace forms {

// Runs the pending events once and returns (DoEvents).
void doEvents();

// Yields at most once every interval: cheap to call once per column of a development. The
// first call yields at once; later calls yield when the interval has passed since the last
// yield. With the default of 50 ms a click on the stop button is handled within 0.1 s.
class YieldTimer {
  public:
    explicit YieldTimer(int intervalMs = 50) : pacer_(yield_, std::chrono::milliseconds(intervalMs)) {}

    // Yields when due; returns whether it yielded.
    bool poll() {
        if (started_) return pacer_.due();
        yieldNow();
        return true;
    }
    // Yields now and restarts the interval.
    void yieldNow() {
        pacer_.now();
        started_ = true;
    }

  private:
    const std::function<void()> yield_ = doEvents; // before pacer_, which keeps it
    runctl::Pacer pacer_;
    bool started_ = false;
};

} // namespace forms
