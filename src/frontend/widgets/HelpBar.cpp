/*
 * Draws the help bar: a stack of translucent bars with a legend over them. Init loads the two
 * textures and creates one small vertex buffer, whose contents WriteQuad replaces and DrawQuad
 * then draws, so a quad must be drawn before the next one is written. Draw sets the device state
 * and barMatrix first, since the helpers rely on both, then draws the bars at half the alpha and
 * the legend at the full alpha. Where the menu has lights, the panel light is on just for these
 * draws.
 */
#include "frontend/widgets/HelpBar.h"

#include <cstring>

#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/draw/WhiteMenuMaterial.h"
#include "frontend/menu/MenuLights.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Half extents: a bar is 15 units wide and 1 high.
constexpr float kBarHalfWidth = 7.5f;
constexpr float kBarHalfHeight = 0.5f;

MenuLights* Lights() {
    return Frontend().menu.lights.get();
}

}  // namespace

HelpBar::~HelpBar() {
    // The textures and the buffer belong to the game's tables, which go with their game.
    if (HasContext()) Release();
}

// Releasing first lets Init be called again. On false, whatever did load is kept until Release.
bool HelpBar::Init() {
    Release();
    EngineObjects& engine = Engine();
    helpTexture = engine.textures.LoadTexture(kHelpTextureName, 0);
    barTexture = engine.textures.LoadTexture(kBarTextureName, 0);
    GraphicsDevice& graphics = engine.graphics;
    graphics.bufferDefaults = {Usage::kWriteOnly, kVertexFormat, StateValue(Pool::Default)};
    graphics.CreateVertexBuffer(kQuadBytes, Usage::kWriteOnly, kVertexFormat,
                                StateValue(Pool::Default), quadBuffer);
    material = WhiteMenuMaterial();
    alpha = 1.0f;
    return helpTexture && barTexture && quadBuffer != 0;
}

void HelpBar::Release() {
    EngineObjects& engine = Engine();
    for (TextureEntry** texture : {&helpTexture, &barTexture}) {
        if (*texture) engine.textures.ReleaseTexture(*texture);
        *texture = nullptr;
    }
    if (quadBuffer) engine.graphics.ReleaseVertexBuffer(quadBuffer);
}

// A layout outside the table gives 0, for which DrawBars draws nothing.
int HelpBar::BarCount(uint8_t layout) {
    constexpr int kBars[kLayouts] = {2, 1, 3, 3, 3, 2, 2, 1, 3, 2, 3, 3};
    return layout < kLayouts ? kBars[layout] : 0;
}

// The alpha stays in the material until the next call, so Draw calls this before each of its two
// parts.
void HelpBar::SetMaterialAlpha(float value) {
    material.diffuse.a = material.ambient.a = material.specular.a = value;
    Engine().graphics.SetMaterial(material);
}

void HelpBar::Draw(const Matrix& world, uint8_t layout) {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    graphics.SetAlphaBlend();
    // Texture alpha times diffuse alpha. The quads carry no vertex colour, so with lighting on the
    // diffuse alpha is the material's, and SetMaterialAlpha can fade them.
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    graphics.SetStreamSource(0, quadBuffer, sizeof(Vertex));
    device->SetVertexFormat(kVertexFormat);
    graphics.ApplyWorldMatrix();

    // Must be set before DrawBars, which multiplies each bar's own placement by it.
    barMatrix = world;
    MenuLights* lights = Lights();
    if (lights) lights->EnablePanelLight();

    SetMaterialAlpha(alpha * 0.5f);
    device->SetTexture(0, barTexture ? barTexture->texture : nullptr);
    DrawBars(BarCount(layout));

    SetMaterialAlpha(alpha);
    device->SetTexture(0, helpTexture ? helpTexture->texture : nullptr);
    DrawLegend(layout);

    if (lights) lights->DisablePanelLight();
}

void HelpBar::DrawBars(int count) {
    if (count <= 0) return;
    // The bars share one mesh, so the buffer is filled once and just the matrix changes from bar
    // to bar.
    WriteQuad(kBarHalfWidth, kBarHalfHeight, 0.0f, 0.0f, 1.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        float y = 0.25f;
        if (count == 2) y = 1.25f - 2.0f * static_cast<float>(i);
        // The rows are centred on 0.25 for each count: one bar at 0.25, two at 1.25 and -0.75,
        // three at 1.5, 0.25 and -1. Three bars of height 1 at steps of 1.25 leave gaps of 0.25.
        if (count >= 3) y = 1.5f - 1.25f * static_cast<float>(i);
        Matrix scale, translate;
        DrawQuad(MatrixScratch::Scale(scale, 1, 1, 1) *
                 MatrixScratch::Translate(translate, 0, y, kFront) * barMatrix);
    }
}

void HelpBar::WriteQuad(float halfWidth, float halfHeight, float left, float top, float right,
                        float bottom) {
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    if (!Succeeded(graphics.LockVertexBuffer(quadBuffer, 0, 0, &data, 0)) || !data) return;
    // Strip order, top pair before bottom pair, so that two triangles cover the quad. It is
    // centred on the origin, with the texture's top at positive y.
    const Vertex quad[4] = {
        {-halfWidth, halfHeight, 0, 0, 0, -1, left, top},
        {halfWidth, halfHeight, 0, 0, 0, -1, right, top},
        {-halfWidth, -halfHeight, 0, 0, 0, -1, left, bottom},
        {halfWidth, -halfHeight, 0, 0, 0, -1, right, bottom},
    };
    std::memcpy(data, quad, sizeof quad);
    graphics.UnlockVertexBuffer(quadBuffer, true);
}

// Relies on the stream source and vertex format that Draw has bound; world replaces the device's
// world matrix and stays there afterwards.
void HelpBar::DrawQuad(const Matrix& world) {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device || !quadBuffer) return;
    device->SetTransform(TransformType::World, world);
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

}  // namespace bex
