/*
 * Camera flashes are written straight into the slots of the game's flash list, and two stages that
 * use them are checked on the GL device. The first test draws an occluder, takes the mask from the
 * scene and lets the mask test rewrite each slot's visible flag. The second skips the mask, sets
 * the flags by hand and compares the drawn glows with a golden picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The game started on the GL device, seeing through identity view and projection matrices:
// a point (x, y, z) with z in 0..1 lands on the screen and in the mask at x / z and y / z.
class GlFlashes : public ::testing::Test {
protected:
    void SetUp() override {
        StartLitOverlayGame(gl_, depth_);
        ASSERT_TRUE(g_.effects.Create());
        ASSERT_TRUE(g_.lights.Load());
        g_.app.flags.gameOptions = 0;
        g_.graphics.eye = {0.0f, 0.0f, -10.0f};
    }
    void TearDown() override {
        g_.lights.Release();
        depth_.reset();
    }

    // Sets the matrices on the device itself, past the eye and target in g_.graphics, so it has to
    // come after any call that sets the view.
    void SeeThroughIdentity() {
        RenderDevice& device = *g_.app.Device();
        device.SetTransform(TransformType::View, Matrix::Identity());
        device.SetTransform(TransformType::Projection, Matrix::Identity());
    }

    void Place(int i, const Vec3& at, float level, uint8_t visible) {
        CameraFlashes::Slot& slot = g_.flashes.slots[static_cast<size_t>(i)];
        slot.position = at;
        // Points from the flash back to the origin, so the position must not be zero.
        slot.direction = Normalize(-at);
        slot.level = level;
        slot.live = 1;
        slot.visible = visible;
    }

    // Declared first because g_ refers to the game inside it; depth_, declared last, goes before
    // the device does.
    GlGame gl_;
    GameContext& g_ = gl_.Headless().Game();
    std::shared_ptr<Surface> depth_;
};

TEST_F(GlFlashes, AnOccluderInTheSceneHidesTheFlashBehindItAndNoOther) {
    struct Case {
        const char* what;
        Rect box;
        Vec3 hidden, shown;
    };
    // The scene texture is 512 x 512; the mask takes it whole.
    const Case cases[] = {
        {"left half", {0, 0, 256, 512}, {-0.25f, 0.0f, 0.5f}, {0.25f, 0.0f, 0.5f}},
        {"top half", {0, 0, 512, 256}, {0.0f, 0.25f, 0.5f}, {0.0f, -0.25f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_.flashes.enabled = 1;
        // Both flags start opposite to the expected result, so a mask test that writes nothing
        // fails.
        Place(0, c.hidden, 1.0f, 1);
        Place(1, c.shown, 1.0f, 0);
        g_.effects.BeginFrame(0xFF000000u);
        // White fills only the box. In the first case the hidden flash lands at -0.25 / 0.5 =
        // -0.5, column 128 of 512 and inside 0..256; the shown one lands at column 384, outside
        // it.
        g_.graphics.Clear(1, &c.box, ClearFlag::kTarget, 0xFFFFFFFFu, 1.0f, 0);
        SeeThroughIdentity();
        g_.flareOcclusion.RenderMask();
        g_.effects.ComposeFrame();
        g_.flareOcclusion.TestFlashes();
        EXPECT_EQ(g_.flashes.slots[0].visible, 0);
        EXPECT_EQ(g_.flashes.slots[1].visible, 1);
    }
}

TEST_F(GlFlashes, ThreeFlashesGlowWithStarsAndHalosAsBrightAsTheirLevels) {
    g_.graphics.Clear(0xFF000000u, 1.0f, 0);
    SeeThroughIdentity();
    g_.flashes.enabled = 1;
    Place(0, {-0.25f, 0.15f, 0.5f}, 1.0f, 1);
    Place(1, {0.2f, 0.2f, 0.5f}, 0.6f, 1);
    Place(2, {0.05f, -0.25f, 0.5f}, 0.3f, 1);
    Place(3, {0.3f, -0.2f, 0.5f}, 1.0f, 0);  // hidden: no glow
    g_.graphics.BeginScene();
    g_.flashes.DrawGlows();
    g_.graphics.EndScene();
    std::vector<uint32_t> frame = ReadBackBuffer(g_);
    // Alpha is forced opaque so that only colour counts in the comparison.
    for (uint32_t& pixel : frame)
        pixel |= 0xFF000000u;
    ExpectGolden("flash_glows", frame);
}

}  // namespace
}  // namespace bex::test
