/*
 * Chooses and starts the defender's reaction to a blow. The blow is first read into an angle, a
 * height and a severity; then the places and poses with reactions of their own are tried in a
 * fixed order, and the first match wins. If none fits, a stunned wrestler may be knocked down and
 * otherwise reels on its feet. A wrestler in the airborne state skips all of this and gets its own
 * fall. The hit angle, damage and bleeding flag must already be in the status.
 */
#include <algorithm>
#include <array>

#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/actions/BaseMoves.h"
#include "match/hits/HitFlags.h"
#include "match/hits/ReactionSupport.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kInActiveWindow = 0x40;
constexpr uint32_t kMoveTypeLying = 4;
constexpr uint32_t kMoveTypeLyingFaceDown = 10;
constexpr float kFullStun = 10000.0f;
constexpr uint8_t kStrike = 1;

// The feet spheres of the body order: the lower foot decides how the wrestler falls.
constexpr size_t kLeftFootSphere = 15;
constexpr size_t kRightFootSphere = 16;

namespace Base {
constexpr int kAirborne = 402;
constexpr int kAirborneLeftFootDown = 400;
constexpr int kLying = 370;
constexpr int kLyingVariant = 373;
constexpr int kBleeding = 404;
}  // namespace Base

// By quadrant.
constexpr std::array<int, 4> kKnockdownBases = {358, 364, 361, 367};
// The bases lie 9 or more apart, leaving room for three heights of three tiers each; the knockdown
// bases lie 3 apart and vary by height alone.
constexpr std::array<int, 4> kStandingBases = {322, 340, 331, 349};
// Percent by severity 0 to 13; from 14 on the knockdown always comes.
constexpr std::array<int, 14> kKnockdownChances = {49, 52, 55, 57, 60, 64, 67,
                                                   70, 74, 78, 82, 86, 91, 96};

int Strength(uint32_t hitFlags) {
    // Bits are tried from weakest to strongest, so 0x300, with strengths 2 and 3 set, gives 2.
    for (int level = 0; level < HitFlag::kStrengthLevels; ++level) {
        if (hitFlags & HitFlag::Strength(level)) return level;
    }
    return 0;
}

int Quadrant(float hitAngle, uint32_t hitFlags) {
    // Each quadrant is a quarter turn wide and centred on its direction, so angles above 7 pi / 4
    // return to the front. An angle of 1.0 gives 1, which a left turn makes 2.
    int q = hitAngle < kPi / 4       ? 0
            : hitAngle < 3 * kPi / 4 ? 1
            : hitAngle < 5 * kPi / 4 ? 2
            : hitAngle < 7 * kPi / 4 ? 3
                                     : 0;
    if (hitFlags & HitFlag::kTurnLeft) {
        ++q;
    } else if (hitFlags & HitFlag::kTurnRight) {
        --q;
    }
    // Adding 4 first keeps the remainder from being negative: a right turn from quadrant 0 gives
    // -1 and so 3.
    return (q + 4) % 4;
}

// A weaker or smaller wrestler reels further.
int Severity(const WrestlerSlot& s, uint32_t hitFlags) {
    const WrestlerStatus& status = *s.status;
    GameRandom& random = Shell().random;
    // The factor brings two gauges of 10000 to 1. Spirit 2000 and Body 3000 give 0.25, so the draw
    // is taken modulo 5.
    const float vitality = std::max(0.0f, (status.Spirit + status.Body) * 0.00005f);
    int severity = Strength(hitFlags);
    severity += random.Next() % (vitality < 0.1f   ? 6
                                 : vitality < 0.4f ? 5
                                 : vitality < 0.7f ? 4
                                                   : 3);
    const float scale = s.modelScale;
    // Models below normal size take a second draw, so the number of random values used depends on
    // the scale. At 0.75 it is taken modulo 4.
    if (scale < 1.0f) {
        severity += random.Next() % (scale < 0.6f   ? 6
                                     : scale < 0.7f ? 5
                                     : scale < 0.8f ? 4
                                     : scale < 0.9f ? 3
                                                    : 2);
    }
    return severity;
}

ReactionBlow ReadBlow(const WrestlerSlot& s, const DescB& strike) {
    const WrestlerStatus& status = *s.status;
    // A move that is not a strike has no hit flags of its own to use, so the ones stored by the
    // last strike stand in. The angle below comes from the status in both cases.
    const uint32_t hitFlags = strike.kind == kStrike ? strike.HitFlags() : status.hitFlags & 0xFFFF;
    ReactionBlow blow;
    blow.hitAngle = status.hitAngle;
    blow.quadrant = Quadrant(status.hitAngle, hitFlags);
    blow.height = (hitFlags & HitFlag::kHigh)  ? HitHeight::kHigh
                  : (hitFlags & HitFlag::kLow) ? HitHeight::kLow
                                               : HitHeight::kMiddle;
    blow.severity = Severity(s, hitFlags);
    return blow;
}

// The pads flying off stop where they are. The handle is an id: the effect may have ended on
// its own, and then the list finds nothing to end.
void EndPadEffect(WrestlerSlot& s) {
    if (s.padEffect == WrestlerEffects::kNone) return;
    if (WrestlerEffects* effects = Match().effectList)
        effects->Kill(static_cast<uint8_t>(s.padEffect));
    s.padEffect = WrestlerEffects::kNone;
}

