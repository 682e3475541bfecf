/*
 * Declares a 5 by 7 bitmap font, one byte per glyph row, indexed from kDebugGlyphFirst.
 */
#pragma once
#include <cstdint>

namespace bex {

constexpr int kDebugGlyphFirst = 32;
constexpr int kDebugGlyphCount = 95;  // characters 32 to 126
constexpr int kDebugGlyphWidth = 5;
constexpr int kDebugGlyphRows = 7;
extern const uint8_t kDebugGlyphs[kDebugGlyphCount][kDebugGlyphRows];

}  // namespace bex
