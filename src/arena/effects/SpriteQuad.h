#pragma once
#include <cstdint>

#include "arena/hall/HallColours.h"
#include "common/Vector.h"

namespace bex {

class TextureList;

// A camera-facing textured quad that plays the frames of a texture list over its cycle time.
class SpriteQuad {
public:
    // Position, diffuse colour and one texture coordinate.
    static constexpr uint32_t kVertexBytes = 24;

    SpriteQuad() = default;
    SpriteQuad(const SpriteQuad&) = delete;
    SpriteQuad& operator=(const SpriteQuad&) = delete;
    SpriteQuad(SpriteQuad&& other) noexcept;
    SpriteQuad& operator=(SpriteQuad&& other) noexcept;
    ~SpriteQuad() { ReleaseBuffer(); }

    // Back to the constructed values (the buffer stays).
    void Init();
    void CreateBuffer();
    void ReleaseBuffer();
    // False without a buffer.
    bool SetPivot();
    bool ApplyColour();
    // Alive after the step; false and nothing done without a list or when dead.
    bool Update(float dt);
    // The states of the fireworks' sprite quads, set once before the first is drawn.
    static void SetStates();
    void Draw();

    // Sets up the quads of a firework (one, or two with the second slightly larger and
    // slower). Always true.
    static bool SetUp(SpriteQuad* quads, int count, const TextureList* list, uint32_t colour,
                      float width, float height, float pivotX, float pivotY, float cycleTime,
                      int loops);

    uint32_t vertexBuffer = 0;
    Vec3 position;
    HallColour colour{1.0f, 1.0f, 1.0f, 1.0f};
    const TextureList* textures = nullptr;
    int32_t frame = 0;
    float width = 1.0f;
    float height = 1.0f;
    // Radians about the viewing axis.
    float rotation = 0.0f;
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    float clock = 0.0f;
    // One pass through all frames; 0 steps one frame an update.
    float cycleTime = 0.0f;
    // 0 plays for ever.
    int32_t loops = 1;
    int32_t loopsDone = 0;
    uint8_t alive = 0;
};

}  // namespace bex
