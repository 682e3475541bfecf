/*
 * Turns a strike into a jump by setting the airborne action and the launch speeds. Lift comes from
 * the record before the playing one, the cap on forward speed from the record after it, and the
 * lower bound from the playing record itself.
 */
#include "match/actions/JumpStart.h"

#include <algorithm>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionHeaders.h"
#include "match/actions/ActionSeams.h"
#include "match/actions/ActionSupport.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int32_t kAirborneAction = 244;
constexpr float kNoFallSpeed = 0.5f;
constexpr int kJumpReach = 10;

}  // namespace

// The slot must be live with a non-null move, as StartActionMotion ensures; neither is checked
// here.
bool StartJump(WrestlerSlots& slots, int slot) {
    WrestlerSlot& s = slots.slots[slot];
    WrestlerStatus& status = *s.status;
    const MotionHeaders* headers = s.motionHeaders;
    const DescB* before = headers ? headers->Neighbour(status.move, -1) : nullptr;
    const DescB* after = headers ? headers->Neighbour(status.move, 1) : nullptr;
    if (!before || !after) {
        DebugLine(
            "StartActionMotion: slot %d: jump record %s has no record %s it; played as a "
            "strike",
            slot, status.move->name.c_str(), before ? "after" : "before");
        return false;
    }
    status.action = kAirborneAction;
    s.liftSpeed = before->jump;
    s.wantedFacing = s.facing;

    // Without a partner there is nothing to jump at: the speed of a jump that never falls.
    const WrestlerSlot* partner = s.partner != s.id ? slots.Live(s.partner) : nullptr;
    int steps = 0;
    GeometryToolbox& toolbox = Engine().toolbox;
    if (partner) {
        // The toolbox's shared inputs are filled right before each call: lift, gravity and the
        // height from own body to the partner's lowest point.
        toolbox.a = {before->jump, kJumpGravity, slots.LowestPoint(partner->id) - s.bodyPoint.y};
        steps = toolbox.CountFallSteps();
    }
    float speed = kNoFallSpeed;
    if (steps > 0) {
        toolbox.a = {s.position.x, s.position.z, 0.0f};
        toolbox.b = {partner->bodyPoint.x, partner->bodyPoint.z, 0.0f};
        // A distance of 12 covered in 24 steps gives speed 0.5.
        speed = toolbox.Distance2D() / static_cast<float>(steps);
    }
    const float reach = status.abilities ? status.abilities->levels[kJumpReach] : 0.0f;
    speed = std::max(speed, status.move->jump);
    // The cap is applied last and so beats the lower bound. With after->jump 1.0 and ability 10 it
    // is 1.2.
    s.jumpSpeed = std::min(speed, after->jump * (1.0f + 0.02f * reach));
    return true;
}

}  // namespace bex
