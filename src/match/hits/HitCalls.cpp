/*
 * Passes the hit responses' requests on to the wrestler slots, the rules, the sparks and the
 * arena, adapting arguments and results where the two sides differ.
 */
#include "match/hits/HitCalls.h"

#include "match/MatchObjects.h"
#include "match/events/HitSparks.h"

namespace bex {

bool HitCalls::ResolveHit(int attacker, int defender, const DescB& record, ItemInstance* item) {
    return Match().wrestlers.ResolveHit(attacker, defender, &record, item) != 0;
}

// The reference selects the overload that plays a reaction. Passing a pointer would select the one
// that just traces the call.
bool HitCalls::PickHitReaction(int defender, const DescB& record) {
    return Match().wrestlers.PickHitReaction(defender, record);
}

bool HitCalls::TrySpecialReaction(int defender, float hitAngle) {
    return Match().wrestlers.TrySpecialReaction(defender, hitAngle);
}

void HitCalls::SetPlacement(int slot, float x, float y, float z, float facing) {
    Match().wrestlers.SetPlacement(slot, x, y, z, facing);
}

// Hits resolved by the slots drop items with the damage as force; here the force is 0.
void HitCalls::DropItems(int slot) {
    Match().wrestlers.DropItems(slot, 0.0f);
}

void HitCalls::ResetHitGauge(int slot) {
    Match().wrestlers.ResetHitGauge(slot);
}

void HitCalls::EmitHitSparks(const Vec3& contact, const SparkSpray& spray, int count, int lifeLimit,
                             int sparkType) {
    // The namespace is needed: the member hides the free function of the same name, and the bare
    // name would call itself.
    bex::EmitHitSparks(contact, spray, count, lifeLimit, sparkType);
}

bool HitCalls::OnItemHit(int attacker, int defender, const ItemInstance* item) {
    return Match().rules.OnItemHit(attacker, defender, item);
}

float HitCalls::GroundHeight(float x, float z) {
    return Match().arenaCollision.GroundHeightAt(x, z);
}

}  // namespace bex
