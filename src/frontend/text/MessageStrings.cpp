/*
 * Lays out single lines of text as quads and either stores them in a vertex buffer of their own or
 * draws them at once through the shared text buffer. Every string passes through LayOutLine, which
 * takes the choice of glyph and colour from its caller. A stored mesh has centring and box squeeze
 * worked into its vertices. The direct draws centre only when centred is 1, leave the squeeze to
 * the world matrix and end in DrawStringQuads, which overwrites the shared buffer on each call.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/GlyphQuad.h"
#include "frontend/text/LetterGlyphs.h"
#include "frontend/text/MessageText.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kMessageStringsStride = sizeof(MessageVertex);
constexpr uint32_t kMeshBytesPerGlyph = 6 * kMessageStringsStride;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kBlinkDegreesPerTick = 6.0f;

// Cuts off the fraction. The value has to lie within 0 to 65535, as converting a float outside the
// target's range is undefined.
uint16_t Texel(float value) {
    return static_cast<uint16_t>(value);
}

// Names and labels come from save data: anything past the scratch's room is left out.
size_t LengthWithin(const char* text, int limit) {
    // A null text counts as empty, and the scan stops at the limit even when no closing zero has
    // been met.
    return text ? strnlen(text, static_cast<size_t>(limit)) : 0;
}

// One line of glyphs of height size around y = 0 from x = 0, no spacing; returns its width.
// The glyph of a character may be swapped (the edit cursor) and each has its own colour.
template <class GlyphOf, class ColourOf>
float LayOutLine(const char* text, size_t length, float size, std::vector<MessageVertex>& corners,
                 GlyphOf glyphOf, ColourOf colourOf) {
    corners.assign(length * 4, MessageVertex{});
    const float half = size / 2.0f;
    float pen = 0.0f;
    for (size_t k = 0; k < length; ++k) {
        const GlyphRect glyph = glyphOf(k, static_cast<uint8_t>(text[k]));
        const float width =
            static_cast<float>(glyph.right - glyph.left) * kGlyphUnitsPerTexel * size;
        PutGlyphQuad(&corners[k * 4], glyph, pen, pen + width, half, -half, colourOf(k));
        pen += width;
    }
    return pen;
}

// Drops the found flag: for layout, a character without a glyph is simply a blank.
GlyphRect TableGlyph(uint8_t code) {
    GlyphRect glyph;
    MessageText::GetGlyph(code, glyph);
    return glyph;
}

// The amount is subtracted, so a positive one moves the line left; half the width centres it on x
// = 0.
void ShiftX(std::vector<MessageVertex>& corners, float by) {
    for (MessageVertex& corner : corners)
        corner.x -= by;
}

MenuLights* Lights() {
    return Frontend().menu.lights.get();
}

}  // namespace

bool MessageText::GetGlyph(uint8_t code, GlyphRect& out) {
    SheetGlyph glyph;
    const bool found = FindAsciiGlyph(code, glyph);
    // A character without a glyph takes the blank's place and width.
    if (!found) FindAsciiGlyph(' ', glyph);
    out = {Texel(glyph.left), Texel(glyph.top), Texel(glyph.right), Texel(glyph.bottom)};
    return found;
}

bool MessageText::BuildStringMesh(MenuTextMesh& mesh, const char* text, float size, float alpha) {
    // Overwrites the old buffer handle without releasing it, so a mesh that is built again has to
    // go through FreeTextMesh first.
    mesh = {};
    const size_t length = LengthWithin(text, kMaxGlyphs);
    // Null text is a failure, while an empty string succeeds with a glyph count of 0, which
    // DrawTextMesh skips.
    if (!text) return false;
    if (length == 0) return true;
    const uint32_t colour = WhiteWithAlpha(alpha);
    std::vector<MessageVertex> corners;
    const float width = LayOutLine(
        text, length, size, corners, [](size_t, uint8_t code) { return TableGlyph(code); },
        [colour](size_t) { return colour; });
    ShiftX(corners, width / 2.0f);
    // The line is already centred, so scaling keeps it centred: 12.5 wide in a box of 10 gets 0.8
    // and goes from -6.25..6.25 to -5..5. Height is squeezed on its own; size 4 in a box 2 high
    // gets 0.5.
    const float squeezeX = width > boxWidth ? boxWidth / width : 1.0f;
    const float squeezeY = size > boxHeight ? boxHeight / size : 1.0f;
    for (MessageVertex& corner : corners) {
        corner.x *= squeezeX;
        corner.y *= squeezeY;
    }

    GraphicsDevice& graphics = Engine().graphics;
    const auto glyphs = static_cast<uint32_t>(length);
    // Room for six vertices a glyph is reserved, though only the four corners are written below.
    if (graphics.CreateVertexBuffer(glyphs * kMeshBytesPerGlyph, Usage::kWriteOnly, kVertexFormat,
                                    static_cast<uint32_t>(Pool::Default),
                                    mesh.buffer) != DeviceResult::Ok) {
        mesh.buffer = 0;
        return false;
    }
    // Set only once the buffer exists, so a failed creation leaves a mesh with count 0 and handle
    // 0.
    mesh.glyphCount = static_cast<uint16_t>(glyphs);
    void* data = nullptr;
    const auto bytes = static_cast<uint32_t>(corners.size() * kMessageStringsStride);
    if (graphics.LockVertexBuffer(mesh.buffer, 0, bytes, &data, 0) == DeviceResult::Ok) {
        std::memcpy(data, corners.data(), bytes);
        graphics.UnlockVertexBuffer(mesh.buffer, true);
    }
    return true;
}

void MessageText::DrawString3D(const char* text, const Matrix& world, float size, float alpha) {
    const size_t length = LengthWithin(text, kMaxGlyphs);
    if (length == 0) return;
    if (log)
        log->push_back({TextDraw::Kind::kString, {text, length}, -1, boxWidth, boxHeight, world});
    // White with the given alpha for the whole string, so the glyphs show the sheet's own colours.
    const uint32_t colour = WhiteWithAlpha(alpha);
    std::vector<MessageVertex> corners;
    const float width = LayOutLine(
        text, length, size, corners, [](size_t, uint8_t code) { return TableGlyph(code); },
        [colour](size_t) { return colour; });
    if (centred == 1) ShiftX(corners, width / 2.0f);
    DrawStringQuads(corners.data(), static_cast<uint32_t>(length), width, world, true);
}

void MessageText::DrawEditString3D(const char* text, const Matrix& world, float size,
                                   int8_t cursor) {
    float& phase = Frontend().editBlinkPhase;
    // Moves on before the length is tested, so the blink keeps time while the field is empty. The
    // phase is shared, so each edit string drawn in a frame advances it. At 6 degrees a tick one
    // blink lasts 60 ticks.
    phase += kBlinkDegreesPerTick * Shell().frame.delta;
    // One subtraction is enough as long as a single step stays below 360 degrees, that is, a delta
    // under 60.
    if (phase >= 360.0f) phase -= 360.0f;

    const size_t length = LengthWithin(text, kMaxEditLength);
    if (length == 0) return;
    if (log)
        log->push_back({TextDraw::Kind::kString, {text, length}, -1, boxWidth, boxHeight, world});
    // Maps the sine from -1..1 to an alpha of 0..255: phase 0 gives 127, 90 gives 255 and 270
    // gives 0.
    const auto blink =
        static_cast<uint32_t>(255.0f * (std::sin(phase * kRadiansPerDegree) + 1.0f) / 2.0f);
    // A negative cursor marks no character, and neither does one at or past the end of the text.
    auto atCursor = [cursor](size_t k) { return cursor >= 0 && k == static_cast<size_t>(cursor); };
    auto glyphOf = [&](size_t k, uint8_t code) {
        // Only an underscore or a blank is replaced by the cursor glyph; any other character under
        // the cursor keeps its own shape and just blinks. The width comes from the glyph returned
        // here, so the swap can move the characters after it.
        if (atCursor(k) && (code == '_' || code == ' ')) return kCursor;
        return TableGlyph(code);
    };
    // The alpha goes into the top byte over white: fully opaque everywhere but at the cursor.
    auto colourOf = [&](size_t k) { return (atCursor(k) ? blink : 255u) << 24 | 0x00FFFFFFu; };
    std::vector<MessageVertex> corners;
    const float width = LayOutLine(text, length, size, corners, glyphOf, colourOf);
    if (centred == 1) ShiftX(corners, width / 2.0f);
    DrawStringQuads(corners.data(), static_cast<uint32_t>(length), width, world, false);
}

void MessageText::DrawStringQuads(const MessageVertex* corners, uint32_t glyphs, float width,
                                  const Matrix& world, bool panelLight) {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    // Zero glyphs must not get past this point, as glyphs * 6 - 4 is unsigned and would wrap to a
    // huge count.
    if (!device || glyphs == 0) return;
    void* data = nullptr;
    const uint32_t bytes = glyphs * 4 * kMessageStringsStride;
    // The corners are copied before any state is changed, so a failed lock can return with nothing
    // to restore.
    if (graphics.LockVertexBuffer(textBuffer, 0, bytes, &data, 0) != DeviceResult::Ok) return;
    std::memcpy(data, corners, bytes);
    graphics.UnlockVertexBuffer(textBuffer, true);

    ApplyTextState(false);
    ApplyTextMaterial();
    Matrix squeeze;
    // Only the width is held to the box here; the box height has no effect on a direct draw.
    MatrixScratch::Scale(squeeze, width > boxWidth ? boxWidth / width : 1.0f, 1.0f, 1.0f);
    device->SetTransform(TransformType::World, squeeze * world);
    MenuLights* lights = panelLight ? Lights() : nullptr;
    if (lights) lights->EnablePanelLight();
    graphics.SetStreamSource(0, textBuffer, kMessageStringsStride);
    graphics.SetIndices(stripIndices, 0);
    // Two triangles for each glyph and four to join it to the next: one glyph takes 2, three take
    // 14.
    graphics.DrawIndexedPrimitive(PrimitiveType::TriangleStrip, 0, glyphs * 4, 0, glyphs * 6 - 4);
    // The same pointer guards both calls, so the light is switched off only if it was switched on
    // above.
    if (lights) lights->DisablePanelLight();
    RestoreTextState();
}

}  // namespace bex
