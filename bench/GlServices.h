#pragma once
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/null/NullPlatform.h"
#include "platform/real/GlDevice.h"
#include "platform/real/GlGraphicsSystem.h"
#include "platform/real/GlHeaders.h"
#include "platform/real/SdlWindowSystem.h"

namespace bench {

// The real SDL window and GL graphics for a headless game: put in before the game starts, the
// null ones put back before it closes, so the window outlives the game's device.
class GlServices {
public:
    void PutIn(bex::NullPlatform& platform) {
        bex::PlatformServices& services = platform.Services();
        services.window = &window_;
        services.graphicsSystem = &graphics_;
    }
    static void PutBack(bex::NullPlatform& platform) {
        bex::PlatformServices& services = platform.Services();
        services.window = &platform.window;
        services.graphicsSystem = &platform.graphics;
    }

    // The GL renderer of the current context, to show which rasteriser a figure came from.
    static std::string Renderer() {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return name ? name : "no renderer";
    }

    // The last frame's draws, and with KOVBEX_GL_FRAGMENT_COUNT set its fragments shaded and
    // samples passed, as counters.
    static void ReportFrameCounts(benchmark::State& state, bex::RenderDevice& device) {
        const auto* gl = dynamic_cast<const bex::GlDevice*>(&device);
        if (!gl) return;
        const bex::GlDevice::FrameStatistics counts = gl->LastFrameStatistics();
        state.counters["draws"] = static_cast<double>(counts.draws);
        if (!std::getenv("KOVBEX_GL_FRAGMENT_COUNT")) return;
        state.counters["fragments"] = static_cast<double>(counts.fragments);
        state.counters["samples_passed"] = static_cast<double>(counts.samplesPassed);
    }

private:
    // Without a display the context comes from SDL's offscreen driver, chosen before SDL's
    // video starts.
    struct Offscreen {
        Offscreen() {
            if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
                setenv("SDL_VIDEODRIVER", "offscreen", 0);
        }
    } offscreen_;
    bex::SdlWindowSystem window_;
    bex::GlGraphicsSystem graphics_{window_};
};

}  // namespace bench
