#include "arena/overlays/BitmapFont.h"

namespace bex {

BitmapFont::~BitmapFont() {
    Release();
}

bool BitmapFont::Load(int newType) {
    type = newType;
    return false;
}

void BitmapFont::Release() {
    glyphs = nullptr;
    glyphRows = 0;
    type = 0;
    glyphCount = 0;
    totalWidth = 0;
}

const GlyphRow* BitmapFont::NextGlyph(const char*& cursor) const {
    ++cursor;
    return nullptr;
}

int32_t BitmapFont::Layout(std::span<GlyphRow> list, const char*) {
    glyphCount = 0;
    totalWidth = 0;
    if (!list.empty()) list[0] = {-1, -1, -1, -1};
    return 0;
}

}  // namespace bex
