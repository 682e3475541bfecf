#pragma once
#include <array>
#include <cstdint>

#include "platform/RenderRecords.h"
#include "platform/RenderTypes.h"

namespace bex {

// An untextured pre-transformed corner: the letters' sweep.
struct PlainScreenVertex {
    float x, y, z, rhw;
    uint32_t colour;
};
inline constexpr uint32_t kPlainScreenVertexFormat = Fvf::kXyzRhw | Fvf::kDiffuse;

inline void SetScreenVertex(ScreenVertex& out, float x, float y, uint32_t colour, float u,
                            float v) {
    out = {x, y, 0.0f, 1.0f, colour, u, v};
}
// A white picture's corners in fan order, from its edges in pixels and its texels.
inline std::array<ScreenVertex, 4> WhiteScreenFan(float left, float top, float right, float bottom,
                                                  float u0, float v0, float u1, float v1) {
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    std::array<ScreenVertex, 4> q{};
    SetScreenVertex(q[0], left, top, kWhite, u0, v0);
    SetScreenVertex(q[1], right, top, kWhite, u1, v0);
    SetScreenVertex(q[2], right, bottom, kWhite, u1, v1);
    SetScreenVertex(q[3], left, bottom, kWhite, u0, v1);
    return q;
}
inline void SetPlainScreenVertex(PlainScreenVertex& out, float x, float y, uint32_t colour) {
    out = {x, y, 0.0f, 1.0f, colour};
}

// A picture of the loading sheet that slides into its home position: texels u, v, w, h (a
// negative size mirrors), home x, y in layout units and the side it comes from.
struct LoadingSprite {
    int16_t u = 0, v = 0, w = 0, h = 0;
    int16_t x = 0, y = 0;
    uint8_t direction = 0;
};

// Added to the place and size of every sprite; the line-up moves a few and puts them back.
struct SpriteOffsets {
    int32_t dx = 0, dy = 0, dw = 0, dh = 0;
};

namespace LoadingSprites {

constexpr int kRows = 25;
// Rows the sheet does not use.
constexpr int kNoSprite[] = {8, 17, 18, 19, 20};

// The row's sprite, or null for a row outside the table or one it leaves empty.
const LoadingSprite* Row(int row);
// The sprite's corners in scene-texture pixels, f = 0 at home and 1 a full slide away.
std::array<ScreenVertex, 4> Place(const LoadingSprite& sprite, float f,
                                  const SpriteOffsets& offsets, const Viewport& viewport);

}  // namespace LoadingSprites

}  // namespace bex
