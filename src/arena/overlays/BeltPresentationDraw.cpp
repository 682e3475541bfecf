/*
 * Plays the title card one frame per draw, with the tick as its only clock. Each piece has a
 * window of ticks in which its matrix slides or its vertex alpha rises; afterwards the matrix and
 * the vertex buffer keep the last values, so the piece stays put without further work. Quads are
 * drawn through a private camera with the card's buffer and emblem picture bound, and whatever
 * binds something else must put those back. Depth is off, so later draws cover earlier ones.
 */
#include <climits>
#include <cstring>

#include "arena/overlays/BeltPresentation.h"
#include "arena/overlays/Superimpose.h"
#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/device/TextureStages.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint32_t kBeltPresentationDrawCardFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kBeltPresentationDrawCaptionFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kBeltPresentationDrawWhite = 0x00FFFFFFu;
constexpr uint32_t kYellow = 0x00FFFF00u;
constexpr uint32_t kCaptionVerticesPerGlyph = 6;
// Where the emblem swing ends: half again as large, high in the middle of the card.
constexpr float kEmblemScale = 1.2f;
constexpr float kEmblemHeight = 166.0f;

// 0 to 255 over a span of ticks.
uint32_t FadeAlpha(int steps, int span) {
    // Multiplying before dividing keeps the steps in whole numbers: 5 of 10 gives 127, where
    // dividing first would give 0 until the end. The span must not be zero.
    return static_cast<uint32_t>(steps * 255 / span);
}

// A turn about y by the angle in degrees, scaled by s in x and y, moved to (x, y, z).
Matrix Swing(float degrees, float s, float x, float y, float z) {
    Matrix m = Matrix::RotationY(degrees * kRadiansPerDegree);
    m(0, 0) = s;
    m(1, 1) = s;
    m.SetTranslation({x, y, z});
    return m;
}

void SetCardStates(RenderDevice& device) {
    device.SetRenderState(RenderState::Lighting, 0);
    device.SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    // The card lies over the finished scene: the hall's depth and fog stay out of it.
    device.SetRenderState(RenderState::ZEnable, 0);
    device.SetRenderState(RenderState::FogEnable, 0);
    Engine().graphics.SetAlphaBlend();
    SetModulateStage(device);
    device.SetTextureStageState(0, TextureStageState::TextureTransformFlags,
                                TextureTransform::kDisable);
}
}  // namespace

void BeltPresentation::Draw() {
    // Returning here also holds the tick, so the animation does not run on while nothing can be
    // drawn.
    if (!active || !cardBuffer) return;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    // Read before SetCardStates switches fog off, and put back at the end of the frame.
    const uint32_t fogWas = device->GetRenderState(RenderState::FogEnable);
    SetCardStates(*device);
    engine.camera.ApplySubViewport();
    device->SetTransform(TransformType::View, view);
    device->SetTransform(TransformType::Projection, projection);
    BindCard();

    if (team) {
        DrawTeamCard();
    } else {
        DrawSingleCard();
    }
    DrawCornerEmblem();
    DrawLargeEmblem();
    DrawFlash();

    // The card holds its last state for as long as its scene lasts; the count stops at its top.
    if (tick < INT_MAX) ++tick;
    graphics.SetView();
    graphics.SetProjection();
    // Depth testing returns only where a depth surface is bound; the card itself had switched it
    // off.
    device->SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1u : 0u);
    device->SetRenderState(RenderState::FogEnable, fogWas);
}

// The belt enters at tick 18, the upper plate at 28, the lower one at 46, the small emblem at 66
// and the name at 86. Both plates are the same quad drawn with different matrices.
void BeltPresentation::DrawSingleCard() {
    Matrix& belt = matrices[0];
    Matrix& lowerPlate = matrices[6];
    Matrix& upperPlate = matrices[5];
    Matrix& smallEmblem = matrices[4];
    RenderDevice& device = *Shell().app.Device();

    Slide(belt, 18, 46, 467.0f, 177.0f, -96.0f);
    FadeQuad(kBeltQuad, 18, 28);
    if (tick >= 18) {
        device.SetTexture(0, TextureOf(beltTexture));
        DrawQuad(kBeltQuad, belt);
        // The remaining quads use the emblem picture, so it is bound again right after the belt.
        device.SetTexture(0, TextureOf(emblemTexture));
    }
    Slide(lowerPlate, 46, 68, -561.0f, -89.0f, -191.0f);
    if (tick >= 46) DrawQuad(kPlateQuad, lowerPlate);
    Slide(upperPlate, 28, 46, -561.0f, -57.0f, -136.0f);
    if (tick >= 28) DrawQuad(kPlateQuad, upperPlate);
    FadeCaption(2, 86, 106);
    if (tick >= 86) DrawCaption(2);
    // Set on one tick only; this works because the tick rises by one a draw and cannot skip 66.
    if (tick == 66) smallEmblem = Matrix::Translation(45.0f, -122.0f, 0.0f);
    FadeQuad(kSmallEmblemQuad, 66, 86);
    if (tick >= 66) DrawQuad(kSmallEmblemQuad, smallEmblem);
}

