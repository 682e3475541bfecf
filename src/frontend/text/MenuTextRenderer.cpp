/*
 * Turns strings into textured quads, transforms them on the CPU and gathers them in one fixed
 * array that a later draw sends whole. Init has to allocate that array first, since AddString
 * returns at once without it. Each accepted string advances the shared count, which decides where
 * the next one is written. The box width in force when a string is added squeezes that string
 * alone, so SetBoxSize has to come before the AddString it is meant for.
 */
#include "frontend/text/MenuTextRenderer.h"

#include <cstring>
#include <new>
#include <vector>

#include "engine/EngineObjects.h"
#include "frontend/draw/PointTransforms.h"
#include "frontend/text/LetterGlyphs.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kBoxWidth = 10.0f;
constexpr float kBoxHeight = 2.0f;
// A glyph's width in scene units per unit of size, from its width in texels.
constexpr float kWidthPerTexel = 0.041666668f;

}  // namespace

MenuTextRenderer::~MenuTextRenderer() {
    // The sheet's entry lives in the texture table of the game, which goes with its game.
    if (HasContext()) Release();
}

bool MenuTextRenderer::Init() {
    // Lets go of the array and texture of an earlier Init, so that a repeated call does not hold
    // the texture twice.
    Release();
    batch.reset(new (std::nothrow) TextVertex[kSlots * kVerticesPerCharacter]);
    if (!batch) return false;
    texture = Engine().textures.LoadTexture(LetterSheet::kName, 0);
    if (!texture) return false;
    boxWidth = kBoxWidth;
    boxHeight = kBoxHeight;
    return true;
}

void MenuTextRenderer::Release() {
    batch.reset();
    if (texture) {
        Engine().textures.ReleaseTexture(texture);
        texture = nullptr;
    }
}

void MenuTextRenderer::SetBoxSize(float width, float height) {
    boxWidth = width;
    boxHeight = height;
}

bool MenuTextRenderer::GetGlyph(uint8_t code, float& left, float& top, float& right,
                                float& bottom) {
    SheetGlyph glyph;
    const bool found = FindRendererGlyph(code, glyph);
    // A character the table lacks is laid out as the blank, with the blank's width.
    if (!found) FindRendererGlyph(' ', glyph);
    left = glyph.left;
    top = glyph.top;
    right = glyph.right;
    bottom = glyph.bottom;
    return found;
}

void MenuTextRenderer::AddString(const char* text, const Matrix& world, float size, uint32_t colour,
                                 uint32_t flags) {
    if (!text || !batch) return;
    const size_t length = std::strlen(text);
    // With 1000 characters queued, a string of 23 still fits and one of 24 is dropped.
    if (count + length > kMaxCharacters) return;
    if (log)
        log->push_back({TextDraw::Kind::kQueued, text, -1, boxWidth, boxHeight, world, colour});

    std::vector<TextVertex> quads(length * kVerticesPerCharacter);
    const float h = size / 2.0f;
    float pen = 0.0f;
    for (size_t k = 0; k < length; ++k) {
        float left = 0, top = 0, right = 0, bottom = 0;
        GetGlyph(static_cast<uint8_t>(text[k]), left, top, right, bottom);
        // A glyph 24 texels wide comes out about as wide as size, since 24 * 0.041666668 is about
        // 1.
        const float w = (right - left) * kWidthPerTexel * size;
        const float u0 = LetterSheet::U(left), u1 = LetterSheet::U(right);
        const float v0 = LetterSheet::V(top), v1 = LetterSheet::V(bottom);
        TextVertex* v = &quads[k * kVerticesPerCharacter];
        v[0] = {pen, h, kTextZ, colour, u0, v0};
        v[1] = {pen, -h, kTextZ, colour, u0, v1};
        v[2] = {pen + w, h, kTextZ, colour, u1, v0};
        v[3] = v[2];
        v[4] = {pen + w, -h, kTextZ, colour, u1, v1};
        v[5] = v[1];
        pen += w;
    }

    // Only x is squeezed: a string 12.5 wide in a box of 10 gets 0.8, a shorter one keeps 1.
    const float squeeze = pen > boxWidth ? boxWidth / pen : 1.0f;
    const Matrix placement = Matrix::Scaling(squeeze, 1.0f, 1.0f) * world;
    const float shift = (flags & kCentre) ? pen / 2.0f : 0.0f;
    TextVertex* slot = &batch[count * kVerticesPerCharacter];
    for (TextVertex& vertex : quads) {
        // The shift comes off before the transform, so it is in unsqueezed units: 6.25 for a width
        // of 12.5, which the 0.8 then turns into half the box.
        vertex.x -= shift;
        TransformPoint(vertex, placement);
        *slot++ = vertex;
    }
    count += static_cast<uint32_t>(length);
}

}  // namespace bex
