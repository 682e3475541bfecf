/*
 * Moves the digits and the current banner, one step for each call from Frame or DrawBanner.
 * Positions and sizes go into the matrices, while a banner's fade is written into the vertex
 * colours of its quad. The caller sets kind before AnimateBanner, and a timer of kBannerTime
 * starts the motion again.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "arena/overlays/InfoDraw.h"
#include "match/flow/FlowSupport.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// An x and y position for the banner, written straight into its translation.
struct ShakePoint {
    float x, y;
};
// Where the banner jumps in its first 24 ticks, two ticks an entry; it rests on the last.
constexpr std::array<ShakePoint, 13> kShake = {{{0, 80},
                                                {40, 70},
                                                {-20, 40},
                                                {-40, 80},
                                                {40, 70},
                                                {0, 70},
                                                {0, 74},
                                                {0, 66},
                                                {0, 72},
                                                {0, 68},
                                                {0, 71},
                                                {0, 69},
                                                {0, 70}}};

ShakePoint Shake(int index) {
    // The clamp holds any index past the table on the last entry, (0, 70).
    return kShake[static_cast<size_t>(std::clamp(index, 0, int{kShake.size()} - 1))];
}
}  // namespace

void InfoDraw::AnimateDigits(int phase) {
    if (phase > 20) return;
    // 0.0785 * 20 is about a quarter turn, so x runs from 0 to 1. The first digit ends at (0,
    // -300) in x and z, just where the second starts; a number can pass from one matrix to the
    // other without a jump.
    const float x = std::sin(0.0785f * static_cast<float>(phase));
    firstDigit(3, 0) = 200.0f - 200.0f * x;
    firstDigit(3, 2) = 800.0f * x - 1100.0f;
    secondDigit(3, 0) = -200.0f * x;
    secondDigit(3, 2) = 800.0f * x - 300.0f;
}

void InfoDraw::AnimateBanner() {
    if (timer == kBannerTime) {
        banner = Matrix::Translation(0.0f, 80.0f, -280.0f);
        // Leaving 100 at once makes the restart happen a single time, even if no tick passes in
        // this frame.
        timer = kBannerTime - 1;
    }
    if (timer > 68) {
        // Over 31 ticks the scale falls from 1.5 to about 1 and alpha rises to 254. From 68 down
        // to 32 both hold.
        const float s = std::sin(0.04908f * static_cast<float>(kBannerTime - timer));
        banner(0, 0) = 1.5f - 0.5f * s;
        banner(1, 1) = 1.5f - 0.5f * s;
        const auto alpha = static_cast<uint32_t>(std::clamp(std::floor(255.0f * s), 0.0f, 255.0f));
        SetQuadColour(kind, alpha << 24 | 0xFFFFFFu);
    } else if (timer < 32) {
        // Fades out over the last ticks: 31 gives 248 and 0 gives 0, which stays in the quad.
        const auto alpha = static_cast<uint32_t>(std::clamp(8 * timer, 0, 255));
        SetQuadColour(kind, alpha << 24 | 0xFFFFFFu);
    }
    if (timer > 76) {
        // Even ticks land on an entry and odd ones halfway between two: timer 97 averages entries
        // 1 and 2 to (10, 55).
        const ShakePoint a = Shake((kBannerTime - timer) / 2);
        const ShakePoint b = Shake((kBannerTime + 1 - timer) / 2);
        banner(3, 0) = (a.x + b.x) * 0.5f;
        banner(3, 1) = (a.y + b.y) * 0.5f;
    } else {
        // Frames of several ticks may step over the shake's last entries; it still ends there.
        banner(3, 0) = kShake.back().x;
        banner(3, 1) = kShake.back().y;
    }
    timer = std::max(timer - TicksThisFrame(Shell().frame), 0);
}

}  // namespace bex
