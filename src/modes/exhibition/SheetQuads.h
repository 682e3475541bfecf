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

// Cells of "Menu\superster_pictures\superstars_3".
inline constexpr SheetCell kWindowBackgroundCell{0.0f, 0.0f, 0.2f, 0.2f};
inline constexpr SheetCell kCursorFrameCell{0.2f, 0.0f, 0.4f, 0.2f};
inline constexpr SheetCell kSecondMarkerCell{0.4f, 0.2f, 0.6f, 0.4f};
// Cells of "Menu\superster_pictures\superstars_2".
inline constexpr SheetCell kPlateCell{0.4f, 0.8f, 0.6f, 1.0f};
inline constexpr SheetCell kSeparatorCell{0.6f, 0.8f, 0.8f, 1.0f};

// The marker of a load slot's owner: players 0..3, the CPU for 4; player 0's for any other
// value.
SheetCell OwnerMarkerCell(uint8_t owner);

// Rewrite a screen quad buffer (strip order: top left, top right, bottom left, bottom right).
// The coloured quad (24-byte vertices) spans -half..half with one colour; the lit quad (32-byte
// vertices, normal (0, 0, -1)) spans left..right, top..bottom. False when the buffer could not
// be locked.
bool WriteColouredQuad(uint32_t buffer, float half, uint32_t argb, const SheetCell& cell);
bool WriteLitQuad(uint32_t buffer, float left, float top, float right, float bottom,
                  const SheetCell& cell);
// The screen's menu quad (unit, coloured) and versus quad (lit, corners at +-half).
inline bool WriteMenuQuad(uint32_t buffer, const SheetCell& cell, uint32_t argb) {
    return WriteColouredQuad(buffer, 0.5f, argb, cell);
}
inline bool WriteVsQuad(uint32_t buffer, float half, const SheetCell& cell) {
    return WriteLitQuad(buffer, -half, half, half, -half, cell);
}
// Draws a quad buffer as a strip under the matrix.
void DrawSheetQuad(uint32_t buffer, uint32_t format, uint32_t stride, const Matrix& world);

inline constexpr uint32_t kMenuQuadFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
inline constexpr uint32_t kMenuQuadStride = 24;
inline constexpr uint32_t kVsQuadFormat = kLitQuadVertexFormat;
inline constexpr uint32_t kVsQuadStride = 32;

// An ARGB vertex colour of 0..1 channels, each limited to 0..1.
uint32_t VertexColour(float r, float g, float b, float a);
// A load slot's colour scaled by factor, with the alpha.
uint32_t ScaledSlotColour(int slot, float factor, float alpha);
inline uint32_t WhiteWithAlpha(float alpha) {
    return VertexColour(1.0f, 1.0f, 1.0f, alpha);
}

}  // namespace bex
