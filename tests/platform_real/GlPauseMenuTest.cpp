/*
 * Renders the pause menu's overlay from fields set by hand, without any input, and compares two of
 * its states with golden images. The fixture starts the game and steps it towards its menu state;
 * each render then clears the back buffer, draws the overlay and reads the pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "SampleInstall.h"
#include "arena/ArenaObjects.h"
#include "shell/loop/GameRoot.h"

namespace bex::test {
namespace {

// The sample pause menu on the real GL device, over a mid-grey picture so that the dim layer
// shows.
class GlPauseMenu : public ::testing::Test {
protected:
    // The limit of 20 steps ends the loop even if the menu state is not reached. A constructor
    // cannot use ASSERT, so a failed start is only recorded here.
    GlPauseMenu() {
        HeadlessGame& headless = gl_.Headless();
        EXPECT_TRUE(headless.Start());
        for (int i = 0; i < 20 && headless.Game().root.state != RootState::kMenu; ++i)
            headless.Step();
    }

    std::vector<uint32_t> Render() {
        GameContext& g = gl_.Headless().Game();
        RenderDevice& device = *g.app.Device();
        g.graphics.SetRenderTarget(device.GetBackBuffer(), nullptr);
        g.graphics.Clear(0xFF808080u, 1.0f, 0);
        g.graphics.BeginScene();
        g.pauseMenu.DrawOverlay();
        g.graphics.EndScene();
        std::vector<uint32_t> frame;
        EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
        return frame;
    }

    GlGame gl_{datakit::WithDebugSettings({{"NOBOOTSYS", 1}})};
};

TEST_F(GlPauseMenu, TheOpenTournamentMenuAndAClosingWithAResult) {
    GameContext& g = gl_.Headless().Game();
    ASSERT_TRUE(g.root.initC.Done());
    PauseMenu& menu = g.pauseMenu;
    menu.Reset();
    menu.kind = PauseMenu::kHasGiveUp;
    menu.SetupRows();
    menu.open = 1;
    menu.cursor = 4;
    menu.controllingPad = 1;
    g.rules.displayFlags = 0x2 | 0x8 | 0x10;
    const std::vector<uint32_t> open = Render();

    // Only these three fields change between the renders, so any difference between the pictures
    // comes from them.
    menu.state = PauseMenu::kClosing;
    menu.countdown = 5;
    menu.result = PauseMenu::kEndMatch;
    const std::vector<uint32_t> closing = Render();
    // Checked before the golden comparisons, so a failed read stops the test here.
    ASSERT_EQ(open.size(), size_t{kGoldenWidth} * kGoldenHeight);
    EXPECT_NE(open, closing);
    ExpectGolden("pause_menu_open", open);
    ExpectGolden("pause_menu_closing", closing);
}

}  // namespace
}  // namespace bex::test
