/*
 * Finds the item a wrestler can reach, puts items into hands and makes resting items jump. Picking
 * up and giving both end by setting the holder's scale and hand offset and then updating the
 * parts, so the parts are built from the new values. Both return null when there is no item.
 */
#include <cmath>

#include "arena/ArenaObjects.h"
#include "arena/items/ItemManager.h"
#include "engine/scene/FrameTreeGround.h"
#include "shell/ShellObjects.h"

// Owner: instance.
namespace bex {

namespace {

constexpr float kReach = 10.0f;
constexpr float kReachHeight = 5.0f;

}  // namespace

ItemInstance* ItemManager::FindNearestItem(const Vec3& p) const {
    ItemInstance* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (ItemInstance* item = head_; item; item = item->next) {
        if (!(item->KindFlags() & ItemKind::kCanPickUp)) continue;
        // Held items are passed over here, so nobody can take an item out of another's hands.
        if (item->state != ItemInstance::kFree && item->state != ItemInstance::kFlying) continue;
        const float y = item->position.y;
        if (y < p.y - kReachHeight || y > p.y + kReachHeight) continue;
        float distance = 0.0f;
        if (!IsNearXZ(p, item->position, kReach, distance)) continue;
        // Strictly nearer: of equal candidates the newest, found first, stays.
        if (!nearest || distance < nearestDistance) {
            nearest = item;
            nearestDistance = distance;
        }
    }
    return nearest;
}

ItemInstance* ItemManager::PickUpNearest(const Vec3& p, int slot, float holderScale,
                                         float handOffset) {
    ItemInstance* item = FindNearestItem(p);
    if (!item) return nullptr;
    // From here on the search above no longer offers this item.
    item->SetState(ItemInstance::kHeld);
    const int32_t id = item->header->id;
    const bool newlyUsed = MarkItemUsed(id);
    Arena().gaugeHud.ShowItem(slot, static_cast<uint32_t>(id), newlyUsed);
    // Writes the settings only if a mask bit changed, so picking up an item already marked costs
    // no store.
    CommitItemUnlocks();
    item->holderScale = holderScale;
    item->handOffset = handOffset;
    item->UpdateParts();
    return item;
}

ItemInstance* ItemManager::GiveItem(int32_t id, float holderScale, float handOffset) {
    ItemInstance* item = Spawn(id, ItemInstance::kHeld, {}, {}, 0.0f, true);
    if (!item) return nullptr;
    item->holderScale = holderScale;
    item->handOffset = handOffset;
    item->UpdateParts();
    return item;
}

void ItemManager::Shake(float strength) {
    GameRandom& random = Shell().random;
    for (ItemInstance* item = head_; item; item = item->next) {
        const Vec3& at = item->position;
        if (std::fabs(at.x) > kRingHalf || std::fabs(at.z) > kRingHalf) continue;
        // Only items lying exactly at the height their last update stored are moved; those in the
        // air or in hands keep their course.
        if (at.y != item->groundHeight || item->state == ItemInstance::kHeld) continue;
        // The factor runs from 0.5 to 0.9999, so items jump to different heights. The upward speed
        // also gets them past the rest test of the next update.
        const float jump = static_cast<float>(random.Next() % 5000) * 0.0001f + 0.5f;
        item->velocity = {0.0f, strength * jump, 0.0f};
    }
}

}  // namespace bex
