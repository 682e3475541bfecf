// What the entrant editing draws: the side panel with the picker, the cursor over the slots and
// the cursor that flies to the picker and back.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/PopupBox.h"
#include "modes/shared/MenuModelDraw.h"
#include "modes/tournament/BoardLayout.h"
#include "modes/tournament/EasingSum.h"
#include "modes/tournament/PickerStage.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kEditPanelDegrees = std::numbers::pi_v<float> / 180.0f;
constexpr float kEditPanelGlideTicks = 6.0f;
constexpr float kPickerHold = 10.0f;
constexpr float kPickerClosed = 20.0f;
constexpr float kCursorDepth = -60.2f;
constexpr int32_t kPopupX = 243;
// One height per arrow popup, indexed together with apArrowPopup, which therefore must not hold
// more than two.
constexpr int32_t kPopupY[2] = {154, 294};

// Lit by the panel light, as the other menu windows: the pictures before leave lighting in any
// state, which drew these windows black or white under their white names.
void DrawScreenModel(ModelData* model, const Matrix& world) {
    if (!model || !Shell().app.Device()) return;
    MenuLights* lights = Frontend().menu.lights.get();
    if (lights) lights->EnablePanelLight();
    DrawMenuModel(model, world);
    if (lights) lights->DisablePanelLight();
}

// The side windows' slide: in over 200..240, out over 280..310 or with a leave.
float WindowSlide(float t, bool leaving, float leaveTimer) {
    // A leave takes priority over the main clock, so the windows go out from wherever the editing
    // stands. The steps grow with the timer: at 10 the slide is 0.04 * 45 = 1.8.
    if (leaving) return 0.04f * Tri(leaveTimer);
    if (t < 200.0f) return 300.0f;
    if (t < 240.0f) return 0.025f * Tri(240.0f - t);
    if (t <= 280.0f) return 0.0f;
    return 0.04f * Tri(t - 280.0f);
}

// Follows the same pattern as WindowSlide but later: it comes in over 220 to 250 and goes out
// after 290, or ten ticks into a leave. At 300 it has moved 0.05 * 45 = 2.25.
float FrameSlide(float t, bool leaving, float leaveTimer) {
    if (leaving) return leaveTimer > 10.0f ? 0.05f * Tri(leaveTimer - 10.0f) : 0.0f;
    if (t < 220.0f) return 300.0f;
    if (t < 250.0f) return 0.025f * Tri(250.0f - t);
    if (t <= 290.0f) return 0.0f;
    return 0.05f * Tri(t - 290.0f);
}

}  // namespace

void TournamentScreen::DrawEditPanel() {
    DrawPickerRings();
    DrawPickerLists();
    DrawPicturePanels();
    const float t = fMainClock;
    const bool leaving = !LeaveTimerIdle();
    const float u = WindowSlide(t, leaving, fLeaveTimer);
    // The slide is applied after the turn, so both windows move along the camera's axes, equally
    // far in x and z, and keep their vertical distance of 2.
    const auto window = [u](float h) {
        return Matrix::RotationY(-45.0f * kEditPanelDegrees) *
               Matrix::Translation(-5.0f - u, h, -79.5f - u);
    };
    DrawScreenModel(apModel[kSideWindow], window(-1.5f));
    DrawScreenModel(apModel[kSideWindow2], window(-3.5f));
    DrawEditedSuperstarSlots(window(-1.5f));
    // The profile follows the list only when the picker has just arrived at, or is resting on, the
    // list stage; in the other stages, including the way there and back, it follows the ring.
    if (fPickerStage == picker::kListStage && fPickerStagePrevious < picker::kListStage) {
        const SuperstarCarousel* list = picker::KindSlotList(*this);
        if (list) DrawSuperstarProfile(list->GetCurrentIndex(), window(-3.5f));
    } else {
        const SuperstarCarousel* ring = picker::KindRing(*this);
        if (ring) DrawSuperstarProfile(ring->GetCurrentId(), window(-3.5f));
    }
    DrawScreenModel(apModel[kSelectFrame],
                    Matrix::Translation(FrameSlide(t, leaving, fLeaveTimer), 0.0f, -84.0f));

    // True only for the step in which the timer passes 2, so the popups are told to close once and
    // not in every frame of the leave.
    const bool leaveCrossed2 = leaving && fLeaveTimer >= 2.0f && fLeaveTimerPrevious < 2.0f;
    for (auto& box : apArrowPopup) {
        if (!box) continue;
        // The crossing tests make these single events, with the time range as a further limit. The
        // popups open at 250 and close at 281, one tick after the editing's last position at 280.
        if (t >= 250.0f && t <= 270.0f && mainClock.Crossed(250.0f)) box->Restart();
        if ((t >= 270.0f && t <= 290.0f && mainClock.Crossed(281.0f)) || leaveCrossed2)
            box->Close();
    }
    // Outside 250 to 290 the popups are not drawn, except during a leave, when they stay visible
    // to play their closing.
    if (!leaving && (t < 250.0f || t >= 290.0f)) return;
    RenderDevice* device = Shell().app.Device();
    TextureEntry* light = apTexture[kLightS];
    if (device) device->SetTexture(0, light ? light->texture : nullptr);
    const Viewport& viewport = Engine().camera.secondViewport;
    for (size_t k = 0; k < apArrowPopup.size(); ++k) {
        if (!apArrowPopup[k]) continue;
        apArrowPopup[k]->Draw2D(static_cast<int32_t>(viewport.x) + kPopupX,
                                static_cast<int32_t>(viewport.y) + kPopupY[k], 1.0f, 0);
    }
}

