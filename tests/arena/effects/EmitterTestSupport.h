#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "EffectsWorld.h"
#include "arena/effects/EffectQuads.h"
#include "arena/effects/ParticleEmitter.h"
#include "arena/effects/TextureList.h"
#include "common/GameRandom.h"
#include "engine/textures/TextureEntry.h"

namespace bex::test {

constexpr float kTick = 0.016666668f;

// How many numbers the game's generator gave since it stood at the state.
inline int DrawsSince(uint32_t before) {
    GameRandom probe;
    while (probe.State() != before)
        probe.Next();
    int draws = 0;
    while (probe.State() != Shell().random.State() && draws < 100000) {
        probe.Next();
        ++draws;
    }
    return draws;
}

// Launches its particles at rest where told, with a long life, and counts the launches.
class PlacingEmitter : public ParticleEmitter {
public:
    void InitParticle(EmitterParticle& particle, float) override {
        ++launches;
        particle.Init(launchAt, Vec3{}, Vec3{}, 100.0f);
    }
    Vec3 launchAt{0.0f, 100.0f, 0.0f};
    int launches = 0;
};

inline int AliveCount(const ParticleEmitter& emitter) {
    int alive = 0;
    for (const EmitterParticle& particle : emitter.particles)
        alive += particle.alive ? 1 : 0;
    return alive;
}

// An emitter ready to draw the particles given as (position, previous position, age, life):
// active, its clock past 0 and a flat colour.
inline void PlaceParticles(ParticleEmitter& emitter, const std::vector<EmitterParticle>& placed,
                           const TextureList* textures = nullptr) {
    emitter.Setup(static_cast<int>(placed.size()), 1, textures);
    emitter.active = 1;
    emitter.clock = 1.0f;
    emitter.startColour = emitter.endColour = HallColour{1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < placed.size(); ++i)
        emitter.particles[i] = placed[i];
}

inline EmitterParticle ParticleAt(const Vec3& at, float age = 0.25f, float life = 1.0f,
                                  const Vec3& previous = Vec3{}) {
    EmitterParticle particle;
    particle.Init(at, Vec3{}, Vec3{}, life);
    particle.age = age;
    particle.previousPosition = previous;
    return particle;
}

// Texture entries that are not the texture manager's: the list forgets them before it goes.
class FakeTextureList {
public:
    explicit FakeTextureList(size_t count) : entries_(count) {
        for (TextureEntry& entry : entries_)
            list.entries.push_back(&entry);
    }
    ~FakeTextureList() { list.entries.clear(); }
    const TextureEntry* Entry(size_t i) const { return &entries_[i]; }
    TextureList list;

private:
    std::vector<TextureEntry> entries_;
};

// The value a render state (or, with a stage, a texture stage state) was last given in the
// device's log before the entry at index end.
inline int64_t LoggedValue(const std::vector<std::string>& log, size_t end, RenderState state) {
    const std::string prefix =
        "SetRenderState " + std::to_string(static_cast<uint32_t>(state)) + " ";
    for (size_t i = end; i-- > 0;) {
        if (log[i].rfind(prefix, 0) == 0) return std::stoll(log[i].substr(prefix.size()));
    }
    return -1;
}

inline int64_t LoggedValue(const std::vector<std::string>& log, size_t end, uint32_t stage,
                           TextureStageState state) {
    const std::string prefix = "SetTextureStageState " + std::to_string(stage) + " " +
                               std::to_string(static_cast<uint32_t>(state)) + " ";
    for (size_t i = end; i-- > 0;) {
        if (log[i].rfind(prefix, 0) == 0) return std::stoll(log[i].substr(prefix.size()));
    }
    return -1;
}

// Indexes of the log's draws from memory, from the entry at index first on.
inline std::vector<size_t> DrawsFromMemory(const std::vector<std::string>& log, size_t first = 0) {
    std::vector<size_t> found;
    for (size_t i = first; i < log.size(); ++i) {
        if (log[i].rfind("DrawPrimitiveUP ", 0) == 0) found.push_back(i);
    }
    return found;
}

}  // namespace bex::test
