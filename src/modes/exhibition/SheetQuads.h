#pragma once
#include <cstdint>

#include "common/Matrix.h"
#include "platform/RenderTypes.h"

namespace bex {

// A cell of a picture sheet, in texture coordinates.
struct SheetCell {
    float u0, v0, u1, v1;
};

// Cells of "superstars_3".
inline constexpr SheetCell kFullSheet = {0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr SheetCell kCursorFrameCell = {0.2f, 0.0f, 0.4f, 0.2f};
inline constexpr SheetCell kSecondMarkerCell = {0.4f, 0.2f, 0.6f, 0.4f};
// Cells of "superstars_2".
inline constexpr SheetCell kPlateCell = {0.4f, 0.8f, 0.6f, 1.0f};
inline constexpr SheetCell kSeparatorCell = {0.6f, 0.8f, 0.8f, 1.0f};

// The marker of a slot owner: players 0..3, the CPU for 4; player 0's for any other value.
SheetCell OwnerMarkerCell(uint8_t owner);

// An 8-bit vertex colour from a load-slot colour scaled by factor, with the alpha.
uint32_t ScaledSlotColour(int slot, float factor, float alpha);
uint32_t WhiteWithAlpha(float alpha);

// Rewrite the screen's menu quad (unit, coloured) or versus quad (lit, corners at +-half).
void WriteMenuQuad(uint32_t handle, const SheetCell& cell, uint32_t colour);
void WriteVsQuad(uint32_t handle, float half, const SheetCell& cell);
// Draws a quad buffer as a strip under the matrix.
void DrawSheetQuad(uint32_t handle, uint32_t format, uint32_t stride, const Matrix& world);

inline constexpr uint32_t kMenuQuadFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
inline constexpr uint32_t kMenuQuadStride = 24;
inline constexpr uint32_t kVsQuadFormat = Fvf::kXyz | Fvf::kNormal | Fvf::kTex1;
inline constexpr uint32_t kVsQuadStride = 32;

}  // namespace bex
