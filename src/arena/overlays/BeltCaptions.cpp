/*
 * Lays one name out as a strip of textured glyph rectangles in screen pixels and stores it in a
 * vertex buffer of its own. The font must be loaded first, because the glyph list and total width
 * come from its layout. Each glyph becomes two triangles, and later fading and drawing rely on
 * that count.
 */
#include <cstring>
#include <vector>

#include "arena/overlays/BeltPresentation.h"
#include "arena/overlays/Superimpose.h"
#include "engine/EngineObjects.h"

namespace bex {

namespace {
constexpr uint32_t kCaptionFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

struct CaptionSpot {
    float x, y;
};
// The top-left corner of each name on the 640 x 480 screen, the last one lowest.
constexpr CaptionSpot kSpots[BeltPresentation::kCaptions] = {{108, 326}, {76, 368}, {44, 410}};
}  // namespace

void BeltPresentation::BuildCaption(const char* text, int number) {
    if (number < 0 || number >= kCaptions) return;
    Caption& caption = captions[static_cast<size_t>(number)];
    GraphicsDevice& graphics = Engine().graphics;
    // The old buffer goes before the caption is cleared, since clearing would lose its handle.
    if (caption.vertexBuffer) graphics.ReleaseVertexBuffer(caption.vertexBuffer);
    caption = {};
    if (!font || !font->glyphs || !text) return;

    // The list's size bounds the layout: a longer name is cut to its first 31 glyphs.
    font->Layout(caption.glyphs, text);
    caption.glyphCount = font->glyphCount;
    if (caption.glyphCount <= 0) return;

    const Camera& camera = Engine().camera;
    const CaptionSpot spot = kSpots[number];
    const float total = static_cast<float>(font->totalWidth);
    // Only widths are squeezed: a total of 450 gives 0.8, so a glyph 20 wide takes 16 pixels.
    // Totals up to 360 keep scale 1, so a zero total is never divided by.
    const float scale = total > kCaptionWidth ? kCaptionWidth / total : 1.0f;
    float x = spot.x + static_cast<float>(camera.modeA);
    const float top = spot.y + static_cast<float>(camera.modeB);
    const float bottom = top + kCaptionHeight;
    std::vector<PromptVertex> vertices;
    vertices.reserve(size_t{6} * static_cast<size_t>(caption.glyphCount));
    for (int g = 0; g < caption.glyphCount; ++g) {
        const GlyphRow& glyph = caption.glyphs[static_cast<size_t>(g)];
        const float width = static_cast<float>(glyph.width);
        const float x1 = x + width * scale;
        const GlyphTexRect t = GlyphTexCoords(glyph, kFontPage);
        const PromptVertex corners[4] = {{x, top, 0.0f, 1.0f, kWhite, t.u0, t.v0},
                                         {x1, top, 0.0f, 1.0f, kWhite, t.u1, t.v0},
                                         {x1, bottom, 0.0f, 1.0f, kWhite, t.u1, t.v1},
                                         {x, bottom, 0.0f, 1.0f, kWhite, t.u0, t.v1}};
        // Both triangles share the diagonal from corner 0 to corner 2, which makes the six
        // vertices reserved per glyph.
        for (int corner : {0, 1, 2, 0, 2, 3})
            vertices.push_back(corners[corner]);
        x = x1;
    }
    graphics.bufferDefaults = {Usage::kWriteOnly, kCaptionFormat,
                               static_cast<uint32_t>(Pool::Default)};
    if (!graphics.CreateVertexBufferWithData(
            caption.vertexBuffer, vertices.data(),
            static_cast<uint32_t>(vertices.size() * sizeof(PromptVertex)))) {
        // A zero handle makes FadeCaption and DrawCaption skip this name while the card goes on.
        caption.vertexBuffer = 0;
        caption.glyphCount = 0;
    }
}

}  // namespace bex
