#pragma once
#include <cstdint>

#include "common/Matrix.h"
#include "frontend/draw/LitQuadVertex.h"
#include "platform/RenderTypes.h"

namespace bex {

// A cell of a picture sheet in texture coordinates: left, top, right, bottom.
struct SheetCell {
    float u0, v0, u1, v1;
};

// The whole picture.
inline constexpr SheetCell kWholePicture{0.0f, 0.0f, 1.0f, 1.0f};

// Rewrite a screen quad buffer (strip order: top left, top right, bottom left, bottom right).
// The coloured quad (24-byte vertices) spans -half..half with one colour; the lit quad (32-byte
// vertices, normal (0, 0, -1)) spans left..right, top..bottom. False when the buffer could not
// be locked.
bool WriteColouredQuad(uint32_t buffer, float half, uint32_t argb, const SheetCell& cell);
// The coloured quad over left..right, top..bottom.
bool WriteColouredRect(uint32_t buffer, float left, float top, float right, float bottom,
                       uint32_t argb, const SheetCell& cell);
bool WriteLitQuad(uint32_t buffer, float left, float top, float right, float bottom,
                  const SheetCell& cell);
// Draws a quad buffer as a strip under the matrix.
void DrawSheetQuad(uint32_t buffer, uint32_t format, uint32_t stride, const Matrix& world);

inline constexpr uint32_t kMenuQuadFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
inline constexpr uint32_t kMenuQuadStride = 24;
// One corner of a coloured menu quad, as the menu's quad buffers hold it.
struct MenuQuadVertex {
    float x, y, z;
    uint32_t diffuse;
    float u, v;
};
static_assert(sizeof(MenuQuadVertex) == kMenuQuadStride);
inline constexpr uint32_t kVsQuadFormat = kLitQuadVertexFormat;
inline constexpr uint32_t kVsQuadStride = 32;
static_assert(sizeof(LitQuadVertex) == kVsQuadStride);

// An ARGB vertex colour of 0..1 channels, each limited to 0..1.
uint32_t VertexColour(float r, float g, float b, float a);

}  // namespace bex
