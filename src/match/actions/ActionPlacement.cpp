#include "match/actions/ActionPlacement.h"

#include <algorithm>

#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr float kRingFloor = 12.0f;
constexpr float kSideLine = 31.0f;
constexpr float kLineEnd = 25.0f;
constexpr float kCorner = 30.3f;

struct SideLine {
    float x, z;
    // The coordinate along the line is x (sides 0 and 2) or z (sides 1 and 3).
    bool alongX;
    float facing;
};

constexpr SideLine kSideLines[4] = {
    {0.0f, kSideLine, true, 0.0f},
    {kSideLine, 0.0f, false, 4.712389f},
    {0.0f, -kSideLine, true, 3.1415927f},
    {-kSideLine, 0.0f, false, 1.5707964f},
};

struct CornerPoint {
    float x, z, facing;
};

constexpr CornerPoint kCorners[4] = {
    {-kCorner, kCorner, 3.9269907f},
    {kCorner, kCorner, 2.3561945f},
    {kCorner, -kCorner, 0.7853982f},
    {-kCorner, -kCorner, 5.4977875f},
};

}  // namespace

void PlaceOnSideLine(WrestlerSlots& slots, int slot, const WrestlerSlot& from) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    // The side is a signed byte: anything outside the four sides keeps the ground position.
    const int side = s->status->apronSide;
    if (side < 0 || side > 3) {
        slots.SetPlacement(slot, s->position.x, kRingFloor, s->position.z, s->facing);
        return;
    }
    const SideLine& line = kSideLines[side];
    const float along =
        std::clamp(line.alongX ? from.bodyPoint.x : from.bodyPoint.z, -kLineEnd, kLineEnd);
    const float x = line.alongX ? along : line.x;
    const float z = line.alongX ? line.z : along;
    slots.SetPlacement(slot, x, kRingFloor, z, line.facing);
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