std::optional<HitReaction> LyingReaction(const WrestlerStatus& status, const ReactionBlow& blow) {
    const uint32_t type = status.flags & MoveFlag::kTypeMask;
    // A wrestler in any other move type is not lying, and an empty result lets the next check have
    // its turn.
    if (type != kMoveTypeLying && type != kMoveTypeLyingFaceDown) return std::nullopt;
    const int base = (status.flags & MoveFlag::kVariant) ? Base::kLyingVariant : Base::kLying;
    return HitReaction{ReactionAction::kSingleMove, base + blow.Tier(), kSettleOnLowestPoint};
}

bool KnockedDown(const WrestlerStatus& status, int severity) {
    // Below full stun there is no knockdown and no random draw. At severity 5 the chance is 64 in
    // 100. The gauge is read here but not emptied.
    if (status.Stun < kFullStun) return false;
    if (severity >= static_cast<int>(kKnockdownChances.size())) return true;
    return Shell().random.Next() % 100 < kKnockdownChances[std::max(severity, 0)];
}

HitReaction Knockdown(const WrestlerStatus& status, const ReactionBlow& blow) {
    // Bleeding has one move for all directions and heights, and it comes without the screen fade.
    if (status.bled) return {ReactionAction::kSingleMove, Base::kBleeding, kSettleOnLowestPoint};
    Engine().effects.FadeTo(0.75f, 15.0f);
    return {ReactionAction::kSingleMove, kKnockdownBases[blow.quadrant] + blow.height,
            kSettleOnLowestPoint};
}

HitReaction Standing(const WrestlerStatus& status, const ReactionBlow& blow) {
    if (status.bled) return {ReactionAction::kSingleMove, Base::kBleeding, kSettleOnLowestPoint};
    // A light blow plays its reaction in part.
    const float weight = std::min(1.0f, 0.4f + 0.6f * status.hitDamage / 800.0f);
    return {ReactionAction::kSingleMove,
            kStandingBases[blow.quadrant] + 3 * blow.height + blow.Tier(), kSettleOnLowestPoint,
            weight};
}

void Apply(WrestlerSlot& s, const HitReaction& reaction) {
    WrestlerStatus& status = *s.status;
    status.action = reaction.action;
    status.lastAction = 255;
    status.move = BaseMove(s, reaction.base);
    status.reactionWeight = reaction.weight;
    // State bits are added to those already set; none is cleared here.
    status.flags2 |= reaction.stateFlags;
}

}  // namespace

bool WrestlerSlots::PickHitReaction(int defender, const DescB& strike) {
    WrestlerSlot* live = Live(defender);
    if (!live) return false;
    WrestlerSlot& s = *live;
    WrestlerStatus& status = *s.status;
    // The blow is read before any branch, so its random draws are made even when the severity goes
    // unused.
    const ReactionBlow blow = ReadBlow(s, strike);
    if (strike.kind == kStrike)
        RunSoundEvent(defender, {strike.reaction, Shell().sound.FindSe(strike.reaction)});
    EndPadEffect(s);

    // The airborne fall starts its motion at once, so it must return before Apply could replace
    // its action and move.
    if (status.flags2 & kInActiveWindow) {
        StartAirborneReaction(defender);
        return false;
    }
    // The order settles overlaps: a wrestler lying on the apron gets the lying reaction, since
    // that test comes first.
    std::optional<HitReaction> reaction = LyingReaction(status, blow);
    if (!reaction) reaction = ApronReaction(status, blow);
    if (!reaction) reaction = CornerTopReaction(s, blow);
    if (!reaction) reaction = CornerReaction(status, blow);
    if (!reaction) reaction = RopeLineReaction(status, blow);
    if (!reaction) reaction = CornerSlam(s, blow);
    if (!reaction) reaction = RopeBounce(s, blow);
    if (reaction) {
        Apply(s, *reaction);
        return false;
    }
    // Of all the outcomes, a knockdown alone returns true.
    if (KnockedDown(status, blow.severity)) {
        Apply(s, Knockdown(status, blow));
        return true;
    }
    Apply(s, Standing(status, blow));
    return false;
}

void WrestlerSlots::StartAirborneReaction(int slot) {
    WrestlerSlot* live = Live(slot);
    if (!live) return;
    WrestlerSlot& s = *live;
    WrestlerStatus& status = *s.status;
    status.action = ReactionAction::kAirborne;
    status.lastAction = 255;
    // An earlier light blow may have left a smaller weight, which would weaken the fall.
    status.reactionWeight = 1.0f;
    ResetForNewAction(slot);
    // A sphere list without the feet falls the usual way.
    int base = Base::kAirborne;
    // The higher index is 16, so the list needs at least 17 spheres before either foot is read.
    // Feet at equal height keep the usual fall.
    if (s.spheres && s.spheres->spheres.size() > std::max(kLeftFootSphere, kRightFootSphere)) {
        const auto& spheres = s.spheres->spheres;
        if (spheres[kLeftFootSphere].worldY < spheres[kRightFootSphere].worldY)
            base = Base::kAirborneLeftFootDown;
    }
    status.move = BaseMove(s, base);
    StartActionMotion(slot);
    // The wrestler is placed at its body point, with the pose's yaw added to its facing. The
    // speeds are then cleared, so that the earlier jump does not carry on into the fall.
    SetPlacement(slot, s.bodyPoint.x, s.bodyPoint.y, s.bodyPoint.z, status.pose.rootYaw + s.facing);
    s.jumpSpeed = 0.0f;
    s.liftSpeed = 0.0f;
}

}  // namespace bex
