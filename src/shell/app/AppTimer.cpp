/*
 * Answers timer commands from one nanosecond clock, in seconds. While stopped, commands other than
 * Start and Absolute see the frozen stop time instead of the live one.
 */
#include "shell/app/AppTimer.h"

#include "platform/Clock.h"

namespace bex {

double AppTimer::operator()(Command command) {
    const int64_t live = clock_.Nanoseconds();
    const int64_t now = (stopped_ && command != Start && command != Absolute) ? stopTime_ : live;
    auto seconds = [](int64_t ns) { return static_cast<double>(ns) / 1e9; };
    switch (command) {
        case Reset:
            base_ = lastElapsed_ = now;
            stopped_ = false;
            return 0.0;
        case Start:
            // Moving the base hides the pause from AppTime: stopped at 5 s and started at 8 s, it
            // moves by 3 s.
            if (stopped_) base_ += live - stopTime_;
            stopped_ = false;
            return 0.0;
        case Stop:
            stopTime_ = now;
            stopped_ = true;
            return 0.0;
        case Advance:
            // Steps a stopped timer's AppTime forward by 0.1 s.
            stopTime_ += 100000000;
            return 0.0;
        case Absolute:
            return seconds(live);
        case AppTime:
            return seconds(now - base_);
        case Elapsed: {
            const int64_t elapsed = now - lastElapsed_;
            lastElapsed_ = now;
            return seconds(elapsed);
        }
    }
    return 0.0;
}

}  // namespace bex
