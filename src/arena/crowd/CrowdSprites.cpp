/*
 * Turns quads of the crowd shape buffer into world-space batch quads. A CrowdShapeReader keeps the
 * buffer locked from constructor to destructor, so a pointer from QuadAt is good only while its
 * reader lives. PlaceCrowdQuad needs four readable strip vertices, so a null from QuadAt must be
 * caught before it is called.
 */
#include "arena/crowd/CrowdSprites.h"

#include <cmath>
#include <numbers>

#include "engine/EngineObjects.h"
#include "engine/device/QuadBatcher.h"

namespace bex {

CrowdShapeReader::CrowdShapeReader(uint32_t buffer) {
    if (!buffer) return;
    void* data = nullptr;
    constexpr uint32_t kBytes = CrowdShapes::kVertices * sizeof(ColouredVertex);
    if (Engine().graphics.LockVertexBuffer(buffer, 0, kBytes, &data, LockFlag::kReadOnly) !=
        DeviceResult::Ok) {
        return;
    }
    // Set only after the lock succeeds, so the destructor unlocks exactly what was locked.
    buffer_ = buffer;
    vertices_ = static_cast<const ColouredVertex*>(data);
}

CrowdShapeReader::~CrowdShapeReader() {
    if (vertices_) Engine().graphics.UnlockVertexBuffer(buffer_, false);
}

const ColouredVertex* CrowdShapeReader::QuadAt(int firstVertex) const {
    // All four vertices must fit: the last start allowed is 2180.
    if (!vertices_ || firstVertex < 0 || firstVertex + 4 > CrowdShapes::kVertices) {
        return nullptr;
    }
    return vertices_ + firstVertex;
}

void PlaceCrowdQuad(Quad& quad, uint8_t key, const TextureEntry* texture,
                    const ColouredVertex* shape, const Matrix& turn, const Vec3& at,
                    uint32_t colour) {
    QuadVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const ColouredVertex& s = shape[i];
        // The point is added after the turn, so the shape rotates about its own origin.
        const Vec3 p = TransformNormal(Vec3{s.x, s.y, s.z}, turn) + at;
        corners[i] = {p.x, p.y, p.z, colour, s.u, s.v};
    }
    quad.key = key;
    quad.texture = texture;
    // Strip order (0, 1, 2) and (2, 1, 3).
    constexpr int kOrder[6] = {0, 1, 2, 2, 1, 3};
    for (int i = 0; i < 6; ++i)
        quad.vertices[i] = corners[kOrder[i]];
}

float CameraHeadingDegrees() {
    const GraphicsDevice& graphics = Engine().graphics;
    const float heading =
        HeadingXZ(graphics.eye.x, graphics.eye.z, graphics.target.x, graphics.target.z);
    const float degrees = heading * (180.0f / std::numbers::pi_v<float>);
    if (!std::isfinite(degrees)) return 0.0f;
    // fmod keeps the sign, so -30 needs the added 360 to become 330; the outer fmod brings 390
    // back to 30.
    return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
}

}  // namespace bex
