#include "shell/loop/FrameLimiter.h"

#include <cmath>

#include "platform/Clock.h"

namespace bex {

namespace {

constexpr auto kTickNs = static_cast<int64_t>(FrameLimiter::kTickSeconds * 1e9 + 0.5);
// Sleep ends this long before the moment waited for; the polls then find the moment itself,
// however late the sleep wakes within that margin.
constexpr int64_t kSleepMarginNs = 1000000;

// One step of a wait for the given moment: a sleep while it is far, a poll once it is near.
void WaitStep(Clock& clock, int64_t now, int64_t moment) {
    if (moment - now > kSleepMarginNs) {
        clock.SleepUntil(moment - kSleepMarginNs);
    } else {
        clock.Poll();
    }
}

}  // namespace

float FrameLimiter::Run(Clock& clock, const std::function<void()>& pumpMessages) {
    double ticks = 0.0;
    for (;;) {
        const int64_t now = clock.Nanoseconds();
        ticks = static_cast<double>(now - last_) / 1e9 / kTickSeconds;
        tickCount_ = static_cast<float>(ticks);
        if (ticks >= 1.0) break;
        WaitStep(clock, now, last_ + kTickNs);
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
    for (int64_t now = clock.Nanoseconds(); now < target; now = clock.Nanoseconds())
        WaitStep(clock, now, target);
    last_ = clock.Nanoseconds();
    return tickCount_;
}

}  // namespace bex
