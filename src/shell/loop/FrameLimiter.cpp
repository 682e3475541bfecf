#include "shell/loop/FrameLimiter.h"

#include <cmath>

#include "platform/Clock.h"

namespace bex {

namespace {

constexpr auto kTickNs = static_cast<int64_t>(FrameLimiter::kTickSeconds * 1e9 + 0.5);

// One step of a wait for the given moment: a sleep to the moment itself. The host's sleeps wake
// a few tens of microseconds late at worst, far inside a tick, so nothing polls the clock.
void WaitStep(Clock& clock, int64_t moment) {
    clock.SleepUntil(moment);
}

}  // namespace

float FrameLimiter::Run(Clock& clock, const std::function<void()>& pumpMessages) {
    double ticks = 0.0;
    for (;;) {
        const int64_t now = clock.Nanoseconds();
        ticks = static_cast<double>(now - last_) / 1e9 / kTickSeconds;
        tickCount_ = static_cast<float>(ticks);
        if (ticks >= 1.0) break;
        WaitStep(clock, last_ + kTickNs);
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
        WaitStep(clock, target);
    last_ = clock.Nanoseconds();
    return tickCount_;
}

}  // namespace bex
