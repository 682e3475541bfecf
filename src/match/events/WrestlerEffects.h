#pragma once
#include <cstdint>

namespace bex {

struct WrestlerSlot;

// The effect list's short-lived effects that hang on a wrestler, as the motion events spawn
// them. The arena's effect list takes this over when the wiring hands it to the match; until
// then nothing spawns.
class WrestlerEffects {
public:
    // Effect ids run 1 to 255; this one is never handed out.
    static constexpr uint8_t kNone = 0;
    static constexpr int kModelParticles = 2;
    static constexpr int kSpray = 3;

    virtual ~WrestlerEffects() = default;
    // The new effect's id, by which the list finds it again, or kNone.
    virtual uint8_t Spawn(WrestlerSlot& anchor, int type, int strength) = 0;
    // Spawn with the type's default strength.
    virtual uint8_t SpawnDefault(WrestlerSlot& anchor, int type) = 0;
    // Ends the effect with this id. An effect may end on its own first: an id that no live
    // effect has is ignored.
    virtual void Kill(uint8_t /*id*/) {}
    // Numbers the next match's effects as a fresh game does.
    virtual void ResetForMatch() {}
};

}  // namespace bex
