/*
 * Plays the sample entrance through the match states and compares two moments of it with golden
 * pictures. The match world is headless except for its window and graphics system, which are
 * replaced by the real ones while it is built. RunToClock moves the match forward to a scene tick,
 * and Render then draws that moment without advancing it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "MatchSetUps.h"
#include "arena/ArenaObjects.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

// The sample entrance scene played by the match states on the real GL device: the scene
// camera's view and the first sample wrestler walking in, drawn the way the scene draws its
// performers.
class GlEntrance : public ::testing::Test {
protected:
    GlEntrance() {
        match_.QueueSampleEntrance();
        match_.Start();
    }
    ~GlEntrance() override {
        // Runs before any member is destroyed: the services point back to the headless platform's
        // own window and graphics, and no longer to this fixture's members.
        PlatformServices& services = match_.world.headless.Platform().Services();
        services.window = &match_.world.headless.Platform().window;
        services.graphicsSystem = &match_.world.headless.Platform().graphics;
    }

    // Runs the match's frames until the scene clock reaches the tick.
    bool RunToClock(float tick) {
        GameContext& game = match_.Game();
        return match_.RunUntil(
            [&] {
                // At or past the tick, not equal to it, as a frame may carry the clock beyond the
                // number asked for.
                return match_.State() == RootState::kPlayScene && game.scenePlayer.playing &&
                       game.scenePlayer.clock >= tick;
            },
            400);
    }

    std::vector<uint32_t> Render() {
        GameContext& g = match_.Game();
        LightSampleScene(g, kGoldenWidth, kGoldenHeight, depth_);
        g.graphics.Clear(0xFF000000u, 1.0f, 0);
        g.graphics.BeginScene();
        // The scene's camera has to be applied before the performers are drawn, so that they
        // appear in its view.
        g.scenePlayer.ApplyCamera();
        g.scenePlayer.DrawPerformers();
        g.graphics.EndScene();
        RenderDevice& device = *g.app.Device();
        std::vector<uint32_t> frame;
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
        return frame;
    }

    // The order matters: match_ takes pointers to window_ and graphics_, so they are built before
    // it and destroyed after it. depth_ comes last and lets go of its surface while the match
    // still exists.
    OffscreenWithoutDisplay offscreen_;
    SdlWindowSystem window_;
    GlGraphicsSystem graphics_{window_};
    MatchDriver match_{MatchWorld::SampleInstall{[this](NullPlatform& platform) {
                           PlatformServices& services = platform.Services();
                           services.window = &window_;
                           services.graphicsSystem = &graphics_;
                       }},
                       datakit::SampleScenario()};
    std::shared_ptr<Surface> depth_;
};

TEST_F(GlEntrance, TheFirstWrestlerWalksInUnderTheSceneCamera) {
    ASSERT_TRUE(RunToClock(11));
    ASSERT_TRUE(match_.Game().performers.active);
    const std::vector<uint32_t> start = Render();
    ASSERT_TRUE(RunToClock(45));
    const std::vector<uint32_t> walking = Render();
    ASSERT_EQ(start.size(), size_t{kGoldenWidth} * kGoldenHeight);
    EXPECT_NE(start, walking) << "the performer moved";
    // Opaque black is the clear colour, so a frame equal to this one would mean that nothing was
    // drawn.
    EXPECT_NE(start, std::vector<uint32_t>(start.size(), 0xFF000000u)) << "the performer shows";
    ExpectGolden("sample_entrance_start", start);
    ExpectGolden("sample_entrance_walk", walking);
}

}  // namespace
}  // namespace bex::test
