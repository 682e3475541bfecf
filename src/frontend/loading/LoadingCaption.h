#pragma once

namespace bex {

namespace LoadingCaption {

// The horizontal scale of a caption as wide as that in font units: wider texts shrink so
// that the widest stays 200 units after scaling. Its height is always scaled by 1.8.
float Scale(int width);

constexpr float kHeightScale = 1.8f;
// Glyphs drawn per batch (each batch: the outline at four offsets, then the face).
constexpr int kBatch = 16;

}  // namespace LoadingCaption

}  // namespace bex
