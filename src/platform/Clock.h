#pragma once
#include <cstdint>

namespace bex {

// A calendar date and time as the local clock shows it.
struct LocalDateTime {
    int year = 2000;  // full year
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// Monotonic time source. The game measures frames in nanoseconds so long sessions lose nothing.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t Nanoseconds() = 0;
    // Millisecond tick count (wraps like a 32-bit tick counter; compare by difference).
    virtual uint32_t TickMs() = 0;
    virtual void SleepMs(uint32_t ms) = 0;
    // Sleeps until the given Nanoseconds() time; it may wake a little late, never early.
    virtual void SleepUntil(int64_t ns) = 0;
    // The wall-clock date and time in the local time zone (not monotonic).
    virtual LocalDateTime LocalTime() = 0;

    double Seconds() { return static_cast<double>(Nanoseconds()) / 1e9; }
};

}  // namespace bex
