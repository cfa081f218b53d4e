/*
 * Checks the pacing of long runs without waiting: a clock moved by hand stands in for the pacer's
 * steady clock, so intervals are exact to the millisecond. The yield functions count their calls,
 * and one also moves the clock, as a yield that takes time would. The last test joins the stop
 * request, the pacer and the step counter in one loop and shows the order they need: step, yield,
 * then poll the stop.
 */
#include "runctl/runctl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;

// A clock the test moves by hand.
struct FakeClock {
    using duration = milliseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<FakeClock>;
    static constexpr bool is_steady = true;
    // Shared by the tests and never set back to zero: a pacer takes its start from it when it is
    // made, so only the differences count.
    static inline time_point t{};
    static time_point now() { return t; }
    static void advance(int ms) { t += milliseconds(ms); }
};
using FakePacer = runctl::BasicPacer<FakeClock>;

TEST(Pacer, YieldsOncePerIntervalCountedFromTheEndOfTheLastYield) {
    int yields = 0;
    // Each yield takes 5 ms: the next interval starts when it returns.
    const std::function<void()> yield = [&] {
        ++yields;
        FakeClock::advance(5);
    };
    FakePacer pacer(yield, milliseconds(30));
    FakeClock::advance(29);
    EXPECT_FALSE(pacer.due());
    FakeClock::advance(1);
    EXPECT_TRUE(pacer.due());
    EXPECT_EQ(yields, 1);
    // In ms from the pacer's start: the first yield began at 30 and returned at 35, so 64 is too
    // early and 65 is due.
    FakeClock::advance(29);
    EXPECT_FALSE(pacer.due()) << "29 ms after the yield returned";
    FakeClock::advance(1);
    EXPECT_TRUE(pacer.due());
    EXPECT_EQ(yields, 2);

    // now() yields whatever the time and starts the interval again.
    pacer.now();
    EXPECT_EQ(yields, 3);
    FakeClock::advance(29);
    EXPECT_FALSE(pacer.due());
    EXPECT_EQ(yields, 3);
}

TEST(Pacer, IntervalZeroYieldsAtEveryCallAndNoYieldFunctionNeverDoes) {
    int yields = 0;
    const std::function<void()> yield = [&] { ++yields; };
    FakePacer every(yield, milliseconds(0));
    // An elapsed time of 0 is not below an interval of 0, so due() yields though the clock stands
    // still.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(every.due());
    EXPECT_EQ(yields, 3);

    const std::function<void()> none;
    FakePacer idle(none, milliseconds(0));
    FakeClock::advance(1000);
    EXPECT_FALSE(idle.due());
    idle.now(); // nothing to call
}

TEST(Pacer, TakesTheYieldAndIntervalOfAControl) {
    runctl::Control<> ctl;
    int yields = 0;
    ctl.yield = [&] { ++yields; };
    ctl.yield_interval = milliseconds(10);
    // The pacer points at ctl.yield but copies the interval, so yield_interval must be set before
    // this line and ctl must outlive the pacer.
    runctl::BasicPacer<FakeClock> pacer(ctl);
    FakeClock::advance(9);
    EXPECT_FALSE(pacer.due());
    FakeClock::advance(1);
    EXPECT_TRUE(pacer.due());
    EXPECT_EQ(yields, 1);
}

TEST(Control, EmptyFunctionsAskNothingAndShowNothing) {
    const runctl::Control<int, double> ctl;
    EXPECT_FALSE(ctl.stopped());
    ctl.report(1, 0.5); // no display: nothing happens
    EXPECT_EQ(ctl.yield_interval, milliseconds(30));

    runctl::Control<int, double> shown;
    std::vector<std::string> seen;
    shown.progress = [&](int pass, double v) {
        seen.push_back(std::to_string(pass) + ":" + std::to_string(v));
    };
    bool asked = false;
    shown.stop = [&] { return asked; };
    shown.report(2, 0.25);
    // std::to_string writes a double with six decimals.
    EXPECT_EQ(seen, std::vector<std::string>{"2:0.250000"});
    EXPECT_FALSE(shown.stopped());
    asked = true;
    EXPECT_TRUE(shown.stopped());
}

TEST(Every, IsTrueAtEveryNthStep) {
    struct Case {
        unsigned n;
        int steps;
        std::vector<int> expected; // the 1-based steps that are true
    };
    const Case cases[] = {
        {1, 3, {1, 2, 3}},
        {3, 10, {3, 6, 9}},
        {64, 200, {64, 128, 192}},
        {1000, 999, {}},
    };
    for (const Case& c : cases) {
        runctl::Every every(c.n);
        std::vector<int> hit;
        for (int s = 1; s <= c.steps; ++s)
            if (every()) hit.push_back(s);
        EXPECT_EQ(hit, c.expected) << "every " << c.n;
    }
}

// The shape of a paced run: every 100 steps it yields when due and polls its stop; a stop asked
// during a yield ends it at that checkpoint, without another step.
TEST(PacedRun, AStopAskedDuringAYieldEndsTheRunAtThatCheckpoint) {
    runctl::Control<> ctl;
    int yields = 0;
    bool stopAsked = false;
    ctl.yield = [&] { stopAsked = ++yields == 3; };
    ctl.stop = [&] { return stopAsked; };
    ctl.yield_interval = milliseconds(0);
    runctl::BasicPacer<FakeClock> pacer(ctl);
    runctl::Every every(100);
    int steps = 0;
    for (int i = 0; i < 10'000; ++i) {
        ++steps;
        if (every()) {
            pacer.due();
            // Polled after due(), so the third yield, at step 300, ends the run there; polled
            // before it, the run would go on to step 400.
            if (ctl.stopped()) break;
        }
    }
    EXPECT_EQ(steps, 300);
    EXPECT_EQ(yields, 3);
}

} // namespace
