#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlOffscreen.h"
#include "GlUnreadFrames.h"
#include "GoldenImages.h"
#include "game/GameContext.h"
#include "platform/RenderDevice.h"
#include "platform/real/GlGraphicsSystem.h"
#include "platform/real/SdlWindowSystem.h"
#include "shell/app/StartUp.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// A headless game whose window and graphics are the real SDL window and GL device. At the end
// the game closes through the null window, so the real window outlives the game's device.
class GlGame {
public:
    explicit GlGame(const datakit::SampleOptions& sample = {}) : game_(sample) {
        PlatformServices& services = game_.Platform().Services();
        services.window = &window_;
        services.graphicsSystem = &graphics_;
    }
    ~GlGame() {
        PlatformServices& services = game_.Platform().Services();
        services.window = &game_.Platform().window;
        services.graphicsSystem = &game_.Platform().graphics;
    }
    GlGame(const GlGame&) = delete;
    GlGame& operator=(const GlGame&) = delete;

    HeadlessGame& Headless() { return game_; }

private:
    OffscreenWithoutDisplay offscreen_;
    SdlWindowSystem window_;
    GlGraphicsSystem graphics_{window_};
    HeadlessGame game_;
};

// The sample body's scene: the back buffer with a depth surface, depth on, one white
// directional light over a grey ambient, the texture modulated, the camera in front.
inline void LightSampleScene(GameContext& g, uint32_t width, uint32_t height,
                             std::shared_ptr<Surface>& depth) {
    RenderDevice& device = *g.app.Device();
    ASSERT_EQ(device.CreateDepthStencilSurface(width, height, Format::D24S8, depth),
              DeviceResult::Ok);
    g.graphics.SetRenderTarget(device.GetBackBuffer(), depth);
    device.SetRenderState(RenderState::ZEnable, 1);
    device.SetRenderState(RenderState::ZWriteEnable, 1);
    device.SetRenderState(RenderState::Ambient, 0xFF404040u);
    device.SetTextureStageState(0, TextureStageState::ColorOp,
                                static_cast<uint32_t>(TextureOp::Modulate));
    Light light;
    light.type = LightType::Directional;
    light.diffuse = {1, 1, 1, 1};
    light.direction = {1, -1, 1};
    device.SetLight(0, light);
    device.LightEnable(0, true);
    g.graphics.eye = {0, 12, -40};
    g.graphics.target = {0, 11, 0};
    g.graphics.SetView();
    g.graphics.SetProjection();
}

// A game started on the GL device with its archives, textures and graphics up and the sample
// body's scene lit, for an overlay drawn without booting to the front end.
inline void StartLitOverlayGame(GlGame& gl, std::shared_ptr<Surface>& depth) {
    ASSERT_TRUE(gl.Headless().Start());
    GameContext& g = gl.Headless().Game();
    ASSERT_TRUE(InitArchive(g));
    ASSERT_TRUE(g.textures.Init());
    g.graphics.Init();
    LightSampleScene(g, kGoldenWidth, kGoldenHeight, depth);
}

// The back buffer as it stands, one golden picture's worth of pixels.
inline std::vector<uint32_t> ReadBackBuffer(GameContext& g) {
    RenderDevice& device = *g.app.Device();
    std::vector<uint32_t> frame;
    EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
    EXPECT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
    return frame;
}

// Menu frames as the root's state 160 runs them; false when the condition is not met in time.
template <class Done>
bool RunMenuUntil(GameContext& g, Done done, int limit = 400) {
    for (int i = 0; i < limit; ++i) {
        g.menu.Frame();
        if (done()) return true;
    }
    return false;
}

// The sample install booted on the real GL device to the front end, for the arena's pictures.
// The frames on the way into a mode screen and to a hold go through the device undrawn; from a
// hold's last settling frame on they are drawn, so a picture read after a hold is drawn as the
// game composed it.
class GlFrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        for (int i = 0; i < 20 && g_.root.state != 160; ++i)
            game_.Step();
        ASSERT_EQ(g_.root.state, 160);
    }
    void TearDown() override { depth_.reset(); }

    // Draws into the back buffer with a depth surface of its own, seen from eye toward target.
    void AimFrom(const Vec3& eye, const Vec3& target) {
        RenderDevice& device = *g_.app.Device();
        ASSERT_EQ(
            device.CreateDepthStencilSurface(kGoldenWidth, kGoldenHeight, Format::D24S8, depth_),
            DeviceResult::Ok);
        g_.graphics.SetRenderTarget(device.GetBackBuffer(), depth_);
        g_.graphics.eye = eye;
        g_.graphics.target = target;
        g_.graphics.SetView();
        g_.graphics.SetProjection();
    }

    template <class Done>
    bool RunUntil(Done done, int limit = 600) {
        return RunMenuUntil(g_, done, limit);
    }
    // From the main menu straight into a mode screen, with the background movies off (the wall
    // shows its logo) and whole-tick frames.
    template <class Screen>
    Screen& EnterScreen(uint8_t index) {
        LeaveFramesUndrawn(true);
        g_.movieLayer.SetBackgroundMovies(false);
        g_.frame.delta = 1.0f;
        EXPECT_TRUE(RunUntil([&] { return g_.menu.GetScreen() == GameMenu::kMainMenu; }));
        g_.menu.screenIndex = index;
        g_.menu.Frame();
        auto* screen = dynamic_cast<Screen*>(g_.menu.Screen(index));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Confirm pressed on pad 0 for one menu frame.
    void Confirm() { Press(PadBit::kButton0); }
    // Buttons pressed on pad 0 for one menu frame.
    void Press(uint32_t buttons) {
        g_.pads.Pad(0).pressed[0] = buttons;
        g_.menu.Frame();
        g_.pads.Pad(0).pressed[0] = 0;
    }
    // Runs until the screen's clock stands at the hold, then lets what slides in settle.
    void HoldClock(const float& clock, float hold) {
        LeaveFramesUndrawn(true);
        ASSERT_TRUE(RunUntil([&] { return clock == hold; })) << "clock " << clock;
        for (int i = 0; i < 11; ++i)
            g_.menu.Frame();
        LeaveFramesUndrawn(false);
        g_.menu.Frame();
        ASSERT_EQ(clock, hold);
    }

    GlGame gl_{datakit::WithDebugSettings({{"NOBOOTSYS", 1}})};
    HeadlessGame& game_ = gl_.Headless();
    GameContext& g_ = game_.Game();
    std::shared_ptr<Surface> depth_;
};

}  // namespace bex::test
