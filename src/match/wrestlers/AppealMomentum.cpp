/*
 * Raises a wrestler's momentum while his current move is an appeal, by more the further its motion
 * has run, and scaled by the frame's delta.
 */
#include "engine/motion/MotionEntry.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kStrike = 1;
constexpr uint8_t kAppealClass = 4;

bool Appeals(const WrestlerSlot& s) {
    const DescB* move = s.status ? s.status->move : nullptr;
    return move && move->kind == kStrike && move->classByte == kAppealClass;
}

}  // namespace

void WrestlerSlots::AddAppealMomentum(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    WrestlerSlot& s = slots[slot];
    if (!s.InUse() || !Appeals(s)) return;
    WrestlerStatus& status = *s.status;
    // A motion without frames has no progress to weigh.
    const MotionEntry* motion = status.pose.motion;
    if (!motion || motion->length == 0) return;

    const int a = Match().rules.MoveLogWeight(slot);
    float t = status.pose.motionTime / motion->length * 0.75f;
    const int partner = s.partner;
    if (partner >= 0 && partner < kSlots && partner != slot && slots[partner].InUse() &&
        Appeals(slots[partner]))
        t *= 2.0f;
    // The weight term is an integer division: a weight of 3 gives 9 / 12 = 0 and adds nothing, 6
    // gives 3. At the motion's end t is 0.75 and the bracket 1.0, or 1.75 when the targeted
    // wrestler appeals too.
    status.Momentum += (t + 0.25f) * static_cast<float>(a * a / 12) * Shell().frame.delta * 10.0f;
}

}  // namespace bex
