/*
 * Runs the screen effects of a started game on the GL device and checks the pixels they leave.
 * BeginFrame starts a scene filled with a given colour, and ComposeFrame then puts that scene on
 * the back buffer, tinted and limited to a viewport. The veil test stops before composing and
 * reads the scene target itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "GlGame.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// The game over the GL device, composing frames by hand.
class GlScreenEffectsTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body, so the tests use the device and
    // effects without checking them again.
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_NE(Device(), nullptr);
        ASSERT_TRUE(Game().graphics.Init());
        ASSERT_TRUE(Game().effects.Create());
    }

    GameContext& Game() { return game_.Game(); }
    RenderDevice* Device() { return Game().app.Device(); }
    // A failed read is recorded but does not stop the test, so callers check the size before they
    // index the pixels.
    std::vector<uint32_t> Read(Surface& surface) {
        std::vector<uint32_t> pixels;
        EXPECT_EQ(Device()->ReadSurface(surface, pixels), DeviceResult::Ok);
        return pixels;
    }
    void ClearBackBuffer() {
        // The back buffer must be bound first, because the clear acts on the current target.
        Game().graphics.SetRenderTarget(Device()->GetBackBuffer(),
                                        Game().app.Targets().DepthSurface);
        Game().graphics.Clear(0xFF000000u, 1.0f, 0);
    }

    GlGame gl_;
    // Bound to a part of gl_, so gl_ has to be declared, and thus built, before it.
    HeadlessGame& game_ = gl_.Headless();
};

TEST_F(GlScreenEffectsTest, AWhiteSceneComposedWithARedTintIsRed) {
    ScreenEffects& effects = Game().effects;
    // White times (255, 0, 0) leaves pure red; the centre and two opposite corners show that the
    // picture is filled.
    effects.tintRed = 255;
    effects.tintGreen = 0;
    effects.tintBlue = 0;
    effects.BeginFrame(0xFFFFFFFFu);
    effects.ComposeFrame();
    const auto frame = Read(*Device()->GetBackBuffer());
    ASSERT_EQ(frame.size(), 640u * 480u);
    EXPECT_EQ(frame[240 * 640 + 320], 0xFFFF0000u);
    EXPECT_EQ(frame[0], 0xFFFF0000u);
    EXPECT_EQ(frame[479 * 640 + 639], 0xFFFF0000u);
}

TEST_F(GlScreenEffectsTest, OnlyTheThirdViewportRectangleIsDrawn) {
    ClearBackBuffer();
    // The rectangle covers x 100 to 419 and y 50 to 289. Outside it the black from ClearBackBuffer
    // must remain.
    Game().camera.thirdViewport = Viewport{100, 50, 320, 240, 0, 1};
    Game().effects.BeginFrame(0xFFFFFFFFu);
    Game().effects.ComposeFrame();
    const auto frame = Read(*Device()->GetBackBuffer());
    ASSERT_EQ(frame.size(), 640u * 480u);
    int wrongInside = 0, wrongOutside = 0;
    for (uint32_t y = 0; y < 480; ++y) {
        for (uint32_t x = 0; x < 640; ++x) {
            const bool inside = x >= 100 && x < 420 && y >= 50 && y < 290;
            const uint32_t p = frame[y * 640 + x];
            if (inside && p != 0xFFFFFFFFu) ++wrongInside;
            if (!inside && p != 0xFF000000u) ++wrongOutside;
        }
    }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(wrongOutside, 0);
}

TEST_F(GlScreenEffectsTest, TheVeilTintsOnlyPixelsNearerThanItsDepth) {
    Game().effects.BeginFrame(0xFF000000u);
    // The left half holds something drawn at depth 0.5; the right half is empty (depth 1).
    const Rect left{0, 0, 256, 512};
    // Only depth is cleared, so the colour stays black on both halves and any difference comes
    // from the veil.
    Game().graphics.Clear(1, &left, ClearFlag::kZBuffer, 0, 0.5f, 0);
    Game().effects.DrawVeil();
    Game().graphics.EndScene();
    const auto scene = Read(*Game().app.Targets().Target512Surface);
    ASSERT_EQ(scene.size(), 512u * 512u);
    for (uint32_t y : {0u, 255u, 511u}) {
        const uint32_t veiled = scene[y * 512 + 10] & 0xFFFFFFu;
        EXPECT_EQ(veiled, 0x080808u) << "y " << y;
        EXPECT_EQ(scene[y * 512 + 400] & 0xFFFFFFu, 0u) << "y " << y;
    }
}

}  // namespace
}  // namespace bex::test
