#include <array>

#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodeNumbers.h"
#include "match/scripts/ScriptOpcodes.h"

namespace bex {

namespace {

// The rule bits that the rule-bit conditions ask to be clear, in opcode order.
constexpr std::array<uint32_t, 7> kClearRuleBits = {
    RuleFlag::kFallsAnywhere, RuleFlag::kPinfalls,    RuleFlag::kSubmissions, RuleFlag::kRopeBreaks,
    RuleFlag::kItemDq,        RuleFlag::kElimination, RuleFlag::kNoCountOut};

// The match types a script names by 0 to 12.
constexpr std::array<int32_t, 13> kNamedMatchTypes = {0, 1, 2, 3, 4, 5, 6, 12, 7, 8, 9, 10, 11};

constexpr uint8_t kCounting = 0x1;
constexpr double kTicksPerSecond = 60.0;

// False when fewer than the given seconds are left of a running count-out.
bool CountOutLeaves(const MatchRules& rules, int32_t seconds) {
    if (!(rules.countOutState & kCounting)) return true;
    double limit = 0.0;
    if (rules.ruleWord & RuleFlag::kCountOut600)
        limit = 600.0;
    else if (rules.ruleWord & RuleFlag::kCountOut1200)
        limit = 1200.0;
    else
        return true;
    return !(limit - rules.countOutCount < seconds * kTicksPerSecond);
}

bool TeamWindowClosed(const MatchRules& rules, int slot) {
    if (!(rules.ruleWord & RuleFlag::kPartnerMode)) return false;
    if (slot < 0 || slot >= MatchRules::kSlots) return true;
    const uint8_t team = rules.team[static_cast<size_t>(slot)];
    // A team without a window never has it open.
    if (team >= MatchRules::kTeams) return true;
    return !(rules.teamWindows[team].flags & 0x1);
}

}  // namespace

bool RunRulesCondition(AiScriptRunner& runner, const AiScriptCell& cell) {
    const MatchRules& rules = Match().rules;
    const int opcode = cell.opcode;
    if (opcode >= ScriptOp::kNoFallsAnywhere && opcode <= ScriptOp::kCountOuts)
        return !(rules.ruleWord &
                 kClearRuleBits[static_cast<size_t>(opcode - ScriptOp::kNoFallsAnywhere)]);
    switch (opcode) {
        case ScriptOp::kCountOutNotClose:
            return CountOutLeaves(rules, cell.param1);
        case ScriptOp::kTagWindowClosed:
            return TeamWindowClosed(rules, runner.slot);
        case ScriptOp::kMatchTypeNot3Or4:
            return rules.matchType != 3 && rules.matchType != 4;
        case ScriptOp::kMatchTypeDiffers:
            if (cell.param1 < 0 || cell.param1 >= static_cast<int32_t>(kNamedMatchTypes.size()))
                return true;
            return rules.matchType != kNamedMatchTypes[static_cast<size_t>(cell.param1)];
        default:
            return true;
    }
}

}  // namespace bex
