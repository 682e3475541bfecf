#pragma once
#include <algorithm>

#include "platform/Clock.h"

namespace bex {

// Time that moves only when told: by Advance, by a fixed step at every Poll, and by sleeps
// (SleepUntil wakes exactly at its moment). Its local date and time is whatever was set last.
class FakeClock : public Clock {
public:
    static constexpr int64_t kDefaultBase = 1000LL * 1000000000LL;  // 1000 s

    explicit FakeClock(int64_t baseNs = kDefaultBase) : now_(baseNs) {}

    int64_t Nanoseconds() override { return now_; }
    uint32_t TickMs() override { return static_cast<uint32_t>(now_ / 1000000); }
    void Poll() override {
        now_ += pollStepNs_;
        ++polls_;
    }
    void SleepMs(uint32_t ms) override { now_ += static_cast<int64_t>(ms) * 1000000; }
    void SleepUntil(int64_t ns) override { now_ = std::max(now_, ns); }
    LocalDateTime LocalTime() override { return localTime_; }

    void Advance(int64_t ns) { now_ += ns; }
    void AdvanceSeconds(double seconds) { now_ += static_cast<int64_t>(seconds * 1e9 + 0.5); }
    void SetPollStep(int64_t ns) { pollStepNs_ = ns; }
    int64_t PollCount() const { return polls_; }
    void SetLocalTime(const LocalDateTime& time) { localTime_ = time; }

private:
    int64_t now_;
    int64_t pollStepNs_ = 100000;  // 0.1 ms
    int64_t polls_ = 0;
    LocalDateTime localTime_;
};

}  // namespace bex
