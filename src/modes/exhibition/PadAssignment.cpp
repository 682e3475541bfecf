/*
 * Takes players one at a time through claiming a load slot with a cursor. A call to
 * RunPadAssignment serves player bJoinIndex: it picks a branch from that player's clock, acts on
 * the presses, draws the cursor and then lets AdvancePadClock move the clock on to its next hold.
 * A claim is recorded by writing the player's index into abSlotPad, and an entry of kNoPad marks a
 * free slot. Confirming at the last hold either passes the turn to the next player or sets
 * bStartPressed.
 */
#include <algorithm>

#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/PadCursor.h"
#include "modes/exhibition/PadCursorDraw.h"
#include "modes/shared/PlayerAssignments.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr float kChoosing = 10.0f;
constexpr float kCancelled = 20.0f;
constexpr float kClaimed = 21.0f;
constexpr float kDone = 40.0f;
constexpr int kJoinCue = 10;
constexpr int kMoveCue = 9;
constexpr int kClaimCue = 13;
constexpr int kCompleteCue = 8;
constexpr int kReleaseCue = 11;

}  // namespace

// Player k = bJoinIndex on its clock P: rest 0, choosing at the 10 hold, claimed at the 40
// hold. Pad 0 drives every player once started; only the first press is the player's own pad.
void ExhibitionScreen::RunPadAssignment() {
    if (bJoinIndex >= kPads) return;
    const uint8_t k = bJoinIndex;
    MenuTimeline& clock = padTimelines[k];
    const float p = afPadClock[k];
    PadState& pads = Shell().pads;
    const uint32_t pad0 = pads.Pressed(0) & kEdges;
    SetPadAssignmentStates(*this);

    if (p == 0.0f) {
        if (pads.Pressed(k) & kEdges & kConfirm) {
            abPadCursor[k] = 0;
            abPadPrevious[k] = 0;
            clock.Set(1.0f);
            PlayMenuSound(kJoinCue);
        }
    } else if (abPadCursor[k] < kNoCursor && p == kChoosing && clock.Crossed(kChoosing)) {
        float& fade = afPadFade[k];
        // Input is read while fade is 0; during a slide from 1 to 6 presses are ignored.
        if (fade == 0.0f) {
            abPadPrevious[k] = abPadCursor[k];
            const uint8_t moved =
                MovePadCursor(bExhibitionType, abPadCursor[k],
                              static_cast<int8_t>(Frontend().menuInput.menuDirection[0]));
            // A move wins over the buttons: confirm and cancel count only when the cursor stayed
            // put.
            if (moved != abPadCursor[k]) {
                abPadCursor[k] = moved;
                fade = 1.0f;
                PlayMenuSound(kMoveCue);
            } else if (pad0 & kConfirm) {
                // A type beyond the tables has no slot to claim.
                if (abPadCursor[k] < SlotCount(bExhibitionType) &&
                    abSlotPad[abPadCursor[k]] == kNoPad) {
                    clock.Set(kClaimed);
                    PlayMenuSound(kClaimCue);
                    abSlotPad[abPadCursor[k]] = k;
                }
            } else if (pad0 & kCancel) {
                // From the 10 hold this gives 11, from where the clock runs to 20 and
                // AdvancePadClock takes the player out.
                clock.Advance(1.0f);
                PlayMenuSound(kBackCue);
            }
        } else if (fade >= 6.0f) {
            // DrawPadCursor shows the previous slot at fade 0, so both must change together or the
            // cursor would jump back.
            fade = 0.0f;
            abPadPrevious[k] = abPadCursor[k];
        } else {
            fade = std::min(fade + Shell().frame.delta, 6.0f);
        }
    } else if (abPadCursor[k] < kNoCursor && p == kDone && clock.Crossed(kDone)) {
        if (pad0 & kConfirm) {
            // One assigned player leaves 0; none wraps to 255 and lets the type's highest count.
            const uint8_t n = static_cast<uint8_t>(CountAssignedPlayers() - 1);
            const uint8_t m = HighestPlayerIndex(bExhibitionType);
            const uint8_t limit = n < m ? n : m;
            // With two players assigned n is 1: player 0's confirm brings in player 1, and player
            // 1's confirm completes the stage.
            if (bJoinIndex < limit) {
                ++bJoinIndex;
                abPadCursor[bJoinIndex] = 0;
                abPadPrevious[bJoinIndex] = 0;
                padTimelines[bJoinIndex].Set(1.0f);
                PlayMenuSound(kJoinCue);
            } else {
                bStartPressed = 1;
                PlayMenuSound(kCompleteCue);
            }
        } else if (pad0 & kCancel) {
            clock.Set(1.0f);
            // The slot has to be freed here, or the same player could not claim it again.
            if (abPadCursor[k] < kPositions) abSlotPad[abPadCursor[k]] = kNoPad;
            PlayMenuSound(kReleaseCue);
        }
    }

    DrawPadCursor(*this, k);
    // Uses k, not bJoinIndex, which may have moved on above; the next player's clock starts
    // running on the next call.
    AdvancePadClock(k);
}

void ExhibitionScreen::AdvancePadClock(uint8_t k) {
    MenuTimeline& clock = padTimelines[k];
    const float p = afPadClock[k];
    const bool holds =
        (p == kChoosing && clock.Crossed(kChoosing)) || (p == kDone && clock.Crossed(kDone));
    if (p == 0.0f || holds) return;
    clock.Advance(Shell().frame.delta);
    if (clock.Crossed(kChoosing)) {
        // Pinned to the exact value, 10.2 becoming 10, because the holds are found by comparing
        // with ==.
        clock.Set(kChoosing);
    } else if (clock.Crossed(kDone)) {
        clock.Set(kDone);
    } else if (clock.Crossed(kCancelled)) {
        clock.Set(0.0f);
        // The player before is still at the 40 hold, so pad 0 can confirm or release that claim
        // next.
        if (bJoinIndex > 0) --bJoinIndex;
    }
}

void ExhibitionScreen::LeavePadAssignment() {
    bStartPressed = 0;
    bBackRequest = 0;
    clockTimeline.Set(-44.0f);
}

}  // namespace bex
