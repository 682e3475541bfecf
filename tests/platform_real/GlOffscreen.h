#pragma once
#include <cstdlib>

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

}  // namespace bex::test
