/*
 * Draws a frame into a 512-pixel target and carries it to the screen, adding a trail of earlier
 * frames, a colour tint and small copies for the replay on the way. BeginFrame puts the back
 * buffer aside and redirects drawing; ComposeFrame blends in the previous 256 copy, renews that
 * copy and draws the result to the back buffer. BeginFrame has to come first, since ComposeFrame
 * ends the scene it opened. The textured quads share one vertex buffer that DrawQuad rewrites, so
 * texture, target and blend states must be set before it is called.
 */
#include "engine/scene/ScreenEffects.h"

#include <algorithm>
#include <cstring>

#include "engine/EngineObjects.h"
#include "engine/device/TextureStages.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint32_t kQuadFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kQuadStride = 28;
constexpr uint32_t kVeilFormat = Fvf::kXyzRhw | Fvf::kDiffuse;
constexpr float kSceneSide = 512.0f;

// Vertices are copied as raw bytes and stepped by this stride, so padding or a new field in
// ScreenVertex has to stop the build.
static_assert(sizeof(ScreenVertex) == kQuadStride);

void RenderStates(RenderDevice& device,
                  std::initializer_list<std::pair<RenderState, uint32_t>> states) {
    for (const auto& [state, value] : states)
        device.SetRenderState(state, value);
}

void StageStates(RenderDevice& device, uint32_t stage,
                 std::initializer_list<std::pair<TextureStageState, uint32_t>> states) {
    for (const auto& [state, value] : states)
        device.SetTextureStageState(stage, state, value);
}

// Gouraud shading, depth test as the layer's depth flag, no depth writes, lighting off, no
// blending, stage 0 texture x diffuse, stage 1 off.
void Restore3DDefaults(RenderDevice& device) {
    GraphicsDevice& graphics = Engine().graphics;
    RenderStates(device, {{RenderState::ShadeMode, StateValue(ShadeMode::Gouraud)},
                          {RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1u : 0u},
                          {RenderState::ZWriteEnable, 0},
                          {RenderState::Lighting, 0},
                          {RenderState::AlphaBlendEnable, 0}});
    StageStates(device, 0,
                {{TextureStageState::ColorOp, StateValue(TextureOp::Modulate)},
                 {TextureStageState::ColorArg1, TextureArg::kTexture},
                 {TextureStageState::ColorArg2, TextureArg::kDiffuse}});
    StageStates(device, 1, {{TextureStageState::ColorOp, StateValue(TextureOp::Disable)}});
}
}  // namespace

bool ScreenEffects::Create() {
    if (quadBuffer_) return true;
    GraphicsDevice& graphics = Engine().graphics;
    if (graphics.CreateVertexBuffer(4 * kQuadStride, Usage::kWriteOnly | Usage::kDynamic,
                                    kQuadFormat, StateValue(Pool::Default),
                                    quadBuffer_) != DeviceResult::Ok ||
        !quadBuffer_) {
        quadBuffer_ = 0;
        return false;
    }
    void* data = nullptr;
    // A failed lock is no reason to fail: DrawQuad writes all four vertices anew before it draws.
    if (graphics.LockVertexBuffer(quadBuffer_, 0, 0, &data, 0) == DeviceResult::Ok) {
        const ScreenVertex quad[4] = {{0, 0, 0, 1, 0xFFFFFFFFu, 0, 0},
                                      {0, 0, 0, 1, 0xFFFFFFFFu, 1, 0},
                                      {0, 0, 0, 1, 0xFFFFFFFFu, 0, 1},
                                      {0, 0, 0, 1, 0xFFFFFFFFu, 1, 1}};
        std::memcpy(data, quad, sizeof(quad));
        graphics.UnlockVertexBuffer(quadBuffer_, true);
    }
    created_ = true;
    return true;
}

void ScreenEffects::Release() {
    ReleaseReplayRing();
    Engine().graphics.ReleaseVertexBuffer(quadBuffer_);
    savedBackBuffer_.reset();
    created_ = false;
}

