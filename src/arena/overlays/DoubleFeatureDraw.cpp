/*
 * Draws the frame around a replay from one panel buffer and one border buffer. Draw sets the
 * states, view and texture first, and the private helpers depend on these and on its device check.
 * The border strips, flying piece and frame follow the live view; the replay panel, model and side
 * pieces join them while replayOverlayFactor is above zero. The motion is worked out anew on each
 * call from pipProgress and the viewports, while the sound phase carries over from call to call.
 * RestoreStates comes last, because the steps before it replace the view, projection and texture
 * stage.
 */
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "arena/overlays/DoubleFeature.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kPanelTurn = -0.6108652f;  // -35 degrees
// -90 degrees, the panel's turn at e = 0; Draw blends from here to kPanelTurn.
constexpr float kPanelStartTurn = -1.5707964f;

// Both arguments are set along with the operations, so a later step such as DrawNextFrame can
// switch one operation alone. Stage 1 is disabled so that stage 0's result is the final one.
void SetStage(RenderDevice& device, TextureOp colour, TextureOp alpha) {
    device.SetTextureStageState(0, TextureStageState::ColorOp, StateValue(colour));
    device.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    device.SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(alpha));
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    device.SetTextureStageState(1, TextureStageState::ColorOp, StateValue(TextureOp::Disable));
    device.SetTextureStageState(1, TextureStageState::AlphaOp, StateValue(TextureOp::Disable));
}

void SetBlend(RenderDevice& device, bool on) {
    device.SetRenderState(RenderState::AlphaBlendEnable, on ? 1u : 0u);
}

// The live view's share of the full view along one side; 1 for an empty full view.
float Share(uint32_t live, uint32_t full) {
    return full ? static_cast<float>(live) / static_cast<float>(full) : 1.0f;
}

}  // namespace

