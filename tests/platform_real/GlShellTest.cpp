/*
 * Runs the application shell for eight frames against a real window and GL device, then reads the
 * back buffer and counts its colours. The two real services replace the headless ones before
 * Start, so the shell picks its display mode and creates its device through them, and the headless
 * ones go back in before the game is destroyed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/OptionFlags.h"
#include "platform/real/GlGraphicsSystem.h"
#include "platform/real/SdlWindowSystem.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// The whole shell over the GL device and an SDL window; everything else stays headless.
TEST(GlShell, StartsOnTheGlDeviceAndPresentsTheOverlay) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    SdlWindowSystem window;
    GlGraphicsSystem graphics(window);
    HeadlessGame game(datakit::WithDebugSettings({{"SHOWFRAME", 1}, {"WINDOWMODE", 1}}));
    PlatformServices& services = game.Platform().Services();
    services.window = &window;
    services.graphicsSystem = &graphics;

    ASSERT_TRUE(game.Start());
    AppShell& app = game.Game().app;
    EXPECT_EQ(app.flags.deviceCapsFlags,
              DeviceCaps::kTexture32 | DeviceCaps::kShaders | DeviceCaps::kVertexFog);
    EXPECT_EQ(app.CurrentMode().format, Format::X8R8G8B8);
    EXPECT_EQ(app.CurrentMode().depthFormat, Format::D24X8);
    EXPECT_TRUE(app.Windowed());
    game.RunFrames(8);

    std::vector<uint32_t> frame;
    RenderDevice& device = *app.Device();
    ASSERT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
    ASSERT_EQ(frame.size(), 640u * 480u);
    int yellow = 0, other = 0;
    for (uint32_t y = 0; y < 480; ++y) {
        for (uint32_t x = 0; x < 640; ++x) {
            const uint32_t p = frame[y * 640 + x];
            // The yellow text counts only within x 580 to 639 and y 2 to 13; yellow elsewhere adds
            // to neither counter.
            const bool inTickLine = x >= 580 && y >= 2 && y < 14;
            if (p == 0xFFFFFF00u && inTickLine) ++yellow;
            if (p != 0xFF000000u && p != 0xFFFFFF00u) ++other;
        }
    }
    EXPECT_GT(yellow, 20) << "the \"PT:\" line is drawn at (580, 2)";
    // Outside black and opaque yellow no colour is accepted, so blended glyph edges would fail
    // here.
    EXPECT_EQ(other, 0);

    // The headless driver closes through its own window and graphics.
    services.window = &game.Platform().window;
    services.graphicsSystem = &game.Platform().graphics;
}

}  // namespace
}  // namespace bex::test
