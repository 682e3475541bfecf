/*
 * Sets the device states for the phases of a menu frame and draws the background that lies behind
 * a screen. The state functions write directly to the device and save nothing, so each phase has
 * to set what it needs. The depth states follow whether a depth surface is bound at the time of
 * the call.
 */
#include "frontend/draw/MenuFrameStates.h"

#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

void SetMenuSceneStates() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    device->SetRenderState(RenderState::LocalViewer, 0);
    // Scaling in a world matrix also scales the normals, which would change the brightness of lit
    // models unless they are normalised again.
    device->SetRenderState(RenderState::NormalizeNormals, 1);
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
}

void SetMenuOverlayStates() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    device->SetRenderState(RenderState::SpecularEnable, 0);
    device->SetRenderState(RenderState::LocalViewer, 1);
    device->SetRenderState(RenderState::NormalizeNormals, 0);
}

// Builds on the overlay states. Cull mode and alpha blending are not touched and stay as the
// previous draw left them.
void SetMenuFlatStates() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    SetMenuOverlayStates();
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::ZEnable, 0);
    device->SetRenderState(RenderState::ZWriteEnable, 0);
}

void SetBlendedPieceStates(RenderDevice& device, GraphicsDevice& graphics, bool lighting) {
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device.SetRenderState(RenderState::ZEnable, depth);
    device.SetRenderState(RenderState::ZWriteEnable, depth);
    device.SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    device.SetRenderState(RenderState::Lighting, lighting ? 1 : 0);
}

// Only the depth flag is passed, so colours already drawn remain; 1.0 is the far end of the range.
void ClearMenuDepth() {
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
}

void DrawMenuBackground(float pivotDepth, bool withScene) {
    GameMenu& menu = Frontend().menu;
    BackgroundCamera* camera = menu.backgroundCamera.get();
    if (!camera) return;
    if (menu.videoWall) {
        menu.videoWall->DrawMask(camera->wallSize, camera->screenOffset, camera->screenRotation,
                                 camera->screenPosition);
        // The mask and the frame share one placement, so depth left by the mask could reject the
        // frame if it were not cleared in between.
        ClearMenuDepth();
        menu.videoWall->DrawFrame(camera->wallSize, camera->screenOffset, camera->screenRotation,
                                  camera->screenPosition);
    }
    // The sweep light is on just around the scene draw, which keeps it from lighting what the
    // screen draws next.
    if (menu.lights) menu.lights->EnableSweepLight();
    if (withScene) camera->Draw(0.0f, 0.0f, pivotDepth);
    if (menu.lights) menu.lights->DisableSweepLight();
}

}  // namespace bex
