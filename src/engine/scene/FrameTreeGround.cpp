/*
 * Ground-plane maths, vertex helpers and the state of a round light patch. Distances, headings and
 * rotations work on x and z and ignore height. A LightZone is set up by Reset and then SetCentre,
 * because the box that Contains tests before the circle is worked out there from halfSize.
 * UpdateColour mixes the zone's colour with the light passed in and stores the packed result.
 */
#include "engine/scene/FrameTreeGround.h"

#include <algorithm>
#include <cmath>

#include "platform/RenderTypes.h"

namespace bex {

uint32_t FvfDwordCount(uint32_t format) {
    static constexpr uint32_t kPositionValues[8] = {0, 3, 4, 4, 5, 6, 7, 0};
    uint32_t count = kPositionValues[format & Fvf::kPositionMask];
    count += 2 * ((format & Fvf::kTexCountMask) >> Fvf::kTexCountShift);
    if (format & Fvf::kNormal) count += 3;
    if (format & Fvf::kDiffuse) count += 1;
    if (format & Fvf::kSpecular) count += 1;
    return count;
}

float HeadingXZ(float x1, float z1, float x2, float z2) {
    float e = x2 - x1;
    // Keeps the division defined when both points share x; a point straight along positive z then
    // comes out near a quarter turn.
    if (e == 0.0f) e = 0.0001f;
    const float a = std::atan((z2 - z1) / e);
    // The game's own rounded constants, kept so headings match its data.
    if (e > 0.0f) return a < 0.0f ? a + 6.283184f : a;
    // atan covers only the right half plane, so half a turn is added for a negative e: from (0, 0)
    // to (-1, 1) atan gives -0.785 and the result is 2.356.
    return a + 3.141592f;
}

void SetColouredVertex(ColouredVertex& vertex, float x, float y, float z, uint32_t colour, float u,
                       float v) {
    vertex = {x, y, z, colour, u, v};
}

void SetWhiteVertex(WhiteVertex& vertex, float x, float y, float z, float u, float v) {
    vertex = {x, y, z, 0xFFFFFFFFu, 0u, u, v};
}

void RotateXZ(float& x, float& z, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    // Both results are formed from the old x and z before either is overwritten.
    const float rx = c * x - s * z;
    const float rz = c * z + s * x;
    x = rx;
    z = rz;
}

bool IsNearXZ(const Vec3& p, const Vec3& q, float d, float& out) {
    const float dx = p.x - q.x, dz = p.z - q.z;
    if (std::fabs(dx) > d || std::fabs(dz) > d) return false;
    out = std::sqrt(dx * dx + dz * dz);
    return out <= d;
}

bool IsNearXZBox(const Vec3& p, const Vec3& q, float d, float& out) {
    const float dx = std::fabs(p.x - q.x), dz = std::fabs(p.z - q.z);
    if (dx > d || dz > d) return false;
    out = (dx + dz) * 0.5f;
    return true;
}

void LightZone::Reset() {
    clearedA = clearedB = 0.0f;
    enabled = 1;
    r = g = b = a = 0.0f;
    halfSize = 30.0f;
    radiusSquared = 900.0f;
    centre = Vec3{0, 0, 0};
}

void LightZone::SetColour(float red, float green, float blue, float alpha) {
    r = red;
    g = green;
    b = blue;
    a = alpha;
}

void LightZone::SetCentre(float x, float y, float z) {
    centre = Vec3{x, y, z};
    minX = x - halfSize;
    maxX = x + halfSize;
    minZ = z - halfSize;
    maxZ = z + halfSize;
}

void LightZone::UpdateColour(float lightRed, float lightGreen, float lightBlue) {
    auto channel = [this](float zone, float light) {
        // With nothing lit the 0.2 still leaves a channel at 51. Zone 0.3 and light 0.5 at factor
        // 0.5 give 0.6, stored as 153.
        const float value = std::clamp((zone + light) * lightFactor + 0.2f, 0.0f, 1.0f);
        return static_cast<uint32_t>(value * 255.0f + 0.5f);
    };
    packedColour = 0xFF000000u | channel(r, lightRed) << 16 | channel(g, lightGreen) << 8 |
                   channel(b, lightBlue);
}

bool LightZone::Contains(float x, float z) const {
    if (x < minX || x > maxX || z < minZ || z > maxZ) return false;
    const float dx = x - centre.x, dz = z - centre.z;
    return dx * dx + dz * dz <= radiusSquared;
}

void InitLightZones(std::span<LightZone, 4> zones) {
    for (LightZone& zone : zones)
        zone.Reset();
}

}  // namespace bex
