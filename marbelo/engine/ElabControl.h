#pragma once
// How a development or a reduction talks to the elaboration window while it runs on the window's
// thread: at its yield points it lets the window handle its events, at most once an interval, and
// then stops at once when the window asks it to (ESCI or the close box).

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace marbelo {

struct ElabControl {
    // Lets the window handle its events; returns the stop request (stopelab).
    std::function<bool()> yield;
    // 0: yield at every yield point.
    std::chrono::milliseconds interval{30};
};

// How a run ended. A stopped or failed run leaves incompleto as it was (true during a run).
enum class Esito { Completo, Interrotto, ErroreFile };
struct EsitoElab {
    Esito esito = Esito::Completo;
    std::string errore; // ErroreFile: what failed, for the user
};

// The yield points of one run: yields when the interval has passed since the last yield and
// tells whether the window asked to stop.
class Pacer {
  public:
    explicit Pacer(const ElabControl& ctl) : ctl_(ctl), last_(Clock::now()) {}
    bool stop() {
        if (!ctl_.yield) return false;
        if (ctl_.interval.count() > 0) {
            // The clock is read once every 64 points: most points cost a counter.
            if ((++count_ & 63) != 0) return false;
            const auto now = Clock::now();
            if (now - last_ < ctl_.interval) return false;
        }
        const bool s = ctl_.yield();
        last_ = Clock::now();
        return s;
    }

  private:
    using Clock = std::chrono::steady_clock;
    const ElabControl& ctl_;
    Clock::time_point last_;
    std::uint32_t count_ = 0;
};

} // namespace marbelo
