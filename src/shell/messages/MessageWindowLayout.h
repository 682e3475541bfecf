#pragma once
#include <array>
#include <cstdint>

#include "platform/RenderRecords.h"

namespace bex {

// A textured screen vertex of the window frame (28 bytes).
struct FrameVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(FrameVertex) == 28);

// An untextured screen vertex of the background (20 bytes).
struct PlainVertex {
    float x, y, z, rhw;
    uint32_t colour;
};
static_assert(sizeof(PlainVertex) == 20);

// The pieces of the message window, in the order the window keeps them; the background last.
enum WindowPiece : int {
    kTopBar,
    kBottomBar,
    kLeftSide,
    kRightSide,
    kLeftOrnament,
    kRightOrnament,
    kFramePieceCount,
    kBackground = kFramePieceCount,
    kWindowPieceCount,
};

struct PieceRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct WindowLayout {
    static constexpr float kHeight = 157.0f;
    float left = 0;
    float top = 0;
    float width = 0;
    std::array<PieceRect, kWindowPieceCount> pieces{};
};

// Centred in the viewport.
WindowLayout ComputeWindowLayout(const Viewport& viewport, float windowWidth);

// A piece's place at one moment of an animation.
struct PieceKey {
    float xOffset = 0;
    float xScale = 1;
};

// The values of a piece at the clock (ticks) of an opening (window closed) or closing
// (window open) animation: the key before the first key later than the clock, or the end key.
PieceKey AnimationKey(int piece, bool opening, float clock, const WindowLayout& layout);
// Whether any key list still has a key later than the clock.
bool AnimationRunsPast(bool opening, float clock);

// The texture rectangle of a frame piece in the 256 x 256 window texture, in texels.
struct TexelRect {
    int left, top, right, bottom;
};
TexelRect PieceTexels(int piece);

// The quad of a piece: bottom-left, top-left, bottom-right, top-right.
std::array<FrameVertex, 4> FrameQuad(const PieceRect& rect, const PieceKey& key, int piece);
std::array<PlainVertex, 4> BackgroundQuad(const PieceRect& rect, const PieceKey& key);

}  // namespace bex
