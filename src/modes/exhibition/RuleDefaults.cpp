#include "modes/exhibition/RuleDefaults.h"

#include <array>

#include "frontend/widgets/RulePanel.h"

namespace bex {

namespace {

constexpr int kRuleDefaultsTypes = 8;

// One on one, tag, tornado tag, triple threat, fatal 4-way, battle royal, handicap 1 vs 2 and
// 1 vs 3: a 30-minute limit, pin falls on and no run-ins for all of them.
constexpr std::array<RuleValues, kRuleDefaultsTypes> kDefaults = {{
    {0, 3, 2, 1, 1, 1, 1, 0},
    {0, 3, 2, 1, 1, 1, 1, 0},
    {0, 3, 2, 1, 1, 1, 1, 0},
    {0, 3, 0, 1, 1, 0, 0, 0},
    {0, 3, 0, 1, 1, 0, 0, 0},
    {0, 3, 0, 1, 0, 0, 1, 0},
    {0, 3, 0, 1, 1, 1, 1, 0},
    {0, 3, 0, 1, 1, 1, 1, 0},
}};

}  // namespace

const RuleValues& RuleDefaults(uint8_t exhibitionType) {
    return kDefaults[exhibitionType < kRuleDefaultsTypes ? exhibitionType : 0];
}

void ApplyRuleDefaults(uint8_t exhibitionType, RuleValues& rules, RulePanel& panel) {
    if (exhibitionType < kRuleDefaultsTypes) rules = kDefaults[exhibitionType];
    panel.SetValues(rules);
}

}  // namespace bex
