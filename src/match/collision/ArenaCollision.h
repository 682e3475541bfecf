#pragma once
#include <cstdint>

namespace bex {

// A fixed wall of the arena: a segment in the ground plane.
struct WallSegment {
    float x1 = 0.0f, z1 = 0.0f, x2 = 0.0f, z2 = 0.0f;
    uint32_t flags = 0;
};

// A post: a point in the ground plane.
struct WallPost {
    float x = 0.0f, z = 0.0f;
    uint32_t flags = 0;
};

// The shape of the arena: the ground's height and the fixed walls. Callers set the point (and
// the radius for the walls), call an operation and read the result fields.
class ArenaCollision {
public:
    // Ground height := the height at (point x, point z).
    void GroundHeight();
    // The same for a point in the ground plane; the point fields are left alone.
    float GroundHeightAt(float x, float z);
    // Hit flags and push := those of every wall that applies to the point, its height and the
    // radius; the pushes of all touched walls add up.
    void PushOutOfWalls();
    // The circle (point x, point z, radius) touches the wall: its flags are or-ed into the hit
    // flags and the push out of it is added to the push. A circle centred on the wall is pushed
    // along the wall's left normal (-(z2 - z1), x2 - x1), a circle centred on a post toward +x.
    bool TestWall(const WallSegment& wall);
    // The same for a post, pushing one and a half times the overlap. Nothing calls it yet.
    bool TestPost(const WallPost& post);

    float pointX = 0.0f, pointY = 0.0f, pointZ = 0.0f;
    float radius = 0.0f;
    uint16_t hitFlags = 0;
    float pushX = 0.0f, pushZ = 0.0f;
    float groundHeight = 0.0f;
};

}  // namespace bex
