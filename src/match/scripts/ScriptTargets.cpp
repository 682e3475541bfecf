/*
 * Finds the opponent a script cell asks for and, when the wrestler's partner slot names someone
 * else, presses the target switch in its pad record. RunTargetOpcode checks the wrestler and
 * record first, then Pick walks the slots, using distance for the nearest-target opcode and Fits
 * for the others.
 */
#include <cmath>

#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodeNumbers.h"
#include "match/scripts/ScriptOpcodes.h"
#include "match/scripts/ScriptPressing.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

constexpr int kNone = -1;
constexpr uint32_t kTargetSwitch = 0x800;
constexpr float kFarthest = 65535.0f;

bool AppliesHold(const WrestlerStatus& status) {
    const int32_t a = status.action;
    const DescB* move = status.move;
    // The action number alone does not prove a hold; the move must also be set and be of kind 2,
    // class 6.
    return (a == 26 || a == 52 || a == 64) && move && move->kind == 2 && move->classByte == 6;
}

// A competitor that, in a tag match, is (or is not) the legal man.
bool IsCompetitor(int slot, bool legal) {
    const MatchRules& rules = Match().rules;
    const uint8_t flags = rules.participantFlags[static_cast<size_t>(slot)];
    if (flags & ParticipantFlag::kNotInPlay) return false;
    // Outside partner mode the legal argument is ignored, so the legal and the waiting opcode
    // accept the same wrestlers.
    if (!(rules.ruleWord & RuleFlag::kPartnerMode)) return true;
    return ((flags & ParticipantFlag::kLegal) != 0) == legal;
}

bool Fits(int opcode, int slot) {
    // Reads the slot without a check; Pick passes only slots that Live has accepted.
    const WrestlerStatus& status = *Match().wrestlers.slots[static_cast<size_t>(slot)].status;
    switch (opcode) {
        case ScriptOp::kTargetLegal:
            return IsCompetitor(slot, true);
        case ScriptOp::kTargetNonCompetitor:
            return Match().rules.participantFlags[static_cast<size_t>(slot)] &
                   ParticipantFlag::kOutsideRing;
        case ScriptOp::kTargetApplyingHold:
            return AppliesHold(status);
        case ScriptOp::kTargetPinning:
            return status.action == 40 || status.action == 42;
        case ScriptOp::kTargetWaiting:
            return IsCompetitor(slot, false);
        default:
            return false;
    }
}

// The opponent the cell asks for; kNone when none fits.
int Pick(const AiScriptRunner& runner, int opcode) {
    const WrestlerSlots& slots = Match().wrestlers;
    // Relies on the caller having checked that the runner's own slot is live.
    const WrestlerSlot& self = slots.slots[static_cast<size_t>(runner.slot)];
    float nearest = kFarthest;
    int pick = kNone;
    for (int i = 0; i < MatchRules::kSlots; ++i) {
        const WrestlerSlot* other = slots.Live(i);
        if (!other || Match().rules.SameTeam(i, runner.slot)) continue;
        // Only the hold test looks at wrestlers waiting outside.
        if (other->waitingOutside && opcode != ScriptOp::kTargetApplyingHold) continue;
        if (opcode == ScriptOp::kTargetNearest) {
            // Height counts too, unlike the steering code, which works on x and z alone.
            const Vec3 d = other->bodyPoint - self.bodyPoint;
            const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            // Ties go to the later slot.
            if (distance <= nearest) {
                nearest = distance;
                pick = i;
            }
        } else if (Fits(opcode, i)) {
            // Distance plays no part here: the lowest fitting slot wins.
            return i;
        }
    }
    return pick;
}

}  // namespace

bool RunTargetOpcode(AiScriptRunner& runner, const AiScriptCell& cell) {
    if (!Match().wrestlers.Live(runner.slot) || !runner.record) return true;
    const int pick = Pick(runner, cell.opcode);
    if (pick == kNone) return true;
    // Already facing the pick, so pressing the switch would move away from it.
    if (pick == runner.partnerSlot) return false;
    // The press carries no slot number. Whether it reached the pick shows only when a later call
    // compares the partner slot again.
    AddBits(*runner.record, kTargetSwitch);
    return true;
}

}  // namespace bex
