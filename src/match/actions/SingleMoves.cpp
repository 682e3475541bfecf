#include "match/actions/SingleMoves.h"

#include <cmath>

#include "engine/motion/MotionHeaders.h"
#include "match/actions/ActionSeams.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/JumpStart.h"
#include "match/actions/MoveSteps.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int32_t kSingleMovesStandAction = 0;
constexpr int32_t kSingleMoveAction = 246;
constexpr float kSingleMovesCornerTopHeight = 24.3f;
constexpr float kApronHeight = 12.0f;
constexpr float kSingleMovesHallFloor = 0.0f;

void StartSingleMove(WrestlerSlots& slots, int slot, bool commitRoot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !StartOwnMove(slots, slot)) return;
    WrestlerStatus& status = *s->status;
    const uint32_t offTheMat = MoveFlag::kCornerTop | MoveFlag::kOnApron | MoveFlag::kRopeLine;
    if (commitRoot && !(status.flags & offTheMat)) slots.CommitRootMotion(slot);
    status.flags |= MoveFlag::kStartedByHandler;
}

// The next link plays on. Without one, a move from the corner top or the apron that ended
// outside the ring leaves the wrestler on the hall floor.
void FinishSingleMove(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !MotionEnded(*s) || slots.ChainMotion(slot) || !OutsideRing(*s)) return;
    const uint32_t flags = s->status->flags;
    if (flags & MoveFlag::kCornerTop) {
        SettleAt(*s, kSingleMovesHallFloor, kSingleMovesCornerTopHeight);
    } else if (flags & MoveFlag::kOnApron) {
        SettleAt(*s, kSingleMovesHallFloor, kApronHeight);
    }
}

void Land(WrestlerSlots& slots, WrestlerSlot& s, int slot, float ground) {
    WrestlerStatus& status = *s.status;
    slots.ResetForNewAction(slot);
    s.position.y = ground;
    const DescB* next =
        status.move && s.motionHeaders ? s.motionHeaders->Record(status.move->next) : nullptr;
    // Not chained here: 246 starts the landing record itself, and with none the wrestler stands.
    if (!next) {
        status.action = kSingleMovesStandAction;
        return;
    }
    status.move = next;
    status.action = kSingleMoveAction;
}

}  // namespace

void AirborneTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    const float delta = FrameDelta();
    s->skipGround = 1;
    s->position.y += s->liftSpeed * delta;
    s->liftSpeed -= kJumpGravity * delta;
    const float step = s->jumpSpeed * delta;
    s->moveDelta = {-std::sin(s->facing) * step, 0.0f, std::cos(s->facing) * step};
    const float ground = ActionGroundHeight(s->position.x, s->position.z);
    if (s->position.y <= ground) {
        Land(slots, *s, slot, ground);
    } else if (MotionEnded(*s)) {
        s->status->freezeClock = 1;
    }
}

void ForcedLandingTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    // 246 is taken only once the record has started, so no single move runs without a record.
    if (!s || !StartOwnMove(slots, slot)) return;
    slots.CommitRootMotion(slot);
    WrestlerStatus& status = *s->status;
    status.flags |= MoveFlag::kStartedByHandler;
    // Started here: the single move goes on from its later ticks instead of starting again.
    status.action = kSingleMoveAction;
    status.lastAction = kSingleMoveAction;
}

void SingleMoveFirstTick(WrestlerSlots& slots, int slot) {
    StartSingleMove(slots, slot, true);
}

void SingleMoveLaterTicks(WrestlerSlots& slots, int slot) {
    FinishSingleMove(slots, slot);
}

void ReleaseFirstTick(WrestlerSlots& slots, int slot) {
    StartSingleMove(slots, slot, false);
}

void ReleaseLaterTicks(WrestlerSlots& slots, int slot) {
    FinishSingleMove(slots, slot);
}

}  // namespace bex
