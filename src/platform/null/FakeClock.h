#pragma once
#include <algorithm>

#include "platform/Clock.h"

namespace bex {

// Time that moves only when told: by Advance and by sleeps (SleepUntil wakes at its moment, or
// as late after it as set). Its local date and time is whatever was set last.
class FakeClock : public Clock {
public:
    static constexpr int64_t kDefaultBase = 1000LL * 1000000000LL;  // 1000 s

    explicit FakeClock(int64_t baseNs = kDefaultBase) : now_(baseNs) {}

    int64_t Nanoseconds() override { return now_; }
    uint32_t TickMs() override { return static_cast<uint32_t>(now_ / 1000000); }
    void SleepMs(uint32_t ms) override { now_ += static_cast<int64_t>(ms) * 1000000; }
    void SleepUntil(int64_t ns) override { now_ = std::max(now_, ns + lateNs_); }
    LocalDateTime LocalTime() override { return localTime_; }

    void Advance(int64_t ns) { now_ += ns; }
    void AdvanceSeconds(double seconds) { now_ += static_cast<int64_t>(seconds * 1e9 + 0.5); }
    // How long after its moment each sleep wakes.
    void SetSleepLateness(int64_t ns) { lateNs_ = ns; }
    void SetLocalTime(const LocalDateTime& time) { localTime_ = time; }

private:
    int64_t now_;
    int64_t lateNs_ = 0;
    LocalDateTime localTime_;
};

}  // namespace bex
