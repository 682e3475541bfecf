/*
 * Plays matches through a MatchDriver and checks the order of root states they pass through and
 * what one frame runs. Two tests end the match early from a log callback and compare the complete
 * road of states; the fixture's tests stop in the play state and count log entries, ticks and
 * device calls across a few frames. The logs keep growing from the start of the match, so these
 * tests note a position first and count only from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MatchDriver.h"

namespace bex {

namespace {

using test::MatchDriver;

// The device calls of the frames since the given position of its log.
std::vector<std::string> DeviceCallsSince(MatchDriver& driver, size_t from) {
    const std::vector<std::string>& log =
        driver.world.headless.Platform().graphics.lastDevice->Log();
    // The result is a copy, so frames run later do not change it. `from` must not exceed the log's
    // size, or the range would be invalid.
    return {log.begin() + static_cast<std::ptrdiff_t>(from), log.end()};
}

int CountStartingWith(const std::vector<std::string>& calls, const std::string& prefix) {
    int n = 0;
    for (const std::string& call : calls)
        n += call.starts_with(prefix) ? 1 : 0;
    return n;
}

// A match that is ended from the pause menu (state 35) on the given frame of state 32; with
// two idle wrestlers in the ring nothing else would end it.
void EndFromPauseMenuAfter(MatchDriver& driver, int frames, uint8_t endState) {
    // The mutable callback counts in its own copy of `seen`, which outlives this function. It
    // holds the driver by reference, so the driver must outlive the callback. Testing for equality
    // writes the state on one call only, so later pause menu frames cannot force it again.
    int seen = 0;
    driver.stage.log.onCall = [&driver, seen, frames, endState](std::string_view call) mutable {
        if (call == "PauseMenu::Frame" && ++seen == frames) driver.Game().root.state = endState;
    };
}

TEST(MatchRoad, EmptySceneListRunsEveryStateAndUnloadsTheWrestlers) {
    MatchDriver driver;
    driver.Start();
    EndFromPauseMenuAfter(driver, 20, RootState::kKillHall);
    ASSERT_TRUE(driver.RunUntilState(RootState::kResult, 100));
    // Both wrestlers are still loaded when the result state is reached; the single frame after
    // this check has to unload them.
    EXPECT_EQ(driver.Slots().loadedCount, 2);
    driver.Frame();
    EXPECT_EQ(driver.State(), RootState::kMenu);
    EXPECT_EQ(driver.road, (std::vector<uint8_t>{33, 129, 128, 130, 34, 32, 35, 193, 194, 160}));
    EXPECT_EQ(driver.Slots().loadedCount, 0);
    EXPECT_FALSE(driver.Slot(0).InUse());
    EXPECT_FALSE(driver.Slot(2).InUse());
}

TEST(MatchRoad, QuitFromThePauseMenuUnloadsEverythingAndReturnsToTheMenus) {
    MatchDriver driver;
    driver.Start();
    EndFromPauseMenuAfter(driver, 5, RootState::kKillHall3);
    ASSERT_TRUE(driver.RunUntilState(RootState::kMenu, 100));
    // 37 takes the place of 35 here and leads straight to 160, without the 193 and 194 of the
    // other road.
    EXPECT_EQ(driver.road, (std::vector<uint8_t>{33, 129, 128, 130, 34, 32, 37, 160}));
    EXPECT_EQ(driver.Slots().loadedCount, 0);
    const test::StageLog& log = driver.stage.log;
    EXPECT_EQ(log.Count("GameMenu::ReturnFromQuitMatch"), 1);
    EXPECT_EQ(log.Count("GameMenu::ReturnFromMatch"), 0);
    for (const char* released : {"ItemManager::Release", "Audience::ReleaseScreenPictures",
                                 "EffectList::Clear", "MatchMusic::Stop"}) {
        EXPECT_EQ(log.Count(released), 1) << released;
    }
}

class PlayHall : public testing::Test {
protected:
    void SetUp() override {
        driver.Start();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // being in the play state.
        ASSERT_TRUE(driver.RunUntilState(RootState::kPlayHall, 20));
        driver.RunFrames(2);
    }
    MatchDriver driver;
};

TEST_F(PlayHall, EachFrameRunsItsWholeTicksAndTheRulesOnce) {
    struct Case {
        float delta;
        int ticks;
    };
    // The ticks are the delta cut to a whole number, but at least one: 0.6 gives 1 and 3.7 gives
    // 3, while the start clock still moves by the full 3.7.
    for (const Case& c : {Case{0.6f, 1}, Case{1.0f, 1}, Case{3.7f, 3}}) {
        SCOPED_TRACE(c.delta);
        const size_t from = driver.stage.log.Size();
        const int ticks = driver.ticks;
        // The start sequence's clock moves by the frame's delta once per rules pass.
        const float startClock = driver.Rules().startClock;
        driver.frameDelta = c.delta;
        driver.Frame();
        const test::StageLog& log = driver.stage.log;
        EXPECT_EQ(driver.ticks - ticks, c.ticks);
        for (const char* perTick : {"EffectList::Frame", "Ring::Frame", "ParticleSystem::Update",
                                    "MatchCamera::Update"}) {
            EXPECT_EQ(log.Count(perTick, from), c.ticks) << perTick;
        }
        for (const char* perFrame : {"MatchMusic::Frame", "Hall::Frame", "HallFog::Frame",
                                     "CameraFlashes::Frame", "PauseMenu::Frame"}) {
            EXPECT_EQ(log.Count(perFrame, from), 1) << perFrame;
        }
        // Subtracting two float clock values can round, so this comparison allows a small
        // tolerance.
        EXPECT_FLOAT_EQ(driver.Rules().startClock - startClock, c.delta);
        EXPECT_EQ(driver.Game().frame.delta, c.delta);
    }
}

TEST_F(PlayHall, OpenPauseMenuHoldsTheMatchAndShowsTheLastScene) {
    const size_t from = driver.stage.log.Size();
    // Copying the whole device log is just the way to get its present length.
    const size_t deviceFrom = DeviceCallsSince(driver, 0).size();
    const int ticks = driver.ticks;
    const float startClock = driver.Rules().startClock;
    driver.stage.pauseMenu.open = true;
    driver.RunFrames(3);

    const test::StageLog& log = driver.stage.log;
    EXPECT_EQ(driver.ticks, ticks);
    EXPECT_EQ(driver.Rules().startClock, startClock);
    for (const char* held : {"MatchMusic::Frame", "MatchCamera::Update", "MatchCamera::ApplyView",
                             "EffectList::Frame", "Ring::Draw", "InfoDraw::Draw"}) {
        EXPECT_EQ(log.Count(held, from), 0) << held;
    }
    for (const char* shown : {"PauseMenu::Frame", "GaugeHud::Draw", "PauseMenu::DrawOverlay"})
        EXPECT_EQ(log.Count(shown, from), 3) << shown;
    // The scene texture goes to the screen again: no scene target is bound and nothing else of
    // the 3D scene is drawn.
    const std::vector<std::string> device = DeviceCallsSince(driver, deviceFrom);
    EXPECT_EQ(CountStartingWith(device, "SetRenderTarget"), 0);
    // One draw for each of the three frames. The match is by prefix, so a longer call name that
    // begins the same way would count too.
    EXPECT_EQ(CountStartingWith(device, "DrawPrimitive"), 3);

    driver.stage.pauseMenu.open = false;
    driver.Frame();
    // Ticks held back by the menu are not caught up: the first frame after closing it adds just
    // one.
    EXPECT_EQ(driver.ticks, ticks + 1);
}

}  // namespace
}  // namespace bex
