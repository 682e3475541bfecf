#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/ArenaObjects.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The sample install booted on the real GL device to the front end, the ring seen from above
// its near side with the stage behind it.
class GlRing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        for (int i = 0; i < 20 && g_.root.state != 160; ++i)
            game_.Step();
        ASSERT_EQ(g_.root.state, 160);
        ASSERT_NE(g_.ring.floorModel, nullptr);
    }

    void TearDown() override { depth_.reset(); }

    std::vector<uint32_t> DrawRing() {
        RenderDevice& device = *g_.app.Device();
        EXPECT_EQ(
            device.CreateDepthStencilSurface(kGoldenWidth, kGoldenHeight, Format::D24S8, depth_),
            DeviceResult::Ok);
        g_.graphics.SetRenderTarget(device.GetBackBuffer(), depth_);
        g_.graphics.eye = {-40, 75, -120};
        g_.graphics.target = {0, 10, 10};
        g_.graphics.SetView();
        g_.graphics.SetProjection();
        device.SetRenderState(RenderState::CullMode, uint32_t(CullMode::None));
        g_.graphics.Clear(0xFF101018u, 1.0f, 0);
        g_.graphics.BeginScene();
        g_.ring.Draw();
        g_.ring.DrawModels();
        g_.graphics.EndScene();
        std::vector<uint32_t> frame;
        EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
        EXPECT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
        return frame;
    }

    GlGame gl_{datakit::WithDebugSettings({{"NOBOOTSYS", 1}})};
    HeadlessGame& game_ = gl_.Headless();
    GameContext& g_ = game_.Game();
    std::shared_ptr<Surface> depth_;
};

TEST_F(GlRing, TheRingAtRest) {
    g_.ring.Frame();
    const std::vector<uint32_t> frame = DrawRing();
    EXPECT_NE(frame, std::vector<uint32_t>(frame.size(), 0xFF101018u)) << "the ring shows";
    ExpectGolden("ring_rest", frame);
}

TEST_F(GlRing, TheRingBouncedWithTheMiddleRopeOfSideZeroPushed) {
    g_.ring.Bounce(1.0f);
    g_.ring.PushRopes(-29.0f, 20.2f, 0.0f, 3.0f);
    g_.ring.Frame();
    ExpectGolden("ring_bounced", DrawRing());
}

}  // namespace
}  // namespace bex::test
