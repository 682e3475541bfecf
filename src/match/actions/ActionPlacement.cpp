/*
 * Places wrestlers on the ring's side lines and in its corners, using fixed tables indexed by the
 * status fields apronSide and corner. An index outside 0..3 never reaches a table; the wrestler
 * then keeps x and z and gets just the new height.
 */
#include "match/actions/ActionPlacement.h"

#include <algorithm>

#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr float kRingFloor = 12.0f;
constexpr float kSideLine = 31.0f;
// Lines stop 6 short of 31, where neighbouring side lines would meet.
constexpr float kLineEnd = 25.0f;
constexpr float kCorner = 30.3f;

struct SideLine {
    float x, z;
    // The coordinate along the line is x (sides 0 and 2) or z (sides 1 and 3).
    bool alongX;
    float facing;
};

// The zero in each row is the coordinate along the line, which NearestOnSideLine replaces.
constexpr SideLine kSideLines[4] = {
    {0.0f, kSideLine, true, 0.0f},
    {kSideLine, 0.0f, false, 4.712389f},
    {0.0f, -kSideLine, true, 3.1415927f},
    {-kSideLine, 0.0f, false, 1.5707964f},
};

struct CornerPoint {
    float x, z, facing;
};

// With the (-sin, cos) heading of StepToward, these facings point at the ring's centre: corner 0
// at (-30.3, 30.3) heads along (0.71, -0.71).
constexpr CornerPoint kCorners[4] = {
    {-kCorner, kCorner, 3.9269907f},
    {kCorner, kCorner, 2.3561945f},
    {kCorner, -kCorner, 0.7853982f},
    {-kCorner, -kCorner, 5.4977875f},
};

}  // namespace

std::optional<SideLinePoint> NearestOnSideLine(int side, float x, float z) {
    // The side is a signed byte: anything outside the four sides has no line.
    if (side < 0 || side > 3) return std::nullopt;
    const SideLine& line = kSideLines[side];
    // On side 1, the point (10, 40) becomes (31, 25): x comes from the line and z is clamped.
    const float along = std::clamp(line.alongX ? x : z, -kLineEnd, kLineEnd);
    return SideLinePoint{line.alongX ? along : line.x, line.alongX ? line.z : along, line.facing};
}

void PlaceOnSideLine(WrestlerSlots& slots, int slot, const WrestlerSlot& from) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    const auto point = NearestOnSideLine(s->status->apronSide, from.bodyPoint.x, from.bodyPoint.z);
    if (!point) {
        slots.SetPlacement(slot, s->position.x, kRingFloor, s->position.z, s->facing);
        return;
    }
    slots.SetPlacement(slot, point->x, kRingFloor, point->z, point->facing);
}

void PlaceInCorner(WrestlerSlots& slots, int slot, float height, bool keepBodyFacing) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    const float bodyFacing = s->status->pose.rootYaw + s->facing;
    const int corner = s->status->corner;
    if (corner < 0 || corner > 3) {
        slots.SetPlacement(slot, s->position.x, height, s->position.z,
                           keepBodyFacing ? bodyFacing : s->facing);
        return;
    }
    const CornerPoint& c = kCorners[corner];
    slots.SetPlacement(slot, c.x, height, c.z, keepBodyFacing ? bodyFacing : c.facing);
}

}  // namespace bex
