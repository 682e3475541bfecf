#pragma once
#include <cstdint>

#include "common/Matrix.h"

namespace bex {

class MenuTextRenderer;
struct TextureEntry;
class MenuWindowFrame;

// Where the settings rows lie in their window: row 0 on top, 3.55 units apart.
namespace entrance_layout {
inline constexpr float kRowStep = 3.55f;
inline constexpr float kBandTop = 6.25f;
inline constexpr float kLabelRise = 1.0f;
inline constexpr float kValueDrop = 0.9f;
inline constexpr float kDepth = -0.1f;
inline constexpr uint32_t kWhite = 0xFFFFFFFFu;
inline constexpr uint32_t kDimAlpha = 0x4C;

inline float BandY(int row) {
    return kBandTop - kRowStep * static_cast<float>(row);
}
}  // namespace entrance_layout

// The window's placement, the identity without a window.
Matrix EntranceWindowMatrix(const MenuWindowFrame* window);
// A pair of choices written as ON/OFF are: the current one large and opaque, the other small
// and faint.
void WriteEntranceChoicePair(MenuTextRenderer& text, const Matrix& window, int row,
                             const char* left, float leftX, const char* right, float rightX,
                             bool leftCurrent);

}  // namespace bex

namespace bex {

struct SheetCell;
class WrestlerEditor;

// Colour with the alpha (0..1) in its top byte.
uint32_t EntranceArgb(uint32_t rgb, float alpha);
// A quad of the dynamic buffer, unit size before world, with the texture bound (none: flat).
void DrawEntranceQuad(WrestlerEditor& editor, const TextureEntry* texture, uint32_t argb,
                      const SheetCell& cell, const Matrix& world);
// The row cursor marker of a settings page or list: 1.25 units at x -7, gliding from the old
// row's place.
void DrawEntranceCursorMarker(WrestlerEditor& editor, const TextureEntry* texture, float topY,
                              float step, const Matrix& window);

}  // namespace bex
