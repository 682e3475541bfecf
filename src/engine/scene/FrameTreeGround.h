#pragma once
#include <cstdint>
#include <span>

#include "common/Vector.h"

namespace bex {

// The 24-byte pre-lit vertex of rigid models.
struct ColouredVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(ColouredVertex) == 24);

// A 28-byte vertex with diffuse and specular colours.
struct WhiteVertex {
    float x, y, z;
    uint32_t diffuse;
    uint32_t specular;
    float u, v;
};
static_assert(sizeof(WhiteVertex) == 28);

// The number of 32-bit values of a vertex of the format.
uint32_t FvfDwordCount(uint32_t format);
// The heading from point 1 to point 2 on the ground, 0 to about 2 pi.
float HeadingXZ(float x1, float z1, float x2, float z2);
void SetColouredVertex(ColouredVertex& vertex, float x, float y, float z, uint32_t colour, float u,
                       float v);
void SetWhiteVertex(WhiteVertex& vertex, float x, float y, float z, float u, float v);
void RotateXZ(float& x, float& z, float angle);
// Within d on both ground axes and within d on the ground; the ground distance goes to out
// once both axes are within d.
bool IsNearXZ(const Vec3& p, const Vec3& q, float d, float& out);
// Within d on both ground axes; out is the mean of the two differences.
bool IsNearXZBox(const Vec3& p, const Vec3& q, float d, float& out);

// A round patch of the crowd coloured by the hall's lights.
struct LightZone {
    Vec3 centre;
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    float halfSize = 30.0f;
    float radiusSquared = 900.0f;
    uint32_t packedColour = 0;
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    float clearedA = 0.0f, clearedB = 0.0f;
    // Set by the zone's owner.
    float lightFactor = 0.0f;
    uint8_t enabled = 1;

    void Reset();
    void SetColour(float red, float green, float blue, float alpha);
    void SetCentre(float x, float y, float z);
    void UpdateColour(float lightRed, float lightGreen, float lightBlue);
    bool Contains(float x, float z) const;
};

void InitLightZones(std::span<LightZone, 4> zones);

}  // namespace bex
