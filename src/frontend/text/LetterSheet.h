#pragma once
#include <cstdint>

namespace bex {

// Every text of the front end is cut out of one texture, the letter sheet. Its coordinates are
// texels of a sheet addressed as 1024 x 512 (u to the right, v downwards). A v above 512 lies
// in the second half of the sheet, which the texture holds in its upper part: 512 comes off
// (a v of exactly 512 stays).
namespace LetterSheet {

constexpr char kName[] = "Menu\\letter_";
constexpr float kWidth = 1024.0f;
constexpr float kHeight = 512.0f;

constexpr float FoldV(float v) {
    return v > kHeight ? v - kHeight : v;
}
constexpr uint32_t FoldTop(uint32_t top) {
    return static_cast<uint32_t>(FoldV(static_cast<float>(top)));
}

// Texture coordinates of sheet texels, without folding.
constexpr float U(float u) {
    return u / kWidth;
}
constexpr float V(float v) {
    return v / kHeight;
}

// A rectangle on the sheet, in texels or in texture coordinates.
struct Rect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The texture coordinates of a rectangle given in texels; top and bottom are folded each on
// its own.
constexpr Rect ToTexture(const Rect& texels) {
    return {U(texels.left), V(FoldV(texels.top)), U(texels.right), V(FoldV(texels.bottom))};
}

}  // namespace LetterSheet

}  // namespace bex