void DoubleFeature::Draw() {
    RenderDevice* device = Shell().app.Device();
    // The helpers use the device without testing it again, so this check has to stay ahead of
    // them.
    if (!device || !panelBuffer || !borderBuffer) return;
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    const ScreenEffects& effects = engine.effects;
    const Camera& camera = engine.camera;

    device->SetRenderState(RenderState::ZEnable, 0);
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    graphics.SetFogState(RenderState::FogEnable, 0);
    device->SetRenderState(RenderState::ZFunc, StateValue(CompareFunc::LessEqual));
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device->SetRenderState(RenderState::Lighting, 0);
    graphics.SetAlphaBlend();
    // SelectArg1 takes colour and alpha straight from the texture, so vertex colours have no
    // effect until an operation is changed to Modulate.
    SetStage(*device, TextureOp::SelectArg1, TextureOp::SelectArg1);
    engine.camera.ApplySubViewport();
    device->SetTransform(TransformType::View, view);
    device->SetTransform(TransformType::Projection, frontProjection);
    device->SetTexture(0, texture ? texture->texture : nullptr);

    DrawBorders();

    const float p = effects.pipProgress;
    // DrawBorders leaves its own vertex format set, so the panel format is set after it, not
    // before.
    graphics.SetStreamSource(0, panelBuffer, sizeof(PanelVertex));
    device->SetVertexFormat(kPanelFormat);
    // The flying piece arrives early: d reaches 1 at p = 2/3. At p = 1/3, d is 0.5 and the piece
    // is halfway, at (130, 175, -135).
    const float d = std::min(1.5f * p, 1.0f);
    flyerMatrix.SetTranslation({210.0f * (1.0f - d) + 50.0f * d, 195.0f * (1.0f - d) + 155.0f * d,
                                -150.0f * (1.0f - d) - 120.0f * d});
    SetBlend(*device, true);
    device->SetTransform(TransformType::World, flyerMatrix);
    DrawRows(kFlyerRow, kFlyerRows);

    // The frame shrinks with the live view toward the point (288, -224) of the front view.
    const Viewport& live = camera.thirdViewport;
    const Viewport& full = camera.secondViewport;
    const float sx = Share(live.width, full.width);
    const float sy = Share(live.height, full.height);
    frameMatrix = Matrix::Identity();
    // Scaling alone would shrink the frame toward the origin; the translation in row 3 keeps (288,
    // -224) fixed instead. With both shares at 0.5, the corner (-288, 224) lands on (0, 0).
    frameMatrix(0, 0) = sx;
    frameMatrix(1, 1) = sy;
    frameMatrix(3, 0) = 288.0f - 288.0f * sx;
    frameMatrix(3, 1) = 224.0f * sy - 224.0f;
    device->SetTransform(TransformType::World, frameMatrix);
    DrawRows(kFrameRow, kFrameRows);

    if (effects.replayOverlayFactor > 0.0f) {
        // The panel starts later than the flying piece: e is 0 at p = 0.25, 0.5 at p = 0.5 and 1
        // from p = 0.75. There is no lower bound, so p = 0 gives -0.5 and the blends below run
        // past their start values.
        const float e = std::min(2.0f * p - 0.5f, 1.0f);
        PlayCue(p);
        lastProgress = p;
        device->SetTransform(TransformType::Projection, sideProjection);

        // At e = 0.5 the turn is -62.5 degrees. The whole matrix is rebuilt here, so the depth has
        // to be written after it.
        panelMatrix = Matrix::RotationY(kPanelTurn * e + kPanelStartTurn * (1.0f - e));
        panelMatrix(3, 2) = -617.0f;
        // The recorded picture is drawn opaque; DrawNextFrame turns blending on for its second
        // layer and off again.
        SetBlend(*device, false);
        device->SetTransform(TransformType::World, panelMatrix);
        device->SetTexture(0, effects.ReplayTexture());
        DrawRows(kPanelRow, 1);
        if (effects.playbackAccumulator != 0.0f) DrawNextFrame(effects.playbackAccumulator);

        // The replay pictures replaced the overlay's texture on stage 0, and the model and side
        // pieces need it back.
        device->SetTexture(0, texture ? texture->texture : nullptr);
        SetBlend(*device, true);
        DrawModel();

        sideMatrix(3, 2) = -345.0f * (1.0f - e) - 300.0f * e;
        // The stream and format are bound again because the model is drawn in between and may use
        // its own.
        graphics.SetStreamSource(0, panelBuffer, sizeof(PanelVertex));
        device->SetVertexFormat(kPanelFormat);
        device->SetTransform(TransformType::World, sideMatrix);
        DrawRows(kSideRow, kSideRows);
    }
    RestoreStates();
}

void DoubleFeature::DrawBorders() {
    RenderDevice& device = *Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    const Viewport& live = Engine().camera.thirdViewport;
    const float x = static_cast<float>(live.x);
    const float y = static_cast<float>(live.y);
    void* data = nullptr;
    // A failed lock skips the strips for this frame; the rest of Draw still runs.
    if (graphics.LockVertexBuffer(borderBuffer, 0, 0, &data, 0) != DeviceResult::Ok) return;
    BorderVertex vertices[kBorderVertices];
    std::memcpy(vertices, data, sizeof vertices);
    // The texture follows the moving edge: x = 640 gives (93 + 163) / 256 = 1, and x = 0 gives
    // about 0.637.
    const float u = (0.1453125f * x + 163.0f) / 256.0f;
    // Vertices 0-3 form the left strip and 4-7 the upper one. 1 and 2 are the left strip's inner
    // edge, 4 and 7 the upper strip's left end, and both lie at the live view's x. The other
    // corners keep what the buffer held.
    for (int i : {1, 2, 4, 7}) {
        vertices[i].x = x;
        vertices[i].u = u;
    }
    // 6 and 7 are the lower edge of the upper strip, which ends where the live view begins.
    for (int i : {6, 7}) {
        vertices[i].y = y;
        vertices[i].v = y / 480.0f;
    }
    std::memcpy(data, vertices, sizeof vertices);
    graphics.UnlockVertexBuffer(borderBuffer, true);
    SetBlend(device, false);
    device.SetVertexFormat(kBorderFormat);
    // The strip left of the live view, then the strip above it.
    graphics.DrawPrimitiveUP(PrimitiveType::TriangleFan, 2, &vertices[0], sizeof(BorderVertex));
    graphics.DrawPrimitiveUP(PrimitiveType::TriangleFan, 2, &vertices[4], sizeof(BorderVertex));
}

