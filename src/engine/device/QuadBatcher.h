#pragma once
#include <cstdint>
#include <vector>

#include "common/Matrix.h"
#include "common/Vector.h"

namespace bex {

struct TextureEntry;

// Position, diffuse colour (ARGB) and texture coordinates: 24 bytes.
struct QuadVertex {
    float x = 0, y = 0, z = 0;
    uint32_t diffuse = 0;
    float u = 0, v = 0;
};
static_assert(sizeof(QuadVertex) == 24);

// Key 0 is a free quad or one already drawn.
struct Quad {
    uint8_t key = 0;
    QuadVertex vertices[6];
    const TextureEntry* texture = nullptr;
};

// A point in the 512 x 512 space of the scene texture (x to the right, y down).
struct ScreenPoint {
    float x = 0, y = 0, depth = 0, w = 0;
};

// A frame's pool of textured quads, flushed by key and grouped by texture as triangle lists.
class QuadBatcher {
public:
    static constexpr uint32_t kQuadCount = 1500;
    // Flush flags.
    static constexpr uint32_t kTwoTriangles = 0x4;
    static constexpr uint32_t kTexturedWorld = 0x8;
    static constexpr uint32_t kScreenSpace = 0x10;
    // Points this close to the eye's plane, or behind it, have no place on the screen.
    static constexpr float kMinimumW = 1e-6f;

    QuadBatcher();

    // Empties the pool and caches the device's view and projection.
    void BeginFrame();
    // The next free quad (cleared, for the caller to fill), or none when all are taken.
    Quad* AddQuad();
    // Draws and frees every quad of the key.
    void Flush(uint8_t key, uint32_t flags);
    // Projects projectInput into projected; false when it lies on or behind the eye's plane.
    bool ProjectToScreen();
    bool ProjectToScreen(const Vec3& point, ScreenPoint& out) const;

    uint32_t Count() const { return count_; }
    uint32_t HighestCount() const { return highestCount_; }
    const Quad& QuadAt(uint32_t index) const { return quads_[index]; }

    Vec3 projectInput;
    ScreenPoint projected;

private:
    // Copies the key's quads (all, or those of one texture) into the staging array and frees
    // them; returns how many.
    uint32_t Stage(uint8_t key, uint32_t first, uint32_t flags, uint32_t verticesPerQuad);

    std::vector<Quad> quads_;
    uint32_t count_ = 0;
    uint32_t highestCount_ = 0;
    Matrix view_;
    Matrix projection_;
    Matrix viewProjection_;
    std::vector<uint8_t> staging_;
};

}  // namespace bex
