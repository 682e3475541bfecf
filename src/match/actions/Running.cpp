/*
 * Drives three kinds of run: a steered one that builds up speed, and the sent and whipped ones
 * that go at top speed along the body. Each later tick turns jumpSpeed into a moveDelta for that
 * tick. The steered and sent runs stop when Spirit runs out; the whipped run does not check it.
 */
#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/Locomotion.h"
#include "match/actions/LocomotionSupport.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int kRun = 10;
constexpr float kTopSpeed = 0.6f;
constexpr float kAcceleration = 0.03f;
constexpr int32_t kWalkAction = 1;
constexpr int32_t kCircleAction = 17;
constexpr int32_t kRunningForceNewAction = 255;
constexpr uint32_t kWhippedFlags = MoveFlag::kStartedByHandler | MoveFlag::kRunRepeats;

float TopSpeed(const WrestlerSlot& s) {
    // Each point of the speed ability adds 2 percent: at scale 1, an ability of 10 gives 0.6 * 1.2
    // = 0.72 per tick.
    return s.modelScale * kTopSpeed * (1.0f + 0.02f * SpeedAbility(*s.status));
}

// Out of breath, the wrestler slows to circling its opponent, or to a walk without one.
bool OutOfSpirit(WrestlerSlots& slots, WrestlerSlot& s) {
    WrestlerStatus& status = *s.status;
    if (status.Spirit > 0.0f) return false;
    status.action = HasOpponent(slots, s) ? kCircleAction : kWalkAction;
    // 255 matches neither 17 nor 1, so the new action is not mistaken for one already under way
    // and gets its first tick.
    status.lastAction = kRunningForceNewAction;
    return true;
}

void RestartWhenEnded(WrestlerSlots& slots, int slot) {
    if (MotionEnded(slots.slots[slot])) slots.StartActionMotion(slot);
}

// At full speed along the body direction (facing plus root yaw), where a throw sent it.
void RunAlongBody(WrestlerSlot& s) {
    s.jumpSpeed = TopSpeed(s);
    QuickenMotion(*s.status);
    // The quarter turn maps facing 0 to +z, since cos gives x and sin gives z.
    const float direction = s.facing + s.status->pose.rootYaw + kPi / 2.0f;
    const float distance = s.jumpSpeed * FrameDelta();
    s.moveDelta = {std::cos(direction) * distance, 0.0f, std::sin(direction) * distance};
}

}  // namespace

void RunFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    SwitchToBase(slots, slot, GaitBase(*s, kRun));
}

void RunLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || OutOfSpirit(slots, *s)) return;
    const float gain = FrameDelta() * s->modelScale * kAcceleration;
    // At scale 1 without abilities, a standing start gains 0.03 per tick and reaches 0.6 after 20
    // ticks. The cap also pulls down a speed that is already higher.
    s->jumpSpeed = std::min(s->jumpSpeed + gain, TopSpeed(*s));
    QuickenMotion(*s->status);
    s->wantedFacing = s->status->steering;
    // Steps along the current facing, not the steering angle, so the path bends only as the
    // wrestler turns.
    s->moveDelta = StepToward(s->facing, s->jumpSpeed * FrameDelta());
    RestartWhenEnded(slots, slot);
}

void SentRunFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    // Comes before the switch, whose root commit adds rootYaw to the facing; computed afterwards,
    // the direction could count that yaw twice.
    RunAlongBody(*s);
    SwitchToBase(slots, slot, kRun);
}

void SentRunLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || OutOfSpirit(slots, *s)) return;
    RunAlongBody(*s);
}

void WhippedRunFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    RunAlongBody(*s);
    // The flags are set after the start, and only when a record did start.
    if (SwitchToBase(slots, slot, kRun)) s->status->flags |= kWhippedFlags;
}

void WhippedRunLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    RunAlongBody(*s);
    RestartWhenEnded(slots, slot);
}

}  // namespace bex
