#pragma once
#include <cstdint>
#include <vector>

#include "match/flow/ArenaStage.h"

namespace bex {

// Keeps the composed picture neutral while a scene plays: the fade is reset on the first step
// after a start, the edge offsets are held at zero on every step.
class SceneKeyTrack : public SceneKeyTrackStage {
public:
    struct Key {
        uint32_t frame = 0;
        float value = 0.0f;
    };

    void Start();
    void Reset();
    void Apply() override;

    // Nothing adds keys; the array stays empty.
    std::vector<Key> keys;
    uint32_t ticks = 0;
};

}  // namespace bex
