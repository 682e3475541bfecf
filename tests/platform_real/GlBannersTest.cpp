/*
 * Draws two states of the game's InfoDraw banners on a GL device and hands the back buffer to
 * ExpectGolden under a picture name. A test sets fields of the match rules, steps InfoDraw::Frame
 * to the moment it wants, and then calls Render, which itself calls Draw once and Frame not at
 * all. SetUp has to load the textures and the banners before that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/overlays/InfoDraw.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// The sample install's banners on the GL device, drawn over a black frame as the hall state
// draws them.
class GlBanners : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        GameContext& g = game_.Game();
        ASSERT_TRUE(g.textures.Init());
        g.graphics.Init();
        ASSERT_TRUE(g.infoDraw.Load());
        ASSERT_NE(g.infoDraw.texture, nullptr);
    }

    void FramesUntilTimer(int32_t timer) {
        InfoDraw& banners = game_.Game().infoDraw;
        // The cap of 200 steps turns a timer that misses the value into a failed assertion instead
        // of an endless loop.
        for (int i = 0; i < 200 && banners.timer != timer; ++i)
            banners.Frame();
        ASSERT_EQ(banners.timer, timer);
    }

    std::vector<uint32_t> Render() {
        GameContext& g = game_.Game();
        RenderDevice& device = *g.app.Device();
        g.graphics.SetRenderTarget(device.GetBackBuffer(), g.app.Targets().DepthSurface);
        // Opaque black under the banner gives the start banner test a known colour to compare the
        // whole frame against.
        g.graphics.Clear(0xFF000000u, 1.0f, 0);
        g.graphics.BeginScene();
        g.infoDraw.Draw();
        g.graphics.EndScene();
        std::vector<uint32_t> frame;
        EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
        return frame;
    }

    GlGame gl_;
    // Bound to an object inside gl_, so gl_ must stay declared above it.
    HeadlessGame& game_ = gl_.Headless();
};

TEST_F(GlBanners, TheStartBannerZoomsInAtTheMiddle) {
    game_.Game().rules.startState = 0x1;
    FramesUntilTimer(90);
    const std::vector<uint32_t> frame = Render();
    ASSERT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
    EXPECT_NE(frame, std::vector<uint32_t>(frame.size(), 0xFF000000u)) << "the banner shows";
    ExpectGolden("banner_start_timer90", frame);
}

TEST_F(GlBanners, AFallShowsThreeOverTwo) {
    MatchRules& rules = game_.Game().rules;
    rules.pinState = 0x4 | 0x2;
    // Halfway through the flight of the fourth second: 3 flies in while 2 moves off.
    for (int count = 160; count <= 172; ++count) {
        // One Frame for each count, 13 in all, so the banner sees the count climb by one each time
        // rather than jump to 172.
        rules.pinCount = static_cast<float>(count);
        game_.Game().infoDraw.Frame();
    }
    ExpectGolden("banner_fall_three_two", Render());
}

}  // namespace
}  // namespace bex::test
