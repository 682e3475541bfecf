#pragma once
#include <optional>

namespace bex {

class WrestlerSlots;
struct WrestlerSlot;

// Where the ring puts a wrestler who works its ropes, apron and corners.

struct SideLinePoint {
    float x, z, facing;
};
// The point of apron side `side`'s line for (x, z): the coordinate along the line is kept and
// clamped to the line, the facing is the line's. None for a side outside 0..3.
std::optional<SideLinePoint> NearestOnSideLine(int side, float x, float z);

// The side line of the wrestler's apron side at the ring floor's height, facing into the ring;
// the coordinate along the line comes from `from`'s body point, clamped to the line. A side
// outside 0..3 only sets the height.
void PlaceOnSideLine(WrestlerSlots& slots, int slot, const WrestlerSlot& from);
// The wrestler's corner at the given height with the corner's facing, or with its body facing
// (root yaw + facing) when keepBodyFacing. A corner outside 0..3 only sets the height.
void PlaceInCorner(WrestlerSlots& slots, int slot, float height, bool keepBodyFacing);

}  // namespace bex
