/*
 * Answers one yes-or-no question about a wrestler, chosen by opcode, from its status, its body
 * point and the match rules. Most questions are put in the negative, so true means that the named
 * state is absent. The function changes nothing, and the cell's parameters matter only to the
 * gauge and position tests.
 */
#include "match/scripts/ScriptSlotConditions.h"

#include <algorithm>
#include <initializer_list>

#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodeNumbers.h"

namespace bex {

namespace {

constexpr uint8_t kThrowKind = 2;
constexpr uint8_t kHoldClass = 6;

bool OneOf(int32_t value, std::initializer_list<int32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Both ends count as inside: with -10 and 10, a value of 10 is within and 10.5 is not.
bool SlotWithin(float value, int32_t low, int32_t high) {
    return static_cast<double>(low) <= value && value <= static_cast<double>(high);
}

// Strict, so a gauge equal to the limit is not below it. A double holds every int32_t exactly,
// which a float would not.
bool Above(int32_t limit, float value) {
    return static_cast<double>(limit) > value;
}

// One half of a pair in a kind-2 throw of one of the classes, with the repeat flag as asked.
bool InPairThrow(const WrestlerStatus& s, bool repeats, std::initializer_list<int32_t> classes) {
    // All three tests must hold: the pair flag, the requested repeat state, and a non-null move of
    // the right kind and class.
    if (!(s.flags & MoveFlag::kPairHalf)) return false;
    if (((s.flags & MoveFlag::kRunRepeats) != 0) != repeats) return false;
    return s.move && s.move->kind == kThrowKind && OneOf(s.move->classByte, classes);
}

}  // namespace

bool SlotCondition(int opcode, int slot, const AiScriptCell& cell) {
    const WrestlerSlot* w = Match().wrestlers.Live(slot);
    // Must come before the reads below, which follow the status pointer and index the rule tables
    // by slot.
    if (!w) return true;
    const WrestlerStatus& s = *w->status;
    const MatchRules& rules = Match().rules;
    const uint8_t participant = rules.participantFlags[static_cast<size_t>(slot)];
    // The type is a number inside the flag word, so it is masked out and compared whole, not
    // tested bit by bit.
    const uint32_t type = s.flags & MoveFlag::kTypeMask;
    const bool repeats = (s.flags & MoveFlag::kRunRepeats) != 0;
    const int32_t action = s.action;

    switch (opcode) {
        case ScriptOp::kBodyBelow:
            return Above(cell.param1, s.Body);
        case ScriptOp::kSpiritBelow:
            return Above(cell.param1, s.Spirit);
        case ScriptOp::kMomentumBelow:
            return Above(cell.param1, s.Momentum);
        case ScriptOp::kSpecialNotReady:
            return rules.perSlot[static_cast<size_t>(slot)].specialReady == 0;
        case ScriptOp::kOutsideX:
            return !SlotWithin(w->bodyPoint.x, cell.param1, cell.param2);
        case ScriptOp::kOutsideZ:
            return !SlotWithin(w->bodyPoint.z, cell.param1, cell.param2);
        case ScriptOp::kMoveTypeNot1:
            return type != 1;
        case ScriptOp::kMoveTypeNot2:
            return type != 2;
        case ScriptOp::kMoveTypeNot8:
            return type != 8;
        case ScriptOp::kActionNot8:
            return action != 8;
        case ScriptOp::kActionNot9:
            return action != 9;
        case ScriptOp::kMoveTypeNot4:
            return type != 4;
        // Type 12 is split by the repeat flag, so such a wrestler fails exactly one of these two
        // tests; other types pass both.
        case ScriptOp::kNotLockUpOnce:
            return !(type == 12 && !repeats);
        case ScriptOp::kNotLockUpRepeating:
            return !(type == 12 && repeats);
        // In this and the next three tests either sign is enough, the action number or the flag;
        // the answer is true only when both are missing.
        case ScriptOp::kNotOnApron:
            return !(OneOf(action, {48, 49, 50, 51, 248}) || (s.flags & MoveFlag::kOnApron));
        case ScriptOp::kNotOnCornerTop:
            return !(OneOf(action, {56, 57, 250}) || (s.flags & MoveFlag::kCornerTop));
        case ScriptOp::kNotAtRopeLine:
            return !(action == 72 || (s.flags & MoveFlag::kRopeLine));
        case ScriptOp::kNotInCorner:
            return !(OneOf(action, {11, 252}) || (s.flags & MoveFlag::kInCorner));
        case ScriptOp::kNotStunned:
            return !(s.flags & MoveFlag::kStunCheck);
        case ScriptOp::kNotVariant:
            return !(s.flags & MoveFlag::kVariant);
        case ScriptOp::kHoldsNoItem:
            return w->heldItem == nullptr;
        case ScriptOp::kNotLegal:
            // Lacking the legal flag is not enough. Outside partner mode a participant still in
            // play counts as legal without it, so the answer there is false.
            return !(participant & ParticipantFlag::kLegal) &&
                   ((rules.ruleWord & RuleFlag::kPartnerMode) ||
                    (participant & ParticipantFlag::kNotInPlay));
        case ScriptOp::kNotNonCompetitor:
            return !(participant & ParticipantFlag::kOutsideRing);
        case ScriptOp::kNotOutsideParticipant:
            return !(participant & ParticipantFlag::kOut);
        // The next four cases share one helper. The repeat flag separates the members of each
        // couple, and class 6 is not among the throw classes, so a wrestler fails at most one of
        // the four.
        case ScriptOp::kNotInThrow:
            return !InPairThrow(s, false, {32, 64, 128});
        case ScriptOp::kNotInRepeatingThrow:
            return !InPairThrow(s, true, {32, 64, 128});
        case ScriptOp::kNotInHold:
            return !InPairThrow(s, false, {kHoldClass});
        case ScriptOp::kNotInRepeatingHold:
            return !InPairThrow(s, true, {kHoldClass});
        case ScriptOp::kNotPinning:
            return !OneOf(action, {40, 42});
        case ScriptOp::kNotPinned:
            return !OneOf(action, {41, 43});
        default:
            return true;
    }
}

}  // namespace bex
