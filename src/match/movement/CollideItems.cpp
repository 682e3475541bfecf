/*
 * Works one wrestler against the match's items: a touch corrects its pending move delta, and a
 * movable item gets a push in return. Nothing is moved here, so the corrections only reach the
 * position when MoveAndCollide applies the delta.
 */
#include <algorithm>
#include <vector>

#include "match/MatchObjects.h"
#include "match/movement/ItemContact.h"
#include "match/movement/MovementShape.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr uint8_t kMovable = 0x04;
constexpr uint32_t kTouchedWall = 0x10;

}  // namespace

bool WrestlerSlots::CollideItems(int slot) {
    WrestlerSlot* live = Live(slot);
    ItemHands* hands = Match().itemHands;
    if (!live || !hands) return true;
    WrestlerSlot& s = *live;
    std::vector<ItemHands::ItemView> items;
    hands->ItemViews(items);
    const float radius = WrestlerRadius(s);
    const float bottom = std::min(LowestPoint(slot), s.position.y);
    for (const ItemHands::ItemView& item : items) {
        if (!TakesPartInWrestlerCollision(item)) continue;
        // A reference, not a copy: each item is tested at the spot the earlier items' corrections
        // have already led to.
        const Vec3& d = s.moveDelta;
        const Vec3 centre = {s.probePoint.x + d.x, bottom + d.y, s.probePoint.z + d.z};
        const ItemContact contact = CollideWithItem(item, centre, radius, Forward(s));
        if (!contact.touched) continue;
        // With noWallCollision set the wrestler keeps its course, but a box still sets the flag
        // and a movable item is still pushed.
        if (!s.noWallCollision) {
            s.moveDelta.x += contact.deltaCorrection.x;
            s.moveDelta.z += contact.deltaCorrection.z;
        }
        if (contact.box) s.status->flags2 |= kTouchedWall;
        if (item.headerFlags & kMovable) hands->Push(item.item, contact.itemPush);
    }
    return true;
}

}  // namespace bex
