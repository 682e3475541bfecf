#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SoundBackend.h"
#include "shell/sound/SoundParams.h"

namespace bex {

// A wave file of one channel, shared by every instance that names it.
struct SoundSegment {
    std::string name;  // kept whole: announcer stems are longer than the old fixed field
    int32_t channel = 3;
    uint32_t groups = 0;
    uint32_t options = 0;
    SoundBufferId buffer = 0;  // 0: not in memory
    int32_t refCount = 0;

    bool Loaded() const { return buffer != 0; }
};

// Segment load option: load when a group containing the segment is applied.
constexpr uint32_t kLoadWithGroup = 2;

// One of the device's voices as the engine hands it out.
struct AudioPathSlot {
    bool inUse = false;
    int32_t frequency = 0;  // the voice's frequency when it was created, 0 if unknown
    uint8_t coolDown = 0;   // updates left before the slot may be taken again
};

// One live copy of an instance, playing on one audio path.
struct PlayingNode {
    int path = -1;
    int64_t lastPosition = -1;  // music time
    bool counting = false;      // the position has stood still since stillSince
    uint32_t stillSince = 0;
    bool latched = false;
    uint32_t latchTime = 0;
    bool stopped = false;  // stopped by the engine: finished at the next poll
};

// A named sound in one of the engine's slots, with its own parameters.
struct SoundInstance {
    uint8_t state = SoundState::kStopped;
    bool playing = false;
    uint8_t savedState = 0;
    SoundParams params;
    int32_t liveCopies = 0;
    int segment = -1;
    std::vector<PlayingNode> copies;
    bool releaseWhenStopped = false;
    bool unloadWhenStopped = false;
    int64_t resumePosition = 0;  // music time; 0 plays from the start
};

}  // namespace bex