// The corners are screen pixels, since the format holds already transformed positions, and the
// whole texture is stretched over them. The order left-top, right-top, left-bottom, right-bottom
// lets a strip of two triangles fill the rectangle.
void ScreenEffects::DrawQuad(float left, float top, float right, float bottom, float z,
                             uint32_t diffuse) {
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    // Without the lock the buffer still holds the corners of an earlier quad, so nothing is drawn.
    if (graphics.LockVertexBuffer(quadBuffer_, 0, 0, &data, 0) != DeviceResult::Ok) return;
    const ScreenVertex quad[4] = {{left, top, z, 1, diffuse, 0, 0},
                                  {right, top, z, 1, diffuse, 1, 0},
                                  {left, bottom, z, 1, diffuse, 0, 1},
                                  {right, bottom, z, 1, diffuse, 1, 1}};
    std::memcpy(data, quad, sizeof(quad));
    graphics.UnlockVertexBuffer(quadBuffer_, true);
    if (RenderDevice* device = Shell().app.Device()) device->SetVertexFormat(kQuadFormat);
    graphics.SetStreamSource(0, quadBuffer_, kQuadStride);
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

void ScreenEffects::BeginFrame(uint32_t clearColour) {
    if (!created_) return;
    AppShell& app = Shell().app;
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = app.Device();
    if (!device) return;
    // A second begin before the compose keeps the back buffer taken by the first.
    if (!savedBackBuffer_) savedBackBuffer_ = device->GetRenderTarget();
    app.WaitForDeviceReady();
    const RenderTargetSet& targets = app.Targets();
    graphics.SetRenderTarget(targets.Target512Surface, targets.DepthSurface512);
    graphics.Clear(clearColour, 1.0f, 0);
    graphics.BeginScene();
    // Depth test and depth writes have to be switched on again here: SetUpScreenQuadStates turns
    // both off, and Restore3DDefaults leaves the writes off.
    RenderStates(*device, {{RenderState::ShadeMode, StateValue(ShadeMode::Gouraud)},
                           {RenderState::VertexBlend, StateValue(VertexBlend::Disable)},
                           {RenderState::AlphaTestEnable, 0},
                           {RenderState::ZEnable, 1},
                           {RenderState::ZWriteEnable, 1},
                           {RenderState::StencilEnable, 0},
                           {RenderState::Lighting, graphics.lighting ? 1u : 0u}});
    graphics.SetFogState(RenderState::FogEnable, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 0);
    StageStates(*device, 0,
                {{TextureStageState::MagFilter, StateValue(TextureFilter::Linear)},
                 {TextureStageState::MinFilter, StateValue(TextureFilter::Linear)},
                 {TextureStageState::AddressU, StateValue(TextureAddress::Wrap)},
                 {TextureStageState::AddressV, StateValue(TextureAddress::Wrap)}});
    SetColourModulateStage(*device, TextureArg::kTexture);
    StageStates(*device, 1, {{TextureStageState::ColorOp, StateValue(TextureOp::Disable)}});
}

void ScreenEffects::SetUpScreenQuadStates() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    RenderStates(*device, {{RenderState::ShadeMode, StateValue(ShadeMode::Flat)},
                           {RenderState::VertexBlend, StateValue(VertexBlend::Disable)},
                           {RenderState::AlphaTestEnable, 0},
                           {RenderState::ZEnable, 0},
                           {RenderState::ZWriteEnable, 0},
                           {RenderState::StencilEnable, 0},
                           {RenderState::Lighting, 0}});
    Engine().graphics.SetFogState(RenderState::FogEnable, 0);
    // At the coordinates 0 and 1 the linear filter reaches past the texture edge. Mirroring gives
    // it the edge texels again, where wrapping would bleed in the opposite side.
    StageStates(*device, 0,
                {{TextureStageState::MagFilter, StateValue(TextureFilter::Linear)},
                 {TextureStageState::MinFilter, StateValue(TextureFilter::Linear)},
                 {TextureStageState::AddressU, StateValue(TextureAddress::Mirror)},
                 {TextureStageState::AddressV, StateValue(TextureAddress::Mirror)}});
    SetColourModulateStage(*device, TextureArg::kTexture);
    StageStates(*device, 1, {{TextureStageState::ColorOp, StateValue(TextureOp::Disable)}});
}

