#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/ArenaObjects.h"
#include "common/OptionFlags.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// A scene's lighting on the sample hall: alternating loop strips, stage lamps, the mat lamps
// with the rig, and the two sweep spots, in a dim hall.
HallLightRecord LitHallRecord() {
    HallLightRecord record;
    record.loopMode = 6;
    record.loopSpeed = 2;
    record.loopColours = {1, 2, 3, 4, 5, 6, 1, 2, 3};
    record.stageLampMode = 0;
    record.stageLampColour = 4;
    record.matLampMode = 0;
    record.matColourA = 1;
    record.matColourB = 3;
    record.brightness = 2;
    record.sweepMode = 1;
    return record;
}

// The sample hall booted on the real GL device, lit by the record, after 10 frames of the hall's
// passes in a scene's order (the light set's sprites left out): from the ring's far side,
// looking up the ramp to the stage.
std::vector<uint32_t> LitHallFrame(bool projectedSpots) {
    datakit::SampleOptions options;
    options.debugSettings = {{"NOBOOTSYS", 1}};
    GlGame gl(options);
    HeadlessGame& game = gl.Headless();
    EXPECT_TRUE(game.Start());
    GameContext& g = game.Game();
    for (int i = 0; i < 20 && g.root.state != 160; ++i)
        game.Step();
    EXPECT_EQ(g.root.state, 160);
    if (!projectedSpots) g.app.flags.deviceCapsFlags &= ~DeviceCaps::kShaders;

    for (int s : {0, 1, 4, 8})
        g.hall.SetSwitch(s, true);
    EXPECT_TRUE(HallLights(g.hall, LitHallRecord()));
    EXPECT_EQ(g.hall.sweepLights.size(), 2u);

    RenderDevice& device = *g.app.Device();
    std::shared_ptr<Surface> depth;
    EXPECT_EQ(device.CreateDepthStencilSurface(kGoldenWidth, kGoldenHeight, Format::D24S8, depth),
              DeviceResult::Ok);
    g.graphics.SetRenderTarget(device.GetBackBuffer(), depth);
    g.graphics.eye = {0, 95, -280};
    g.graphics.target = {0, 35, 220};
    g.graphics.SetView();
    g.graphics.SetProjection();
    for (int frame = 0; frame < 10; ++frame) {
        g.hall.Frame();
        g.graphics.Clear(0xFF000000u, 1.0f, 0);
        g.graphics.BeginScene();
        g.hall.Draw();
        g.hall.DrawSpotLights();
        g.hall.DrawPictureScreens();
        g.graphics.EndScene();
    }
    std::vector<uint32_t> frame;
    EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
    EXPECT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
    depth.reset();
    return frame;
}

TEST(GlHallLights, ASceneLitHallWithProjectedSpots) {
    ExpectGolden("hall_lights_projected", LitHallFrame(true));
}

TEST(GlHallLights, ASceneLitHallWithTheLightPool) {
    ExpectGolden("hall_lights_pool", LitHallFrame(false));
}

}  // namespace
}  // namespace bex::test
