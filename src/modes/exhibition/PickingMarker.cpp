/*
 * Runs the marker that moves over the positions while participants are picked. Pick takes a
 * MarkerPhase, resets the cursor when the clock crosses the phase's reset time, then draws the
 * marker and runs the input. RunInput accepts presses at the hold alone and chooses between the
 * preset and the list handlers by the position's pick clock; those handlers move bSelectCursor,
 * and RunInput answers a change with a slide in fSelectFade. DrawMarker ends by calling the
 * screen's stamp burst method, which comes back to DrawBurst with the absolute position.
 */
#include <algorithm>
#include <array>

#include "engine/EngineObjects.h"
#include "frontend/draw/TextQuadStates.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/LoadSlots.h"
#include "modes/exhibition/SheetQuads.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using X = ExhibitionScreen;

constexpr float kPickingMarkerSlideTicks = 6.0f;
constexpr float kMarkerY = 1.0f;
constexpr float kMarkerZ = -80.0f;
constexpr float kPickingMarkerFrameScale = 0.5f;
constexpr float kOwnerScale = 0.45f;
constexpr float kOwnerDepth = -0.01f;
constexpr std::array<float, 2> kTwoMarkerX = {-1.0f, 1.0f};
constexpr std::array<float, 4> kFourMarkerX = {-2.95f, -1.0f, 1.0f, 2.95f};

// The marker's times on the main clock: it fades in to the hold and out after it.
struct MarkerPhase {
    // Ten ticks before the hold in both phases, which is also where the marker starts to fade in.
    float reset;
    float hold;
    int first;
    int count;
    bool seconds;
};

MarkerPhase MainMarker(const X& x) {
    return {110.0f, 120.0f, 0, MainPositionCount(x.bExhibitionType), false};
}
constexpr MarkerPhase kSecondsMarker = {230.0f, 240.0f, X::kMainPositions, 2, true};

float MarkerAlpha(float clock, float hold) {
    // With the hold at 120, clocks 115 and 125 both give 0.5, and anything outside 110 to 130
    // gives 0.
    if (clock < hold - 10.0f || clock > hold + 10.0f) return 0.0f;
    if (clock < hold) return (clock - (hold - 10.0f)) * 0.1f;
    if (clock > hold) return (hold + 10.0f - clock) * 0.1f;
    return 1.0f;
}

float MarkerX(const X& x, const MarkerPhase& phase, uint8_t cursor) {
    // Clamped so that a cursor past the end takes the last place instead of reading beyond the
    // array.
    if (phase.seconds || x.bExhibitionType == 0) return kTwoMarkerX[std::min<size_t>(cursor, 1)];
    return kFourMarkerX[std::min<size_t>(cursor, 3)];
}

// The stage is driven by pad 0: while any pad owns a load slot, pad 0 must own one.
bool PadZeroDrives(const X& x) {
    bool anyOwner = false;
    for (uint8_t owner : x.abSlotPad) {
        if (owner == 0) return true;
        if (owner < X::kPads) anyOwner = true;
    }
    // With no owner at all the stage still runs.
    return !anyOwner;
}

uint8_t OwnerOf(const X& x, int position) {
    const int slot = PositionLoadSlot(x.bExhibitionType, position);
    // A position without a load slot comes back negative and must not be used as an index.
    return slot < 0 ? X::kNoPad : x.abSlotPad[static_cast<size_t>(slot)];
}

void SetMarkerStates(X& x) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    SetTextQuadStates(*device, graphics);
    device->SetRenderState(RenderState::Lighting, 0);
    if (x.apVsPicture[0]) device->SetTexture(0, x.apVsPicture[0]->texture);
    graphics.SetMaterial(x.material);
}

void RunInput(X& x, const MarkerPhase& phase) {
    // A confirm clock other than 0 holds back both input and slide.
    if (x.fClock != phase.hold || !x.clockTimeline.Crossed(phase.hold) || x.fConfirmClock != 0.0f)
        return;
    if (x.fSelectFade == 0.0f) {
        const uint8_t before = x.bSelectCursor;
        // The range test comes first to protect the index; a cursor past the end goes to the
        // preset handler, which returns without acting on it.
        const bool listClosed =
            x.bSelectCursor >= phase.count ||
            x.afPickClock[static_cast<size_t>(phase.first + x.bSelectCursor)] == 0.0f;
        if (phase.seconds && listClosed) {
            x.PresetInputSeconds();
        } else if (phase.seconds) {
            x.EditListInputSeconds();
        } else if (listClosed) {
            x.PresetInputMain();
        } else {
            x.EditListInputMain();
        }
        // Starts at 1 because 0 means no slide is running.
        if (x.bSelectCursor != before) x.fSelectFade = 1.0f;
    } else if (x.fSelectFade >= kPickingMarkerSlideTicks) {
        // At fade 0 the marker is drawn at the previous cursor, so that has to catch up in the
        // same step.
        x.fSelectFade = 0.0f;
        x.bPreviousCursor = x.bSelectCursor;
    } else {
        x.fSelectFade = std::min(x.fSelectFade + Shell().frame.delta, kPickingMarkerSlideTicks);
    }
}