uint32_t ScreenEffects::TintColour() const {
    // Red 0x80, green 0x40 and blue 0x20 give 0xFF804020. The stage multiplies the texture by it,
    // so 255 in each channel leaves the picture unchanged.
    return 0xFF000000u | uint32_t{tintRed} << 16 | uint32_t{tintGreen} << 8 | tintBlue;
}

// The order of the passes matters: the old 256 copy is blended into the scene before it is
// overwritten, and the replay, copy and back-buffer passes all read the finished scene from
// Target512.
void ScreenEffects::ComposeFrame() {
    if (!created_) return;
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    const uint32_t tint = TintColour();
    shell.app.WaitForDeviceReady();
    RenderDevice* device = shell.app.Device();
    const RenderTargetSet& targets = shell.app.Targets();
    if (!device || !targets.Target512) {
        // The scene opened by BeginFrame still has to be ended, and the saved back buffer let go
        // so that the next frame takes a fresh one.
        graphics.EndScene();
        savedBackBuffer_.reset();
        return;
    }
    // The 3D scene stays open through the compose draws and is ended once, at the end.
    SetUpScreenQuadStates();

    // A level above 1 would spill into the colour bits of the diffuse colour.
    const uint32_t a = static_cast<uint32_t>(std::clamp(afterimageLevel, 0.0f, 1.0f) * 255.0f);
    // At a weight of 0 the blended copy leaves every pixel as it was, save in the multiplying
    // style, which the level does not weigh: the whole-target pass is skipped.
    if (afterimageLevel > 0.0f && (a > 0 || afterimageStyle == kAfterimageMultiply)) {
        graphics.BeginScene();
        // A level of 0.5 gives a = 127, so the diffuse colour is 0x7FFFFFFF: white, with the level
        // in alpha.
        uint32_t diffuse = a << 24 | 0xFFFFFFu;
        device->SetRenderState(RenderState::AlphaBlendEnable, 1);
        if (afterimageStyle == kAfterimageAdditive) {
            device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::One));
            device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::One));
            // Blending with factors One and One ignores alpha, so the level has to go into the
            // colour. The factor repeats a in each channel: 127 gives 0xFF7F7F7F, and about half
            // of the old frame is added.
            diffuse = 0xFF000000u | a * 0x10101u;
        } else if (afterimageStyle == kAfterimageMultiply) {
            // The result is the scene times the old frame, with nothing of the copy added.
            device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::Zero));
            device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::SrcColor));
        } else {
            // With a = 127 the pixel becomes about half old frame and half scene. As the outcome
            // is copied to Target256 again, a frame fades over the following ones: a half, a
            // quarter, an eighth.
            device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
            device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
        }
        // The level weighs the copy, whatever alpha the previous frame's pixels were left with.
        device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kDiffuse);
        device->SetTexture(0, targets.Target256);
        // Positive margins stretch the copy past the target, so the trail grows outward: a left
        // margin of 8 starts the quad at x = -8, and what lies outside is clipped.
        DrawQuad(-marginLeft, -marginTop, kSceneSide + marginRight, kSceneSide + marginBottom, 1.0f,
                 diffuse);
        device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
        device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::One));
        device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::Zero));
        device->SetRenderState(RenderState::AlphaBlendEnable, 0);
        graphics.EndScene();
    }

    device->SetTexture(0, targets.Target512);

    ReplayNode* recorded = nullptr;
    if (recording && ring_.Exists()) {
        // From 4, a delta of 1 counts 3, 2, 1, 0 and stores every fourth composed frame; a delta
        // of 2 stores every second.
        recordCountdown =
            static_cast<int8_t>(recordCountdown - static_cast<int>(shell.frame.delta));
        if (recordCountdown < 1) {
            recordCountdown = 4;
            device->SetRenderState(RenderState::AlphaBlendEnable, 0);
            graphics.SetRenderTarget(targets.Target128Surface, nullptr);
            DrawQuad(0, 0, 128, 128, 0, tint);
            // Record only picks the node here; its surface is filled from the 128 target after the
            // scene has ended.
            recorded = &ring_.Record();
            ++recordedCount;
        }
    }

    graphics.SetRenderTarget(targets.Target256Surface, nullptr);
    // White keeps the copy untinted. It is blended into the next frame, which is tinted on its way
    // to the screen, so a tint here would be applied over and over.
    DrawQuad(0, 0, 256, 256, 0, 0xFFFFFFFFu);

    // The back buffer has no depth surface of its own; layers that need one bind it.
    graphics.SetRenderTarget(savedBackBuffer_ ? savedBackBuffer_ : device->GetBackBuffer(),
                             nullptr);
    savedBackBuffer_.reset();
    const Viewport& view = engine.camera.thirdViewport;
    // The picture is scaled to the viewport: one at (0, 60) of 640 x 360 gets a quad reaching to
    // (640, 420), and pixels outside it are not touched.
    DrawQuad(float(view.x), float(view.y), float(view.x + view.width), float(view.y + view.height),
             0, tint);

    Restore3DDefaults(*device);
    // Bound, the scene texture would keep the device from being reset.
    device->SetTexture(0, nullptr);
    graphics.EndScene();
    if (recorded && targets.Target128Surface && recorded->surface) {
        device->CopyRects(*targets.Target128Surface, nullptr, 0, *recorded->surface, nullptr);
    }
}

