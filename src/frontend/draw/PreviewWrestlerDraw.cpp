/*
 * Draws a wrestler inside a menu frame and then returns the device to the menu.
 * BeginPreviewWrestlerStates must come first, because EndPreviewWrestlerStates restores what it
 * saved. Between them the wrestler is drawn under two menu lights, which are switched off again
 * afterwards.
 */
#include "frontend/draw/PreviewWrestlerDraw.h"

#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "match/MatchObjects.h"

namespace bex {

namespace {

constexpr float kMenuFieldOfView = 45.0f;
constexpr float kStoredFieldOfView = 32.0f;
constexpr uint32_t kAmbient = 0xFF282828u;

}  // namespace

void BeginPreviewWrestlerStates(RenderDevice& device, bool alphaBlend) {
    GraphicsDevice& graphics = Engine().graphics;
    // Saved before the first change below; any later and the restore would bring back preview
    // states.
    Frontend().menu.SaveRenderStates();
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device.SetRenderState(RenderState::ZEnable, depth);
    device.SetRenderState(RenderState::ZWriteEnable, depth);
    device.SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    if (alphaBlend) {
        graphics.SetAlphaBlend();
        device.SetTextureStageState(0, TextureStageState::AlphaOp,
                                    static_cast<uint32_t>(TextureOp::Modulate));
    } else {
        device.SetRenderState(RenderState::AlphaBlendEnable, 0);
    }
    device.SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    device.SetRenderState(RenderState::SpecularEnable, 0);
}

void DrawWrestlerInMenuLights(RenderDevice& device, int slot, const Vec3& key, const Vec3& fill) {
    GameMenu& menu = Frontend().menu;
    if (menu.lights) {
        // Clears the other lights so that only key and fill add to the ambient. They are not
        // switched on again here.
        menu.lights->DisableAll();
        menu.lights->EnableKeyLight(key.x, key.y, key.z);
        menu.lights->EnableFillLight(fill.x, fill.y, fill.z);
    }
    // A dark grey, 0x28 or 40 of 255 in each colour channel. It is reset to 0 after the draw, not
    // to its earlier value.
    device.SetRenderState(RenderState::Ambient, kAmbient);
    Match().wrestlers.DrawWrestler(slot);
    device.SetRenderState(RenderState::Ambient, 0);
    if (menu.lights) menu.lights->DisableKeyAndFillLights();
}

void EndPreviewWrestlerStates(RenderDevice& device) {
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    engine.camera.ApplySubViewport();
    graphics.fieldOfView = kMenuFieldOfView;
    graphics.SetProjection();
    // The projection has just been built with 45 degrees. The field is then left at 32 without
    // rebuilding it, so the angle in use and the stored one differ from here on.
    graphics.fieldOfView = kStoredFieldOfView;
    Frontend().menuInput.ResetCamera();
    if (Match().stage.camera) Match().stage.camera->ApplyView();
    device.SetRenderState(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    Frontend().menu.RestoreRenderStates();
}

// Calls the closing half itself, so a caller must not call EndPreviewWrestlerStates again for the
// same beginning.
void DrawLitPreviewWrestler(RenderDevice& device, int slot, const Vec3& key, const Vec3& fill) {
    DrawWrestlerInMenuLights(device, slot, key, fill);
    EndPreviewWrestlerStates(device);
}

}  // namespace bex
