#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchSetUps.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/motion/MotionHeaders.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/loop/GameRoot.h"
#include "support/BootedGame.h"
#include "support/DebugCapture.h"
#include "support/MatchWorld.h"

namespace bex::test {
namespace {

std::vector<std::string> ErrorLines(const DebugCapture& debug) {
    std::vector<std::string> errors;
    for (const std::string& line : debug.lines) {
        if (line.find("*** Error ***") != std::string::npos) errors.push_back(line);
    }
    return errors;
}

// Plays a set-up over the sample install's own archives as a match loader would: the rules and
// the load requests from the set-up, then the game root's states a frame at a time over the
// fake clock, with the stage's stand-ins.
class SampleMatch {
public:
    static constexpr int64_t kFrameNs = 18'000'000;

    explicit SampleMatch(const datakit::MatchSetUp& setUp) : world(MatchWorld::SampleInstall{}) {
        GameContext& game = Game();
        game.pads.Init();
        game.effects.Create();
        MatchRules& rules = game.rules;
        rules.ruleWord = setUp.ruleWord;
        rules.matchType = setUp.matchType;
        rules.displayFlags = setUp.displayFlags;
        rules.ringVariant = setUp.ringVariant;
        game.scripts.difficulty = 0;
        for (const datakit::MatchEntrant& entrant : setUp.entrants) {
            rules.team.at(entrant.slot) = entrant.team;
            rules.participantFlags.at(entrant.slot) = entrant.participantFlags;
            WrestlerLoadRequest request;
            request.slot = entrant.slot;
            request.controller = entrant.controller;
            request.modelScale = entrant.scale;
            request.start = {entrant.start[0], entrant.start[1], entrant.start[2]};
            request.partner = entrant.partner;
            request.displayName = entrant.displayName.c_str();
            request.skeletonName = entrant.skeleton.c_str();
            request.collisionName = entrant.collision.c_str();
            request.motionHeaderName = entrant.motionHeaders.c_str();
            for (size_t k = 0; k < entrant.models.size(); ++k)
                request.modelNames[k] = entrant.models[k].c_str();
            request.scriptName = entrant.script.c_str();
            world.Load(request);
        }
        game.root.state = RootState::kInitHall;
    }

    void Frame() {
        GameContext& game = Game();
        world.headless.Platform().clock.Advance(kFrameNs);
        game.pads.Update();
        game.frame.delta = 1.0f;
        game.root.Dispatch();
        // As the game's frame does after every dispatch.
        game.random.Next();
    }
    // Frames until the state is the given one; false when limit frames pass first.
    bool RunUntilState(uint8_t state, int limit) {
        for (int i = 0; i < limit; ++i) {
            Frame();
            if (Game().root.state == state) return true;
        }
        return false;
    }

    GameContext& Game() { return world.Game(); }

    MatchWorld world;
};

TEST(SampleInstall, BootsHeadlessWithTheSceneScriptsAndEveryInitChainDone) {
    DebugCapture debug;
    BootedGame booted;
    GameContext& game = booted.Game();
    EXPECT_EQ(game.root.state, RootState::kMenu);
    EXPECT_TRUE(game.root.initA.Done());
    EXPECT_TRUE(game.root.initB.Done());
    EXPECT_TRUE(game.root.initC.Done());
    const WrestlerSlots& slots = game.wrestlers;
    for (const AiScript* script : slots.homeScripts)
        EXPECT_NE(script, nullptr);
    for (const AiScript* script : slots.interSceneScripts)
        EXPECT_NE(script, nullptr);
    for (const AiScript* script : slots.runInScripts)
        EXPECT_NE(script, nullptr);
    EXPECT_EQ(ErrorLines(debug), std::vector<std::string>{});
}

// The sample's own spheres, motion headers, models and scripts, read back the way a match loads
// them: every sphere on a bone of the sample skeleton, every move on a motion of the sample.
TEST(SampleInstall, TheSampleWrestlersLoadEveryFileTheirRequestsName) {
    DebugCapture debug;
    SampleMatch match(datakit::SampleScenario());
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
    SampleMatch match(datakit::SampleScenario());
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

}  // namespace
}  // namespace bex::test
