#pragma once
#include <cstdint>

#include "frontend/widgets/RuleValues.h"

namespace bex {

// The rule flag word of a match from its eight rule bytes; bits the rules do not name keep their
// values. tag sets 0x10000 and royal 0x20000, each cleared otherwise.
uint32_t ComposeRuleWord(uint32_t word, const RuleValues& rules, bool tag, bool royal);

}  // namespace bex
