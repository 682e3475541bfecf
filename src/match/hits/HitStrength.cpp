/*
 * Reads the status, position and held items of one or two wrestlers and answers what the hit
 * responses need to know before a blow takes effect. HitStrengthLevel rates how well a wrestler
 * can answer a hit, and the other three tests judge a pair by action, place, facing and move type.
 * They write nothing to the slots, so their results hold only until a status changes. An empty
 * slot gives 0 or false.
 */
#include <algorithm>
#include <cmath>

#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/actions/LocomotionSupport.h"
#include "match/hits/HitGeometry.h"

namespace bex {

namespace {

constexpr uint32_t kActiveWindow = 0x40;
constexpr uint32_t kPlacedFlags =
    MoveFlag::kCornerTop | MoveFlag::kInCorner | MoveFlag::kOnApron | MoveFlag::kRopeLine;
constexpr uint16_t kHitStrengthInsideRing = 0x1;
constexpr uint16_t kHitStrengthOutsideRing = 0x2;

bool InActions(int32_t action, int32_t first, int32_t last) {
    return action >= first && action <= last;
}

// Levels by c: below each bound in turn, else 0.
struct Step {
    float below;
    int level;
};
template <size_t N>
int ByTimer(float c, const Step (&steps)[N]) {
    // The first bound above c wins, so steps must be listed with rising bounds. With {{1, 10}, {8,
    // 8}} a c of 0.5 gives 10, 5 gives 8, and 8 itself gives 0.
    for (const Step& s : steps) {
        if (c < s.below) return s.level;
    }
    return 0;
}

bool HoldsItem(const WrestlerSlot& w) {
    return w.heldItem != nullptr;
}

// Both wrestlers of a hit are loaded; the tests answer nothing for an empty slot.
bool BothLive(const WrestlerSlots& slots, int a, int b) {
    return slots.Live(a) && slots.Live(b);
}

}  // namespace

// Callers read the level as bits: Strike needs 0x1 for a counter, and 0x2 opens a special
// reaction. So 3 allows both, 10 and 14 only the special reaction, and 8 neither.
int WrestlerSlots::HitStrengthLevel(int slot) const {
    const WrestlerSlot* w = Live(slot);
    if (!w) return 0;
    const WrestlerStatus& s = *w->status;
    const ItemHands* hands = Match().itemHands;
    const uint8_t holdClass = hands && w->heldItem ? hands->HoldClass(w->heldItem) : 0;
    // With no item, or no itemHands, the class stays 0 and passes.
    if (holdClass != 0 && holdClass != 4) return 0;
    if ((s.flags2 & kActiveWindow) || InActions(s.action, 40, 43)) return 0;

    // The smaller value decides, so one low value is enough: 9 and 2.5 give c = 2.5, which the
    // last case turns into level 3.
    const float c = std::min(static_cast<float>(s.reversalByte), s.chordTimer);
    // The first matching case returns, so action 32 on the apron uses its own steps and not the
    // apron's.
    if (s.action == 32) return ByTimer(c, {{1, 10}, {8, 8}});
    if (s.action == 33) return ByTimer(c, {{8, 14}, {10, 8}});
    if (s.action == 12) return ByTimer(c, {{1, 3}, {2, 2}});
    if (s.flags & MoveFlag::kOnApron) return ByTimer(c, {{6, 2}});
    if (s.flags & (MoveFlag::kRopeLine | MoveFlag::kInCorner)) return ByTimer(c, {{5, 2}});
    if (s.flags & MoveFlag::kExtraSpirit) return ByTimer(c, {{2, 3}, {7, 2}});
    if (s.action == 9) return ByTimer(c, {{1, 1}});
    return ByTimer(c, {{3, 3}, {5, 2}});
}

bool WrestlerSlots::IsFacingActiveAttack(int first, int second) const {
    if (!BothLive(*this, first, second)) return false;
    const WrestlerSlot& f = slots[first];
    const WrestlerSlot& sec = slots[second];
    const WrestlerStatus& fs = *f.status;
    const WrestlerStatus& ss = *sec.status;
    // A second wrestler inside its move's active span, both ends included, fails here; with no
    // move the span is not tested.
    if (ss.move) {
        const float t = ss.pose.motionTime;
        if (static_cast<float>(ss.move->ActiveStart()) <= t &&
            t <= static_cast<float>(ss.move->ActiveEnd()))
            return false;
    }
    if (MoveType(ss) != 4) return false;
    if (fs.action == 24 || fs.action == 25 || InHeldPair(fs, 26, 27)) return false;
    if (ss.action == 24 || ss.action == 25 || InHeldPair(ss, 26, 27) || ss.action == 33 ||
        InActions(ss.action, 40, 43))
        return false;
    if (ss.flags & (MoveFlag::kExtraSpirit | MoveFlag::kRopeLine)) return false;
    return WithinFront45(f, sec.bodyPoint);
}

// The defender's type, action and zone are tested, while placed flags and held items rule out the
// pair from either side.
bool WrestlerSlots::IsCatchable(int attacker, int defender) const {
    if (!BothLive(*this, attacker, defender)) return false;
    const WrestlerSlot& a = slots[attacker];
    const WrestlerSlot& d = slots[defender];
    const WrestlerStatus& as = *a.status;
    const WrestlerStatus& ds = *d.status;
    const uint32_t type = MoveType(ds);
    if (type != 1 && type != 2 && type != 8 && type != 12) return false;
    if ((ds.flags | as.flags) & kPlacedFlags) return false;
    if (ds.action == 3 || ds.action == 4) return false;
    // Only both zone bits together reject: 0x1 or 0x2 alone passes, 0x3 does not.
    if ((ds.zone & kHitStrengthInsideRing) && (ds.zone & kHitStrengthOutsideRing)) return false;
    if (std::fabs(a.position.y - d.position.y) > 3.0f) return false;
    if (HoldsItem(a) || HoldsItem(d)) return false;
    constexpr uint32_t kCatchableMotion = 0x20;
    return !as.move || as.move->kind != 1 || (as.move->motionFlags & kCatchableMotion);
}

// The order of the tests is the rule: a defender with kActiveWindow gives 2 before facing or move
// type is looked at.
int WrestlerSlots::ContestKind(int attacker, int defender) const {
    if (!BothLive(*this, attacker, defender)) return 0;
    const WrestlerSlot& a = slots[attacker];
    const WrestlerSlot& d = slots[defender];
    const WrestlerStatus& as = *a.status;
    const WrestlerStatus& ds = *d.status;
    if (ds.flags2 & kActiveWindow) return 2;
    const auto locked = [](const WrestlerStatus& s) {
        return s.action == 24 || s.action == 25 || s.action == 28 || s.action == 29;
    };
    const auto paired = [](const WrestlerStatus& s) {
        return InHeldPair(s, 26, 27) || InHeldPair(s, 52, 53) || InHeldPair(s, 64, 65);
    };
    if (locked(as) || locked(ds) || paired(as) || paired(ds)) return 2;
    if (ds.action == 32 || InActions(ds.action, 40, 43) || MoveType(ds) == 4) return 0;
    if (ds.action == 33 || (ds.flags & MoveFlag::kRopeLine)) return 2;
    // An attacker on the apron skips the facing test; others must have the defender within the
    // front 45 degrees.
    if (!(as.flags & MoveFlag::kOnApron) && !WithinFront45(a, d.bodyPoint)) return 0;
    constexpr uint8_t kRearReversal = 35;
    if (as.move && as.move->classByte == kRearReversal && (MoveType(ds) != 8 || ds.action == 51))
        return 2;
    return 1;
}

}  // namespace bex
