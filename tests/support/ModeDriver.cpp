/*
 * Steps the world one frame at a time, giving it any press due at the present clock value first
 * and noting the clock afterwards.
 */
#include "support/ModeDriver.h"

namespace bex::test {

void ModeDriver::PressDue() {
    const float now = clock_();
    for (Press& press : presses_) {
        // The match is exact, so a value the clock skips presses nothing. One press goes out per
        // frame.
        if (press.done || press.at != now) continue;
        press.done = true;
        world_.Press(press.button);
        return;
    }
}

void ModeDriver::Step() {
    PressDue();
    world_.Frame();
    visited.push_back(clock_());
}

void ModeDriver::Run(int n) {
    for (int k = 0; k < n; ++k)
        Step();
}

::testing::AssertionResult ModeDriver::RunTo(float t, int limit) {
    for (int k = 0; k < limit; ++k) {
        // The step comes before the test, so a clock already at t still runs a frame.
        Step();
        if (clock_() == t) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the clock did not reach " << t << " in " << limit
                                         << " frames; it stopped at " << clock_();
}

}  // namespace bex::test
