// A keyboard player runs in during the sample install's entrance where the rules allow run-ins.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MatchSetUps.h"
#include "match/flow/KeyboardHands.h"
#include "shell/input/KeyNames.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

// The player of the other team presses C (pad button 0x100) while the first wrestler walks in:
// under the run-in rule he runs in, the two brawl and the brawl turns into the match; without it
// the entrance plays on to the match.
TEST(SampleEntranceRunIn, AKeyboardPlayerRunsInOnlyUnderTheRunInRule) {
    for (const bool rule : {true, false}) {
        SCOPED_TRACE(rule ? "run-in rule" : "no run-in rule");
        datakit::MatchSetUp kit = datakit::SampleScenario();
        if (rule) kit.ruleWord |= RuleFlag::kRunIns;
        MatchDriver match(MatchWorld::SampleInstall{}, kit);
        match.setUp.slots[kCpu].controller = 1;
        match.SetRecording(false);
        match.QueueSampleEntrance();
        match.Start();
        ASSERT_TRUE(match.RunUntil(
            [&] {
                return match.State() == RootState::kPlayScene &&
                       match.Game().scenePlayer.clock > 50.0f;
            },
            400));
        match.Input().HoldKeys({Key::kC});
        match.Frame();
        match.Input().HoldKeys({});
        const bool reached = match.RunUntilState(RootState::kPlayHall, 1200);
        const std::vector<uint8_t>& road = match.road;
        EXPECT_EQ(std::find(road.begin(), road.end(), RootState::kInitInterScene) != road.end(),
                  rule);
        EXPECT_TRUE(reached);
    }
}

}  // namespace
}  // namespace bex::test
