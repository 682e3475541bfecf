#pragma once
#include <array>
#include <cstdint>

namespace bex {

// The rows of the match rules, in the order the panel shows them.
enum RuleRow : uint8_t {
    Hardcore,
    TimeLimit,
    CountOut,
    PinFall,
    Submission,
    RopeBreak,
    Disqualification,
    RunIn,
    kRuleRows
};

// One signed byte a row: row 0 and rows 3..7 take 0 or 1, row 1 0..4 (0 no limit), row 2
// 0..2 (0 no count-out).
using RuleValues = std::array<int8_t, kRuleRows>;

}  // namespace bex