void DrawMarker(X& x, const MarkerPhase& phase) {
    const float alpha = MarkerAlpha(x.fClock, phase.hold);
    const uint8_t cursor = x.bSelectCursor;
    // A previous cursor outside this phase would have no place, so the marker then stays at the
    // current one.
    const uint8_t from = x.bPreviousCursor < phase.count ? x.bPreviousCursor : cursor;
    const float fade = x.fSelectFade;
    // Halfway from the first to the second of four places, fade 3 gives (3 * -2.95 + 3 * -1) / 6 =
    // -1.975.
    const float markerX = ((kPickingMarkerSlideTicks - fade) * MarkerX(x, phase, from) +
                           fade * MarkerX(x, phase, cursor)) /
                          kPickingMarkerSlideTicks;
    const Matrix marker =
        Matrix::Scaling(kPickingMarkerFrameScale, kPickingMarkerFrameScale, 1.0f) *
        Matrix::Translation(markerX, kMarkerY, kMarkerZ);
    GraphicsDevice& graphics = Engine().graphics;
    // Clears depth alone: the picture so far stays, but can no longer hide the marker.
    graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    WriteMenuQuad(x.hMenuQuad, kCursorFrameCell, WhiteWithAlpha(alpha));
    DrawSheetQuad(x.hMenuQuad, kMenuQuadFormat, kMenuQuadStride, marker);
    WriteMenuQuad(x.hMenuQuad, OwnerMarkerCell(OwnerOf(x, phase.first + cursor)),
                  WhiteWithAlpha(alpha));
    DrawSheetQuad(x.hMenuQuad, kMenuQuadFormat, kMenuQuadStride,
                  Matrix::Scaling(kOwnerScale, kOwnerScale, 1.0f) *
                      Matrix::Translation(markerX, kMarkerY, kMarkerZ + kOwnerDepth));
    // The quad is shared, so it is left showing the whole picture in opaque white for whoever
    // draws it next.
    WriteMenuQuad(x.hMenuQuad, kWholePicture, WhiteWithAlpha(1.0f));
    if (phase.seconds) {
        x.DrawStampBurstSeconds(marker);
    } else {
        x.DrawStampBurstMain(marker);
    }
}

void Pick(X& x, const MarkerPhase& phase) {
    // Comes before the early return, so the cursor is reset even when pad 0 does not drive the
    // stage.
    if (x.clockTimeline.Crossed(phase.reset)) {
        if (phase.seconds) {
            x.ResetSecondsCursor();
        } else {
            x.ResetMainCursor();
        }
    }
    if (x.bSelectCursor >= phase.count || !PadZeroDrives(x)) return;
    SetMarkerStates(x);
    if (phase.seconds) RunInput(x, phase);
    // The seconds' input may have sent the clock back to the main participants.
    if (x.bSelectCursor < phase.count) DrawMarker(x, phase);
    // The main phase draws first, so a press made now shows in the marker on the next call.
    if (!phase.seconds) RunInput(x, phase);
}

void DrawBurst(X& x, const Matrix& marker, int position) {
    const uint8_t stamp = x.abStamp[static_cast<size_t>(position)];
    // Stamp 1 gives fade 0.9 and size 1.1, stamp 9 gives 0.1 and 1.9; at 10 the fade would reach
    // 0.
    if (stamp < 1 || stamp > 9) return;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    const float fade = static_cast<float>(10 - stamp) * 0.1f;
    const float grow = 1.0f + 0.1f * static_cast<float>(stamp);
    graphics.SetAdditiveBlend();
    WriteMenuQuad(x.hMenuQuad, kCursorFrameCell,
                  ScaledSlotColour(PositionLoadSlot(x.bExhibitionType, position), fade, fade));
    DrawSheetQuad(x.hMenuQuad, kMenuQuadFormat, kMenuQuadStride,
                  Matrix::Scaling(grow, grow, 0.75f) * marker);
    WriteMenuQuad(x.hMenuQuad, kWholePicture, WhiteWithAlpha(1.0f));
    graphics.SetAlphaBlend();
}

}  // namespace

void ExhibitionScreen::ResetMainCursor() {
    if (bSecondsFlag) {
        bSecondsFlag = 0;
        const int last = MainPositionCount(bExhibitionType) - 1;
        // Without the max, a type with no main positions would turn -1 into 255.
        bSelectCursor = static_cast<uint8_t>(std::max(last, 0));
    } else {
        bSelectCursor = 0;
    }
    // With both cursors equal, the marker's place is the same at any slide value.
    bPreviousCursor = bSelectCursor;
}

void ExhibitionScreen::ResetSecondsCursor() {
    bSelectCursor = 0;
    bPreviousCursor = 0;
}

void ExhibitionScreen::PickMainParticipants() {
    Pick(*this, MainMarker(*this));
}

void ExhibitionScreen::PickSeconds() {
    Pick(*this, kSecondsMarker);
}

void ExhibitionScreen::DrawStampBurstMain(const Matrix& marker) {
    if (bSelectCursor >= MainPositionCount(bExhibitionType)) return;
    DrawBurst(*this, marker, bSelectCursor);
}

void ExhibitionScreen::DrawStampBurstSeconds(const Matrix& marker) {
    if (bSelectCursor >= 2) return;
    DrawBurst(*this, marker, bSelectCursor + kMainPositions);
}

}  // namespace bex
