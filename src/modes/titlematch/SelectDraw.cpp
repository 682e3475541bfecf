// The select's pictures, rings, centre frame and arrow boxes, placed by the main clock and
// faded by the list clock.
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/PopupBox.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/shared/EditedSlotList.h"
#include "modes/shared/MenuModelDraw.h"
#include "modes/titlematch/SelectMotion.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kPanelX = -5.4f;
constexpr float kPanelY = 0.5f;
constexpr float kPanelZ = -80.0f;
constexpr float kPanelTurn = -45.0f;
constexpr float kRingZ = -10.0f;
constexpr float kFrameZ = -84.0f;
constexpr int kArrowX = 243;
constexpr int kArrowY[2] = {154, 294};

// The big picture's alpha by the main clock; negative where no picture is drawn.
float PictureAlpha(float t) {
    // Each fade lasts ten ticks: 285 gives 0.5. A fade's first tick gives 0, which still counts as
    // drawn, while -1 makes DrawPicturePanels return before it touches a panel.
    if (t >= 280.0f && t < 290.0f) return (t - 280.0f) * 0.1f;
    if (t >= 290.0f && t <= 560.0f) return 1.0f;
    if (t > 560.0f && t < 570.0f) return (570.0f - t) * 0.1f;
    if (t >= 690.0f && t < 700.0f) return (t - 690.0f) * 0.1f;
    if (t >= 1420.0f && t < 1430.0f) return (t - 1420.0f) * 0.1f;
    if (t >= 800.0f && t <= 810.0f) return 1.0f;
    if (t > 810.0f && t < 820.0f) return (820.0f - t) * 0.1f;
    return -1.0f;
}

template <class Widget>
void SetInput(Widget* widget, bool on) {
    if (widget) widget->SetInputEnabled(on ? 1 : 0);
}

}  // namespace

// The list clock's fades: ring A and its picture out over 0..10 and in over 60..70, the slot
// list in over 30..40 and out over 51..60.
float TitleMatchScreen::RosterListAlpha() const {
    const float l = listClock;
    // Zero is the resting state with the roster ring in full view. From 10 up to 60 the result is
    // 0, as the other two rings have their turn then; at 4 it is 0.6.
    if (l == 0.0f) return 1.0f;
    if (l > 0.0f && l < 10.0f) return (10.0f - l) * 0.1f;
    if (l >= 60.0f && l < 70.0f) return (l - 60.0f) * 0.1f;
    return 0.0f;
}

float TitleMatchScreen::SlotListAlpha() const {
    const float l = listClock;
    if (l >= 30.0f && l < 40.0f) return (l - 30.0f) * 0.1f;
    // Full from 40 through 50, so the fade out begins just past 50 and has reached 0.5 at 55.
    if (l >= 40.0f && l <= 50.0f) return 1.0f;
    if (l > 50.0f && l < 60.0f) return (60.0f - l) * 0.1f;
    return 0.0f;
}

// The one stretch in which the select takes input. The rings and the roster picture have their
// input set from it on each draw, so it goes off again as soon as the clock leaves 300.
bool TitleMatchScreen::SelectHolding() const {
    return clock == 300.0f && TitleClock.Crossed(300.0f);
}

void TitleMatchScreen::DrawPicturePanels() {
    const float alpha = PictureAlpha(clock);
    if (alpha < 0.0f) return;
    // The player's own picture in the ladder view: a roster superstar's or the slot's.
    const bool slotShown = listClock >= 30.0f && listClock <= 50.0f;
    if (slotShown) {
        // The main clock's fade and the list clock's fade multiply: 0.5 and 0.5 give a picture at
        // 0.25.
        DrawEditedPicturePanel(alpha * SlotListAlpha());
        return;
    }
    if (!rosterPictures) return;
    // The list clock must be at rest too, or the roster picture would take input while the lists
    // are changing over.
    rosterPictures->SetInputEnabled(SelectHolding() && listClock == 0.0f ? 1 : 0);
    FramePanelBeside(*rosterPictures, rosterRing.get(), alpha * RosterListAlpha());
}

void TitleMatchScreen::DrawEditedPicturePanel(float alpha) {
    if (!editedPictures) return;
    editedPictures->SetInputEnabled(listClock == 40.0f && stampClock == 0.0f ? 1 : 0);
    FramePanelBeside(*editedPictures, slotRing.get(), alpha);
}

// The ring decides the pick; the picture follows the ring's turns instead of reading the pad,
// so that a held direction cannot leave the picture on another superstar than the name.
void TitleMatchScreen::FramePanelBeside(RosterPicturePanel& panel, const SuperstarCarousel* ring,
                                        float alpha) {
    uint8_t pad = activePad;
    if (ring) {
        // Follow comes before Frame so that the picture is drawn for the ring's present entry.
        // Passing kPads in place of a pad number takes the pad away from the panel; without a ring
        // it keeps activePad.
        panel.Follow(ring->GetCurrentIndex());
        pad = MenuInput::kPads;
    }
    panel.Frame(kPanelX, kPanelY, kPanelZ, 0.0f, kPanelTurn, 0.0f, alpha, pad);
}