// Shows Target512 as it is, without trail, tint or recording, on whichever render target is bound.
// It opens and ends a scene of its own.
void ScreenEffects::PresentSceneTexture() {
    if (!created_) return;
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    RenderDevice* device = shell.app.Device();
    if (!device) return;
    engine.graphics.BeginScene();
    SetUpScreenQuadStates();
    device->SetTexture(0, shell.app.Targets().Target512);
    const Viewport& view = engine.camera.thirdViewport;
    DrawQuad(float(view.x), float(view.y), float(view.x + view.width), float(view.y + view.height),
             0, 0xFFFFFFFFu);
    engine.graphics.EndScene();
    device->SetTexture(0, nullptr);
    device->SetRenderState(RenderState::ShadeMode, StateValue(ShadeMode::Gouraud));
    StageStates(*device, 0,
                {{TextureStageState::AlphaOp, StateValue(TextureOp::Modulate)},
                 {TextureStageState::AlphaArg1, TextureArg::kTexture},
                 {TextureStageState::AlphaArg2, TextureArg::kDiffuse}});
}

// Copies Target512 into Image512, clears the target for further drawing and makes the black of the
// copy transparent. Once past the first checks it leaves the 512 target bound, whatever was bound
// before.
void ScreenEffects::CaptureBackBuffer() {
    if (!created_) return;
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    RenderDevice* device = shell.app.Device();
    const RenderTargetSet& targets = shell.app.Targets();
    if (!device || !targets.Target512Surface || !targets.Image512Surface) return;
    engine.graphics.SetRenderTarget(device->GetBackBuffer(), nullptr);
    device->CopyRects(*targets.Target512Surface, nullptr, 0, *targets.Image512Surface, nullptr);
    engine.graphics.SetRenderTarget(targets.Target512Surface, targets.DepthSurface512);
    engine.graphics.Clear(0xFF000000u, 1.0f, 0);
    // The capture texture is made in the render-target format, which need not be the format
    // plain textures use.
    SurfaceDesc desc;
    // The loop edits pixels as 32-bit values; with another pixel size the image keeps the plain
    // copy, and the target has been cleared all the same.
    if (targets.Image512->GetLevelDesc(0, desc) != DeviceResult::Ok ||
        BytesPerPixel(desc.format) != 4) {
        return;
    }
    LockedRect locked;
    if (targets.Image512->LockRect(0, locked, 0) != DeviceResult::Ok || !locked.bits) return;
    auto* rows = static_cast<uint8_t*>(locked.bits);
    for (uint32_t y = 0; y < desc.height; ++y) {
        for (uint32_t x = 0; x < desc.width; ++x) {
            uint32_t pixel;
            // Rows lie pitch bytes apart, which may be more than width * 4: with a pitch of 2048,
            // x = 3 in row 2 is at 4096 + 12 = 4108.
            uint8_t* at = rows + size_t{y} * locked.pitch + x * 4;
            std::memcpy(&pixel, at, 4);
            // Black becomes transparent, whatever alpha the copy brought.
            pixel = (pixel & 0xFFFFFFu) ? (pixel | 0xFF000000u) : 0;
            std::memcpy(at, &pixel, 4);
        }
    }
    targets.Image512->UnlockRect(0);
}

