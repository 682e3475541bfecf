/*
 * Computes where the pieces of the message window stand, at rest and at each moment of opening or
 * closing, and turns them into screen quads. The layout gives each piece its resting rectangle,
 * the key lists give a horizontal offset and scale for a clock value, and the quad functions
 * combine the two. All functions are pure, so the caller owns the clock and the layout.
 */
#include "shell/messages/MessageWindowLayout.h"

#include <vector>

namespace bex {

namespace {

constexpr float kTexture = 256.0f;

struct TimedKey {
    int time;
    PieceKey key;
};

// The timed keys of one piece's list (the end key is separate).
std::vector<TimedKey> Keys(int piece, bool opening, const WindowLayout& layout) {
    const float left = layout.left;
    const float width = layout.width;
    std::vector<TimedKey> keys;
    // The background and both bars share one set of keys, so they grow and shrink as one body.
    const bool bar = piece == kBackground || piece == kTopBar || piece == kBottomBar;
    if (opening) {
        if (bar) {
            keys.push_back({0, {0, 0}});
            // Nothing shows before tick 11; then the width grows by a tenth per tick, 0.1 at 11
            // and 0.2 at 12, until the end key gives the full width.
            for (int t = 11; t <= 19; ++t)
                keys.push_back({t, {0, 0.1f * static_cast<float>(t - 10)}});
        } else if (piece == kLeftSide) {
            keys.push_back({0, {0, 0}});
            keys.push_back({10, {0, 1}});
        } else if (piece == kRightSide) {
            keys.push_back({0, {0, 0}});
            // Starts a full width to the left, against the left side, and moves right a tenth per
            // tick. This keeps it at the growing right end of the bars.
            for (int t = 10; t <= 19; ++t)
                keys.push_back({t, {-width * (1.0f - 0.1f * static_cast<float>(t - 10)), 1}});
        } else if (piece == kLeftOrnament) {
            // The ornament rests at left - 29 (7 for the side, 22 for itself), so the first offset
            // puts it at screen x 0. The right ornament below starts at x 0 too.
            for (int t = 0; t <= 9; ++t)
                keys.push_back({t, {(29.0f - left) * (1.0f - 0.1f * static_cast<float>(t)), 1}});
        } else {
            for (int t = 0; t <= 9; ++t)
                keys.push_back(
                    {t, {-(left + width + 7.0f) * (1.0f - 0.1f * static_cast<float>(t)), 1}});
        }
        return keys;
    }
    // After ten steps the offset is -left, which puts the window's left edge at screen x 0. With
    // left 100, tick 0 gives -10 and tick 9 gives -100.
    auto slideLeft = [&](int t) { return PieceKey{-0.1f * static_cast<float>(t + 1) * left, 1}; };
    if (bar) {
        for (int t = 0; t <= 9; ++t)
            keys.push_back({t, slideLeft(t)});
        for (int t = 10; t <= 18; ++t)
            keys.push_back({t, {-left, 1.0f - 0.1f * static_cast<float>(t - 9)}});
    } else if (piece == kLeftSide) {
        for (int t = 0; t <= 9; ++t)
            keys.push_back({t, slideLeft(t)});
    } else if (piece == kRightSide) {
        for (int t = 0; t <= 9; ++t)
            keys.push_back({t, slideLeft(t)});
        for (int t = 10; t <= 18; ++t)
            keys.push_back({t, {-left - 0.1f * static_cast<float>(t - 9) * width, 1}});
    } else if (piece == kLeftOrnament) {
        // By tick 9 the left ornament has crossed the window and touches the right one: left - 29
        // + width + 14 + 22 is left + width + 7, where the right ornament rests. From tick 10 both
        // move on together, 20 pixels per tick.
        for (int t = 0; t <= 9; ++t)
            keys.push_back({t, {0.1f * static_cast<float>(t + 1) * (width + 14.0f), 1}});
        for (int t = 10; t <= 14; ++t)
            keys.push_back({t, {width + 14.0f + 20.0f * static_cast<float>(t - 9), 1}});
    } else {
        keys.push_back({0, {0, 1}});
        for (int t = 10; t <= 14; ++t)
            keys.push_back({t, {20.0f * static_cast<float>(t - 9), 1}});
    }
    return keys;
}

}  // namespace

WindowLayout ComputeWindowLayout(const Viewport& viewport, float windowWidth) {
    WindowLayout layout;
    // A 440-wide window in a 640 x 480 viewport at the origin gets x 100 and y 161.5.
    const float x =
        static_cast<float>(viewport.x) + (static_cast<float>(viewport.width) - windowWidth) * 0.5f;
    const float y = static_cast<float>(viewport.y) +
                    (static_cast<float>(viewport.height) - WindowLayout::kHeight) * 0.5f;
    const float w = windowWidth;
    layout.left = x;
    layout.top = y;
    layout.width = w;
    layout.pieces[kTopBar] = {x, y - 8, w, 8};
    layout.pieces[kBottomBar] = {x, y + WindowLayout::kHeight, w, 8};
    // 173 is the height 157 plus the two 8-pixel bars, so the sides close the frame's corners. The
    // offsets in Keys rely on the 7 and 22 widths used here.
    layout.pieces[kLeftSide] = {x - 7, y - 8, 7, 173};
    layout.pieces[kRightSide] = {x + w, y - 8, 7, 173};
    layout.pieces[kLeftOrnament] = {x - 7 - 22, y - 8, 22, 176};
    layout.pieces[kRightOrnament] = {x + w + 7, y - 8, 22, 176};
    layout.pieces[kBackground] = {x, y, w, WindowLayout::kHeight};
    return layout;
}

PieceKey AnimationKey(int piece, bool opening, float clock, const WindowLayout& layout) {
    const std::vector<TimedKey> keys = Keys(piece, opening, layout);
    for (size_t i = 0; i < keys.size(); ++i) {
        // The last key's own values are never returned; its time only marks when the end key takes
        // over.
        if (static_cast<float>(keys[i].time) > clock) {
            return i == 0 ? keys[0].key : keys[i - 1].key;
        }
    }
    return opening ? PieceKey{0, 1} : PieceKey{0, 0};
}

// The two limits repeat the longest last times in Keys and must change with them, or the animation
// would be cut short or run on.
bool AnimationRunsPast(bool opening, float clock) {
    // The longest lists end at 19 (opening) and 18 (closing).
    return clock < (opening ? 19.0f : 18.0f);
}

TexelRect PieceTexels(int piece) {
    // Indexed in WindowPiece order for the six frame pieces only; kBackground would read past the
    // table.
    static constexpr TexelRect kRects[kFramePieceCount] = {
        {2, 2, 253, 10},   {2, 14, 253, 22},  {3, 24, 8, 197},
        {19, 24, 24, 197}, {33, 24, 53, 200}, {59, 24, 79, 200},
    };
    return kRects[piece];
}

std::array<FrameVertex, 4> FrameQuad(const PieceRect& rect, const PieceKey& key, int piece) {
    // The offset moves the left edge and the scale then sets the width from there. A 440-wide
    // piece at x 100 with key {-100, 0.9} spans 0 to 396. The texture coordinates don't change, so
    // the image is squeezed rather than cropped.
    const float left = rect.x + key.xOffset;
    const float right = left + key.xScale * rect.width;
    const float top = rect.y;
    const float bottom = top + rect.height;
    const TexelRect t = PieceTexels(piece);
    const float u0 = static_cast<float>(t.left) / kTexture;
    const float u1 = static_cast<float>(t.right) / kTexture;
    const float v0 = static_cast<float>(t.top) / kTexture;
    const float v1 = static_cast<float>(t.bottom) / kTexture;
    constexpr uint32_t kWhite = 0xFFFFFFFF;
    return {{{left, bottom, 0, 1, kWhite, u0, v1},
             {left, top, 0, 1, kWhite, u0, v0},
             {right, bottom, 0, 1, kWhite, u1, v1},
             {right, top, 0, 1, kWhite, u1, v0}}};
}

std::array<PlainVertex, 4> BackgroundQuad(const PieceRect& rect, const PieceKey& key) {
    const float left = rect.x + key.xOffset;
    const float right = left + key.xScale * rect.width;
    const float top = rect.y;
    const float bottom = top + rect.height;
    constexpr uint32_t kBlack = 0xFF000000;
    return {{{left, bottom, 0, 1, kBlack},
             {left, top, 0, 1, kBlack},
             {right, bottom, 0, 1, kBlack},
             {right, top, 0, 1, kBlack}}};
}

}  // namespace bex
