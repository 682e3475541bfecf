/*
 * Starts the motion of a slot's current move record and fades into it from the pose before. A
 * caller that wants a fade calls ResetForNewAction first, then StartActionMotion; ChainMotion does
 * both for the record's successor. UpdateBlend then raises the blend weight as the motion clock
 * runs. A missing record sends the slot back to standing.
 */
#include <algorithm>

#include "common/DebugText.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/JumpStart.h"
#include "match/actions/SpiritCost.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr uint32_t kNewActionResetRan = 0x20;
constexpr int32_t kStandAction = 0;
constexpr int32_t kForceNewAction = 255;
constexpr uint8_t kBaseMove = 0;
constexpr uint8_t kStrike = 1;
constexpr uint32_t kJumpMoveType = 9;
constexpr uint8_t kAppealClass = 4;

namespace MotionFlag {
constexpr uint32_t kWallCollision = 0x1;
constexpr uint32_t kWrestlerPush = 0x2;
constexpr uint32_t kRootDrive = 0x4;
constexpr uint32_t kUnscaledRoot = 0x80000000;
}  // namespace MotionFlag

}  // namespace

void WrestlerSlots::ResetForNewAction(int slot) {
    if (WrestlerSlot* s = Live(slot)) ResetForNewAction(*s);
}

void WrestlerSlots::ResetForNewAction(WrestlerSlot& s) {
    if (!s.status) return;
    WrestlerStatus& status = *s.status;
    // The pose step clears the mark each tick: one cross-fade per tick, from the last pose.
    if (status.flags2 & kNewActionResetRan) return;
    status.flags2 |= kNewActionResetRan;
    PoseBlock& pose = status.pose;
    pose.motionTime = 0.0f;
    pose.blendWeight = 0.0f;
    pose.blending = 1;
    // The last pose becomes the one to fade from. A second swap in the same tick would undo this,
    // which the mark above prevents.
    std::swap(pose.poseBuffer, pose.blendPose);
    for (auto& keys : pose.keyCache)
        keys.fill(0);
    pose.previousRootX = pose.previousRootY = pose.previousRootZ = 0.0f;
    pose.previousRootYaw = 0.0f;
}

bool WrestlerSlots::StartActionMotion(int slot) {
    WrestlerSlot* s = Live(slot);
    if (!s) return false;
    WrestlerStatus& status = *s->status;
    const DescB* move = status.move;
    // Callers may store a null move and rely on this: the action becomes standing and false tells
    // them nothing started.
    if (!move) {
        status.action = kStandAction;
        return false;
    }
    // Reported once per record. The motion still counts as started, and MotionEnded sees length 0,
    // so it ends at once.
    if (!move->pFMO && !move->missingMotionReported) {
        move->missingMotionReported = true;
        DebugLine("*** Error *** DescB->pFMO == NULL (%s)", move->name.c_str());
    }
    // No table entry has id 255, so if the calling handler now changes the action, the new one
    // gets its first tick even when it is the id that ran last. If the action stays,
    // DispatchAction overwrites this value.
    status.lastAction = kForceNewAction;
    status.flags = move->mask1;
    status.pose.motionTime = 0.0f;
    status.pose.motion = move->pFMO;
    // The record's bits turn collision and pushing on while the slot's fields turn them off, hence
    // the inversion.
    s->noWallCollision = (move->motionFlags & MotionFlag::kWallCollision) ? 0 : 1;
    s->noWrestlerPush = (move->motionFlags & MotionFlag::kWrestlerPush) ? 0 : 1;
    status.pose.rootDrive = (move->motionFlags & MotionFlag::kRootDrive) ? 1 : 0;
    status.pose.unscaledRoot = (move->motionFlags & MotionFlag::kUnscaledRoot) ? 1 : 0;
    status.firedFlags.fill(0);
    // Base moves end here and cost no spirit.
    if (move->kind == kBaseMove) return true;
    if (move->kind == kStrike) {
        // Needs status.flags and status.move set above; on success it replaces the action with the
        // airborne one.
        if ((status.flags & MoveFlag::kTypeMask) == kJumpMoveType) StartJump(*this, slot);
        if (move->classByte == kAppealClass) Match().rules.HalveMoveLogWeights(slot);
    }
    status.Spirit -= SpiritCost(move->classByte, move->rank);
    return true;
}

void WrestlerSlots::UpdateBlend(int slot, float blendTime) {
    WrestlerSlot* s = Live(slot);
    if (!s) return;
    PoseBlock& pose = s->status->pose;
    if (!pose.blending) return;
    // With blendTime 8, time 2 gives weight 0.25 and time 8 ends the blend. A blendTime of 0 ends
    // it at once, so there is no division by zero.
    if (pose.motionTime < blendTime) {
        pose.blendWeight = pose.motionTime / blendTime;
    } else {
        pose.blending = 0;
    }
}

bool WrestlerSlots::ChainMotion(int slot) {
    WrestlerSlot* s = Live(slot);
    if (!s) return false;
    WrestlerStatus& status = *s->status;
    const DescB* next =
        status.move && s->motionHeaders ? s->motionHeaders->Record(status.move->next) : nullptr;
    if (!next) {
        status.action = kStandAction;
        return false;
    }
    status.move = next;
    ResetForNewAction(slot);
    return StartActionMotion(slot);
}

}  // namespace bex
