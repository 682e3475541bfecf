/*
 * Fills the position windows with flat quads from one shared vertex buffer, hVsQuad, each placed
 * by its window's matrix. A quad is first written with a sheet cell and then drawn, so a cell
 * common to several windows is written once, while owner markers are rewritten slot by slot. The
 * drawing stands between BeginSheetQuads and EndSheetQuads, which switch the panel light on and
 * off. The layers lie at different depths: background -0.03, owner marker -0.031, second's marker
 * -0.04.
 */
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/LoadSlots.h"
#include "modes/exhibition/PadCursor.h"
#include "modes/exhibition/SheetQuads.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kLitFormat = Fvf::kXyz | Fvf::kNormal | Fvf::kTex1;
// Three floats of position, three of normal and two of texture coordinates: 12 + 12 + 8 = 32
// bytes. It must change together with kLitFormat.
constexpr uint32_t kLitStride = 32;

// Lit sheet quads: the panel light, the sheet on stage 0, its alpha over the material's.
void BeginSheetQuads(RenderDevice& device, TextureEntry* sheet) {
    GraphicsDevice& graphics = Engine().graphics;
    if (MenuLights* lights = Frontend().menu.lights.get()) lights->EnablePanelLight();
    device.SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    device.SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    device.SetTextureStageState(0, TextureStageState::AlphaOp,
                                static_cast<uint32_t>(TextureOp::Modulate));
    // The vertices carry no colour, so with lighting on the diffuse alpha is the material's: a
    // texel alpha of 0.5 under a material alpha of 0.5 gives 0.25.
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    graphics.SetAlphaBlend();
    graphics.SetLinearFilter();
    device.SetTexture(0, TextureOf(sheet));
    device.SetVertexFormat(kLitFormat);
}

// Puts back the light alone; the render states, texture and vertex format set at the start stay on
// the device.
void EndSheetQuads() {
    if (MenuLights* lights = Frontend().menu.lights.get()) lights->DisablePanelLight();
}

// The quad under offset x the window's matrix; nothing for a window that was never made.
void DrawQuad(RenderDevice& device, uint32_t buffer, const Matrix& offset,
              const MenuWindowFrame* frame) {
    if (!frame) return;
    GraphicsDevice& graphics = Engine().graphics;
    Matrix window;
    frame->GetMatrix(window);
    // The offset comes first in the product, so it is measured in the window's own space and
    // follows the window as it moves or scales.
    device.SetTransform(TransformType::World, offset * window);
    graphics.SetStreamSource(0, buffer, kLitStride);
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

}  // namespace

// Every window of the type gets the background cell, then its owner's marker in the slot's
// colour; a type beyond 7 has no windows.
void ExhibitionScreen::DrawWindowContents() {
    RenderDevice* device = Shell().app.Device();
    const int count = SlotCount(bExhibitionType);
    if (!device || !hVsQuad || count == 0) return;
    GraphicsDevice& graphics = Engine().graphics;
    BeginSheetQuads(*device, apVsPicture[0]);
    if (WriteLitQuad(hVsQuad, -0.975f, 0.975f, 1.025f, -1.025f, kWindowBackgroundCell)) {
        graphics.SetMaterial(material);
        for (int slot = 0; slot < count; ++slot)
            DrawQuad(*device, hVsQuad, Matrix::Translation(0.0f, 0.0f, -0.03f),
                     apPositionWindow[static_cast<size_t>(slot)].get());
    }
    for (int slot = 0; slot < count; ++slot) {
        const SheetCell cell = OwnerMarkerCell(abSlotPad[static_cast<size_t>(slot)]);
        // The buffer holds one cell at a time, so each marker is drawn before the next is written.
        // A failed write ends the loop but not the method, so the light still goes off below.
        if (!WriteLitQuad(hVsQuad, -1.0f, 1.0f, 1.0f, -1.0f, cell)) break;
        graphics.SetMaterial(LoadSlotMaterial(slot));
        DrawQuad(*device, hVsQuad, Matrix::Translation(0.05f, -0.25f, -0.031f),
                 apPositionWindow[static_cast<size_t>(slot)].get());
    }
    EndSheetQuads();
}

// The seconds' windows: 1 and 3 in a one-on-one, 2 and 5 in a tag match.
void ExhibitionScreen::DrawSecondMarkers() {
    RenderDevice* device = Shell().app.Device();
    if (!device || !hVsQuad) return;
    int seconds[2] = {};
    if (bExhibitionType == 0) {
        seconds[0] = 1;
        seconds[1] = 3;
    } else if (bExhibitionType == 1) {
        seconds[0] = 2;
        seconds[1] = 5;
    } else {
        // Leaves before the panel light is switched on, so there is nothing to undo.
        return;
    }
    BeginSheetQuads(*device, apVsPicture[0]);
    Engine().graphics.SetMaterial(material);
    if (WriteLitQuad(hVsQuad, -1.0f, 1.0f, 1.0f, -1.0f, kSecondMarkerCell)) {
        for (int slot : seconds)
            DrawQuad(*device, hVsQuad, Matrix::Translation(0.0f, 0.0f, -0.04f),
                     apPositionWindow[static_cast<size_t>(slot)].get());
    }
    EndSheetQuads();
}

}  // namespace bex
