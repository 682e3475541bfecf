#pragma once
#include <cstdint>

namespace bex {

// Number of 0.018 s ticks the current frame advances the game (1 to 4).
struct FrameTime {
    static constexpr double kTickSeconds = 0.018;
    float delta = 1.0f;
    // Game frames begun so far: what is done at most once a frame compares it.
    uint32_t number = 0;
    // True while the game root runs: a platform step taken then is nested inside the frame.
    bool inGameFrame = false;
};

// Per-tick code runs with the delta forced to 1 and restores it afterwards.
class PerTickScope {
public:
    explicit PerTickScope(FrameTime& time) : time_(time), saved_(time.delta) { time_.delta = 1.0f; }
    ~PerTickScope() { time_.delta = saved_; }
    PerTickScope(const PerTickScope&) = delete;
    PerTickScope& operator=(const PerTickScope&) = delete;

private:
    FrameTime& time_;
    float saved_;
};

}  // namespace bex
