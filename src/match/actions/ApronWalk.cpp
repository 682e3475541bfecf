/*
 * Walks a wrestler along one side of the apron and pushes him off others on the same side. A walk
 * tick either starts the right motion or takes a step and then calls SeparateOnApron. Both change
 * just the coordinate that runs along the side, x for sides 0 and 2 and z for 1 and 3, and keep it
 * within 25 of the middle.
 */
#include <algorithm>
#include <cmath>

#include "match/actions/ActionSupport.h"
#include "match/actions/BaseMoves.h"
#include "match/actions/Locomotion.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int32_t kFastWalkAction = 51;
constexpr int kSlowWalk = 173;
constexpr int kFastWalk = 175;
constexpr float kSlowStep = 0.2f;
constexpr float kFastStep = 0.4f;
constexpr float kApronEnd = 25.0f;
constexpr float kApronReach = 3.5f;
constexpr float kGive = 0.2f;
constexpr uint32_t kAtTheRing = MoveFlag::kOnApron | MoveFlag::kRopeLine;

bool AlongZ(int side) {
    return side == 1 || side == 3;
}

}  // namespace

void ApronWalkTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    const bool fast = status.action == kFastWalkAction;
    // Sub-index 0 walks clockwise seen from above; any other the other way.
    const int way = status.subIndex == 0 ? 0 : 1;
    // Slow walks are base moves 173 and 174, fast ones 175 and 176, the second of each pair for
    // the other direction.
    const DescB* walk = BaseMove(*s, (fast ? kFastWalk : kSlowWalk) + way);
    // Also restarts when the direction changes during the action. The starting tick takes no step,
    // and a missing move makes StartActionMotion fall back to standing.
    if (status.action != status.lastAction || !walk || status.move != walk) {
        status.move = walk;
        slots.ResetForNewAction(slot);
        slots.StartActionMotion(slot);
        return;
    }

    const float step = FrameDelta() * s->modelScale * (fast ? kFastStep : kSlowStep);
    const float clockwise = way == 0 ? step : -step;
    // Clockwise is +x, -z, -x, +z for sides 0 to 3, each leading toward the next side. Side 0 lies
    // at +z, for example, and its +x end meets side 1. Any other side takes no step.
    switch (status.apronSide) {
        case 0:
            s->position.x = std::clamp(s->position.x + clockwise, -kApronEnd, kApronEnd);
            break;
        case 1:
            s->position.z = std::clamp(s->position.z - clockwise, -kApronEnd, kApronEnd);
            break;
        case 2:
            s->position.x = std::clamp(s->position.x - clockwise, -kApronEnd, kApronEnd);
            break;
        case 3:
            s->position.z = std::clamp(s->position.z + clockwise, -kApronEnd, kApronEnd);
            break;
        default:
            break;
    }
    slots.SeparateOnApron(slot);
}

void WrestlerSlots::SeparateOnApron(int slot) {
    WrestlerSlot* s = Live(slot);
    if (!s) return;
    const int side = s->status->apronSide;
    if (side < 0 || side > 3) return;
    // The push is a ratio of the two sizes: a wrestler of no size is not pushed.
    if (!(s->modelScale > 0.0f)) return;
    const bool alongZ = AlongZ(side);
    // Read once before the loop, so pushes from several wrestlers add up from the same starting
    // point.
    const float own = alongZ ? s->bodyPoint.z : s->bodyPoint.x;
    float& coordinate = alongZ ? s->position.z : s->position.x;
    for (int i = 0; i < kSlots; ++i) {
        const WrestlerSlot* other = i != slot ? Live(i) : nullptr;
        if (!other || !(other->status->flags & kAtTheRing) || other->status->apronSide != side)
            continue;
        const float theirs = alongZ ? other->bodyPoint.z : other->bodyPoint.x;
        const float overlap =
            (s->modelScale + other->modelScale) * kApronReach - std::fabs(own - theirs);
        // Written as a negation so that a NaN overlap is skipped too.
        if (!(overlap >= 0.0f)) continue;
        // Two wrestlers on one spot part by slot order, the lower one toward minus.
        const float away = own > theirs ? 1.0f : own < theirs ? -1.0f : (slot < i ? -1.0f : 1.0f);
        // Two wrestlers of scale 1 standing 5 apart overlap by 7 - 5 = 2, a push of 0.4. A larger
        // neighbour pushes harder, and only this slot moves here.
        const float push = overlap * (other->modelScale / s->modelScale) * kGive;
        coordinate = std::clamp(coordinate + away * push, -kApronEnd, kApronEnd);
    }
}

}  // namespace bex
