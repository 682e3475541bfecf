#include <gtest/gtest.h>

#include "frontend/screens/MainMenuFixture.h"
#include "shell/loop/GameRoot.h"
#include "support/FakeMatchDriver.h"

namespace bex::test {
namespace {

using MainMenuIdleTest = MainMenuFixture;

// Left at the prompt, the menu alternates the demo and the new-title screen; each time-out
// follows the fly-past that the idle counter starts at 500.
TEST_F(MainMenuIdleTest, TimeOutsAlternateTheDemoAndTheNewTitle) {
    ToPrompt();
    W().frameDelta = 4.0f;
    DemoPadWatch& watch = Frontend().demoPadWatch;
    FakeMatchDriver driver(W().Game());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("time-out " + std::to_string(round + 1));
        const bool demoRound = round != 1;
        // 1720 ticks at the prompt, counted in steps of 4 from what the arrival counted.
        const float counted = Main().idleCounter;
        int frames = 0;
        ASSERT_TRUE(W().RunUntil(
            [&] {
                ++frames;
                return Clock() != 5.0f;
            },
            500));
        EXPECT_GE(counted + 4.0f * static_cast<float>(frames), MainMenuScreen::kIdleTicks);
        EXPECT_LT(counted + 4.0f * static_cast<float>(frames - 1), MainMenuScreen::kIdleTicks);
        EXPECT_EQ(Clock(), 500.0f);
        EXPECT_EQ(Main().idleCounter, 0.0f);
        ASSERT_TRUE(W().RunUntil([&] { return Clock() >= 556.0f; }, 20));
        // What a demo's touch left in the watch.
        watch.inputSeen = 1;
        watch.inUse.fill(1);
        W().TakeSoundRequests();
        W().Frame();
        if (demoRound) {
            EXPECT_EQ(Clock(), 561.0f);
            EXPECT_EQ(Main().idleToggle, 0);
            EXPECT_EQ(W().Game().root.state, RootState::kDemoSetUp);
            // Only the main menu stays through the demo; the others are made again after it.
            for (int index = 1; index < GameMenu::kScreenCount; ++index)
                EXPECT_EQ(W().Menu().Screen(index), nullptr) << "screen " << index;
            // The demo's match comes back to the menu; the next menu frame rebuilds and starts
            // the music and the prompt's effect.
            ASSERT_TRUE(
                W().RunUntil([&] { return W().Game().root.state == RootState::kMenu; }, 20));
            W().TakeSoundRequests();
            W().Frame();
            bool music = false, effect = false;
            for (const SoundManager::Request& r : W().TakeSoundRequests()) {
                music |= r.kind == Kind::kMusic && r.name == W().Menu().musicNames[0].data();
                effect |= r.kind == Kind::kEffect && r.number == 100;
            }
            EXPECT_TRUE(music && effect);
            for (int index = 0; index < GameMenu::kScreenCount; ++index)
                EXPECT_NE(W().Menu().Screen(index), nullptr) << "screen " << index;
            ASSERT_TRUE(W().RunUntil([&] { return Clock() < 100.0f; }, 40))
                << "through the low swing back to the start";
            EXPECT_GE(Clock(), 0.0f);
        } else {
            EXPECT_EQ(Main().idleToggle, 1);
            EXPECT_EQ(W().Menu().GetScreen(), GameMenu::kNewTitle);
            EXPECT_EQ(watch.inputSeen, 0);
            for (int pad = 0; pad < PadState::kPads; ++pad)
                EXPECT_EQ(watch.inUse[static_cast<size_t>(pad)],
                          W().Game().pads.Pad(pad).connected);
            bool stopped = false;
            for (const SoundManager::Request& r : W().TakeSoundRequests())
                stopped |= r.kind == Kind::kStopMusic;
            EXPECT_TRUE(stopped);
            EXPECT_EQ(Clock(), 0.0f) << "reset for when the new title hands back";
            ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == 0; }, 200));
        }
        ASSERT_TRUE(W().RunUntil([&] { return Clock() == 5.0f; }, 40));
    }
    EXPECT_EQ(driver.matches, 2);
}

}  // namespace
}  // namespace bex::test
