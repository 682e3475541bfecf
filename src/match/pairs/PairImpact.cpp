/*
 * Lands the hit of a throw on the defender once the motion reaches the grapple's hit time, then
 * starts an effect fade scaled by the Body lost and the Body left.
 */
#include "match/pairs/PairImpact.h"

#include <algorithm>

#include "engine/EngineObjects.h"
#include "engine/motion/MotionHeaders.h"
#include "match/actions/ActionSupport.h"
#include "match/pairs/PairSupport.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr uint8_t kGrapple = 2;
constexpr uint16_t kNoHit = 65535;
constexpr uint8_t kTopRank = 'S';

}  // namespace

void PairThrowImpact(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    WrestlerSlot* partner = PairPartner(slots, slot);
    if (!s || !partner) return;
    WrestlerStatus& status = *s->status;
    const DescB* grapple = partner->status->move;
    // Only a grapple throws: a base record has no hit time, and a hit with one would only part
    // the pair.
    if (!grapple || grapple->kind != kGrapple || (status.flags2 & PairState::kHitLanded)) return;
    const uint16_t hitTime = grapple->HitTime();
    if (hitTime == kNoHit || status.pose.motionTime + FrameDelta() < hitTime) return;
    // Set before the hit is resolved, so later ticks of the same throw return early.
    status.flags2 |= PairState::kHitLanded;
    const float before = status.Body;
    slots.ResolveHit(s->partner, slot, grapple, nullptr);
    const float after = status.Body;
    // A loss of 400 that leaves Body at 0 gives x = 0.7 and y = 0.75, so ranks other than the top
    // one fade with 0.56 and 15. From a loss of 1000 on, x stays at 1.
    const float x = std::clamp((before - after) * 0.0005f + 0.5f, 0.1f, 1.0f);
    const float y = 1.0f - (after + 10000.0f) * 0.00005f + 0.25f;
    if (grapple->rank == kTopRank) {
        Engine().effects.FadeTo(x * 0.99f, y * 30.0f);
    } else {
        Engine().effects.FadeTo(x * 0.8f, y * 20.0f);
    }
}

}  // namespace bex
