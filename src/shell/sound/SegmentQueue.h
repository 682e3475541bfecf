#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/sound/SoundParams.h"

namespace bex {

class SoundEngine;

struct QueueItem {
    int slot = -1;
    std::string name;
    SoundParams params;
};

// Sounds played one after another (the announcer's voice lines).
class SegmentQueue {
public:
    int32_t Add(SoundEngine& engine, const std::string& name, const SoundParams& params);
    int32_t Play(SoundEngine& engine);
    void Update(SoundEngine& engine);
    void Pause(SoundEngine& engine);
    void Stop(SoundEngine& engine);
    // 1 play, 2 pause, 3 stop; nothing when the queue is already in that state.
    int32_t SetState(SoundEngine& engine, uint8_t state);
    int32_t Load(SoundEngine& engine);
    void Clear(SoundEngine& engine);

    bool Playing() const { return current_ >= 0; }
    uint8_t State() const { return state_; }
    bool Armed() const { return armed_; }
    const std::vector<QueueItem>& Items() const { return items_; }
    int Current() const { return current_; }

    uint8_t savedState = 0;

private:
    uint8_t state_ = 3;
    std::vector<QueueItem> items_;
    int current_ = -1;
    bool armed_ = false;
    // Where a new play starts when no item is current: after the last item played once the
    // queue ran dry, so lines appended later do not replay the earlier ones.
    size_t restartAt_ = 0;
};

}  // namespace bex
