#pragma once
#include "common/Vector.h"
#include "match/wrestlers/ItemHands.h"

namespace bex {

// What one item does to a wrestler's sphere this tick.
struct ItemContact {
    bool touched = false;
    // A box was touched (the wrestler's state flag 0x10).
    bool box = false;
    // For the wrestler's move delta (x and z).
    Vec3 deltaCorrection;
    // For a movable item; zero for the others.
    Vec3 itemPush;
};

// Neither held nor breaking; free items collide with header flag 0x01, flying ones with 0x02.
bool TakesPartInWrestlerCollision(const ItemHands::ItemView& item);
// The item's shape against the wrestler's sphere. forward is the wrestler's facing in the
// ground plane (x, z): a wrestler on the item's centre backs away from it.
ItemContact CollideWithItem(const ItemHands::ItemView& item, const Vec3& centre, float radius,
                            Vec2 forward);

}  // namespace bex
