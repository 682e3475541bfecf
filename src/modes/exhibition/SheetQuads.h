#pragma once
#include <cstdint>

#include "frontend/draw/ScreenQuads.h"

namespace bex {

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

// The screen's menu quad (unit, coloured) and versus quad (lit, corners at +-half).
inline bool WriteMenuQuad(uint32_t buffer, const SheetCell& cell, uint32_t argb) {
    return WriteColouredQuad(buffer, 0.5f, argb, cell);
}
inline bool WriteVsQuad(uint32_t buffer, float half, const SheetCell& cell) {
    return WriteLitQuad(buffer, -half, half, half, -half, cell);
}
// A load slot's colour scaled by factor, with the alpha.
uint32_t ScaledSlotColour(int slot, float factor, float alpha);
inline uint32_t WhiteWithAlpha(float alpha) {
    return VertexColour(1.0f, 1.0f, 1.0f, alpha);
}

}  // namespace bex
