#pragma once
#include <array>
#include <cstdint>

#include "arena/effects/Flare.h"
#include "arena/effects/ParticleEmitter.h"
#include "arena/effects/PuffEmitter.h"
#include "arena/effects/SpriteQuad.h"

namespace bex {

// One launch of a firework list: a particle emitter by launch pattern, up to two sprite quads,
// a ring of smoke puffs and a flare, all waiting for the entry's time.
class FireworkEffect : public ParticleEmitter {
public:
    FireworkEffect() = default;
    ~FireworkEffect() override;

    void InitParticle(EmitterParticle& particle, float dt) override;
    void Release() override;
    void Draw() override;

    void Schedule(float seconds, float startDelay);
    void Reset();
    // True while anything of it still moves (the flare does not count).
    bool Update(float dt);

    int32_t pattern = 0;
    std::array<SpriteQuad, 2> sprites;
    int32_t spriteCount = 0;
    Flare flare;
    PuffEmitter puffs;
};

}  // namespace bex
