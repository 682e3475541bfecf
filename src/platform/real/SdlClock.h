/*
 * A clock whose Nanoseconds() and SleepUntil() share one steady scale, while TickMs() counts
 * separately.
 */
#pragma once
#include "platform/Clock.h"

namespace bex {

class SdlClock : public Clock {
public:
    int64_t Nanoseconds() override;
    uint32_t TickMs() override;
    void SleepMs(uint32_t ms) override;
    void SleepUntil(int64_t ns) override;
    LocalDateTime LocalTime() override;
};

}  // namespace bex
