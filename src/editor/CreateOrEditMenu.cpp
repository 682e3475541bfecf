// The create/edit choice: its two plates rise, hold for the choice, turn away or move out with
// the chosen plate, and come back when the editing ends.
#include "editor/PreviewSlots.h"
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "engine/motion/EditMoves.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/PlateCarousel.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The choice is stored as plate index plus one, which leaves 0 to mean that nothing is chosen yet.
constexpr uint8_t kCreate = 1;
constexpr int kChoiceCue = 6;
constexpr int kLeaveMovie = 0;
constexpr float kLockEnd = 45.0f;

}  // namespace

// The main timeline selects the phase: the rise below 120, the hold at 120, then 121..149 for
// creating or 151..280 for the other plate, the way back from 310, and leaving from 1001. The
// plates may be absent; the timeline and the requests still work without them.
void WrestlerEditor::CreateOrEditMenu() {
    PlateCarousel* plates = menus[kCreateOrEditMenu].get();
    const float t = mainTimeline.now;
    const float delta = Shell().frame.delta;
    // Input is switched off on every call and back on only in the hold, so the plates get none
    // while they animate.
    if (plates) plates->SetInputEnabled(0);

    if (MainHeldAt(120)) {
        if (plates) plates->SetInputEnabled(1);
        // The frame that closes the page clock takes this branch, so keys are read from the next
        // frame on at the earliest.
        if (!pageClock.IsClosed()) {
            pageClock.Advance(delta);
            if (pageClock.now >= kLockEnd) pageClock.Close();
        } else if (createOrEditChoice == 0 && inputLockClock.IsClosed()) {
            const uint32_t pressed = PressedEdges();
            // Confirming waits until the plates stop scrolling, so the current plate is
            // unambiguous. Cancelling does not wait.
            const bool atRest = !plates || plates->scrollClock == 0.0f;
            if ((pressed & (menu_keys::kConfirm | menu_keys::kStart)) && atRest) {
                // The current plate is read before Reset. Without plates the index is 0, which
                // selects creating.
                createOrEditChoice = static_cast<uint8_t>((plates ? plates->GetCurrent() : 0) + 1);
                if (plates) plates->Reset();
                mainTimeline.Set(createOrEditChoice == kCreate ? 121 : 151);
                PlayMenuSound(kChoiceCue);
                ResetWorkingWrestler();
            } else if (pressed & menu_keys::kCancel) {
                mainTimeline.Set(1001);
                Frontend().menuMovies.PlayEntry(kLeaveMovie);
            }
        }
        if (plates) {
            // A choice made earlier in this same call already counts here, so the turn starts
            // without a frame of delay.
            if (createOrEditChoice != 0) {
                plates->DrawTurnOut();
            } else {
                plates->Frame();
            }
        }
    } else if (t < 120.0f) {
        if (plates && mainTimeline.Crossed(0)) plates->Reset();
        if (plates) plates->DrawIntro();
    } else if (t <= 149.0f) {
        if (plates) plates->DrawTurnOut();
        if (mainTimeline.Crossed(149)) {
            ResetWorkingWrestler();
            appearanceCategory->ApplyAppearancePreset(0);
            requests[kPartnerRebuild] = 1;
            ApplyStartPresets();
            mainTimeline.Set(149);
        }
    } else if (!MainHeldAt(150)) {
        if (t <= 280.0f) {
            if (plates && mainTimeline.Crossed(151)) plates->Reset();
            if (plates) plates->DrawChosen();
        } else if (t < 309.0f) {
            // Between 280 and 282 the split is already drawn; the reset comes when 282 is crossed.
            if (plates && mainTimeline.Crossed(282)) plates->Reset();
            if (plates) plates->DrawSplitAway();
        } else if (mainTimeline.Crossed(309)) {
            // This test precedes the ranges from 310 on, so a long step from 308 to 311 still
            // raises the requests and is pulled back to 309.
            requests[kPreviewRebuild] = 1;
            requests[kPartnerRebuild] = 1;
            slotCursor = 0;
            mainTimeline.Set(309);
        } else if (t >= 310.0f && t < 360.0f) {
            if (plates && mainTimeline.Crossed(315)) plates->Reset();
            if (plates) {
                // The chosen plate stays up until 315, where the reset above comes just before the
                // first frame of the return.
                if (t < 315.0f) {
                    plates->DrawChosen();
                } else {
                    plates->DrawReturn();
                }
            }
        } else if (t >= 1000.0f && t < 1070.0f) {
            if (plates) plates->Frame();
        } else if (t >= 1070.0f && t < 1100.0f) {
            if (mainTimeline.Crossed(1070)) {
                if (plates) plates->Reset();
                if (moveHeaders) FreeEditMoveHeaders(moveHeaders);
                // Cleared so that a later pass does not free the same headers again.
                moveHeaders = nullptr;
                UnloadPreviewWrestlers();
            }
            if (plates) plates->DrawTurnIn();
        }
    }
    // Runs in every phase, after the keys were tested, so a choice is possible at the earliest in
    // the frame after the lock closes. A closed clock reads 0 and is not started here.
    if (!inputLockClock.IsClosed()) {
        inputLockClock.Advance(delta);
        if (inputLockClock.now > kLockEnd) inputLockClock.Close();
    }
}

}  // namespace bex
