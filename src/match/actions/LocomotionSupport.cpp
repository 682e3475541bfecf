/*
 * Small helpers shared by the movement handlers: ability-based speed, choice of gait, headings and
 * switching to a base move.
 */
#include "match/actions/LocomotionSupport.h"

#include <cmath>

#include "engine/motion/MotionEntry.h"
#include "engine/motion/MotionHeaders.h"
#include "match/actions/ActionSeams.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/BaseMoves.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int kSpeedAbility = 11;
constexpr float kPerAbilityPoint = 0.02f;
constexpr int kTwoHandedOffset = 300;

}  // namespace

float SpeedAbility(const WrestlerStatus& status) {
    return status.abilities ? status.abilities->levels[kSpeedAbility] : 0.0f;
}

void QuickenMotion(WrestlerStatus& status) {
    // Comes on top of the dispatcher's own advance: ability 10 adds 20 percent of the frame delta.
    status.pose.motionTime += SpeedAbility(status) * FrameDelta() * kPerAbilityPoint;
}

int GaitBase(const WrestlerSlot& slot, int n) {
    // Base move 1 becomes 301 while a two-handed item is held.
    return HoldsTwoHandedItem(slot) ? n + kTwoHandedOffset : n;
}

Vec3 StepToward(float direction, float distance) {
    // Direction 0 steps along +z and a quarter turn (1.57) along -x.
    return {-std::sin(direction) * distance, 0.0f, std::cos(direction) * distance};
}

bool HasOpponent(const WrestlerSlots& slots, const WrestlerSlot& slot) {
    return slot.partner != slot.id && slots.Live(slot.partner);
}

int HalfLength(const DescB* move) {
    return move && move->pFMO ? move->pFMO->length / 2 : 0;
}

uint32_t MoveType(const WrestlerStatus& status) {
    return status.flags & MoveFlag::kTypeMask;
}

bool SwitchToBase(WrestlerSlots& slots, int slot, int n) {
    // Resetting first makes the old pose the one to fade from; StartBaseMove alone sets up no
    // fade.
    slots.ResetForNewAction(slot);
    slots.CommitRootMotion(slot);
    return StartBaseMove(slots, slot, n);
}

}  // namespace bex
