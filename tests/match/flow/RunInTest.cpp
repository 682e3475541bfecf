#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/input/KeyNames.h"
#include "support/DebugCapture.h"
#include "support/MatchDriver.h"

namespace bex {

namespace {

using test::MatchDriver;

constexpr int kPressFrame = 5;

// A's entrance scene plays while B, of the other team, waits; the C key is pad 1's button
// 0x100. A stands within 20 units of where a run-in places B, so the brawl turns into the match
// after its 60 ticks.
struct RunInCase {
    const char* name;
    uint32_t rules = 0x08C1 | RuleFlag::kRunIns;
    uint8_t controller = 1;
    uint8_t team = 1;
    uint8_t runInsAllowed = 1;
    // Held from the first frame on, so never newly pressed during the scene.
    bool heldFromStart = false;
    bool runsIn = false;
    uint8_t firstPerformer = 0;
};

void SetUpEntrance(MatchDriver& driver, const RunInCase& c) {
    driver.setUp.ruleWord = c.rules;
    driver.setUp.slots[0].spot = {0, 12, -25};
    driver.setUp.slots[2].controller = c.controller;
    driver.setUp.slots[2].team = c.team;
    driver.stage.scenePlayer.scenes = {
        StandInScene{{c.firstPerformer, StandInScene::kNoSlot, StandInScene::kNoSlot}}};
    driver.stage.scenePlayer.scenes[0].frames = 600;
    driver.stage.scenePlayer.rivalCaptionWindow = c.runInsAllowed;
    if (c.heldFromStart) driver.Input().HoldKeys({Key::kC});
    driver.Start();
    driver.RunFrames(kPressFrame);
    ASSERT_EQ(driver.State(), RootState::kPlayScene);
    driver.Input().HoldKeys({Key::kC});
    driver.Frame();
    driver.Input().HoldKeys({});
}

bool Visited(const MatchDriver& driver, uint8_t state) {
    return std::find(driver.road.begin(), driver.road.end(), state) != driver.road.end();
}

TEST(RunIn, OfferedOnlyToANewPadPressOfAnotherTeamWhileTheSceneAllowsIt) {
    const RunInCase cases[] = {
        {"no run-in rule", 0x08C1},
        {"same team", 0x08C1 | RuleFlag::kRunIns, 1, 0},
        {"scene forbids", 0x08C1 | RuleFlag::kRunIns, 1, 1, 0},
        {"held, not pressed", 0x08C1 | RuleFlag::kRunIns, 1, 1, 1, true},
        {"computer 5", 0x08C1 | RuleFlag::kRunIns, 5},
        {"computer 6", 0x08C1 | RuleFlag::kRunIns, 6},
        {"computer 200", 0x08C1 | RuleFlag::kRunIns, 200},
        {"empty slot", 0x08C1 | RuleFlag::kRunIns, 0},
        {"pad 1", 0x08C1 | RuleFlag::kRunIns, 1, 1, 1, false, true},
    };
    for (const RunInCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatchDriver driver;
        SetUpEntrance(driver, c);
        driver.RunFrames(3);
        EXPECT_EQ(Visited(driver, RootState::kInitInterScene), c.runsIn);
    }
}

// With no one to run in on, the brawl could never come close and turn into the match: it is
// refused, once, and the scene plays on.
TEST(RunIn, ASceneWithoutAFirstPerformerRefusesTheRunIn) {
    test::DebugCapture capture;
    MatchDriver driver;
    RunInCase c{"no first performer"};
    c.firstPerformer = StandInScene::kNoSlot;
    SetUpEntrance(driver, c);
    driver.RunFrames(60);
    EXPECT_FALSE(Visited(driver, RootState::kInitInterScene));
    EXPECT_EQ(driver.Slots().interScene.active, 0);
    EXPECT_EQ(std::count_if(capture.lines.begin(), capture.lines.end(),
                            [](const std::string& line) {
                                return line.find("run-in refused") != std::string::npos;
                            }),
              1);
}

TEST(RunIn, BrawlTurnsIntoTheMatchWithTheBellOnTheFirstRulesPass) {
    MatchDriver driver;
    SetUpEntrance(driver, {"pad 1"});
    ASSERT_TRUE(driver.RunUntilState(RootState::kKillInterScene, 200));
    const size_t played = driver.played.size();
    driver.Frame();
    EXPECT_EQ(driver.road, (std::vector<uint8_t>{33, 129, 128, 97, 96, 98, 32}));
    EXPECT_EQ(driver.Rules().running, 1);
    const std::vector<SoundManager::SePlay> bell(driver.played.begin() + played,
                                                 driver.played.end());
    EXPECT_NE(std::find(bell.begin(), bell.end(), SoundManager::SePlay{1, 0}), bell.end());
    EXPECT_EQ(driver.Slots().interScene.active, 0);
}

}  // namespace
}  // namespace bex
