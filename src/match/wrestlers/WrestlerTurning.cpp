/*
 * Turns a wrestler toward a target facing by one bounded step per call. The target is the heading
 * to the partner when one is in use and no lock is set, otherwise the wanted facing. The sign of
 * the remaining turn, taken before and after the step, catches an overshoot. Sine and cosine are
 * refreshed last, from the wrapped angle.
 */
#include <cmath>

#include "common/MathConstants.h"
#include "common/WrapPeriod.h"
#include "engine/EngineObjects.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Radians per tick: 10 degrees here, then 2 and 1.25 degrees for the two slower rates.
constexpr float kDefaultRate = 0.17453294f;
constexpr float kPairTurnRate = 0.034906585f;
constexpr float kCornerTopRate = 0.021816617f;
constexpr int32_t kSlowTurnAction = 28;
constexpr float kTooCloseToTurn = 3.0f;

float TurnRate(const WrestlerStatus& status) {
    if (status.action == kSlowTurnAction) return kPairTurnRate;
    if (status.flags & MoveFlag::kCornerTop) return kCornerTopRate;
    return kDefaultRate;
}

bool TurnsPositive(GeometryToolbox& toolbox, float from, float to) {
    toolbox.a.x = from;
    toolbox.b.x = to;
    return toolbox.TurnsPositive();
}

}  // namespace

bool WrestlerSlots::UpdateTurning(int slot) {
    WrestlerSlot* live = Live(slot);
    if (!live) return false;
    WrestlerSlot& s = *live;
    GeometryToolbox& toolbox = Engine().toolbox;

    const int partner = s.partner;
    const bool hasPartner =
        partner >= 0 && partner < kSlots && partner != slot && slots[partner].InUse();
    bool turning = false;
    bool haveTarget = true;
    float target = s.wantedFacing;
    if (!s.facingLock && hasPartner) {
        const Vec3& other = slots[partner].bodyPoint;
        toolbox.a = {s.bodyPoint.x, s.bodyPoint.z, 0.0f};
        toolbox.b = {other.x, other.z, 0.0f};
        toolbox.HeadingAndDistance();
        haveTarget = !(toolbox.result2 < kTooCloseToTurn);
        target = -toolbox.result1;
    }
    if (haveTarget) {
        const float step = TurnRate(*s.status) * Shell().frame.delta;
        const bool positive = TurnsPositive(toolbox, s.facing, target);
        s.facing += positive ? step : -step;
        // A changed sign means the step went past the target. From 0 toward 0.1 the default step
        // lands on about 0.175, the sign flips, and the facing snaps to 0.1.
        turning = TurnsPositive(toolbox, s.facing, target) == positive;
        if (!turning) s.facing = target;
    }

    // The lock lasts one call, so it must be set again each tick for the wanted facing to win over
    // a partner.
    s.facingLock = 0;
    s.facing = WrapPeriod(s.facing, kTwoPi);
    s.facingSin = std::sin(s.facing);
    s.facingCos = std::cos(s.facing);
    return turning;
}

}  // namespace bex
