#include "frontend/text/MessageText.h"

// Owner: fe-strings (BuildStringMesh, DrawString3D, DrawEditString3D, GetGlyph)

namespace bex {

bool MessageText::BuildStringMesh(MenuTextMesh&, const char*, float, float) {
    return false;
}

void MessageText::DrawString3D(const char*, const Matrix&, float, float) {}

void MessageText::DrawEditString3D(const char*, const Matrix&, float, int8_t) {}

bool MessageText::GetGlyph(uint8_t, GlyphRect&) {
    return false;
}

}  // namespace bex
