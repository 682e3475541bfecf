#pragma once
#include <cstdint>
#include <vector>

#include "arena/effects/SpriteQuad.h"
#include "common/Vector.h"

namespace bex {

class TextureList;

struct Puff {
    SpriteQuad sprite;
    Vec3 position;
    Vec3 velocity;
    Vec3 acceleration;
    float spin = 0.0f;
    float growth = 0.0f;
};

// A ring of smoke puffs, one released an interval at the firework's position, each rising,
// growing, turning and fading over its life.
class PuffEmitter {
public:
    PuffEmitter() = default;
    PuffEmitter(const PuffEmitter&) = delete;
    PuffEmitter& operator=(const PuffEmitter&) = delete;
    ~PuffEmitter() { Release(); }

    bool Setup(int count, const TextureList* list, float size, float pivotX, float pivotY,
               float life, float interval, int mode);
    void Reset();
    // True when any puff was updated.
    bool Update(float dt);
    bool Draw();
    void Release();

    Vec3 position;
    std::vector<Puff> puffs;
    // The next puff to start.
    size_t cursor = 0;
    float interval = 0.0f;
    float timer = 0.0f;
    float baseSize = 1.0f;
    int32_t mode = 0;
    uint8_t emitting = 0;
    uint8_t alive = 0;
};

}  // namespace bex
