#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "MatchSetUps.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/motion/MotionHeaders.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/loop/GameRoot.h"
#include "support/BootedGame.h"
#include "support/DebugCapture.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

std::vector<std::string> ErrorLines(const DebugCapture& debug) {
    std::vector<std::string> errors;
    for (const std::string& line : debug.lines) {
        if (line.find("*** Error ***") != std::string::npos) errors.push_back(line);
    }
    return errors;
}

TEST(SampleInstall, BootsHeadlessWithTheSceneScriptsAndEveryInitChainDone) {
    DebugCapture debug;
    BootedGame booted;
    GameContext& game = booted.Game();
    EXPECT_EQ(game.root.state, RootState::kMenu);
    EXPECT_TRUE(game.root.initA.Done());
    EXPECT_TRUE(game.root.initB.Done());
    EXPECT_TRUE(game.root.initC.Done());
    const WrestlerSlots& slots = game.wrestlers;
    for (const AiScript* script : slots.sceneScripts.Home())
        EXPECT_NE(script, nullptr);
    for (const AiScript* script : slots.sceneScripts.InterScene())
        EXPECT_NE(script, nullptr);
    for (const AiScript* script : slots.sceneScripts.RunIn())
        EXPECT_NE(script, nullptr);
    EXPECT_EQ(ErrorLines(debug), std::vector<std::string>{});
}

// The sample's own spheres, motion headers, models and scripts, read back the way a match loads
// them: every sphere on a bone of the sample skeleton, every move on a motion of the sample.
TEST(SampleInstall, TheSampleWrestlersLoadEveryFileTheirRequestsName) {
    DebugCapture debug;
    MatchDriver match(MatchWorld::SampleInstall{}, datakit::SampleScenario());
    match.Start();
    for (int slot : {0, 2}) {
        SCOPED_TRACE(slot);
        const WrestlerSlot& s = match.Game().wrestlers.slots.at(static_cast<size_t>(slot));
        ASSERT_NE(s.skeleton, nullptr);
        ASSERT_NE(s.spheres, nullptr);
        ASSERT_EQ(s.spheres->spheres.size(), 17u);
        for (const CollisionSphere& sphere : s.spheres->spheres)
            EXPECT_NE(sphere.bone, nullptr) << sphere.boneName;
        ASSERT_NE(s.motionHeaders, nullptr);
        EXPECT_GE(s.motionHeaders->counts[0], 405);
        for (const std::vector<DescB>& table : s.motionHeaders->records) {
            for (const DescB& record : table)
                EXPECT_NE(record.pFMO, nullptr);
        }
        EXPECT_NE(s.partModels[0], nullptr);
        EXPECT_NE(s.script, nullptr);
    }
    EXPECT_EQ(ErrorLines(debug), std::vector<std::string>{});
}

TEST(SampleInstall, TheSampleWrestlersPlayTheCountOutToItsDecision) {
    DebugCapture debug;
    MatchDriver match(MatchWorld::SampleInstall{}, datakit::SampleScenario());
    match.SetRecording(false);
    match.Start();
    GameContext& game = match.Game();
    ASSERT_TRUE(match.RunUntilState(RootState::kPlayHall, 20));
    game.wrestlers.PlaceWrestler(2, 0, 0, 50);
    ASSERT_TRUE(match.RunUntilState(RootState::kKillHall, 3000));

    const MatchRules& rules = game.rules;
    EXPECT_EQ(rules.winnerSlot, 0);
    EXPECT_EQ(rules.resultKind, ResultKind::kCountOut);
    EXPECT_EQ(rules.participantFlags[2], ParticipantFlag::kLost | ParticipantFlag::kOut);
    ASSERT_TRUE(match.RunUntilState(RootState::kMenu, 10));
    EXPECT_EQ(game.wrestlers.loadedCount, 0);
    EXPECT_EQ(ErrorLines(debug), std::vector<std::string>{});
}

// The sample's superstars run "Brawl.fpu": against a player who presses nothing, under rules with
// rope breaks (a pin with the pinned one's spheres out at the ropes is broken), the computer wears
// him down and pins him to the referee's decision in about two minutes (7,000 ticks): a wrestler
// who never mashes never kicks out. Two computers fight longer (SampleMatchLength).
TEST(SampleInstall, TheComputersFightToAPinfall) {
    struct Case {
        const char* name;
        std::array<uint8_t, 2> controllers;
        std::array<const char*, 2> scripts;
    };
    const Case cases[] = {
        {"computer against an idle pad", {5, 1}, {"Brawl.fpu", "Idle.fpu"}},
        {"idle pad against the computer", {1, 5}, {"Idle.fpu", "Brawl.fpu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DebugCapture debug;
        datakit::MatchSetUp kit = datakit::SampleScenario();
        kit.ruleWord = RuleFlag::kFallsInRing | RuleFlag::kTimeLimit60 | RuleFlag::kNoCountOut |
                       RuleFlag::kPinfalls | RuleFlag::kSubmissions | RuleFlag::kRopeBreaks;
        for (size_t k = 0; k < 2; ++k) {
            kit.entrants[k].controller = c.controllers[k];
            kit.entrants[k].script = c.scripts[k];
        }
        MatchDriver match(MatchWorld::SampleInstall{}, kit);
        match.SetRecording(false);
        match.Start();
        GameContext& game = match.Game();
        ASSERT_TRUE(match.RunUntilState(RootState::kPlayHall, 20));
        ASSERT_TRUE(match.RunUntilState(RootState::kKillHall, 10000));
        const MatchRules& rules = game.rules;
        EXPECT_EQ(rules.resultKind, ResultKind::kPinfall);
        EXPECT_EQ(rules.winnerSlot, c.controllers[0] == 5 ? 0 : 2);
        EXPECT_EQ(ErrorLines(debug), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace bex::test
