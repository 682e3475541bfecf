#include <array>

#include "common/MathConstants.h"
#include "common/WrapPeriod.h"
#include "engine/EngineObjects.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/BaseMoves.h"
#include "match/actions/Locomotion.h"
#include "match/actions/LocomotionSupport.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr float kWalkSpeed = 0.271142f;
constexpr int kWalk = 8;
constexpr uint32_t kLoopType = 2;

// Circling picks its motion by the step's direction measured from the way to the partner, in
// eighths of a turn; straight at the partner is the middle of the first and last sector.
constexpr std::array<float, 8> kSectorBounds = {0.3926991f, 1.1780972f, 1.9634955f, 2.7488937f,
                                                3.5342917f, 4.31969f,   5.105088f,  5.8904862f};
constexpr std::array<int, 9> kSectorMoves = {8, 7, 4, 1, 2, 3, 6, 9, 8};

// Walking pace, kept in the jump-speed field; the speed ability adds to it.
void SetWalkSpeed(WrestlerSlot& s) {
    const float ability = SpeedAbility(*s.status);
    s.jumpSpeed = s.modelScale * kWalkSpeed * (1.0f + 0.02f * ability * FrameDelta());
    QuickenMotion(*s.status);
}

int SectorMove(float t) {
    for (size_t i = 0; i < kSectorBounds.size(); ++i) {
        if (t < kSectorBounds[i]) return kSectorMoves[i];
    }
    return kSectorMoves.back();
}

// From the wrestler's position to its partner's; 0 without a partner.
float HeadingToPartner(const WrestlerSlots& slots, const WrestlerSlot& s) {
    if (!HasOpponent(slots, s)) return 0.0f;
    const Vec3& other = slots.slots[s.partner].position;
    GeometryToolbox& toolbox = Engine().toolbox;
    toolbox.a = {s.position.x, s.position.z, 0.0f};
    toolbox.b = {other.x, other.z, 0.0f};
    return toolbox.Heading();
}

}  // namespace

void WalkTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    SetWalkSpeed(*s);
    s->wantedFacing = status.steering;
    s->moveDelta = StepToward(s->facing, s->jumpSpeed * FrameDelta());

    const int wanted = GaitBase(*s, kWalk);
    if (status.move == BaseMove(*s, wanted)) {
        if (MotionEnded(*s)) slots.StartActionMotion(slot);
        return;
    }
    if (MoveType(status) != kLoopType) {
        SwitchToBase(slots, slot, wanted);
        status.pose.placementY = 0.0f;
        return;
    }
    // Another loop hands over at its middle (or at once when past it), so the steps do not jar.
    if (status.pose.motionTime + FrameDelta() >= HalfLength(status.move))
        SwitchToBase(slots, slot, wanted);
}

void CircleTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    SetWalkSpeed(*s);
    const float direction = status.steering;
    s->moveDelta = StepToward(direction, s->jumpSpeed * FrameDelta());

    const float t = WrapPeriod(direction + HeadingToPartner(slots, *s), kTwoPi);
    const int wanted = GaitBase(*s, SectorMove(t));
    if (status.move == BaseMove(*s, wanted)) {
        if (MotionEnded(*s)) slots.StartActionMotion(slot);
        return;
    }
    if (MoveType(status) == kLoopType) {
        const float time = status.pose.motionTime;
        const int half = HalfLength(status.move);
        if (MotionEnded(*s) || (time < half && time + FrameDelta() >= half))
            SwitchToBase(slots, slot, wanted);
        return;
    }
    SwitchToBase(slots, slot, wanted);
    status.pose.placementY = 0.0f;
}

}  // namespace bex
