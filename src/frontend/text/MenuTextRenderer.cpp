#include "frontend/text/MenuTextRenderer.h"

// Owner: fe-renderer

namespace bex {

MenuTextRenderer::~MenuTextRenderer() {
    Release();
}

bool MenuTextRenderer::Init() {
    return true;
}

void MenuTextRenderer::Release() {}

void MenuTextRenderer::SetBoxSize(float width, float height) {
    boxWidth = width;
    boxHeight = height;
}

void MenuTextRenderer::AddString(const char*, const Matrix&, float, uint32_t, uint32_t) {}

void MenuTextRenderer::Flush() {}

bool MenuTextRenderer::GetGlyph(uint8_t, float&, float&, float&, float&) {
    return false;
}

}  // namespace bex
