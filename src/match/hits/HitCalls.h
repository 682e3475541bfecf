#pragma once
#include "common/Vector.h"

namespace bex {

struct DescB;
struct ItemInstance;
struct SparkSpray;

// What the hit responses ask of the rest of the match. These reach the wrestler slots, the
// rules, the sparks and the arena ground; tests put a recording set in their place.
class HitCalls {
public:
    virtual ~HitCalls() = default;

    // True when the defender started to bleed.
    virtual bool ResolveHit(int attacker, int defender, const DescB& record, ItemInstance* item);
    virtual bool PickHitReaction(int defender, const DescB& record);
    virtual bool TrySpecialReaction(int defender, float hitAngle);
    virtual void SetPlacement(int slot, float x, float y, float z, float facing);
    // Every item the wrestler holds or carries stays with it: the responses drop with force 0.
    virtual void DropItems(int slot);
    virtual void ResetHitGauge(int slot);
    virtual void EmitHitSparks(const Vec3& contact, const SparkSpray& spray, int count,
                               int lifeLimit, int sparkType);
    virtual bool OnItemHit(int attacker, int defender, const ItemInstance* item);
    virtual float GroundHeight(float x, float z);
};

}  // namespace bex
