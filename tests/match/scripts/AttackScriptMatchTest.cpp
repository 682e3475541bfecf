/*
 * Plays a whole match in which slot 0 runs an attack script supplied to the driver as an in-memory
 * file, and checks that it closes in on slot 2 and hurts it. The run stops when the other's Body
 * falls below 9000 or after 3000 ticks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FpuWriter.h"
#include "MatchFixtures.h"
#include "match/scripts/AiScript.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

constexpr uint32_t kNeutralAttack = 0x81;
constexpr float kStrikeReach = 8.0f;

// Height is left out, so only the distance along the floor counts.
float GroundDistance(const WrestlerSlot& a, const WrestlerSlot& b) {
    return std::hypot(a.bodyPoint.x - b.bodyPoint.x, a.bodyPoint.z - b.bodyPoint.z);
}

// The computer wrestler's script walks it to the other and strikes once it is close.
TEST(AttackScriptMatch, TheScriptWalksToThePartnerAndItsStrikeLands) {
    MatchDriver driver(
        {{"QUIBFILES\\Fpu\\Attack.fpu", datakit::FpuBytes(datakit::AttackScript())}});
    // No count-outs: nothing ends the match while A walks.
    driver.setUp.ruleWord = 0x0A41;
    driver.setUp.slots[0].script = "Attack.fpu";
    driver.Start();
    ASSERT_TRUE(driver.RunUntilState(RootState::kPlayHall, 20));

    const WrestlerSlot& a = driver.Slot(0);
    const WrestlerSlot& b = driver.Slot(2);
    const float start = GroundDistance(a, b);
    // Starting within reach would let the strike land without any walking.
    ASSERT_GT(start, kStrikeReach);
    bool pressedInReach = false;
    const bool hit = driver.RunUntil(
        [&] {
            // Latched, because the press and the loss of Body need not fall in the same tick.
            if (a.script && a.script->lastHeld == kNeutralAttack)
                pressedInReach = pressedInReach || GroundDistance(a, b) <= kStrikeReach;
            return b.status->Body < 9000.0f;
        },
        3000);
    EXPECT_TRUE(pressedInReach);
    EXPECT_TRUE(hit) << "B's Body " << b.status->Body;
    EXPECT_LT(GroundDistance(a, b), start);
}

}  // namespace
}  // namespace bex::test
