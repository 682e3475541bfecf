#pragma once
#include <array>
#include <span>

#include "match/collision/ArenaCollision.h"

namespace bex::arena_walls {

inline constexpr uint32_t kWallFlags = 0x3;

constexpr WallSegment Wall(float x1, float z1, float x2, float z2) {
    return {x1, z1, x2, z2, kWallFlags};
}

// Everywhere.
inline constexpr std::array kArenaBounds = {
    Wall(-160, -120, -160, 340),
    Wall(160, -120, 160, 340),
    Wall(-160, -120, 160, -120),
    Wall(-160, 340, 160, 340),
};

// Round the ring (z below 100).
inline constexpr float kRopeLimit = 25.1f;
inline constexpr std::array kRopes = {
    Wall(-31, -31, -31, 31),
    Wall(31, -31, 31, 31),
    Wall(-31, -31, 31, -31),
    Wall(-31, 31, 31, 31),
};

inline constexpr std::array kBarriersMinusXMinusZ = {
    Wall(-70, -40, -60, -60),  Wall(-40, -70, -60, -60), Wall(-40, -100, -40, -70),
    Wall(-40, -100, 40, -100), Wall(-70, -70, -70, 70),
};
inline constexpr std::array kBarriersMinusXPlusZ = {
    Wall(-70, 40, -60, 60),
    Wall(-40, 70, -60, 60),
    Wall(-40, 70, -40, 180),
    Wall(-70, -70, -70, 70),
};
inline constexpr std::array kBarriersPlusXMinusZ = {
    Wall(70, -40, 60, -60),    Wall(40, -70, 60, -60), Wall(40, -100, 40, -70),
    Wall(-40, -100, 40, -100), Wall(70, -70, 70, 70),
};
inline constexpr std::array kBarriersPlusXPlusZ = {
    Wall(70, 40, 60, 60),
    Wall(40, 70, 60, 60),
    Wall(40, 70, 40, 180),
    Wall(70, -70, 70, 70),
};

struct RingQuadrant {
    std::array<WallSegment, 2> skirt;
    // The skirt holds only points below this height.
    float skirtLimit;
    std::span<const WallSegment> barriers;
};

// Indexed by (x >= 0) * 2 + (z >= 0). The skirt is lower by one in the +x +z quadrant.
inline constexpr std::array<RingQuadrant, 4> kRingQuadrants = {{
    {{Wall(-34, -34, -34, 34), Wall(-34, -34, 34, -34)}, 12.0f, kBarriersMinusXMinusZ},
    {{Wall(-34, -34, -34, 34), Wall(-34, 34, 34, 34)}, 12.0f, kBarriersMinusXPlusZ},
    {{Wall(34, -34, 34, 34), Wall(-34, -34, 34, -34)}, 12.0f, kBarriersPlusXMinusZ},
    {{Wall(34, -34, 34, 34), Wall(-34, 34, 34, 34)}, 11.0f, kBarriersPlusXPlusZ},
}};

// The aisle and the stage (z from 100 on).
inline constexpr std::array kAisleAndHall = {
    Wall(-40, 70, -40, 180), Wall(40, 70, 40, 180),      Wall(-120, 180, -40, 180),
    Wall(40, 180, 120, 180), Wall(-120, 180, -120, 340), Wall(120, 180, 120, 340),
};

// These hold only points below the stage limit.
inline constexpr float kStageLimit = 19.0f;
inline constexpr std::array kStageFront = {Wall(-73, 260, 73, 260)};
inline constexpr std::array kStageBackSides = {
    Wall(-120, 300, -30, 300),
    Wall(30, 300, 120, 300),
};
// Only below the ramp's own height at the point.
inline constexpr std::array kRampSides = {
    Wall(-25, 100, -25, 260),
    Wall(25, 100, 25, 260),
};
inline constexpr std::array kLeftWingWall = {Wall(-73, 300, -73, 280)};
// Only below the wing's slope at the point.
inline constexpr std::array kLeftWingEdges = {
    Wall(-93, 280, -73, 280),
    Wall(-93, 260, -73, 260),
};
inline constexpr std::array kRightWingWall = {Wall(73, 300, 73, 280)};
inline constexpr std::array kRightWingEdges = {
    Wall(93, 280, 73, 280),
    Wall(93, 260, 73, 260),
};

// At every height, round the back of the stage; the back sides come between the recess's
// front and rear walls.
inline constexpr std::array kBackRecessFront = {
    Wall(-30, 300, -20, 310),
    Wall(30, 300, 20, 310),
};
inline constexpr std::array kBackRecessRear = {
    Wall(-20, 310, -20, 330),
    Wall(20, 310, 20, 330),
    Wall(20, 330, -20, 330),
};

}  // namespace bex::arena_walls