// Lays a faint white over the pixels where something stands in the depth buffer and leaves the
// empty background alone. The states it changes are read first and written back at the end, so the
// drawing around it goes on as before.
void ScreenEffects::DrawVeil() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    // Each render state set for the draw is listed here; one added below has to be added here too,
    // or it stays changed for whatever is drawn next.
    const RenderState savedStates[] = {
        RenderState::AlphaBlendEnable, RenderState::SrcBlend,       RenderState::DestBlend,
        RenderState::ZEnable,          RenderState::ZFunc,          RenderState::ZWriteEnable,
        RenderState::StencilEnable,    RenderState::Lighting,       RenderState::FogEnable,
        RenderState::VertexBlend,      RenderState::AlphaTestEnable};
    const TextureStageState savedStage[] = {
        TextureStageState::ColorOp, TextureStageState::ColorArg1, TextureStageState::ColorArg2,
        TextureStageState::AlphaOp, TextureStageState::AlphaArg1, TextureStageState::AlphaArg2};
    uint32_t states[std::size(savedStates)];
    uint32_t stage[std::size(savedStage)];
    for (size_t i = 0; i < std::size(savedStates); ++i)
        states[i] = device->GetRenderState(savedStates[i]);
    for (size_t i = 0; i < std::size(savedStage); ++i)
        stage[i] = device->GetTextureStageState(0, savedStage[i]);
    const std::shared_ptr<BaseTexture> texture = device->GetTexture(0);
    const uint32_t format = device->GetVertexFormat();

    RenderStates(*device, {{RenderState::AlphaBlendEnable, 1},
                           {RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha)},
                           {RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha)},
                           {RenderState::ZEnable, 1},
                           {RenderState::ZFunc, StateValue(CompareFunc::Greater)},
                           {RenderState::ZWriteEnable, 0},
                           {RenderState::StencilEnable, 0},
                           {RenderState::Lighting, 0},
                           {RenderState::FogEnable, 0},
                           {RenderState::VertexBlend, StateValue(VertexBlend::Disable)},
                           {RenderState::AlphaTestEnable, 0}});
    StageStates(*device, 0,
                {{TextureStageState::ColorOp, StateValue(TextureOp::SelectArg1)},
                 {TextureStageState::ColorArg1, TextureArg::kDiffuse},
                 {TextureStageState::AlphaOp, StateValue(TextureOp::SelectArg1)},
                 {TextureStageState::AlphaArg1, TextureArg::kDiffuse}});
    device->SetTexture(0, nullptr);
    device->SetVertexFormat(kVeilFormat);
    struct VeilVertex {
        float x, y, z, rhw;
        uint32_t diffuse;
    };
    // The test passes where this depth is greater than the stored one: geometry at 0.5 is covered,
    // background cleared to 1.0 by BeginFrame is not.
    constexpr float z = 0.9998f;
    // An alpha of 8 out of 255 mixes in about 3 percent white.
    constexpr uint32_t colour = 0x08FFFFFFu;
    const VeilVertex quad[4] = {{0, 0, z, 1, colour},
                                {kSceneSide, 0, z, 1, colour},
                                {0, kSceneSide, z, 1, colour},
                                {kSceneSide, kSceneSide, z, 1, colour}};
    // The stride is 20 bytes, four floats and a colour, as kVeilFormat has no texture coordinates.
    // The vertices come straight from the stack, so the shared quad buffer is not rewritten.
    Engine().graphics.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad, sizeof(VeilVertex));

    for (size_t i = 0; i < std::size(savedStates); ++i)
        device->SetRenderState(savedStates[i], states[i]);
    for (size_t i = 0; i < std::size(savedStage); ++i)
        device->SetTextureStageState(0, savedStage[i], stage[i]);
    device->SetTexture(0, texture);
    device->SetVertexFormat(format);
}

// Clears to opaque black with a depth just behind the veil's, 0.9999 against 0.9998, so an empty
// screen takes no veil.
void ClearScreen() {
    Engine().graphics.Clear(0xFF000000u, 0.9999f, 0);
}

}  // namespace bex