// Plates and names appear from the top down, each name after its own plate has arrived. With fewer
// names the upper rows are skipped and the timing of the others is unchanged, so a lone name still
// waits until tick 132.
void BeltPresentation::DrawTeamCard() {
    if (nameCount >= 3) {
        Slide(matrices[5], 28, 46, -561.0f, -34.0f, -103.0f);
        if (tick >= 28) DrawQuad(kPlateQuad, matrices[5]);
        FadeCaption(0, 86, 106);
        if (tick >= 86) DrawCaption(0);
    }
    if (nameCount >= 2) {
        Slide(matrices[6], 46, 68, -561.0f, -66.0f, -145.0f);
        if (tick >= 46) DrawQuad(kPlateQuad, matrices[6]);
        FadeCaption(1, 114, 134);
        if (tick >= 114) DrawCaption(1);
    }
    Slide(matrices[7], 68, 90, -561.0f, -98.0f, -187.0f);
    if (tick >= 68) DrawQuad(kPlateQuad, matrices[7]);
    FadeCaption(2, 132, 152);
    if (tick >= 132) DrawCaption(2);
}

void BeltPresentation::DrawCornerEmblem() {
    // Four degrees a frame; the wide product keeps a long-held card from overflowing.
    const auto degrees = static_cast<float>(int64_t{4} * tick % 360);
    // A full turn takes 90 ticks; at tick 100 the angle is 40 degrees.
    matrices[8] = Matrix::RotationY(degrees * kRadiansPerDegree);
    matrices[8].SetTranslation({230.0f, -151.0f, 0.0f});
    DrawQuad(kCornerQuad, matrices[8]);
}

// Two copies of one quad swing in from opposite sides and share one fade. After tick 200 only the
// settled copy is drawn, with the matrix left from that tick.
void BeltPresentation::DrawLargeEmblem() {
    if (tick < 168) return;
    Matrix& settled = matrices[1];
    if (tick <= 200) {
        // Runs from 1 at tick 168 to 0 at tick 200. Halfway, at 184, the scale is 1.35, the height
        // 83, the depth -250, and the angles are -202.5 and 142.5 degrees.
        const float l = static_cast<float>(200 - tick) / 32.0f;
        const float m = 1.0f - l;
        const float s = kEmblemScale * m + 1.5f * l;
        const float y = kEmblemHeight * m;
        const float z = -500.0f * l;
        settled = Swing(-405.0f * l, s, 0.0f, y, z);
        matrices[2] = Swing(330.0f * l - 45.0f * m, s, 0.0f, y, z);
        FadeQuad(kEmblemQuad, 168, 200);
        DrawQuad(kEmblemQuad, matrices[2]);
    }
    DrawQuad(kEmblemQuad, settled);
}

void BeltPresentation::DrawFlash() {
    if (tick < 190 || tick > 242) return;
    Matrix& flash = matrices[3];
    if (tick == 190) {
        flash = Matrix::Identity();
        flash(0, 0) = kEmblemScale;
        flash(1, 1) = kEmblemScale;
        flash.SetTranslation({0.0f, kEmblemHeight, 0.0f});
    }
    // Alpha climbs from 0 at tick 190 to 255 at 216 and is back at 0 at 242, so the quad can be
    // dropped after that without a visible jump.
    const uint32_t alpha = tick <= 216 ? FadeAlpha(tick - 190, 26) : FadeAlpha(242 - tick, 26);
    SetQuadColour(kFlashQuad, alpha << 24 | kYellow);
    DrawQuad(kFlashQuad, flash);
}

