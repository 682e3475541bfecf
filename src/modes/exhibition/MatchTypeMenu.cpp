/*
 * Runs the match-type plates through the early part of the main clock, choosing a branch by the
 * clock's range. The plates play in, wait at -90 for a choice, then stay drawn as the chosen plate
 * until 30. Cancel leaves the screen at -90, and at -45 or 0 it starts a return on the back clock
 * that ends one hold earlier.
 */
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/RuleDefaults.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kTakeCue = 6;
constexpr int kLeaveMovie = 0;
constexpr float kBackEnd = 45.0f;

}  // namespace

void ExhibitionScreen::MatchTypeMenu() {
    if (!pPlates) return;
    PlateCarousel& plates = *pPlates;
    FrontendObjects& frontend = Frontend();
    const uint32_t pressed = Shell().pads.Pressed(bActivePad) & kEdges;
    const float delta = Shell().frame.delta;
    const float t = fClock;
    // Off by default each frame; only the -90 hold switches it on, so the plates can't be scrolled
    // in another phase.
    plates.SetInputEnabled(0);

    if (t < -90.0f) {
        if (clockTimeline.Crossed(-180.0f)) plates.Reset();
        plates.DrawIntro();
    } else if (t == -90.0f && clockTimeline.Crossed(-90.0f)) {
        plates.SetInputEnabled(1);
        bool takeTest = false;
        if (pressed & (kConfirm | kStart)) {
            // A confirm during a scroll is remembered, and the type is taken in a later frame once
            // the plates have stopped.
            if (plates.scrollClock != 0.0f) frontend.pendingTypeConfirm = 1;
            takeTest = true;
        } else if (pressed & kCancel) {
            // A confirm pressed while the plates scrolled goes with the menu it was pressed in.
            frontend.pendingTypeConfirm = 0;
            clockTimeline.Set(2000.0f);
            PlayMenuSound(kCancelToMenuCue);
            frontend.menuMovies.PlayEntry(kLeaveMovie);
        } else if (frontend.pendingTypeConfirm) {
            takeTest = true;
        }
        if (takeTest && plates.scrollClock == 0.0f) {
            bExhibitionType = static_cast<uint8_t>(plates.GetCurrent());
            if (pRulePanel) ApplyRuleDefaults(bExhibitionType, abRule, *pRulePanel);
            plates.Reset();
            frontend.pendingTypeConfirm = 0;
            // Steps just past the hold, so the next call enters the chosen-plate branch.
            clockTimeline.Set(-89.0f);
            PlayMenuSound(kTakeCue);
        }
        plates.Frame();
    } else if (t > -90.0f && t <= -45.0f) {
        if (t == -45.0f && clockTimeline.Crossed(-45.0f) && fBackClock == 0.0f &&
            (pressed & kCancel)) {
            bool padsAtRest = true;
            // Cancel steps back to the type choice only while no pad's assignment clock is
            // running.
            for (float padClock : afPadClock)
                padsAtRest = padsAtRest && padClock == 0.0f;
            if (padsAtRest) {
                plates.Reset();
                backTimeline.Set(1.0f);
            }
        }
        if (fBackClock == 0.0f) {
            plates.DrawChosen();
        } else {
            plates.DrawReturn();
            // A value of exactly 45 still belongs to the return; only above it does the main clock
            // go back.
            if (fBackClock <= kBackEnd) backTimeline.Advance(delta);
            if (fBackClock > kBackEnd) {
                backTimeline.Set(0.0f);
                clockTimeline.Set(-90.0f);
                if (pRuleWindow) pRuleWindow->Reset();
            }
        }
    } else if (t > -45.0f && t <= 0.0f) {
        plates.DrawChosen();
        if (t == 0.0f && clockTimeline.Crossed(0.0f) && fBackClock == 0.0f && (pressed & kCancel) &&
            PadMayAct(bActivePad)) {
            backTimeline.Set(1.0f);
            PlayMenuSound(kBackCue);
        }
        if (fBackClock != 0.0f) {
            if (fBackClock <= kBackEnd) backTimeline.Advance(delta);
            if (fBackClock > kBackEnd) {
                backTimeline.Set(0.0f);
                clockTimeline.Set(-45.0f);
                if (pRuleWindow) pRuleWindow->Reset();
            }
        }
    } else if (t > 0.0f && t < 30.0f) {
        plates.DrawChosen();
    } else if (t >= 2000.0f && t <= 2035.0f) {
        // Keeps the plates drawn while the screen leaves after a cancel at -90, which set the
        // clock to 2000.
        plates.Frame();
    }
    // Reached from every branch, including clock ranges that draw no plates.
    plates.EndDraw();
}

}  // namespace bex
