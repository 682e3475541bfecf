#pragma once
#include <array>

#include "frontend/draw/ScreenQuads.h"

namespace bex::move_status {

// Where the info window's pieces lie on "Menu\moves_status": the glyphs in one row, the five
// field labels above them (two wide ones, then three narrow ones).
struct GlyphCell {
    char glyph;
    float u0;
    float u1;
};

inline constexpr float kGlyphTop = 0.3359375f;
inline constexpr float kGlyphBottom = 0.4375f;

inline constexpr std::array<GlyphCell, 9> kGlyphs = {{{'S', 0.0f, 0.09375f},
                                                      {'A', 0.1015625f, 0.203125f},
                                                      {'B', 0.2109375f, 0.3046875f},
                                                      {'C', 0.3046875f, 0.390625f},
                                                      {'D', 0.3984375f, 0.4921875f},
                                                      {'E', 0.5f, 0.578125f},
                                                      {'O', 0.5859375f, 0.6875f},
                                                      {'X', 0.6953125f, 0.796875f},
                                                      {'-', 0.8046875f, 0.8984375f}}};

// Class and rating above; the flag and the two step kinds below.
inline constexpr std::array<SheetCell, 5> kLabels = {{{0.0f, 0.0f, 0.5f, 0.125f},
                                                      {0.5f, 0.0f, 1.0f, 0.125f},
                                                      {0.0f, 0.125f, 0.3125f, 0.25f},
                                                      {0.3125f, 0.125f, 0.625f, 0.25f},
                                                      {0.625f, 0.125f, 0.9375f, 0.25f}}};

}  // namespace bex::move_status
