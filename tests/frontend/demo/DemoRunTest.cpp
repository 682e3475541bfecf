#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/FrontendObjects.h"
#include "frontend/screens/MainMenuScreen.h"
#include "platform/null/RecordingDevice.h"
#include "shell/loop/GameRoot.h"
#include "shell/memory/PoolAllocator.h"
#include "support/FrontEndWorld.h"

namespace bex::test {
namespace {

bool Contains(const std::vector<uint8_t>& road, const std::vector<uint8_t>& part) {
    return std::search(road.begin(), road.end(), part.begin(), part.end()) != road.end();
}

// Loaded by the first match and kept for the run (the sweep spots' picture until the next scene).
std::vector<std::string> KeptAfterTheFirstMatch() {
    std::vector<std::string> stems = {"blood", "elbo", "Spot"};
    for (int n = 0; n <= 64; ++n) {
        if (n == 24 || n == 54 || n == 57 || n == 64) continue;
        char stem[8];
        std::snprintf(stem, sizeof(stem), "I%.3d", n);
        stems.emplace_back(stem);
    }
    return stems;
}

// Left at the prompt, the main menu plays a demo in the full arena; a press in the match ends
// it, the front end comes back with every screen and its intro, and from the first demo on the
// heap and the device come back to the same use. (On the heap the first return may differ from
// its use before the demo by the unsplit remainder of one block: the rebuilt screens fill the
// holes another way.)
TEST(DemoRun, FromTheIdleMenuThroughTheMatchBackToTheMenu) {
    FrontEndWorld w;
    // Thousands of frames whose draws nobody reads; the live counts are kept without the log.
    w.Device().recording = false;
    GameContext& game = w.Game();
    ASSERT_TRUE(w.RunUntil([&] { return w.Menu().GetScreen() == 0; }));
    MainMenuScreen& main = *w.Menu().MainMenu();
    ASSERT_TRUE(w.RunUntil([&] { return main.clock == 5.0f; }));
    const int textures = w.Device().LiveTextures();
    const uint32_t heapBefore = game.app.pool.UsedBytes();
    const std::vector<std::string> kept = KeptAfterTheFirstMatch();
    for (const std::string& stem : kept)
        EXPECT_EQ(game.textures.FindTexture(stem), nullptr) << stem;

    // Preset 5: a one-on-one with two entrances.
    game.demoRotation.played.fill(1);
    game.demoRotation.played[5] = 0;
    game.demoRotation.count = 7;

    std::vector<uint8_t> road;
    std::vector<float> clocks;
    const auto note = [&] {
        if (road.empty() || road.back() != game.root.state) road.push_back(game.root.state);
        if (game.root.state == RootState::kMenu && (clocks.empty() || clocks.back() != main.clock))
            clocks.push_back(main.clock);
        return false;
    };
    w.frameDelta = 4.0f;
    w.RunUntil(
        [&] {
            note();
            return game.root.state == RootState::kPlayHall;
        },
        2000);
    ASSERT_EQ(game.root.state, RootState::kPlayHall);
    EXPECT_TRUE(game.rules.IsDemoMatch());
    EXPECT_EQ(game.demo.preset, 5);
    EXPECT_GE(std::count(clocks.begin(), clocks.end(), 5.0f), 1);
    EXPECT_TRUE(Contains(road, {RootState::kMenu, RootState::kDemoSetUp, RootState::kInitHall}));
    // The entrances play, then the match.
    EXPECT_GE(std::count(road.begin(), road.end(), RootState::kPlayScene), 1);
    EXPECT_NE(std::find(clocks.begin(), clocks.end(), 500.0f), clocks.end());

    w.RunFrames(10);
    EXPECT_EQ(game.root.state, RootState::kPlayHall) << "no end without input";
    w.Press(MenuButton::kConfirm);
    const size_t matchEnd = road.size();
    clocks.clear();
    ASSERT_TRUE(w.RunUntil(
        [&] {
            note();
            return game.root.state == RootState::kMenu && main.clock == 5.0f;
        },
        2000));
    const std::vector<uint8_t> back(road.begin() + static_cast<long>(matchEnd) - 1, road.end());
    EXPECT_TRUE(Contains(back, {RootState::kPlayHall, RootState::kKillHall}));
    EXPECT_TRUE(Contains(back, {RootState::kInitResult, RootState::kResult, RootState::kMenu}))
        << "a demo has no result scene";
    EXPECT_FALSE(game.rules.IsDemoMatch());
    // Back at 561, the screens are rebuilt and the intro runs again from 600.
    ASSERT_FALSE(clocks.empty());
    EXPECT_GE(clocks.front(), 561.0f);
    EXPECT_LT(clocks.front(), 600.0f);
    EXPECT_NE(std::find_if(clocks.begin(), clocks.end(), [](float c) { return c >= 600.0f; }),
              clocks.end());
    for (int index = 0; index < GameMenu::kScreenCount; ++index)
        EXPECT_NE(w.Menu().Screen(index), nullptr) << "screen " << index;
    const uint32_t heap = game.app.pool.UsedBytes();
    EXPECT_GE(heap, heapBefore);
    EXPECT_LE(heap, heapBefore + PoolAllocator::kSplitSlack);
    for (const std::string& stem : kept)
        EXPECT_NE(game.textures.FindTexture(stem), nullptr) << stem;
    EXPECT_EQ(w.Device().LiveTextures(), textures + static_cast<int>(kept.size()));
    const int afterFirst = w.Device().LiveTextures();

    // The next time-out shows the new title, the one after plays the next demo.
    game.demoRotation.played.fill(1);
    game.demoRotation.played[5] = 0;
    game.demoRotation.count = 7;
    ASSERT_TRUE(w.RunUntil([&] { return game.root.state == RootState::kPlayHall; }, 4000));
    w.Press(MenuButton::kConfirm);
    ASSERT_TRUE(w.RunUntil(
        [&] { return game.root.state == RootState::kMenu && main.clock == 5.0f; }, 2000));
    EXPECT_EQ(game.app.pool.UsedBytes(), heap);
    EXPECT_EQ(w.Device().LiveTextures(), afterFirst);
}

}  // namespace
}  // namespace bex::test
