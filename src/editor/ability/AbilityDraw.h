#pragma once
#include <cstdint>

#include "common/Matrix.h"

namespace bex {

class WrestlerEditor;

namespace ability {

// The menu direction of the controlling pad (5 when none), and whether a camera button of the
// preview is held, which takes the directions away from the menu.
int8_t Direction(const WrestlerEditor& editor);
bool CameraHeld(const WrestlerEditor& editor);

// The editor's triangle, lit by the panel light, in the pulse colour (1 + sin a) / 2 of the
// angle in degrees.
void DrawPulsingTriangle(WrestlerEditor& editor, const Matrix& world, float angle);

// Strings of the menu's message text, squeezed into a box of the width (and 3 high),
// left-aligned at their place or centred on it, under world.
void DrawLeftString(const char* text, float x, float y, float scale, const Matrix& world,
                    float boxWidth = 20.0f);
void DrawCentredString(const char* text, float x, float y, float scale, const Matrix& world,
                       float boxWidth = 20.0f);

}  // namespace ability
}  // namespace bex