// Draws the slot cursor and also advances its glide and pulse, so it should run once per frame.
// PlaceBoard reads the same glide counter for its scroll, so a change in the glide's length has to
// be made there too.
void TournamentScreen::DrawEntrantCursor() {
    const BoardPoint to = board::EntrantSlot(bKind, cCursor);
    float x = to.x;
    float y = to.y;
    if (fCursorMove != 0.0f) {
        const BoardPoint from = board::EntrantSlot(bKind, cCursorPrev);
        const float m = fCursorMove;
        // The weights add up to 6: with a counter of 2 the cursor has covered a third of the way
        // from the previous slot.
        x = (m * to.x + (kEditPanelGlideTicks - m) * from.x) / kEditPanelGlideTicks;
        y = (m * to.y + (kEditPanelGlideTicks - m) * from.y) / kEditPanelGlideTicks;
        fCursorMove += Shell().frame.delta;
        if (fCursorMove >= kEditPanelGlideTicks) {
            fCursorMove = 0.0f;
            cCursorPrev = cCursor;
        }
    }
    if (fCursorAngle < 360.0f) {
        fCursorAngle += 4.0f * Shell().frame.delta;
    } else {
        fCursorAngle -= 360.0f;
    }
    // The angle gains 4 degrees per tick, so one pulse takes about 90 ticks and the size swings
    // between 1.1 and 1.5.
    float size = 1.3f + 0.2f * std::sin(fCursorAngle * kEditPanelDegrees);
    // With the picker open, a second cursor flies while this one marks the slot. Both use size
    // 1.3, so they coincide at the start and end of the flight.
    if (bPickerOpen) {
        DrawPickerCursor();
        size = 1.3f;
    }
    // A leave hides only the slot cursor; its counters have already been advanced above.
    if (!LeaveTimerIdle()) return;
    DrawScreenModel(apModel[kSelectCursor], Matrix::Scaling(size, size, 1.2f) *
                                                Matrix::Translation(x, y, 0.0f) *
                                                Matrix::RotationY(fBoardAngle * kEditPanelDegrees) *
                                                Matrix::Translation(fBoardX, fBoardY, fBoardZ) *
                                                Matrix::Translation(0.0f, 0.0f, kCursorDepth));
}

void TournamentScreen::DrawPickerCursor() {
    // The pair 10 and 9.5 marks the hold. While it stands the clock doesn't run, so the flight
    // back begins only after the two values have been changed from outside this method.
    const bool held = fPickerClock >= kPickerHold && fPickerClockPrevious < kPickerHold;
    if (!held) {
        const float from = fPickerClock;
        fPickerClockPrevious = from;
        fPickerClock = from + Shell().frame.delta;
        // A step across 10 is pulled back to exactly 10, so the cursor waits at the end of its
        // path and a long frame can't skip the hold.
        if (from < kPickerHold && fPickerClock >= kPickerHold) {
            fPickerClock = kPickerHold;
            fPickerClockPrevious = kPickerHold - 0.5f;
        }
    }
    // Once the clock is past 20 the cursor is back on its slot, so the picker closes, and the
    // clock is reset for the next opening.
    if (fPickerClock > kPickerClosed) {
        bPickerOpen = 0;
        fPickerClock = 0.0f;
        fPickerClockPrevious = -0.5f;
        return;
    }
    const float t = fPickerClock;
    // f is the share of the board's placement still applied and d the progress towards the picker.
    // At 5 they are 0.5 and 5: half the slot offset and half the board's angle, at depth -60.2 -
    // 10 = -70.2. At 10 the cursor is centred, unturned and at -80.2.
    const float f = t <= kPickerHold ? (kPickerHold - t) / 10.0f : (t - kPickerHold) / 10.0f;
    const float d = t <= kPickerHold ? t : kPickerClosed - t;
    const BoardPoint slot = board::EntrantSlot(bKind, cCursor);
    DrawScreenModel(apModel[kSelectCursor],
                    Matrix::Scaling(1.3f, 1.3f, 1.2f) *
                        Matrix::Translation(f * slot.x, f * slot.y, 0.0f) *
                        Matrix::RotationY(f * fBoardAngle * kEditPanelDegrees) *
                        Matrix::Translation(f * fBoardX, f * fBoardY, f * fBoardZ) *
                        Matrix::Translation(0.0f, 0.0f, kCursorDepth - 2.0f * d));
}

}  // namespace bex
