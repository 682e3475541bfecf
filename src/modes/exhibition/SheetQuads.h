#pragma once
#include <cstdint>

namespace bex {

// A cell of a picture sheet in texture coordinates: left, top, right, bottom.
struct SheetCell {
    float u0, v0, u1, v1;
};

// The whole picture.
inline constexpr SheetCell kWholePicture{0.0f, 0.0f, 1.0f, 1.0f};

// Cells of "Menu\superster_pictures\superstars_3", the pad assignment's sheet.
inline constexpr SheetCell kWindowBackgroundCell{0.0f, 0.0f, 0.2f, 0.2f};
inline constexpr SheetCell kCursorFrameCell{0.2f, 0.0f, 0.4f, 0.2f};
inline constexpr SheetCell kSecondMarkerCell{0.4f, 0.2f, 0.6f, 0.4f};
// The marker of a load slot's owner: players 0..3, the CPU for anything else.
SheetCell OwnerMarkerCell(uint8_t owner);

// Rewrite a screen quad buffer (strip order: top left, top right, bottom left, bottom right).
// The coloured quad (24-byte vertices) spans -half..half with one colour; the lit quad (32-byte
// vertices, normal (0, 0, -1)) spans left..right, top..bottom. False when the buffer could not
// be locked.
bool WriteColouredQuad(uint32_t buffer, float half, uint32_t argb, const SheetCell& cell);
bool WriteLitQuad(uint32_t buffer, float left, float top, float right, float bottom,
                  const SheetCell& cell);

// An ARGB vertex colour of 0..1 channels, each limited to 0..1.
uint32_t VertexColour(float r, float g, float b, float a);

}  // namespace bex
