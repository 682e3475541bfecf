#pragma once
#include <cstdint>

#include "frontend/text/LetterSheet.h"
#include "frontend/text/MessageText.h"

namespace bex {

// The four corners of a glyph's quad, in strip order (top-left, top-right, bottom-left,
// bottom-right), cut from the sheet rectangle of the glyph; one colour on every corner.
inline void PutGlyphQuad(MessageVertex* corners, const GlyphRect& glyph, float left, float right,
                         float top, float bottom, uint32_t colour) {
    const float u0 = LetterSheet::U(glyph.left);
    const float u1 = LetterSheet::U(glyph.right);
    const float v0 = LetterSheet::V(glyph.top);
    const float v1 = LetterSheet::V(glyph.bottom);
    corners[0] = {left, top, 0, 0, 0, -1, colour, u0, v0};
    corners[1] = {right, top, 0, 0, 0, -1, colour, u1, v0};
    corners[2] = {left, bottom, 0, 0, 0, -1, colour, u0, v1};
    corners[3] = {right, bottom, 0, 0, 0, -1, colour, u1, v1};
}

// White with an alpha byte of trunc(alpha x 255).
inline uint32_t WhiteWithAlpha(float alpha) {
    // Out-of-range alphas are held to 0..1 rather than wrapped by the conversion.
    const float held = alpha > 0.0f ? (alpha < 1.0f ? alpha : 1.0f) : 0.0f;
    return static_cast<uint32_t>(held * 255.0f) << 24 | 0x00FFFFFFu;
}

// The sheet width of a glyph in scene units at height 1.
constexpr float kGlyphUnitsPerTexel = 0.041666668f;

}  // namespace bex
