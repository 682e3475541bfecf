#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/ArenaObjects.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The sample hall booted on the real GL device and drawn plain (no scene lighting) from the
// ring's far side, looking up the ramp to the stage.
TEST(GlHall, ThePlainSampleHall) {
    datakit::SampleOptions options;
    options.debugSettings = {{"NOBOOTSYS", 1}};
    GlGame gl(options);
    HeadlessGame& game = gl.Headless();
    ASSERT_TRUE(game.Start());
    GameContext& g = game.Game();
    for (int i = 0; i < 20 && g.root.state != 160; ++i)
        game.Step();
    ASSERT_EQ(g.root.state, 160);
    ASSERT_NE(g.hall.models[0].entry, nullptr);

    RenderDevice& device = *g.app.Device();
    std::shared_ptr<Surface> depth;
    ASSERT_EQ(device.CreateDepthStencilSurface(kGoldenWidth, kGoldenHeight, Format::D24S8, depth),
              DeviceResult::Ok);
    g.graphics.SetRenderTarget(device.GetBackBuffer(), depth);
    g.graphics.eye = {0, 95, -280};
    g.graphics.target = {0, 35, 220};
    g.graphics.SetView();
    g.graphics.SetProjection();
    g.graphics.Clear(0xFF000000u, 1.0f, 0);
    g.graphics.BeginScene();
    g.hall.Draw();
    g.hall.DrawPictureScreens();
    g.graphics.EndScene();
    std::vector<uint32_t> frame;
    ASSERT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
    ASSERT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
    EXPECT_NE(frame, std::vector<uint32_t>(frame.size(), 0xFF000000u)) << "the hall shows";
    ExpectGolden("hall_plain", frame);
    depth.reset();
}

}  // namespace
}  // namespace bex::test
