/*
 * Plays 600 ticks of a match with the driver's default script in slot 0 and checks that every
 * traced tick repeats the first one's action, position and facing, and that the script ends on its
 * first cell with nothing held.
 */
#include <gtest/gtest.h>

#include "match/scripts/AiScript.h"
#include "platform/null/RecordingDevice.h"
#include "shell/input/PadState.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

TEST(IdleScriptMatch, AComputerWrestlerUnderTheIdleScriptStandsFor600Ticks) {
    MatchDriver driver;
    // No count-outs: nothing ends the match while both stand.
    driver.setUp.ruleWord = 0x0A41;
    // The trace is read, the draws of 600 ticks are not.
    driver.world.headless.Platform().graphics.lastDevice->recording = false;
    driver.Start();
    ASSERT_TRUE(driver.RunUntilState(RootState::kPlayHall, 20));
    ASSERT_TRUE(driver.RunTicks(600));
    // A shorter trace would let the loop below pass on too few rows, and front() needs at least
    // one.
    ASSERT_GE(driver.trace.size(), 600u);
    const SlotTrace& first = driver.trace.front().slots[0];
    for (const TickTrace& row : driver.trace) {
        SCOPED_TRACE(row.frame);
        const SlotTrace& a = row.slots[0];
        ASSERT_EQ(a.action, first.action);
        ASSERT_EQ(a.position, first.position);
        ASSERT_EQ(a.facing, first.facing);
    }
    const AiScript* script = driver.Slot(0).script;
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->lastHeld, PadBit::kNone);
    EXPECT_EQ(driver.Slot(0).status->steering, 0.0f);
    EXPECT_EQ(script->cursorX, 0);
    EXPECT_EQ(script->cursorY, 0);
}

}  // namespace
}  // namespace bex::test
