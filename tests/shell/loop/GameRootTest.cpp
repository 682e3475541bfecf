#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DebugText.h"
#include "shell/loop/GameFrame.h"
#include "support/DebugCapture.h"
#include "support/HeadlessGame.h"

namespace bex {
namespace {

using test::HeadlessGame;

datakit::SampleOptions NoBootSys() {
    datakit::SampleOptions options;
    options.debugSettings = {{"NOBOOTSYS", 1}};
    return options;
}

// Runs one frame and reports the state it dispatched and whether it was presented.
struct FrameRecord {
    int state;
    bool presented;
};

FrameRecord RunOneFrame(HeadlessGame& headless) {
    GameContext& game = headless.Game();
    const int state = game.root.state;
    const int presents = game.graphics.presentCount;
    EXPECT_TRUE(headless.Step());
    return {state, game.graphics.presentCount > presents};
}

TEST(GameRoot, BootsThroughToTheFrontEndWithNoBootSys) {
    HeadlessGame headless(NoBootSys());
    ASSERT_TRUE(headless.Start());
    const std::vector<FrameRecord> expected = {{1, true},    {3, false},  {0, true},
                                               {161, false}, {160, true}, {160, true}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const FrameRecord got = RunOneFrame(headless);
        EXPECT_EQ(got.state, expected[i].state) << "dispatch " << i + 1;
        EXPECT_EQ(got.presented, expected[i].presented) << "dispatch " << i + 1;
    }
    // The menu's Init ran: the edit save's buffer is attached.
    EXPECT_EQ(headless.Game().settings.EditBuffer().size(), GameMenu::kEditBufferBytes);
}

TEST(GameRoot, BootScreensEndWithoutPresentingTheLastFrame) {
    HeadlessGame headless;
    ASSERT_TRUE(headless.Start());
    EXPECT_TRUE(RunOneFrame(headless).presented);
    // The boot screens run for a while; the fake clock is moved on to get through them.
    FrameRecord last{};
    while (headless.Game().root.state == 2) {
        headless.Platform().clock.Advance(60'000'000);
        last = RunOneFrame(headless);
        if (headless.Game().root.state == 2) {
            EXPECT_TRUE(last.presented);
        }
    }
    EXPECT_EQ(last.state, 2);
    EXPECT_FALSE(last.presented);
    const std::vector<FrameRecord> expected = {{3, false}, {0, true}, {161, false}};
    for (size_t i = 0; i < expected.size(); ++i) {
        if (expected[i].state == 161) {
            // The last boot state left the loading screen drawing the loads of the menu's Init.
            EXPECT_EQ(headless.Game().loadingScreen.nMode, 3);
            EXPECT_EQ(headless.Game().models.ProgressUser(), &headless.Game().loadingScreen);
        }
        const FrameRecord got = RunOneFrame(headless);
        EXPECT_EQ(got.state, expected[i].state) << "dispatch " << i + 1;
        EXPECT_EQ(got.presented, expected[i].presented) << "dispatch " << i + 1;
    }
    EXPECT_EQ(headless.Game().models.GetProgressCallback(), nullptr) << "the menu's Init took it";
}

TEST(GameRoot, UnknownStateOnlyPresents) {
    HeadlessGame headless(NoBootSys());
    ASSERT_TRUE(headless.Start());
    headless.Game().root.state = 5;
    const FrameRecord got = RunOneFrame(headless);
    EXPECT_TRUE(got.presented);
    EXPECT_EQ(headless.Game().root.state, 5);
}

TEST(GameRoot, FailingStepHoldsTheStateAndSucceededStepsDoNotRunAgain) {
    HeadlessGame headless(NoBootSys());
    GameRoot& root = headless.Game().root;
    int loadRuns = 0, movieRuns = 0, messageRuns = 0;
    root.initA.Replace("ModelManager::LoadClassData", [&] { return ++loadRuns > 0; });
    // A step that may succeed later (here the movie layer's) is retried every frame.
    root.initA.Replace("MovieLayer::Init",
                       [&] { return ++movieRuns > 2 && headless.Game().movieLayer.Init(); });
    root.initA.Replace("SystemMessages::Init", [&] { return ++messageRuns > 0; });
    std::vector<std::string> lines;
    DebugSink previous = SetDebugSink([&](const std::string& line) { lines.push_back(line); });

    ASSERT_TRUE(headless.Start());
    for (int frame = 0; frame < 2; ++frame) {
        headless.Step();
        EXPECT_EQ(root.state, 1) << "held while the chain fails";
    }
    headless.Step();
    EXPECT_EQ(root.state, 3);
    EXPECT_EQ(loadRuns, 1);
    EXPECT_EQ(movieRuns, 3);
    EXPECT_EQ(messageRuns, 1);
    SetDebugSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("MovieLayer::Init"), std::string::npos);

