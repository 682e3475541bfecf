#pragma once
#include <cstdint>

#include "frontend/widgets/RuleValues.h"

namespace bex {

class RulePanel;

// The rules of an exhibition match type: types 0..7 get their defaults, any other type keeps
// the values; either way the panel is given them.
void ApplyRuleDefaults(uint8_t exhibitionType, RuleValues& rules, RulePanel& panel);

// The defaults of a match type 0..7 (a type outside reads as type 0).
const RuleValues& RuleDefaults(uint8_t exhibitionType);

}  // namespace bex