// Writes only the x and y translation and leaves the rest of the matrix as LoadCard set it. The
// belt at tick 32 of 18 to 46 has b 0.5 and stands at 322. Outside the window nothing changes, so
// t1 must be reached for the piece to rest at x1; t1 must also differ from t0.
void BeltPresentation::Slide(Matrix& piece, int t0, int t1, float x0, float x1, float y) const {
    if (tick < t0 || tick > t1) return;
    const float b = static_cast<float>(t1 - tick) / static_cast<float>(t1 - t0);
    piece(3, 0) = x0 * b + x1 * (1.0f - b);
    piece(3, 1) = y;
}

void BeltPresentation::FadeQuad(int quad, int t0, int t1) {
    if (tick < t0 || tick > t1) return;
    SetQuadColour(quad, FadeAlpha(tick - t0, t1 - t0) << 24 | kBeltPresentationDrawWhite);
}

void BeltPresentation::SetQuadColour(int quad, uint32_t colour) {
    GraphicsDevice& graphics = Engine().graphics;
    constexpr uint32_t kQuadBytes = 4 * sizeof(PlateVertex);
    void* data = nullptr;
    // Only the quad's own four vertices are locked. If the lock fails, the quad keeps its former
    // colour for this frame.
    if (graphics.LockVertexBuffer(cardBuffer, static_cast<uint32_t>(quad) * kQuadBytes, kQuadBytes,
                                  &data, 0) != DeviceResult::Ok) {
        return;
    }
    auto* vertices = static_cast<PlateVertex*>(data);
    for (int corner = 0; corner < 4; ++corner)
        vertices[corner].colour = colour;
    graphics.UnlockVertexBuffer(cardBuffer, true);
}

void BeltPresentation::FadeCaption(int number, int t0, int t1) {
    const Caption& caption = captions[static_cast<size_t>(number)];
    if (tick < t0 || tick > t1 || !caption.vertexBuffer) return;
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    if (graphics.LockVertexBuffer(caption.vertexBuffer, 0, 0, &data, 0) != DeviceResult::Ok) return;
    auto* vertices = static_cast<PromptVertex*>(data);
    const uint32_t colour = FadeAlpha(tick - t0, t1 - t0) << 24 | kBeltPresentationDrawWhite;
    // Must match the six vertices per glyph that BuildCaption wrote: four glyphs make 24.
    const auto count = kCaptionVerticesPerGlyph * static_cast<uint32_t>(caption.glyphCount);
    for (uint32_t v = 0; v < count; ++v)
        vertices[v].colour = colour;
    graphics.UnlockVertexBuffer(caption.vertexBuffer, true);
}

void BeltPresentation::DrawQuad(int quad, const Matrix& piece) {
    Shell().app.Device()->SetTransform(TransformType::World, piece);
    // Quad 5 starts at vertex 20 and ends at 23, the last of the 24 rows the table must have. The
    // card's buffer has to be the bound stream.
    Engine().graphics.DrawPrimitive(PrimitiveType::TriangleFan, 4 * static_cast<uint32_t>(quad), 2);
}

void BeltPresentation::DrawCaption(int number) {
    const Caption& caption = captions[static_cast<size_t>(number)];
    if (!caption.vertexBuffer || caption.glyphCount <= 0) return;
    RenderDevice& device = *Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    device.SetTexture(0, TextureOf(fontTexture));
    device.SetVertexFormat(kBeltPresentationDrawCaptionFormat);
    if (graphics.SetStreamSource(0, caption.vertexBuffer, sizeof(PromptVertex)) ==
        DeviceResult::Ok) {
        graphics.DrawPrimitive(PrimitiveType::TriangleList, 0,
                               2 * static_cast<uint32_t>(caption.glyphCount));
    }
    // The caption replaced the picture, vertex format and stream, and the next quad expects the
    // card's.
    BindCard();
}

void BeltPresentation::BindCard() {
    RenderDevice& device = *Shell().app.Device();
    Engine().graphics.SetStreamSource(0, cardBuffer, sizeof(PlateVertex));
    device.SetVertexFormat(kBeltPresentationDrawCardFormat);
    device.SetTexture(0, TextureOf(emblemTexture));
}

}  // namespace bex