void DoubleFeature::DrawRows(uint32_t first, uint32_t count) {
    // A table holds at least the 15 rows drawn; this bound only matters to a hand-made object.
    if (first + count > panelRows) return;
    // Each row is two triangles of three vertices: the frame's rows 3-10 start at vertex 18 and
    // make 16 triangles.
    Engine().graphics.DrawPrimitive(PrimitiveType::TriangleList, first * kVerticesPerRow,
                                    2 * count);
}

// Moves at most one phase a call, so a replay already at full progress still plays the opening cue
// first and the full cue on the next call. Phase 2 waits for progress to drop below 1 and plays
// the opening cue once more.
void DoubleFeature::PlayCue(float progress) {
    if (phase == 0) {
        Shell().sound.PlaySe(kOpenSe, 0, false);
        phase = 1;
    } else if (phase == 1 && progress >= 1.0f) {
        Shell().sound.PlaySe(kFullSe, 0, false);
        phase = 2;
    } else if (phase == 2 && progress < 1.0f) {
        Shell().sound.PlaySe(kOpenSe, 0, false);
        phase = 3;
    }
}

void DoubleFeature::DrawNextFrame(float accumulator) {
    RenderDevice& device = *Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    SetBlend(device, true);
    // Modulate brings in the vertex alpha, which carries the fade; the panel's first pass ignores
    // it, so a value left from an earlier frame does no harm there.
    device.SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device.SetTexture(0, Engine().effects.NextReplayTexture());
    // The accumulator runs 0..4 ticks toward the next recorded frame.
    const float a = std::clamp(accumulator, 0.0f, 4.0f);
    // 4 * 63.75 is 255, so the clamp keeps alpha within its eight bits. An accumulator of 2 gives
    // 127, or 0x7FFFFFFF with white.
    const uint32_t colour = static_cast<uint32_t>(a * 63.75f) << 24 | 0xFFFFFFu;
    void* data = nullptr;
    if (graphics.LockVertexBuffer(panelBuffer, kPanelRow * kVerticesPerRow * sizeof(PanelVertex),
                                  kVerticesPerRow * sizeof(PanelVertex), &data,
                                  0) == DeviceResult::Ok) {
        auto* bytes = static_cast<uint8_t*>(data);
        for (uint32_t i = 0; i < kVerticesPerRow; ++i) {
            std::memcpy(bytes + i * sizeof(PanelVertex) + offsetof(PanelVertex, colour), &colour,
                        sizeof colour);
        }
        graphics.UnlockVertexBuffer(panelBuffer, true);
    }
    DrawRows(kPanelRow, 1);
    SetBlend(device, false);
    // The model and side pieces are drawn next and expect the texture's own alpha.
    device.SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::SelectArg1));
}

void DoubleFeature::DrawModel() {
    ModelManager& models = Engine().models;
    // The skip flags make the model draw with the states and texture Draw has set; they are
    // cleared afterwards because the model manager is shared.
    models.skipMaterial = models.skipAlphaStates = 1;
    models.skipLightingStates = models.skipTextures = 1;
    // The model uses the panel's own matrix, so it turns together with the replay picture.
    models.worldMatrix = &panelMatrix;
    models.model = model;
    models.DrawModel();
    models.skipMaterial = models.skipAlphaStates = 0;
    models.skipLightingStates = models.skipTextures = 0;
}

void DoubleFeature::RestoreStates() {
    RenderDevice& device = *Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    graphics.SetView();
    graphics.SetProjection();
    SetStage(device, TextureOp::Modulate, TextureOp::Modulate);
    // Depth testing comes back on only when a depth surface is bound.
    device.SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1u : 0u);
    graphics.SetFogState(RenderState::FogEnable, 0);
}

}  // namespace bex
