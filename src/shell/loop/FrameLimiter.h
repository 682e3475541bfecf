#pragma once
#include <cstdint>
#include <functional>

namespace bex {

class Clock;

// Turns wall-clock time into whole game ticks of 0.018 s. Times are kept as integer
// nanoseconds so hours of play lose no precision.
class FrameLimiter {
public:
    static constexpr double kTickSeconds = 0.018;
    static constexpr int kMaxTicks = 4;

    // Waits until at least one tick has passed (pumping messages meanwhile), then for 90 % of
    // the rest of the last tick. Each wait is a sleep on the clock to its moment. Returns the
    // frame's tick count, 1 to 4.
    float Run(Clock& clock, const std::function<void()>& pumpMessages);

    float TickCount() const { return tickCount_; }
    int64_t LastBoundary() const { return last_; }

private:
    int64_t last_ = 0;
    float tickCount_ = 0.0f;
};

}  // namespace bex
