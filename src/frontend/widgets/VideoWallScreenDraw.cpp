/*
 * Draws the video wall's mask, its depth frame and the panel clip as quads in screen space,
 * working mainly through the depth buffer. DrawMask, DrawFrame and ClipToPanel project a
 * rectangle, set the shared quad states, draw, and end with RestoreStates. DrawFullScreenQuad sets
 * only the texture and the vertex format, so it draws with the blend and depth states already in
 * force. Without a device these draws do nothing.
 */
#include <algorithm>
#include <cmath>

#include "engine/EngineObjects.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The wall's corners in fan order; the mask's left edge stands at 0.495 of the width.
std::array<ScreenVertex, 4> WallQuad(const Vec2& size, float left) {
    // For a size of 4 by 3 and a left of 0.495, the corners run from (-1.98, 1.5) to (2, -1.5).
    return VideoWallScreen::Quad(-left * size.x, 0.5f * size.y, 0.5f * size.x, -0.5f * size.y, 0.0f,
                                 0);
}

std::array<ScreenVertex, 4> FullScreenQuad(uint32_t colour) {
    return VideoWallScreen::Quad(0.0f, 0.0f, VideoWallScreen::kScreenWidth,
                                 VideoWallScreen::kScreenHeight, VideoWallScreen::kBorderDepth,
                                 colour);
}

// A projected corner far off the screen cannot overflow the clear rectangle.
int32_t TruncatedPixel(float v) {
    // The clamp comes first because converting a float outside the range of int32_t is undefined.
    // Truncation goes toward zero: 100.7 gives 100 and -3.9 gives -3.
    return static_cast<int32_t>(std::trunc(std::clamp(v, -65536.0f, 65536.0f)));
}

void DrawFan(const std::array<ScreenVertex, 4>& quad) {
    // The two triangles use corners 0, 1, 2 and 0, 2, 3, so the corners must follow the outline in
    // order.
    Engine().graphics.DrawPrimitiveUP(PrimitiveType::TriangleFan, 2, quad.data(),
                                      sizeof(ScreenVertex));
}

// Untextured, unlit and uncut screen quads, blended by their diffuse alpha, depth per the
// depth surface.
void SetQuadStates(RenderDevice& device) {
    GraphicsDevice& graphics = Engine().graphics;
    device.SetRenderState(RenderState::Lighting, 0);
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    // The colour is the diffuse one too, whatever a movie's draw left on the stage.
    device.SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    device.SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    graphics.SetAlphaBlend();
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device.SetRenderState(RenderState::ZEnable, depth);
    device.SetRenderState(RenderState::ZWriteEnable, depth);
    device.SetTexture(0, nullptr);
    device.SetVertexFormat(kScreenVertexFormat);
}

// Sets fixed values and the engine's own lighting and specular flags, not values read before the
// draw. The cull mode, the stage 0 operations, the null texture and the vertex format stay as
// SetQuadStates left them, so later drawing has to set its own.
void RestoreStates(RenderDevice& device, bool localViewer) {
    GraphicsDevice& graphics = Engine().graphics;
    device.SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device.SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    device.SetRenderState(RenderState::ZWriteEnable, graphics.DepthSurfaceBound() ? 1 : 0);
    device.SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    device.SetRenderState(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    device.SetRenderState(RenderState::LocalViewer, localViewer ? 1 : 0);
    device.SetRenderState(RenderState::NormalizeNormals, 1);
}

}  // namespace

void VideoWallScreen::DrawMask(const Vec2& size, const Vec3& offset, const Vec3& rotation,
                               const Vec3& position) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    std::array<ScreenVertex, 4> wall = WallQuad(size, 0.495f);
    // With false the corners lie at depth 0, nearer than the black quad's 0.01.
    ProjectCorners(wall, WallMatrix(offset, rotation, position), false);
    SetQuadStates(*device);
    // The transparent wall quad only writes depth 0; the black quad then fails the depth test
    // inside the wall and covers everything around it.
    DrawFan(wall);
    DrawFan(FullScreenQuad(kOpaqueBlack));
    RestoreStates(*device, false);
}

void VideoWallScreen::DrawFrame(const Vec2& size, const Vec3& offset, const Vec3& rotation,
                                const Vec3& position) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    std::array<ScreenVertex, 4> wall = WallQuad(size, 0.5f);
    ProjectCorners(wall, WallMatrix(offset, rotation, position), true);
    SetQuadStates(*device);
    DrawFan(wall);
    RestoreStates(*device, true);
}

void VideoWallScreen::ClipToPanel(const Vec2& size, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    std::array<ScreenVertex, 4> panel =
        Quad(-0.475f * size.x, 0.48f * size.y, 0.5f * size.x, -0.46f * size.y, 0.0f, 0);
    ProjectCorners(panel, world, false);
    SetQuadStates(*device);
    // This lays depth 0.01 over the whole screen and the clear below puts 1.0 back inside the
    // panel. In the other order the quad would cover the cleared rectangle again.
    DrawFan(FullScreenQuad(0));
    // Only the top left and bottom right corners are used, so a tilted panel is cut as an upright
    // box. Corners at (100.7, 50.2) and (300.9, 200.6) give the rectangle 100, 50 to 300, 200.
    const Rect inside{TruncatedPixel(panel[0].x), TruncatedPixel(panel[0].y),
                      TruncatedPixel(panel[2].x), TruncatedPixel(panel[2].y)};
    Engine().graphics.Clear(1, &inside, ClearFlag::kZBuffer, 0, 1.0f, 0);
    RestoreStates(*device, false);
}

void VideoWallScreen::DrawFullScreenQuad(uint32_t /*colour*/) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    // Depths left by earlier drawing go first, so that nothing nearer than 0.01 can hold the quad
    // back.
    graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    device->SetTexture(0, nullptr);
    device->SetVertexFormat(kScreenVertexFormat);
    DrawFan(FullScreenQuad(0));
}

}  // namespace bex
