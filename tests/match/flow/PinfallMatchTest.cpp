/*
 * Plays the pinfall case through to the menus and gathers evidence from a callback that runs on
 * each frame of the play state. The rules' result is checked once the match is over, and the
 * recorded trace is then searched from the decision onwards for the closing moves.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "match/flow/WholeMatch.h"
#include "shell/loop/GameRoot.h"

namespace bex::test {
namespace {

constexpr int kA = 0;
constexpr int kB = 2;

// The computer's strikes floor the idle wrestler, it grapples him on the ground and pins him
// until the referee counts three.
TEST(PinfallMatch, TheAttackerStrikesPinsAndWinsAndTheMatchRunsToTheMenus) {
    MatchDriver driver;
    float lowestBody = 10000.0f;
    bool lay = false;
    // Both actions are stored from the same frame, so finding 40 with 41 shows the two wrestlers
    // were in them together, not merely at some time each.
    std::set<std::pair<int32_t, int32_t>> pairs;
    int decidedTick = -1;
    const bool ended = PlayWholeMatch(driver, WholeMatchCases()[1], [&] {
        const WrestlerStatus& b = *driver.Slot(kB).status;
        lowestBody = std::min(lowestBody, b.Body);
        lay = lay || b.action == 32;
        pairs.insert({driver.Slot(kA).status->action, b.action});
        if (decidedTick < 0 && driver.Rules().decided) decidedTick = driver.ticks;
    });
    ASSERT_TRUE(ended) << "state " << int(driver.State()) << " after " << driver.ticks << " ticks";

    EXPECT_LT(lowestBody, 10000.0f) << "no strike landed";
    EXPECT_TRUE(lay);
    EXPECT_TRUE(pairs.count({40, 41})) << "no grapple on the lying wrestler";
    EXPECT_TRUE(pairs.count({42, 43}) || pairs.count({43, 42})) << "no pin";
    EXPECT_LT(driver.ticks, 7200);

    const MatchRules& rules = driver.Rules();
    EXPECT_EQ(rules.resultKind, ResultKind::kPinfall);
    EXPECT_EQ(rules.winnerSlot, kA);
    EXPECT_EQ(rules.result[kA], 1);
    EXPECT_EQ(rules.result[kB], 2);

    // The fall's finish: the pinner on record 144, the pinned on 145, right after the decision.
    ASSERT_GE(decidedTick, 1);
    bool finished = false;
    // Tick n is looked up at index n - 1, so a decision on tick 500 starts the search at entry
    // 499. The assertion above keeps the unsigned subtraction from wrapping.
    for (size_t t = static_cast<size_t>(decidedTick) - 1; t < driver.trace.size(); ++t) {
        const SlotTrace& a = driver.trace[t].slots[kA];
        const SlotTrace& b = driver.trace[t].slots[kB];
        finished = finished || (a.action == 247 && a.moveIndex == 144 && b.action == 247 &&
                                b.moveIndex == 145 && a.moveTable == 0 && b.moveTable == 0);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(driver.Slots().loadedCount, 0);
}

}  // namespace
}  // namespace bex::test
