/*
 * Turns the clock into the box's size, place and alpha for the current frame, without moving the
 * clock. Both layouts start from the full, opaque box and change only what the style animates at
 * that moment, so an unknown style or a finished opening leaves a plain box. The draws call them
 * first and build their quads from the results.
 */
#include <cstdlib>

#include "frontend/widgets/PopupBox.h"

namespace bex {

namespace {

constexpr float kOpened = 10.0f;
constexpr float kLineOpened = 6.0f;
constexpr float kUnfolded = 11.0f;
constexpr float kClosing = 100.0f;
constexpr float kClosed = 110.0f;
constexpr float kUnfoldAlphaStart = 0.3f;
constexpr float kUnfoldAlphaPerTick = 0.0636364f;

}  // namespace

void PopupBox::Layout2D(float x, float y) {
    const float t = clock;
    const auto w = static_cast<float>(width2D);
    const auto h = static_cast<float>(height2D);
    // Halved as integers, so the centre falls on a whole layout pixel: a width of 101 gives 50.
    const auto halfW = static_cast<float>(width2D / 2);
    const auto halfH = static_cast<float>(height2D / 2);
    alpha = 1.0f;
    currentWidth = w;
    currentHeight = h;
    left = x;
    top = y;
    // Reads the current size, so it has to be called after the size is set.
    const auto centre = [&] {
        left = x + halfW - currentWidth / 2.0f;
        top = y + halfH - currentHeight / 2.0f;
    };
    switch (style) {
        case 1:
            if (t < kOpened) currentWidth = 0.1f * t * w;
            break;
        case 2:
            if (t >= kUnfolded) break;
            // Rises from 0.3 to 1 over the 11 ticks of unfolding.
            alpha = kUnfoldAlphaStart + kUnfoldAlphaPerTick * t;
            if (t < kLineOpened) {
                // The line reaches full width at 5 and overshoots towards 1.2 times until 6, when
                // the width returns to full.
                currentWidth = 0.2f * t * w;
                currentHeight = 0.1f * h;
                left = x + halfW - currentWidth / 2.0f;
                top = y + halfH;
            } else {
                // Height runs from 0.4 of full at 6 through full at 9 to nearly 1.4 at 11, then
                // drops to full.
                currentHeight = 0.2f * (t - 4.0f) * h;
                top = y + halfH - currentHeight / 2.0f;
            }
            break;
        case 3:
            // A pulse of 60 ticks: 1 at clock 0, 0 at 30, 1 at 60. The loop from 90 back to 30
            // spans one whole period, so it shows no jump.
            alpha = static_cast<float>(std::abs(static_cast<int>(t) % 60 - 30)) * 0.0333333f;
            break;
        case 4:
            if (t < kOpened) {
                alpha = 0.1f * t;
                // Starts twice as wide and flat: at 5 the box is 1.5 times as wide, half as high
                // and half opaque. The closing runs the same shape backwards.
                currentWidth = w + 0.1f * w * (kOpened - t);
                currentHeight = 0.1f * t * h;
                centre();
            } else if (t >= kClosed) {
                // Stays at nothing from 110 on, through the hold at 199.
                alpha = currentWidth = currentHeight = 0.0f;
            } else if (t >= kClosing) {
                alpha = 0.1f * (kClosed - t);
                currentWidth = w + 0.1f * w * (t - kClosing);
                currentHeight = 0.1f * (kClosed - t) * h;
                centre();
            }
            break;
        case 5:
            if (t < kOpened) {
                alpha = 0.1f * t;
            } else if (t >= kClosed) {
                alpha = currentWidth = currentHeight = 0.0f;
            } else if (t >= kClosing) {
                alpha = 0.1f * (kClosed - t);
            }
            break;
        default:
            break;
    }
}

void PopupBox::Layout3D(float x, float y, float z) {
    const float t = clock;
    alpha = 1.0f;
    currentWidth = width3D;
    currentHeight = height3D;
    left = x;
    top = y;
    depth = z;
    // Style 0 unfolds on the same curve as 2D style 2, but the place is left alone because Draw3D
    // centres the quad itself.
    if (style != 0 || t >= kUnfolded) return;
    alpha = kUnfoldAlphaStart + kUnfoldAlphaPerTick * t;
    if (t < kLineOpened) {
        currentWidth = 0.2f * t * width3D;
        currentHeight = 0.1f * height3D;
    } else {
        currentHeight = 0.2f * (t - 4.0f) * height3D;
    }
}

}  // namespace bex
