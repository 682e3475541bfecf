#include "shell/loop/FrameLimiter.h"

#include <cmath>

#include "platform/Clock.h"

namespace bex {

float FrameLimiter::Run(Clock& clock, const std::function<void()>& pumpMessages) {
    double ticks = 0.0;
    for (;;) {
        const int64_t now = clock.Nanoseconds();
        ticks = static_cast<double>(now - last_) / 1e9 / kTickSeconds;
        tickCount_ = static_cast<float>(ticks);
        if (ticks >= 1.0) break;
        clock.Poll();
        if (pumpMessages) pumpMessages();
    }
    const double rest = 1.0 - (ticks - std::trunc(ticks));
    // Just over a whole number of ticks counts as the next whole number.
    const double whole = std::trunc(ticks + static_cast<double>(0.99999899f));
    if (whole > kMaxTicks) {
        tickCount_ = static_cast<float>(kMaxTicks);
        last_ = clock.Nanoseconds();
        return tickCount_;
    }
    tickCount_ = static_cast<float>(whole);
    const int64_t target = clock.Nanoseconds() + std::llround(rest * 0.9 * kTickSeconds * 1e9);
    while (clock.Nanoseconds() < target)
        clock.Poll();
    last_ = clock.Nanoseconds();
    return tickCount_;
}

}  // namespace bex
