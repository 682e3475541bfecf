/*
 * Starts a paired grapple on a lying partner, choosing the motions by where the attacker stands
 * around the body. All tests and both record lookups come before the first write, so a refusal
 * leaves both wrestlers as they were.
 */
#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "engine/motion/MotionHeaders.h"
#include "match/actions/LocomotionSupport.h"
#include "match/hits/HitGeometry.h"
#include "match/selection/SelectionHandlers.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

constexpr int32_t kAttacker = 40;
constexpr int32_t kDefender = 41;
constexpr uint32_t kLying = 4;
constexpr int kFramesBack = 3;
constexpr float kReach = 15.0f;
constexpr float kHeightSpread = 0.5f;
// The attacker's half by where it stands around the lying partner, in sixths of a turn from
// the partner's front; the defender's half follows it.
constexpr int kHalves[6] = {115, 107, 111, 113, 109, 117};
constexpr int kVariantHalves[6] = {130, 126, 134, 132, 124, 128};

}  // namespace

bool TryGrappleLying(WrestlerSlots& slots, int slot, PadRecord& record) {
    // The button is read three frames back, not in the newest frame.
    if (!(record.held[kFramesBack] & PadBit::kButton1)) return false;
    WrestlerSlot* p = Selection::Partner(slots, slot);
    if (!p) return false;
    WrestlerSlot& s = slots.slots[slot];
    // Written as negated comparisons, so a distance or height that is not a number is refused too.
    if (!(s.partnerDistance <= kReach) ||
        !(std::fabs(s.position.y - p->position.y) <= kHeightSpread))
        return false;
    if (MoveType(*p->status) != kLying || !slots.IsFacingActiveAttack(slot, s.partner))
        return false;
    const float angle = RelativeAngle(*p, s.bodyPoint);
    // An angle of 2.5 falls in sixth 2, which gives records 111 and 112, or 134 and 135 for the
    // variant. The clamp keeps a full turn, which would give 6, inside the table.
    const int sixth = std::clamp(static_cast<int>(angle / (kTwoPi / 6)), 0, 5);
    const int h = (p->status->flags & MoveFlag::kVariant ? kVariantHalves : kHalves)[sixth];
    const MotionHeaders* set = s.motionHeaders;
    const DescB* attack = set ? set->BaseMove(h) : nullptr;
    const DescB* defence = set ? set->BaseMove(h + 1) : nullptr;
    if (!attack || !defence) return false;
    s.status->action = kAttacker;
    s.status->move = attack;
    p->status->action = kDefender;
    p->status->move = defence;
    // The partner is pointed back at the attacker, whatever it was paired with before.
    p->partner = static_cast<int8_t>(slot);
    slots.DropItems(slot, 0.0f);
    return true;
}

}  // namespace bex
