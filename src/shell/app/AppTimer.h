#pragma once
#include <cstdint>

namespace bex {

class Clock;

// The application timer: a stoppable clock over the platform's monotonic time.
class AppTimer {
public:
    enum Command {
        Reset = 0,
        Start = 1,
        Stop = 2,
        Advance = 3,
        Absolute = 4,
        AppTime = 5,
        Elapsed = 6
    };

    explicit AppTimer(Clock& clock) : clock_(clock) {}
    double operator()(Command command);

private:
    Clock& clock_;
    bool stopped_ = false;
    int64_t base_ = 0;
    int64_t stopTime_ = 0;
    int64_t lastElapsed_ = 0;
};

}  // namespace bex
