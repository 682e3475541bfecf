#include <array>

#include "common/MathConstants.h"
#include "match/MatchObjects.h"
#include "match/hits/ReactionSupport.h"

namespace bex {

namespace {

constexpr uint16_t kRingEdgeReactionsInsideRing = 1;

bool InsideRing(const WrestlerStatus& status) {
    return (status.zone & 0xFF) == kRingEdgeReactionsInsideRing;
}

bool Within(float a, float low, float high) {
    return low <= a && a <= high;
}

// The zone bit of each corner, and the body angles, both ends included, at which a hit from the
// front or from behind sends the wrestler into it.
struct CornerRule {
    uint16_t zoneBit;
    float frontLow, frontHigh;
    float backLow, backHigh;
};
constexpr std::array<CornerRule, 4> kCornerRules = {{
    {0x1000, kPi, 3 * kPi / 2, 0.0f, kPi / 2},
    {0x2000, kPi / 2, kPi, 3 * kPi / 2, kTwoPi},
    {0x4000, 0.0f, kPi / 2, kPi, 3 * kPi / 2},
    {0x8000, 3 * kPi / 2, kTwoPi, kPi / 2, kPi},
}};

// The quarter of the body angle around 0, pi / 2, pi or 3 pi / 2, bounds excluded; -1 on a
// bound.
int StrictSector(float a) {
    if (a < kPi / 4 || a > 7 * kPi / 4) return 0;
    if (kPi / 4 < a && a < 3 * kPi / 4) return 1;
    if (3 * kPi / 4 < a && a < 5 * kPi / 4) return 2;
    if (5 * kPi / 4 < a && a < 7 * kPi / 4) return 3;
    return -1;
}

// The zone band of each apron side, and the sector of the body angle that sends the wrestler
// into those ropes when hit from behind and from the front.
struct SideRule {
    uint16_t zoneBit;
    int backSector;
    int frontSector;
};
constexpr std::array<SideRule, 4> kSideRules = {{
    {0x100, 0, 2},
    {0x200, 3, 1},
    {0x400, 2, 0},
    {0x800, 1, 3},
}};

}  // namespace

std::optional<HitReaction> CornerSlam(WrestlerSlot& slot, const ReactionBlow& blow) {
    WrestlerStatus& status = *slot.status;
    if (blow.height == HitHeight::kLow || blow.severity <= 5 || !InsideRing(status))
        return std::nullopt;
    const bool front = IsFrontHit(blow.hitAngle);
    const bool back = IsBackHit(blow.hitAngle);
    if (!front && !back) return std::nullopt;
    const float a = ReactionBodyAngle(slot);
    for (int corner = 0; corner < 4; ++corner) {
        const CornerRule& rule = kCornerRules[corner];
        if (!(status.zone & rule.zoneBit)) continue;
        const bool fits = front ? Within(a, rule.frontLow, rule.frontHigh)
                                : Within(a, rule.backLow, rule.backHigh);
        if (!fits) continue;
        if (Match().rules.IsCornerTaken(corner)) return std::nullopt;
        status.corner = static_cast<int8_t>(corner);
        return HitReaction{ReactionAction::kInCorner, front ? 34 : 38};
    }
    return std::nullopt;
}

std::optional<HitReaction> RopeBounce(WrestlerSlot& slot, const ReactionBlow& blow) {
    WrestlerStatus& status = *slot.status;
    if (blow.height == HitHeight::kLow || blow.severity < 6 || !InsideRing(status))
        return std::nullopt;
    const bool front = IsFrontHit(blow.hitAngle);
    const bool back = IsBackHit(blow.hitAngle);
    if (!front && !back) return std::nullopt;
    const int sector = StrictSector(ReactionBodyAngle(slot));
    for (int side = 0; side < 4; ++side) {
        const SideRule& rule = kSideRules[side];
        if (!(status.zone & rule.zoneBit)) continue;
        if (sector != (front ? rule.frontSector : rule.backSector)) continue;
        status.apronSide = static_cast<int8_t>(side);
        return HitReaction{ReactionAction::kAtRopes, front ? 25 : 399};
    }
    return std::nullopt;
}

}  // namespace bex