void TitleMatchScreen::DrawRings() {
    // Done on each call, ahead of the clock tests, so the locks are already in place when the ring
    // first appears.
    if (rosterRing) rosterRing->DisableLockedSuperstars();
    const float t = clock;
    float dx = 0.0f;
    float angle = 0.0f;
    // The way in gives TickSum the ticks still to go, the ways out the ticks gone by, so the entry
    // runs like an exit backwards: 240 and 490 both pass 20. The exits use larger factors and turn
    // the other way.
    if (t > 220.0f && t < 260.0f) {
        const float s = TickSum(260.0f - t);
        dx = 0.05f * s;
        angle = 0.1f * s;
    } else if (t >= 470.0f && t < 530.0f) {
        const float s = TickSum(t - 470.0f);
        dx = 0.125f * s;
        angle = -0.2f * s;
    } else if (t >= 810.0f && t < 850.0f) {
        const float s = TickSum(t - 810.0f);
        dx = 0.125f * s;
        angle = -0.2f * s;
    } else if (!(t >= 260.0f && t < 470.0f) && !(t >= 800.0f && t < 810.0f)) {
        return;
    }
    MenuLights* lights = Frontend().menu.lights.get();
    if (lights) lights->EnablePointLight();
    const float l = listClock;
    // At exactly 10 and 60 the roster ring is still the one drawn, with an alpha of 0, so the
    // change between rings is not seen.
    if (l > 10.0f && l < 60.0f) {
        DrawListRings(dx, angle);
    } else if (rosterRing) {
        // Input is set before the draw and needs both clocks at rest, so a ring that is fading or
        // sliding does not react to the pad.
        SetInput(rosterRing.get(), SelectHolding() && l == 0.0f);
        rosterRing->Draw(dx, 0.0f, kRingZ, angle, 0.0f, 0.0f, RosterListAlpha(), activePad);
    }
    if (lights) lights->DisablePointLight();
}

// Ring B while the list clock is in 10..30 (never held here), ring C in 30..60.
void TitleMatchScreen::DrawListRings(float dx, float angle) {
    const float l = listClock;
    const bool holding = SelectHolding();
    if (l < 30.0f) {
        if (!storageRing) return;
        SetInput(storageRing.get(), holding && l == 20.0f);
        // The alpha rises to 20 and falls after it: 15 and 25 both give 0.5. At 20 itself the draw
        // below passes 1 outright.
        const float alpha = l <= 20.0f ? (l - 10.0f) * 0.1f : (30.0f - l) * 0.1f;
        storageRing->Draw(dx, 0.0f, kRingZ, angle, 0.0f, 0.0f, l == 20.0f ? 1.0f : alpha,
                          activePad);
        return;
    }
    if (!slotRing) return;
    // The back entry has its disabled mark cleared before each draw, so the list can be left
    // whatever else in it is disabled.
    slotRing->SetDisabledById(edited_slots::kBack, 0);
    SetInput(slotRing.get(), holding && l == 40.0f);
    slotRing->Draw(dx, 0.0f, kRingZ, angle, 0.0f, 0.0f, SlotListAlpha(), activePad);
}

void TitleMatchScreen::DrawSelectFrame() {
    const float t = clock;
    float x = 0.0f;
    // As with the rings, the entry counts the ticks to go and the exits the ticks gone by. The
    // frame starts 20 ticks after the ring on the way in, at 240, and again on the way out, at
    // 490.
    if (t >= 240.0f && t < 280.0f) {
        x = 0.025f * TickSum(280.0f - t);
    } else if (t >= 490.0f && t < 510.0f) {
        x = 0.05f * TickSum(t - 490.0f);
    } else if (t >= 820.0f && t < 840.0f) {
        x = 0.05f * TickSum(t - 820.0f);
    } else if (!(t >= 280.0f && t < 490.0f) && !(t >= 800.0f && t < 820.0f)) {
        // The arrow boxes do their own clock tests, the restart included, so they are called even
        // when the frame is not drawn.
        DrawArrowPopups();
        return;
    }
    // Stored before the model is checked. While the frame is hidden it keeps the last position.
    selectFrameX = x;
    if (selectFrameModel && Shell().app.Device()) {
        const Matrix world = Matrix::Translation(x, 0.0f, kFrameZ);
        Engine().graphics.SetMaterial(material);
        MenuLights* lights = Frontend().menu.lights.get();
        if (lights) lights->EnablePanelLight();
        DrawMenuModel(selectFrameModel, world);
        if (lights) lights->DisablePanelLight();
    }
    DrawArrowPopups();
}

void TitleMatchScreen::DrawArrowPopups() {
    // Stands ahead of the visibility test so that the restart does not depend on it; the boxes
    // then begin afresh each time the select is entered.
    if (TitleClock.Crossed(280.0f)) {
        for (auto& box : arrowPopups) {
            if (box) box->Restart();
        }
    }
    const float t = clock;
    if (!((t >= 280.0f && t < 490.0f) || (t > 800.0f && t < 820.0f))) return;
    RenderDevice* device = Shell().app.Device();
    TextureEntry* light = textures[kLightS];
    // Set once for both boxes, which share the one texture.
    if (device) device->SetTexture(0, light ? light->texture : nullptr);
    const Viewport& viewport = Engine().camera.secondViewport;
    for (size_t k = 0; k < arrowPopups.size(); ++k) {
        if (!arrowPopups[k]) continue;
        // The positions count from the viewport's corner: with the corner at 100, 50 the boxes are
        // placed at 343, 204 and 343, 344.
        arrowPopups[k]->Draw2D(static_cast<int32_t>(viewport.x) + kArrowX,
                               static_cast<int32_t>(viewport.y) + kArrowY[k], 1.0f, 1);
    }
}

}  // namespace bex
