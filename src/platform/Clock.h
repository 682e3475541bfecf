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
    // The short wait of the polling loops: a nap of a tenth of a millisecond on the real
    // platform, so that polling does not keep a core busy.
    virtual void Poll() = 0;
    virtual void SleepMs(uint32_t ms) = 0;
    // Sleeps until about the given Nanoseconds() time: it may wake a little late, so callers
    // that need the moment itself sleep to just before it and poll for the rest.
    virtual void SleepUntil(int64_t ns) = 0;
    // The wall-clock date and time in the local time zone (not monotonic).
    virtual LocalDateTime LocalTime() = 0;

    double Seconds() { return static_cast<double>(Nanoseconds()) / 1e9; }
};

}  // namespace bex
