/*
 * Checks the text FirstDifference returns when one of two equal three-tick traces is changed. An
 * empty text means that the traces agree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/MatchDriver.h"

namespace bex::test {
namespace {

// The comparison names the first tick and field where two traces part.
TEST(TraceDifference, NamesTheFirstDifferingTickAndField) {
    struct Case {
        std::function<void(std::vector<TickTrace>&)> change;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {[](std::vector<TickTrace>&) {}, ""},
        {[](std::vector<TickTrace>& t) { t[1].random = 7; }, "tick 1 random: 7 vs 0"},
        {[](std::vector<TickTrace>& t) {
             // Two ticks are changed, and the earlier one must be reported: tick 1's action, not
             // tick 2's frame.
             t[1].slots[2].action = 17;
             t[2].frame = 4;
         },
         "tick 1 slot 2 action: 17 vs 0"},
        {[](std::vector<TickTrace>& t) { t[2].slots[5].gauges[3] = 0.5f; },
         "tick 2 slot 5 Escape: 0.5 vs 0"},
        {[](std::vector<TickTrace>& t) { t[0].slots[0].partner = 3; },
         "tick 0 slot 0 partner: 3 vs 0"},
        {[](std::vector<TickTrace>& t) { t.pop_back(); }, "ticks: 2 vs 3"},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh, equal traces. The changed one is passed first, so its value
        // stands before "vs".
        std::vector<TickTrace> changed(3);
        c.change(changed);
        EXPECT_EQ(FirstDifference(changed, std::vector<TickTrace>(3)), c.expected);
    }
}

}  // namespace
}  // namespace bex::test
