#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/ArenaObjects.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The sample overlay picture on the GL device: the four styles over a grey frame, the static
// piece first so that the blinking pieces and the card show over it, the strip last.
TEST(GlScreenOverlay, TheFourStylesOverAGreyFrame) {
    GlGame gl;
    std::shared_ptr<Surface> depth;
    StartLitOverlayGame(gl, depth);
    GameContext& g = gl.Headless().Game();
    ScreenOverlay& overlay = g.screenOverlay;
    overlay.counters = {5, 1, 63, 0};
    g.graphics.Clear(0xFF808080u, 1.0f, 0);
    for (int style : {3, 1, 0, 2})
        overlay.Draw(style);
    ASSERT_NE(overlay.texture, nullptr);
    EXPECT_EQ(overlay.counters, (std::array<int32_t, 4>{6, 2, 64, 1}));

    std::vector<uint32_t> frame = ReadBackBuffer(g);
    for (uint32_t& pixel : frame)
        pixel |= 0xFF000000u;
    // Outside every piece the frame stays grey.
    EXPECT_EQ(frame[size_t{240} * kGoldenWidth + 200], 0xFF808080u);
    ExpectGolden("screen_overlay_styles", frame);
    depth.reset();
}

}  // namespace
}  // namespace bex::test
