/*
 * Checks the tools the match tests lean on: FirstDifference, which puts the first mismatch of two
 * traces into words, and the recording switch of MatchDriver, which stops the logs from growing
 * while ticks are still counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

// The comparison names the first tick and field where two traces part.
TEST(TraceDifference, NamesTheFirstDifferingTickAndField) {
    struct Case {
        std::function<void(std::vector<TickTrace>&)> change;
        std::string expected;
    };
    // Each change is made to three blank ticks and compared with three untouched ones, so a
    // message reads changed value first, blank value second. The third case alters ticks 1 and 2
    // and only tick 1 is named. A shorter trace is reported by its length.
    const std::vector<Case> cases = {
        {[](std::vector<TickTrace>&) {}, ""},
        {[](std::vector<TickTrace>& t) { t[1].random = 7; }, "tick 1 random: 7 vs 0"},
        {[](std::vector<TickTrace>& t) {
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
        std::vector<TickTrace> changed(3);
        c.change(changed);
        EXPECT_EQ(FirstDifference(changed, std::vector<TickTrace>(3)), c.expected);
    }
}

// With recording off a long run keeps no trace, stage, sound or device log, and still counts
// its ticks.
TEST(DriverRecords, OffKeepsNothingButTheTickCount) {
    MatchDriver driver;
    driver.Start();
    ASSERT_TRUE(driver.RunUntilState(RootState::kPlayHall, 20));
    const RecordingDevice& device = *driver.world.headless.Platform().graphics.lastDevice;
    driver.SetRecording(false);
    driver.trace.clear();
    driver.stage.log.calls.clear();
    // The device's logs are not emptied like the others, so their sizes are noted and must not
    // move.
    const size_t deviceCalls = device.Log().size();
    const size_t draws = device.Draws().size();
    const int ticks = driver.ticks;

    driver.RunFrames(5);
    EXPECT_EQ(driver.ticks, ticks + 5);
    EXPECT_TRUE(driver.trace.empty());
    EXPECT_EQ(driver.stage.log.Size(), 0u);
    EXPECT_EQ(device.Log().size(), deviceCalls);
    EXPECT_EQ(device.Draws().size(), draws);

    driver.SetRecording(true);
    driver.Frame();
    // The trace was emptied above, so its one entry is the tick of this frame.
    EXPECT_EQ(driver.trace.size(), 1u);
    EXPECT_GT(device.Log().size(), deviceCalls);
}

}  // namespace
}  // namespace bex::test
