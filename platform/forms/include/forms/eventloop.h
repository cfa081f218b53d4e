#pragma once
// Yielding to the event loop from long work on the interface thread. The work polls its stop
// flag after each yield, so a cancel button can answer while it runs.

#include <QElapsedTimer>

namespace forms {

// Runs the pending events once and returns (DoEvents).
void doEvents();

// Yields at most once every interval: cheap to call once per column of a development. The
// first call yields at once; later calls yield when the interval has passed since the last
// yield. With the default of 50 ms a click on the stop button is handled within 0.1 s.
class YieldTimer {
  public:
    explicit YieldTimer(int intervalMs = 50) : intervalMs_(intervalMs) {}

    // Yields when due; returns whether it yielded.
    bool poll() {
        if (started_ && clock_.elapsed() < intervalMs_) return false;
        yieldNow();
        return true;
    }
    // Yields now and restarts the interval.
    void yieldNow() {
        doEvents();
        clock_.start();
        started_ = true;
    }

  private:
    QElapsedTimer clock_;
    int intervalMs_;
    bool started_ = false;
};

} // namespace forms
