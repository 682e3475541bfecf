#pragma once
#include <cstdint>
#include <string>

#include "common/Matrix.h"
#include "frontend/draw/ScreenQuads.h"

namespace bex {

class WrestlerEditor;
struct PartModelTable;
struct TextureEntry;

namespace appearance_draw {

inline constexpr size_t kListWindow = 2;
inline constexpr size_t kTabWindow = 4;
inline constexpr float kTextBoxWidth = 13.0f;
inline constexpr float kTextBoxHeight = 1.5f;
// Quads stand just in front of the window's face, texts are laid on them.
inline constexpr float kQuadDepth = -0.05f;

// The placement of one of the editor's panel windows; identity without the window.
Matrix WindowPlacement(const WrestlerEditor& editor, size_t window);
// A quad over left..right, top..bottom in the frame `world`, cut from `texture` (untextured
// when null).
void DrawFlatQuad(WrestlerEditor& editor, const TextureEntry* texture, const SheetCell& cell,
                  float left, float top, float right, float bottom, uint32_t argb,
                  const Matrix& world);
// Queues a string on the menu text renderer in the frame `world`.
void QueueText(const char* text, float x, float y, float size, float alpha, const Matrix& world);
// A model's name as the lists show it; empty past the table.
std::string ModelDisplayName(const PartModelTable& table, int model);
// The ARGB of an opaque RGB colour with the alpha.
uint32_t Colour(uint32_t rgb, float alpha);

}  // namespace appearance_draw
}  // namespace bex
