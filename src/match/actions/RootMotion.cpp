/*
 * Moves a slot's position and facing without a visible jump in the pose. The new place goes into
 * the slot and the difference from the old one into the pose's placement fields, with placementSet
 * marking that an offset is waiting. The root values of the pose are read here but not cleared.
 */
#include <cmath>

#include "common/MathConstants.h"
#include "common/WrapPeriod.h"
#include "match/actions/ActionSeams.h"
#include "match/actions/ActionSupport.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr uint32_t kRootMotionDropToGround = 0x200;
constexpr uint32_t kSettleOnLowest = 0x400;

void SetFacing(WrestlerSlot& s, float facing) {
    s.facing = WrapPeriod(facing, kTwoPi);
    // The wanted facing moves along, so the wrestler does not turn back toward an older target.
    s.wantedFacing = s.facing;
    s.facingSin = std::sin(s.facing);
    s.facingCos = std::cos(s.facing);
}

}  // namespace

void WrestlerSlots::CommitRootMotion(int slot) {
    WrestlerSlot* s = Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    PoseBlock& pose = status.pose;
    pose.placementSet = 1;
    pose.placementX = -pose.rootX;
    pose.placementZ = -pose.rootZ;
    pose.placementYawA = pose.rootYaw;
    pose.yawOffsetB = pose.rootYaw;

    // The displacement is in the wrestler's old frame, so it is rotated before SetFacing changes
    // the angle. At a facing of a quarter turn, a rootZ of 2 takes 2 off x.
    const float c = std::cos(s->facing);
    const float sn = std::sin(s->facing);
    s->position.x += c * pose.rootX - sn * pose.rootZ;
    s->position.z += c * pose.rootZ + sn * pose.rootX;
    SetFacing(*s, s->facing + pose.rootYaw);

    // Dropping wins when both bits are set, and the settle bit then stays for a later commit. A
    // position at 24.3 over ground at 12 becomes 12 with a placementY of 12.3.
    if (status.flags2 & kRootMotionDropToGround) {
        status.flags2 &= ~kRootMotionDropToGround;
        const float ground = ActionGroundHeight(s->bodyPoint.x, s->bodyPoint.z);
        pose.placementY = s->position.y - ground;
        s->position.y = ground;
    } else if (status.flags2 & kSettleOnLowest) {
        status.flags2 &= ~kSettleOnLowest;
        const float lowest = LowestPoint(s->id);
        pose.placementY = s->position.y - lowest;
        s->position.y = lowest;
    } else {
        pose.placementY = 0.0f;
    }
}

void WrestlerSlots::ResetRootOffset(int slot) {
    if (WrestlerSlot* s = Live(slot)) ResetRootOffset(*s);
}

void WrestlerSlots::ResetRootOffset(WrestlerSlot& s) {
    if (!s.status) return;
    PoseBlock& pose = s.status->pose;
    pose.placementSet = 1;
    pose.placementX = -pose.rootX;
    pose.placementZ = -pose.rootZ;
    pose.placementY = 0.0f;
    pose.placementYawA = 0.0f;
    pose.yawOffsetB = 0.0f;
    // Unlike the commit, this subtracts the root offset along the world axes and leaves the facing
    // alone.
    s.position.x -= pose.rootX;
    s.position.z -= pose.rootZ;
}

void WrestlerSlots::SetPlacement(int slot, float x, float y, float z, float facing) {
    WrestlerSlot* s = Live(slot);
    if (!s) return;
    PoseBlock& pose = s->status->pose;
    // Only the first placement of a tick eases out; the pose step clears the mark.
    if (pose.placementSet) return;
    pose.placementSet = 1;
    // Old place minus new, so it must be read before position is overwritten: going from x 30 to
    // 35 stores -5.
    pose.placementX = s->position.x - x;
    pose.placementY = s->position.y - y;
    pose.placementZ = s->position.z - z;
    pose.placementYawA = facing;
    pose.yawOffsetB = facing - s->facing;
    s->position = {x, y, z};
    SetFacing(*s, facing);
}

}  // namespace bex
