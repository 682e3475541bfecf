#include "match/scripts/ScriptSlotConditions.h"

#include <algorithm>
#include <initializer_list>

#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"

namespace bex {

namespace {

constexpr uint8_t kThrowKind = 2;
constexpr uint8_t kHoldClass = 6;

bool OneOf(int32_t value, std::initializer_list<int32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool Within(float value, int32_t low, int32_t high) {
    return static_cast<double>(low) <= value && value <= static_cast<double>(high);
}

bool Above(int32_t limit, float value) {
    return static_cast<double>(limit) > value;
}

// One half of a pair in a kind-2 throw of one of the classes, with the repeat flag as asked.
bool InPairThrow(const WrestlerStatus& s, bool repeats, std::initializer_list<int32_t> classes) {
    if (!(s.flags & MoveFlag::kPairHalf)) return false;
    if (((s.flags & MoveFlag::kRunRepeats) != 0) != repeats) return false;
    return s.move && s.move->kind == kThrowKind && OneOf(s.move->classByte, classes);
}

}  // namespace

bool SlotCondition(int opcode, int slot, const AiScriptCell& cell) {
    const WrestlerSlot* w = Match().wrestlers.Live(slot);
    if (!w) return true;
    const WrestlerStatus& s = *w->status;
    const MatchRules& rules = Match().rules;
    const uint8_t participant = rules.participantFlags[static_cast<size_t>(slot)];
    const uint32_t type = s.flags & MoveFlag::kTypeMask;
    const bool repeats = (s.flags & MoveFlag::kRunRepeats) != 0;
    const int32_t action = s.action;

    switch (opcode) {
        case 80:
            return Above(cell.param1, s.Body);
        case 81:
            return Above(cell.param1, s.Spirit);
        case 82:
            return Above(cell.param1, s.Momentum);
        case 83:
            return rules.perSlot[static_cast<size_t>(slot)].specialReady == 0;
        case 84:
            return !Within(w->bodyPoint.x, cell.param1, cell.param2);
        case 85:
            return !Within(w->bodyPoint.z, cell.param1, cell.param2);
        case 86:
            return type != 1;
        case 87:
            return type != 2;
        case 88:
            return type != 8;
        case 89:
            return action != 8;
        case 90:
            return action != 9;
        case 91:
            return type != 4;
        case 92:
            return !(type == 12 && !repeats);
        case 93:
            return !(type == 12 && repeats);
        case 94:
            return !(OneOf(action, {48, 49, 50, 51, 248}) || (s.flags & MoveFlag::kOnApron));
        case 95:
            return !(OneOf(action, {56, 57, 250}) || (s.flags & MoveFlag::kCornerTop));
        case 96:
            return !(action == 72 || (s.flags & MoveFlag::kRopeLine));
        case 97:
            return !(OneOf(action, {11, 252}) || (s.flags & MoveFlag::kInCorner));
        case 98:
            return !(s.flags & MoveFlag::kStunCheck);
        case 99:
            return !(s.flags & MoveFlag::kVariant);
        case 100:
            return w->heldItem == nullptr;
        case 101:
            return !(participant & ParticipantFlag::kLegal) &&
                   ((rules.ruleWord & RuleFlag::kPartnerMode) ||
                    (participant & ParticipantFlag::kNotInPlay));
        case 102:
            return !(participant & ParticipantFlag::kOutsideRing);
        case 103:
            return !(participant & ParticipantFlag::kOut);
        case 104:
            return !InPairThrow(s, false, {32, 64, 128});
        case 106:
            return !InPairThrow(s, true, {32, 64, 128});
        case 107:
            return !InPairThrow(s, false, {kHoldClass});
        case 108:
            return !InPairThrow(s, true, {kHoldClass});
        case 109:
            return !OneOf(action, {40, 42});
        case 110:
            return !OneOf(action, {41, 43});
        default:
            return true;
    }
}

}  // namespace bex