    // In state 0 the first chain is already done and runs nothing.
    headless.Step();
    EXPECT_EQ(root.state, 0);
    headless.Step();
    EXPECT_EQ(root.state, 161);
    EXPECT_EQ(loadRuns, 1);
}

TEST(GameRoot, ALoaderFailingFrameAfterFrameWritesItsLineOnce) {
    HeadlessGame headless(NoBootSys());
    GameContext& game = headless.Game();
    bool tableThere = false;
    // A loader in a step that is retried: the texture manager's, standing in for any.
    game.root.initA.Replace("TextureManager::Init", [&] {
        if (tableThere) return game.textures.Init();
        return game.sound.Init(game.app.sound,
                               [](const std::string&, std::vector<uint8_t>&) { return false; });
    });
    test::DebugCapture debug;
    ASSERT_TRUE(headless.Start());
    headless.RunFrames(5);
    ASSERT_EQ(game.root.state, 1);
    std::vector<std::string> failed;
    for (const std::string& line : debug.lines) {
        if (line.find("Load Failed") != std::string::npos) failed.push_back(line);
    }
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("TextureManager::Init"), std::string::npos);
    EXPECT_NE(failed[0].find("se_info.bin"), std::string::npos);

    tableThere = true;
    headless.Step();
    EXPECT_EQ(game.root.state, 3);
}

TEST(GameRoot, OneRandomDrawAfterEachDispatchAndNoneWhenTheFrameDoesNotRun) {
    HeadlessGame headless(NoBootSys());
    ASSERT_TRUE(headless.Start());
    GameContext& game = headless.Game();
    // The boot's init chains draw numbers of their own (the hall's random colours); count from
    // the front end on.
    for (int i = 0; i < 20 && game.root.state != 160; ++i)
        headless.Step();
    ASSERT_EQ(game.root.state, 160);
    GameRandom reference = game.random;
    for (int frame = 0; frame < 4; ++frame) {
        headless.Step();
        reference.Next();
        EXPECT_EQ(game.random.State(), reference.State()) << "frame " << frame;
    }
    // Focus lost before the frame's message pump: the platform step answers false.
    headless.Platform().window.Push(WindowEventType::FocusLost);
    const int presents = game.graphics.presentCount;
    headless.Step();
    EXPECT_EQ(game.random.State(), reference.State());
    EXPECT_EQ(game.graphics.presentCount, presents);
    EXPECT_FALSE(game.app.Active());
}

TEST(GameRoot, KillListRunsInItsOrder) {
    HeadlessGame headless(NoBootSys());
    std::vector<std::string> ran;
    for (auto& step : headless.Game().root.killList) {
        step.run = [&ran, name = step.name] { ran.push_back(name); };
    }
    headless.Game().root.KillAll();
    const std::vector<std::string> expected = {
        "MovieLayer::Release",         "FireworksManager::Release", "Superimpose::Release",
        "ScreenEffects::Release",      "Audience::Release",         "Hall::Release",
        "SpotLights::Release",         "ScenePerformers::Release",  "GameMenu::Release",
        "ItemManager::ReleaseHeaders", "LightSet::Release",         "Ring::ReleaseBuffers"};
    EXPECT_EQ(ran, expected);
}

TEST(GameRoot, ShutDownEmptiesEveryTableAndFreesEveryCachedTexture) {
    HeadlessGame headless(NoBootSys());
    ASSERT_TRUE(headless.Start());
    GameContext& game = headless.Game();
    const RecordingDevice& device = *headless.Platform().graphics.lastDevice;
    headless.RunFrames(6);
    ASSERT_EQ(game.root.state, 160);
    // The run loop ends before the shut-down, which runs while the device still exists.
    headless.Platform().window.PostClose();
    while (headless.Step()) {
    }
    const int cached = static_cast<int>(game.app.textures.Count());
    ASSERT_GT(cached, 0);
    const int live = device.LiveTextures();
    // The spots' falloff volume is no cached texture; the kill list frees it too.
    const int falloff = game.spotLights.HasFalloff() ? 1 : 0;
    EXPECT_EQ(falloff, 1);

    GameShutdown(game);
    EXPECT_EQ(game.app.textures.Count(), 0u);
    EXPECT_EQ(game.app.vertexBuffers.Count(), 0u);
    EXPECT_EQ(game.app.indexBuffers.Count(), 0u);
    // Each cached entry held one texture; the application's own targets stay with the device.
    EXPECT_EQ(device.LiveTextures(), live - cached - falloff);
    EXPECT_FALSE(game.spotLights.HasFalloff());
}

}  // namespace
}  // namespace bex
