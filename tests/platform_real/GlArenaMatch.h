#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "GlOffscreen.h"
#include "platform/RenderDevice.h"
#include "platform/real/GlGraphicsSystem.h"
#include "platform/real/SdlWindowSystem.h"
#include "support/ArenaMatch.h"

namespace bex::test {

// The full-arena match on the real SDL window and GL device. At the end the null window and
// graphics are put back, so the game closes through the null window and the real window
// outlives the game's device.
class GlArenaMatch {
public:
    explicit GlArenaMatch(ArenaMatch::Options options = {})
        : match_(WithGlServices(std::move(options))) {}
    ~GlArenaMatch() {
        NullPlatform& platform = match_.headless.Platform();
        PlatformServices& services = platform.Services();
        services.window = &platform.window;
        services.graphicsSystem = &platform.graphics;
    }
    GlArenaMatch(const GlArenaMatch&) = delete;
    GlArenaMatch& operator=(const GlArenaMatch&) = delete;

    ArenaMatch& Match() { return match_; }

    // The back buffer as the last pass left it: after a pass that presented, the frame the
    // game composed and showed (the next pass clears it first). Empty when it cannot be read.
    std::vector<uint32_t> ReadFrame() {
        std::vector<uint32_t> frame;
        RenderDevice* device = match_.Game().app.Device();
        if (!device || device->ReadSurface(*device->GetBackBuffer(), frame) != DeviceResult::Ok)
            frame.clear();
        return frame;
    }

private:
    ArenaMatch::Options WithGlServices(ArenaMatch::Options options) {
        options.beforeStart = [this,
                               then = std::move(options.beforeStart)](NullPlatform& platform) {
            PlatformServices& services = platform.Services();
            services.window = &window_;
            services.graphicsSystem = &graphics_;
            if (then) then(platform);
        };
        return options;
    }

    OffscreenWithoutDisplay offscreen_;
    SdlWindowSystem window_;
    GlGraphicsSystem graphics_{window_};
    ArenaMatch match_;
};

}  // namespace bex::test
