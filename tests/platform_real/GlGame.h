#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/RenderDevice.h"
#include "platform/real/GlGraphicsSystem.h"
#include "platform/real/SdlWindowSystem.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// Without a display the GL context comes from SDL's offscreen driver; it must be chosen
// before SDL's video starts.
struct OffscreenWithoutDisplay {
    OffscreenWithoutDisplay() {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        }
    }
};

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

}  // namespace bex::test
