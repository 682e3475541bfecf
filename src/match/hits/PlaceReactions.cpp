/*
 * Picks the reaction of a wrestler hit on the apron, on the corner top, in the corner or on the
 * rope line. Each function tests its own place flag first and returns none without it, so a caller
 * can try them in turn. The result is an action and a base number, raised by severity.
 */
#include <array>

#include "common/MathConstants.h"
#include "common/WrapPeriod.h"
#include "match/hits/ReactionSupport.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "match/wrestlers/WrestlerStatus.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

bool ValidSideOrCorner(int n) {
    return n >= 0 && n <= 3;
}

}  // namespace

float ReactionBodyAngle(const WrestlerSlot& slot) {
    return WrapPeriod(slot.status->pose.rootYaw + slot.facing, kTwoPi);
}

// Angles are expected in 0..2 pi. The bounds are excluded here and in IsBackHit, so exactly pi / 4
// is neither front nor back.
bool IsFrontHit(float hitAngle) {
    return hitAngle < kPi / 4 || hitAngle > 7 * kPi / 4;
}

bool IsBackHit(float hitAngle) {
    return 3 * kPi / 4 < hitAngle && hitAngle < 5 * kPi / 4;
}

int TurnQuadrantBack(int quadrant, int by) {
    if (!ValidSideOrCorner(by)) return quadrant;
    // Adding 4 keeps the remainder from going negative: quadrant 0 turned back by 1 is 3.
    return (quadrant - by + 4) % 4;
}

std::optional<HitReaction> ApronReaction(const WrestlerStatus& status, const ReactionBlow& blow) {
    if (!(status.flags & MoveFlag::kOnApron)) return std::nullopt;
    const int q = TurnQuadrantBack(blow.quadrant, status.apronSide);
    // Quadrants 0 and 2 share 376. Quadrant 0 on side 1 becomes 3, so severity 7 gives 381.
    int base = q == 1 ? 378 : q == 3 ? 380 : 376;
    if (blow.severity >= 6) ++base;
    return HitReaction{ReactionAction::kAtRopes, base};
}

std::optional<HitReaction> CornerTopReaction(const WrestlerSlot& slot, ReactionBlow blow) {
    const WrestlerStatus& status = *slot.status;
    if (!(status.flags & MoveFlag::kCornerTop)) return std::nullopt;
    static constexpr std::array<int, 4> kBases = {384, 386, 382, 388};
    const float a = ReactionBodyAngle(slot);
    int q = a < kPi / 2 ? 0 : a < kPi ? 1 : a < 3 * kPi / 2 ? 2 : 3;
    // Corners 1, 2 and 3 turn the quadrant by -3, -2 and -1: by the corner, forward.
    if (ValidSideOrCorner(status.corner)) q = (q + status.corner) % 4;
    // The blow is a copy, so the caller's severity stays as it was. The draw comes after the flag
    // test, so a wrestler elsewhere does not advance the generator.
    blow.severity += Shell().random.Next() % 4;
    if (blow.severity < 5) return HitReaction{ReactionAction::kCornerTopFacingKept, kBases[q]};
    return HitReaction{ReactionAction::kCornerTop, kBases[q] + 1};
}

std::optional<HitReaction> CornerReaction(const WrestlerStatus& status, const ReactionBlow& blow) {
    if (!(status.flags & MoveFlag::kInCorner)) return std::nullopt;
    // Severity 5 is tier 1: 391, or 394 with kVariant.
    const int base = (status.flags & MoveFlag::kVariant) ? 393 : 390;
    return HitReaction{ReactionAction::kInCorner, base + blow.Tier()};
}

std::optional<HitReaction> RopeLineReaction(const WrestlerStatus& status,
                                            const ReactionBlow& blow) {
    if (!(status.flags & MoveFlag::kRopeLine)) return std::nullopt;
    return HitReaction{ReactionAction::kAtRopes, 396 + blow.Tier()};
}

}  // namespace bex
