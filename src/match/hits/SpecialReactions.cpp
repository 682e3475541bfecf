/*
 * Lets a wrestler answer a hit with a special move in place of taking it. TrySpecialReaction
 * checks the slot, Special picks action and base number from place, move type and hit angle, and
 * the result is written to the status. A false return leaves the status untouched.
 */
#include "common/MathConstants.h"
#include "match/actions/BaseMoves.h"
#include "match/hits/ReactionSupport.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Hit angles, both ends included, at which a wrestler on the apron is caught from inside.
constexpr float kApronInsideLow = 1.7453293f;
// The bounds are 100 and 260 degrees, 80 to either side of straight behind.
constexpr float kApronInsideHigh = 4.537856f;

// Place flags outrank the move type, and the rope line outranks corner and apron. Only a hit from
// the front half, with no earlier case matched, draws from the generator.
HitReaction Special(const WrestlerStatus& status, float hitAngle) {
    const uint32_t flags = status.flags;
    const bool variant = flags & MoveFlag::kVariant;
    if (flags & MoveFlag::kRopeLine) return {ReactionAction::kAtRopes, 47};
    if (flags & MoveFlag::kInCorner) return {ReactionAction::kInCorner, variant ? 49 : 48};
    if (flags & MoveFlag::kOnApron) {
        const bool inside = kApronInsideLow <= hitAngle && hitAngle <= kApronInsideHigh;
        return {ReactionAction::kAtRopes, inside ? 180 : 179};
    }
    const uint32_t type = flags & MoveFlag::kTypeMask;
    if (type == 4 || type == 10) return {ReactionAction::kSingleMove, variant ? 123 : 106};
    if (kPi / 2 <= hitAngle && hitAngle <= 3 * kPi / 2)
        return {ReactionAction::kSingleMove, 46, kSettleOnLowestPoint};
    const int base = (Shell().random.Next() & 1) ? 44 : 45;
    return {ReactionAction::kSingleMove, base, kSettleOnLowestPoint};
}

}  // namespace

bool WrestlerSlots::TrySpecialReaction(int defender, float hitAngle) {
    WrestlerSlot* s = Live(defender);
    // The corner top has no dodge.
    if (!s || (s->status->flags & MoveFlag::kCornerTop)) return false;
    WrestlerStatus& status = *s->status;
    const HitReaction reaction = Special(status, hitAngle);
    status.action = reaction.action;
    // StandsToGuard does not accept 255, so this value rules out a guard through guardByte.
    status.lastAction = 255;
    status.move = BaseMove(*s, reaction.base);
    status.flags2 |= reaction.stateFlags;
    return true;
}

}  // namespace bex
