#pragma once
#include <cstdint>

namespace bex {

struct WrestlerSlot;

// The finisher replay's recording: the ticks since the last check, and the wrestler whose
// finisher is being recorded. A stopped recording still names its wrestler until the next one.
class FinisherRecording {
public:
    // Counts the tick's frames; true, and the count started again, once a check is due.
    bool CheckDue(int frames, uint16_t ticksPerCheck) {
        ticks_ = static_cast<uint16_t>(ticks_ + frames);
        if (ticks_ < ticksPerCheck) return false;
        ticks_ = 0;
        return true;
    }

    bool Recording() const { return recording_ != 0; }
    WrestlerSlot* Watched() const { return watched_; }

    void Record(WrestlerSlot& watched) {
        recording_ = 1;
        watched_ = &watched;
    }
    void Stop() { recording_ = 0; }

private:
    uint16_t ticks_ = 0;
    uint8_t recording_ = 0;
    WrestlerSlot* watched_ = nullptr;
};

}  // namespace bex
