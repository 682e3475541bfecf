/*
 * Draws the row of load slots on the help bar and, for other callers, a single owner marker. The
 * row works in passes over one table of places: slot plates, separators, coloured owner markers,
 * then the markers of the seconds. All passes share one quad buffer, which is rewritten with a new
 * sheet cell before the draws that need it. Places that aren't separators stand for load slots in
 * ascending order, which links this table to abSlotPad and the slot colours.
 */
#include <array>

#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/LoadSlots.h"
#include "modes/exhibition/SheetQuads.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using X = ExhibitionScreen;

// Six load slots and one separator, the widest row, as match type 1 uses it.
constexpr int kMaxPlaces = 7;
constexpr float kHeaderHalf = 2.0f;
constexpr float kSlotY = -0.3f;
constexpr float kSeparatorY = -0.1f;
constexpr float kHeaderZ = -0.09f;
constexpr float kMarkerHalf = 0.5f;

// A row of places in load-slot order, with the separators between the sides.
struct HeaderRow {
    int places;
    std::array<float, kMaxPlaces> x;
    std::array<bool, kMaxPlaces> separator;
};

// One row per match type. The places that aren't separators must number exactly the type's load
// slots: type 3 has five places with two separators, leaving slots 0, 1 and 2 at x -12, 0 and 12.
// Shorter rows leave the tail of the arrays at zero, and the loops stop at the place count.
constexpr std::array<HeaderRow, X::kTypes> kLineupHeaderRows = {{
    {5, {-12, -6, 0, 6, 12}, {false, false, true, false, false}},
    {7, {-13.5f, -9, -4.5f, 0, 4.5f, 9, 13.5f}, {false, false, false, true, false, false, false}},
    {5, {-12, -6, 0, 6, 12}, {false, false, true, false, false}},
    {5, {-12, -6, 0, 6, 12}, {false, true, false, true, false}},
    {7, {-13.5f, -9, -4.5f, 0, 4.5f, 9, 13.5f}, {false, true, false, true, false, true, false}},
    {7, {-13.5f, -9, -4.5f, 0, 4.5f, 9, 13.5f}, {false, true, false, true, false, true, false}},
    {4, {-10, -5, 0, 7.5f}, {false, false, true, false}},
    {5, {-13.5f, -9, -4.5f, 0, 9}, {false, false, false, true, false}},
}};

// Load slots that belong to the seconds. They must agree with positions 4 and 5 in the position
// table of LoadSlots.cpp, which gives slots 1 and 3 for type 0 and slots 2 and 5 for type 1.
bool IsSecondSlot(uint8_t type, int slot) {
    return (type == 0 && (slot == 1 || slot == 3)) || (type == 1 && (slot == 2 || slot == 5));
}

void SetTexture(RenderDevice& device, TextureEntry* entry) {
    device.SetTexture(0, entry ? entry->texture : nullptr);
}

}  // namespace

void ExhibitionScreen::DrawLineupHeader() {
    RenderDevice* device = Shell().app.Device();
    // The type indexes the row table below, so a value past the last row must leave here.
    if (!device || !pHelpUnderBar || bExhibitionType >= kTypes) return;
    GraphicsDevice& graphics = Engine().graphics;
    MenuLights* lights = Frontend().menu.lights.get();
    device->SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1 : 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    if (lights) lights->EnablePanelLight();
    graphics.SetMaterial(material);

    Matrix bar;
    // The row is placed relative to the help bar's current matrix, so it moves with the bar.
    pHelpUnderBar->GetMatrix(bar);
    const HeaderRow& row = kLineupHeaderRows[bExhibitionType];
    auto at = [&](int k, float y) {
        return Matrix::Translation(row.x[static_cast<size_t>(k)], y, kHeaderZ) * bar;
    };

    SetTexture(*device, apVsPicture[1]);
    // The cell is the same for every plate, so one write serves the whole loop. The separators
    // follow as their own pass because they need another cell and sit slightly higher.
    WriteVsQuad(hVsQuad, kHeaderHalf, kPlateCell);
    for (int k = 0; k < row.places; ++k) {
        if (!row.separator[static_cast<size_t>(k)])
            DrawSheetQuad(hVsQuad, kVsQuadFormat, kVsQuadStride, at(k, kSlotY));
    }
    WriteVsQuad(hVsQuad, kHeaderHalf, kSeparatorCell);
    for (int k = 0; k < row.places; ++k) {
        if (row.separator[static_cast<size_t>(k)])
            DrawSheetQuad(hVsQuad, kVsQuadFormat, kVsQuadStride, at(k, kSeparatorY));
    }

    SetTexture(*device, apVsPicture[0]);
    // Counts load slots, not places, and so advances only past the separators. For type 0, place 2
    // is a separator, so place 3 at x 6 shows the owner and colour of slot 2.
    int slot = 0;
    for (int k = 0; k < row.places; ++k) {
        if (row.separator[static_cast<size_t>(k)]) continue;
        graphics.SetMaterial(LoadSlotMaterial(slot));
        // Rewritten for each slot, since the cell depends on which pad owns it.
        WriteVsQuad(hVsQuad, kHeaderHalf, OwnerMarkerCell(abSlotPad[static_cast<size_t>(slot)]));
        DrawSheetQuad(hVsQuad, kVsQuadFormat, kVsQuadStride, at(k, kSlotY));
        ++slot;
    }
    if (bExhibitionType <= 1) {
        // The loop above leaves the last slot's colour set, so the screen's own material has to
        // come back before the seconds' markers are drawn.
        graphics.SetMaterial(material);
        WriteVsQuad(hVsQuad, kHeaderHalf, kSecondMarkerCell);
        slot = 0;
        for (int k = 0; k < row.places; ++k) {
            if (row.separator[static_cast<size_t>(k)]) continue;
            if (IsSecondSlot(bExhibitionType, slot))
                DrawSheetQuad(hVsQuad, kVsQuadFormat, kVsQuadStride, at(k, kSlotY));
            ++slot;
        }
    }
    if (lights) lights->DisablePanelLight();
}

// The owner selects the sheet cell and the colour index selects the tint, so the two can vary
// independently. A colour index above 5 gives white. This overwrites the quad shared with the
// header row, so a caller can't count on the buffer's earlier contents.
void ExhibitionScreen::DrawOwnerMarker(const Matrix& matrix, uint8_t owner, uint8_t colourIndex) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    SetTexture(*device, apVsPicture[0]);
    Material m = LoadSlotMaterial(colourIndex);
    m.emissive = {0.0f, 0.0f, 0.0f, 0.0f};
    Engine().graphics.SetMaterial(m);
    WriteVsQuad(hVsQuad, kMarkerHalf, OwnerMarkerCell(owner));
    if (MenuLights* lights = Frontend().menu.lights.get()) lights->EnablePanelLight();
    // The marker is squeezed to 95 percent in height and shifted by -0.05 in depth first, and only
    // then carried into the caller's matrix.
    DrawSheetQuad(
        hVsQuad, kVsQuadFormat, kVsQuadStride,
        Matrix::Scaling(1.0f, 0.95f, 1.0f) * Matrix::Translation(0.0f, 0.0f, -0.05f) * matrix);
}

}  // namespace bex
