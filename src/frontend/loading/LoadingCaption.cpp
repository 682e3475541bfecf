/*
 * Draws one line of text on the loading screen as textured glyph quads with a dark outline, and
 * the name caption built on it. DrawNameCaption draws two sprites, turns the slide amount f into
 * an x position and passes the text to DrawCaptionText. That lays the glyphs out with captionFont,
 * picks a scale from the text's width, builds six vertices a glyph and draws them in batches.
 * Without a device, a text or loaded glyphs no text is drawn.
 */
#include "frontend/loading/LoadingCaption.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/loading/LoadingScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kMaxGlyphs = 128;
constexpr float kGlyphPage = 256.0f;
constexpr float kCaptionY = 395.0f;
constexpr float kCentredX = 224.0f;
constexpr float kRightX = 464.0f;
constexpr float kCaptionShift = 32.0f;
constexpr float kSlide = -800.0f;
constexpr uint32_t kWhiteRgb = 0xFFFFFFu;
constexpr float kOutline[4][2] = {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}};

void SetCaptionStates(RenderDevice& device) {
    // The vertex colours are ignored: colour and alpha both come from the texture times the
    // texture factor, so one render state turns the same quads from black outline to white face.
    device.SetRenderState(RenderState::AlphaTestEnable, 1);
    device.SetRenderState(RenderState::AlphaBlendEnable, 1);
    device.SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kTFactor);
    device.SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kTFactor);
    device.SetTextureStageState(0, TextureStageState::AddressU, StateValue(TextureAddress::Border));
    device.SetTextureStageState(0, TextureStageState::AddressV, StateValue(TextureAddress::Border));
}

}  // namespace

float LoadingCaption::Scale(int width) {
    // The steps go by the unscaled width: 300 units become 225, 400 become 240 and 600 become 270,
    // while a text beyond 600 gets 200.
    if (width <= 300) return 0.75f;
    if (width <= 400) return 0.6f;
    if (width <= 600) return 0.45f;
    return 200.0f / static_cast<float>(width);
}

void LoadingScreen::DrawCaptionText(const char* text, float x, float y, bool centred, int alpha) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !text || !captionFont.glyphs) return;
    std::array<GlyphRow, kMaxGlyphs + 1> glyphs{};
    const int width = captionFont.Layout(glyphs, text);
    // The clamp keeps i inside both glyphs and quads, whatever count the font reports.
    const int count = std::clamp(captionFont.glyphCount, 0, kMaxGlyphs);
    // k is pixels per font unit across, so a 300-unit text has k = 0.75 * 1.8 = 1.35; heights use
    // 1.8 alone and do not shrink with the text.
    const float k = LoadingCaption::Scale(width) * LoadingCaption::kHeightScale;
    const Viewport& vp = Engine().camera.mainViewport;
    // Widths come from the font file: whole pixels are taken in float, where no row overflows.
    const float half = std::trunc(static_cast<float>(width) * k * 0.5f);
    // Centred text straddles x and other text ends near it: at 300 units half is trunc(202.5) =
    // 202, so the pen starts 202 or 404 pixels left of x.
    float pen = static_cast<float>(vp.x) + x - (centred ? half : 2.0f * half);
    const float top = y + static_cast<float>(vp.y) - 0.5f;

    std::array<ScreenVertex, kMaxGlyphs * 6> quads{};
    for (int i = 0; i < count; ++i) {
        const GlyphRow& g = glyphs[static_cast<size_t>(i)];
        const float left = pen - 0.5f;
        const float right = left + static_cast<float>(g.width) * k;
        const float bottom = top + LoadingCaption::kHeightScale * static_cast<float>(g.height);
        const GlyphTexRect t = GlyphTexCoords(g, kGlyphPage);
        ScreenVertex* q = &quads[static_cast<size_t>(i) * 6];
        SetScreenVertex(q[0], left, top, 0xFFFFFFFFu, t.u0, t.v0);
        SetScreenVertex(q[1], right, top, 0xFFFFFFFFu, t.u1, t.v0);
        SetScreenVertex(q[2], right, bottom, 0xFFFFFFFFu, t.u1, t.v1);
        // A triangle list shares no vertices, so the second triangle repeats the top left and
        // bottom right corners.
        q[3] = q[0];
        q[4] = q[2];
        SetScreenVertex(q[5], left, bottom, 0xFFFFFFFFu, t.u0, t.v1);
        // The pen moves by whole pixels while the quad keeps its fraction: 21 units at k = 1.35
        // draw 28.35 wide but advance 28.
        pen += std::trunc(static_cast<float>(g.width) * k);
    }

    SetCaptionStates(*device);
    device->SetTexture(0, TextureOf(apTexture[2]));
    device->SetVertexFormat(kScreenVertexFormat);
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24;
    GraphicsDevice& graphics = Engine().graphics;
    for (int first = 0; first < count; first += LoadingCaption::kBatch) {
        const int n = std::min(LoadingCaption::kBatch, count - first);
        ScreenVertex* batch = &quads[static_cast<size_t>(first) * 6];
        std::array<ScreenVertex, LoadingCaption::kBatch * 6> moved{};
        device->SetRenderState(RenderState::TextureFactor, a);
        // Each offset starts again from the untouched batch, so the shifts do not add up.
        for (const auto& offset : kOutline) {
            for (int v = 0; v < n * 6; ++v) {
                moved[static_cast<size_t>(v)] = batch[v];
                moved[static_cast<size_t>(v)].x += offset[0];
                moved[static_cast<size_t>(v)].y += offset[1];
            }
            graphics.DrawPrimitiveUP(PrimitiveType::TriangleList, static_cast<uint32_t>(n * 2),
                                     moved.data(), sizeof(ScreenVertex));
        }
        device->SetRenderState(RenderState::TextureFactor, a | kWhiteRgb);
        graphics.DrawPrimitiveUP(PrimitiveType::TriangleList, static_cast<uint32_t>(n * 2), batch,
                                 sizeof(ScreenVertex));
    }
}

void LoadingScreen::DrawNameCaption(const char* text, bool centred, int alpha, float f) {
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24;
    SetQuadStates(a | kWhiteRgb);
    DrawSprite(12, f);
    DrawSprite(21, f);
    if (RenderDevice* device = Shell().app.Device()) {
        device->SetTextureStageState(0, TextureStageState::ColorOp,
                                     StateValue(TextureOp::Modulate));
        device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
        device->SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    }
    // kSlide is negative, so subtracting it moves the text right: centred text is at x = 1056 for
    // f = 1, at 656 for f = 0.5 and at 256 at rest.
    const float x = (centred ? kCentredX : kRightX) -
                    static_cast<float>(static_cast<int>(kSlide * f)) + kCaptionShift;
    DrawCaptionText(text, x, kCaptionY, centred, alpha);
}

}  // namespace bex
