/*
 * Runs the per-tick life of the items: starting a box's break, handing out its content, removing
 * broken items with their debris, animating, and pushing colliding items apart. Frame walks the
 * list and ties the parts together; looks and progress set by Damage, SetState and Animate tell it
 * when a break is over. AddPathHits records attack spheres along an item's path, and SpawnDebris
 * creates new items from a debris list. Both work through shared engine state, the hit records and
 * the random generator.
 */
#include "arena/items/ItemManager.h"
#include "common/Vector.h"
#include "engine/EngineObjects.h"
#include "engine/scene/FrameTreeGround.h"
#include "shell/ShellObjects.h"

// Owner: frame.
namespace bex {

namespace {

constexpr float kDegreesToRadians = 0.017453289f;
// Thrown and pushed items hit as nobody's attack.

struct DebrisSpeeds {
    // k1 turns a piece's offset from the item into sideways speed, k2 scales the random upward
    // speed, and k3 is the spin, whose sign is random.
    float k1, k2, k3;
};
constexpr DebrisSpeeds kBoxContent = {0.05f, 0.3f, 0.25f};
constexpr DebrisSpeeds kHitDebris = {0.05f, 0.2f, 0.2f};
constexpr DebrisSpeeds kWornDebris = {0.02f, 0.1f, 0.02f};

// Lying and flying items each need their own flag to collide. Thrown items are left out and act
// through their path spheres instead.
bool Collides(const ItemInstance& item) {
    if (item.thrown || item.footprint == ItemInstance::kNoFootprint || !item.header) return false;
    const uint8_t flags = item.header->flags;
    return (item.state == ItemInstance::kFree && (flags & ItemFlag::kCollidesResting)) ||
           (item.state == ItemInstance::kFlying && (flags & ItemFlag::kCollidesFlying));
}

// An attack sphere of the current tick close enough to break the box. Its own path spheres
// do not count: a pushed box would otherwise break itself.
bool TouchedByAttack(const ItemInstance& box) {
    const ModelManager& models = Engine().models;
    if (!models.currentHits) return false;
    for (int i = 0; i < ModelManager::kHitRecords; ++i) {
        const HitRecord& record = models.currentHits[i];
        if (!record.used || record.item == &box) continue;
        // The reach is twice the sum of both sizes: a sphere of radius 5 and a box of size 10
        // touch within 30. Squares are compared to avoid a root.
        const float reach = 2.0f * (record.radius + box.header->size1);
        const Vec3 centre{record.x, record.y, record.z};
        if (LengthSq(centre - box.position) <= reach * reach) return true;
    }
    return false;
}

}  // namespace

void ItemManager::Frame() {
    for (ItemInstance* item = head_; item; item = item->next) {
        ItemPart& look = item->parts[0];
        const uint8_t kind = item->header->kind;
        if (kind == ItemKind::kBox) {
            if (look.frameA == 0 && TouchedByAttack(*item)) item->SetState(ItemInstance::kBreaking);
            // Animate resets progress to 0 when it steps to a look and raises it on the next
            // visit, so this holds for one tick. With lastFrame 3 the content comes out here; with
            // lastFrame 2 the break ends at progress 1 and the removal below gives it out.
            if (look.frameA == 2 && look.progress == 0.0f) {
                SpawnDebris(item->debris, item->position, item->angle, kBoxContent.k1,
                            kBoxContent.k2, kBoxContent.k3);
            }
        }
        // A negative lastFrame means the item has no final look, so it is not removed here.
        if (look.lastFrame >= 0 && look.frameA == look.lastFrame) {
            // A box whose break ends before its third look still gives out its content.
            const bool boxContent = kind == ItemKind::kBox && look.lastFrame < 3;
            // Just the first entry is tested, so a debris list must be filled from the front.
            const bool leavesDebris =
                item->header->debris[0].id != ItemDebrisEntry::kNone && kind != ItemKind::kBox;
            const DebrisSpeeds speeds =
                boxContent ? kBoxContent : (item->hitBroken ? kHitDebris : kWornDebris);
            if (boxContent || leavesDebris)
                SpawnDebris(item->debris, item->position, item->angle, speeds.k1, speeds.k2,
                            speeds.k3);
            // The rest of the list waits for the next tick.
            RemoveItem(item);
            // The item has left the list, so the walk cannot go on from its next pointer. Two
            // items broken on the same tick go on successive ticks.
            return;
        }
        item->hitBroken = false;
        item->Animate();
        if (Collides(*item)) {
            // The walk starts again from the head so that a pair can meet in both orders.
            // CollideItems needs that: a box against a circle does nothing until the circle comes
            // first.
            for (ItemInstance* other = head_; other; other = other->next) {
                if (other != item && Collides(*other)) CollideItems(*item, *other);
            }
        }
        UpdateItem(*item);
    }
}

void ItemManager::AddPathHits(ItemInstance& item, const Vec3& displacement) {
    if (!(item.header->flags & ItemFlag::kSize1) || !(item.thrown || item.pushed)) return;
    ModelManager& models = Engine().models;
    // AddHitRecord is given just a sphere, so whose hit it is goes through these manager fields.
    // They are put back at the end because other attacks use them too.
    const DescB* savedAttack = models.attack;
    ItemInstance* savedItem = models.item;
    const uint8_t savedOwner = models.itemOwner;
    const int32_t savedSerial = models.attackSerial;
    models.attack = nullptr;
    models.item = &item;
    models.itemOwner = item.holder;
    models.attackSerial = item.attackSerial;

    const float size = item.header->size1;
    const float radius = size / 2.0f;
    const Vec3& at = item.position;
    models.AddHitRecord(at.x, at.y, at.z, radius);
    const float length = Length(displacement);
    // Fast items get extra spheres behind them: size 10 and a move of 50 give one at the item and
    // more at 20 and 40 back. The count also ends the loop for size 0, where covered would not
    // grow.
    const float spacing = 2.0f * size;
    if (length > spacing) {
        const Vec3 back = displacement * (-1.0f / length);
        // More spheres than the buffer holds would be dropped anyway.
        float covered = 0.0f;
        for (int n = 1; n < ModelManager::kHitRecords && covered + spacing < length; ++n) {
            covered += spacing;
            const Vec3 p = at + back * covered;
            models.AddHitRecord(p.x, p.y, p.z, radius);
        }
    }

    models.attack = savedAttack;
    models.item = savedItem;
    models.itemOwner = savedOwner;
    models.attackSerial = savedSerial;
}

void ItemManager::SpawnDebris(const std::array<ItemDebrisEntry, 4>& list, const Vec3& at,
                              float angle, float k1, float k2, float k3) {
    GameRandom& random = Shell().random;
    for (const ItemDebrisEntry& entry : list) {
        if (entry.id == ItemDebrisEntry::kNone) continue;
        const uint8_t index = FindHeader(entry.id);
        if (index == kNoHeader) continue;
        const float debrisAngle = entry.angleDegrees * kDegreesToRadians + angle;
        float x = entry.x;
        float z = entry.z;
        RotateXZ(x, z, -angle);
        // The turned offset also sets the direction, so pieces fly outwards. The upward speed is
        // 2, 3 or 4 times k2, for hit debris 0.4, 0.6 or 0.8.
        const Vec3 velocity{x * k1, static_cast<float>(random.Next() % 3 + 2) * k2, z * k1};
        const Vec3 position{at.x + x, at.y, at.z + z};
        ItemInstance* debris =
            SpawnAt(index, ItemInstance::kFree, position, velocity, debrisAngle, true);
        // The spin is drawn only after a successful spawn, so a failed one uses up one random
        // number fewer.
        if (debris) debris->spin = (random.Next() % 2 == 1) ? k3 : -k3;
    }
}

}  // namespace bex
