/*
 * Sends the root state machine from kInitHall back to kMenu with FakeMatchDriver answering for the
 * match, then checks what that trip left behind. Each test sets root.state by hand, runs frames
 * through RunUntil, and compares the driver's road of visited states with a fixed list. Around
 * that road the tests look at the scripted result in the rules, the calls made to the front end,
 * and the wrestler slots, which must end empty. LoadRequestLog is attached before anything is
 * loaded, so that it sees each request.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell/memory/GameHeap.h"
#include "support/FakeMatchDriver.h"
#include "support/FrontEndWorld.h"
#include "support/LoadRequestLog.h"
#include "support/RecordingOverlays.h"

namespace bex::test {
namespace {

// The longest road expected below has six entries, so twenty frames leave room, and a machine that
// never reaches the menu fails the test instead of hanging it.
constexpr int kFrameLimit = 20;

// Looks at the live wrestler, the slot's own in-use mark and the shared count, because one of them
// could be cleared while another still claims a wrestler.
bool NoWrestlerLoaded(WrestlerSlots& slots) {
    for (int slot = 0; slot < MatchRules::kSlots; ++slot) {
        if (slots.Live(slot) || slots.slots[static_cast<size_t>(slot)].InUse()) return false;
    }
    return slots.loadedCount == 0;
}

TEST(FakeMatchDriver, TakesTheRootFromTheMatchBackToTheMenuWithTheScriptedResult) {
    FrontEndWorld world;
    GameContext& game = world.Game();
    LoadRequestLog loads(game.wrestlers);
    FakeMatchDriver driver(game, ScriptedMatchResult::OneOnOne(0, ResultKind::kSubmission, 4321));
    game.root.state = RootState::kInitHall;
    ASSERT_TRUE(world.RunUntil([&] { return game.root.state == RootState::kMenu; }, kFrameLimit));

    const MatchRules& rules = game.rules;
    // 1 marks the winner in slot 0 and 2 the loser in slot 2; the slots outside this one-on-one
    // stay 0.
    EXPECT_EQ(rules.result, (std::array<uint8_t, MatchRules::kSlots>{1, 0, 2, 0, 0, 0}));
    EXPECT_EQ(rules.resultKind, ResultKind::kSubmission);
    EXPECT_EQ(rules.clockAtDecision, 4321.0f);
    EXPECT_EQ(rules.winnerSlot, 0);
    EXPECT_EQ(rules.decided, 1);
    // The game's front end chooses no result scene yet.
    EXPECT_EQ(driver.road, (std::vector<uint8_t>{33, 193, 194}));
    EXPECT_EQ(driver.matches, 1);
    // The scripted match asks the loader for nothing, so the empty slots checked next say nothing
    // about unloading; the last test covers that.
    EXPECT_TRUE(loads.requests.empty());
    EXPECT_TRUE(NoWrestlerLoaded(game.wrestlers));
}

// The front end's calls of the result states, in order, whatever the front end answers.
TEST(FakeMatchDriver, MakesTheResultStatesCallsOfTheFrontEnd) {
    struct Case {
        const char* name;
        int scene;
        bool starts;
        int sceneFrames;
        std::vector<uint8_t> road;
        std::vector<std::string> calls;
    };
    // State 192 appears once for each drawn frame of the scene: three frames give three 192s and
    // three DrawResultScene calls. A scene that does not start goes from 193 straight to 194.
    const Case cases[] = {
        {"no result scene",
         FrontEndStage::kNoResultScene,
         true,
         1,
         {33, 193, 194},
         {"LoadingScreen::Release", "ChooseResultScene", "LoadingScreen::Start",
          "StepResultScene"}},
        {"a scene of three frames",
         1,
         true,
         3,
         {33, 193, 192, 192, 192, 194},
         {"LoadingScreen::Release", "ChooseResultScene", "SetUpResultScene", "StartResultScene",
          "DrawResultScene", "DrawResultScene", "DrawResultScene", "LoadingScreen::Start",
          "StepResultScene"}},
        {"a scene that does not start",
         1,
         false,
         1,
         {33, 193, 194},
         {"LoadingScreen::Release", "ChooseResultScene", "SetUpResultScene", "StartResultScene",
          "LoadingScreen::Start", "StepResultScene"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontEndWorld world;
        GameContext& game = world.Game();
        StageLog log;
        FrontEndRecorder front(log);
        front.resultScene = c.scene;
        front.resultStarts = c.starts;
        front.resultSceneFrames = c.sceneFrames;
        // The recorder is destroyed before the world, so the old pointer is kept here and put back
        // at the end of each case.
        FrontEndStage* const hooks = std::exchange(game.stage.frontEnd, &front);
        {
            FakeMatchDriver driver(game);
            game.root.state = RootState::kInitHall;
            // An ASSERT would return at once and skip restoring the front end below.
            EXPECT_TRUE(
                world.RunUntil([&] { return game.root.state == RootState::kMenu; }, kFrameLimit));
            EXPECT_EQ(driver.road, c.road);
        }
        EXPECT_EQ(log.calls, c.calls);
        game.stage.frontEnd = hooks;
    }
}

TEST(FakeMatchDriver, UnloadsWhatTheMatchLoadedAndTheLogKeepsEveryRequest) {
    FrontEndWorld world;
    GameContext& game = world.Game();
    LoadRequestLog loads(game.wrestlers);

    WrestlerLoadRequest wrestler;
    wrestler.slot = 2;
    wrestler.controller = 5;
    wrestler.modelScale = 1.0f;
    wrestler.partner = 0;
    wrestler.displayName = "ONE";
    wrestler.skeletonName = "Male0000.fcl";
    wrestler.themeName = static_cast<char*>(MemAlloc(LoggedLoadRequest::kThemeBytes));
    ASSERT_NE(wrestler.themeName, nullptr);
    // Thirty-two letters and no end inside the block.
    std::memset(wrestler.themeName, 'm', LoggedLoadRequest::kThemeBytes);
    wrestler.matchItems = HeapNew<ItemSet>();
    ASSERT_NE(wrestler.matchItems, nullptr);
    wrestler.matchItems->held = 7;
    WrestlerLoadRequest refused;
    refused.slot = 1;
    refused.displayName = "NOBODY";
    for (const WrestlerLoadRequest* request : {&wrestler, &refused}) {
        game.wrestlers.pendingRequest = request;
        game.wrestlers.LoadWrestler();
    }
    // Both requests are locals of this test, so the slots must not keep pointing at them.
    game.wrestlers.pendingRequest = nullptr;
    ASSERT_NE(game.wrestlers.Live(2), nullptr);

    ASSERT_EQ(loads.requests.size(), 2u);
    const LoggedLoadRequest& first = loads.requests[0];
    EXPECT_EQ(first.fields.slot, 2);
    EXPECT_EQ(first.fields.controller, 5);
    EXPECT_EQ(first.displayName, "ONE");
    EXPECT_EQ(first.skeletonName, "Male0000.fcl");
    // Exactly kThemeBytes letters show that the log's copy stops at the block's size and does not
    // look for a terminator.
    EXPECT_EQ(first.themeName, std::string(LoggedLoadRequest::kThemeBytes, 'm'));
    ASSERT_TRUE(first.matchItems.has_value());
    EXPECT_EQ(first.matchItems->held, 7);
    EXPECT_FALSE(first.entranceItems.has_value());
    EXPECT_EQ(first.fields.themeName, nullptr);
    EXPECT_EQ(loads.requests[1].displayName, "NOBODY");
    EXPECT_EQ(loads.requests[1].fields.controller, 0);

    // The driver comes in only now, after a real load. Slot 2 was asserted live above, so finding
    // it empty afterwards proves the road unloaded it.
    FakeMatchDriver driver(game);
    game.root.state = RootState::kInitHall;
    ASSERT_TRUE(world.RunUntil([&] { return game.root.state == RootState::kMenu; }, kFrameLimit));
    EXPECT_TRUE(NoWrestlerLoaded(game.wrestlers));
}

}  // namespace
}  // namespace bex::test
