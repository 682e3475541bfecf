// The editing's question: start the tournament, or leave for the kind menu. It opens on No.
#include <algorithm>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/shared/YesNoDialogText.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kLeaveMessage = 65;
constexpr int kStartMessage = 118;
constexpr int kToggleCue = 9;
constexpr int kAnswerCue = 10;
constexpr int kBackCue = 11;
constexpr int kLeaveMovie = 6;
constexpr float kHold = 30.0f;
constexpr float kGlideTicks = 6.0f;

// A pad number outside the table counts as no presses, so it is never used as an index.
uint32_t MenuPadPresses(uint8_t pad) {
    return pad < PadState::kPads ? Shell().pads.Pressed(pad) & kEdges : 0;
}

}  // namespace

// Runs the question on its own clock: the window opens up to 30, waits there for an answer, closes
// from 40 to 70, and the answer takes effect at 70. While the clock rests at 0 the method does
// nothing.
void TournamentScreen::EditDialog() {
    if (dialogClock.Crossed(0.0f)) return;
    // This copy keeps the value from entry, so moving the clock below does not change which window
    // phase is drawn in this frame.
    const float t = fDialogClock;
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    MenuWindowFrame* window = pDialogWindow.get();
    if (t < kHold) {
        if (dialogClock.Crossed(1.0f)) {
            if (window) window->Reset();
            bDialogYes = 0;
        }
        if (window) window->DrawOpening();
    } else if (t < 40.0f) {
        if (window) window->Draw();
        // The exact comparison works because the end of this method puts the clock on 30 itself.
        // Buttons are ignored while the cursor glides, so an answer can't be given half way
        // between Yes and No.
        if (t == kHold && dialogClock.Crossed(kHold) && fDialogCursorMove == 0.0f) {
            const uint32_t pressed = MenuPadPresses(bMenuPad);
            if (pressed & (kConfirm | kStart)) {
                // Moving one tick past the hold releases the clock, which otherwise would not run
                // on.
                dialogClock.Advance(1.0f);
                PlayMenuSound(kAnswerCue);
            } else if (pressed & kCancel) {
                // Cancel counts as No, whichever answer the cursor is on. Jumping to 39 also skips
                // the cursor, which is drawn only below 39, and goes almost straight to the
                // closing.
                bDialogYes = 0;
                dialogClock.Set(39.0f);
                PlayMenuSound(kBackCue);
            }
        }
    } else if (t < 70.0f) {
        if (dialogClock.Crossed(40.0f) && window) window->Reset();
        if (window) window->DrawClosing();
    }
    if (dialogClock.Crossed(70.0f)) {
        // A No matches neither branch, so it only resets the dialog and leaves the editing as it
        // was.
        if (bDialogYes && bDialogLeave) {
            // The previous value is set below the current one, so tests that compare the pair with
            // a threshold, such as DrawEditPanel's at 2, see the timer pass it later.
            fLeaveTimer = 1.0f;
            fLeaveTimerPrevious = 0.5f;
            GameMenu& menu = Frontend().menu;
            if (menu.backgroundCamera) menu.backgroundCamera->RestartMove();
            Frontend().menuMovies.PlayEntry(kLeaveMovie);
        } else if (bDialogYes) {
            mainClock.Advance(1.0f);
            ResolveRandomEntrants();
            SeedFirstRound();
        }
        dialogClock.Set(0.0f);
        bDialogYes = 1;
        bDialogLeave = 0;
        return;
    }
    if (t > 0.0f && t < 70.0f && window)
        DrawYesNoDialogText(bDialogLeave ? kLeaveMessage : kStartMessage, *window);
    if (t >= kHold && t < 39.0f) DrawDialogCursor();
    // The clock stands still at the hold. A step that overshoots, say from 29.7 to 30.2, is pulled
    // back to 30 so that the comparisons with kHold succeed.
    if (!dialogClock.Crossed(kHold)) dialogClock.Advance(Shell().frame.delta);
    if (dialogClock.Crossed(kHold)) dialogClock.Set(kHold);
}

// The clock is read again here, because EditDialog may have moved it earlier in the same frame.
void TournamentScreen::DrawDialogCursor() {
    const float t = fDialogClock;
    const bool holding = t == kHold && dialogClock.Crossed(kHold);
    const int8_t code =
        bMenuPad < PadState::kPads ? Frontend().menuInput.menuDirection[bMenuPad] : 5;
    if (fDialogCursorMove == 0.0f) {
        // With two answers, up and down both just switch to the other one. bDialogYes changes at
        // once, so it names the glide's destination while the cursor is still moving.
        if (holding && (code == 8 || code == 2)) {
            bDialogYes = bDialogYes ? 0 : 1;
            fDialogCursorMove = 1.0f;
            PlayMenuSound(kToggleCue);
        }
    } else if (fDialogCursorMove >= kGlideTicks) {
        fDialogCursorMove = 0.0f;
    } else {
        // The cap lets one frame be drawn exactly at the destination before the counter goes back
        // to 0.
        fDialogCursorMove = std::min(fDialogCursorMove + Shell().frame.delta, kGlideTicks);
    }
    const float m = fDialogCursorMove;
    float y = bDialogYes ? -1.3f : -4.3f;
    if (m != 0.0f) {
        // The factors are the resting heights divided by 6: on the way to Yes, a counter of 3
        // gives -0.65 - 2.15 = -2.8, half way between -4.3 and -1.3.
        y = bDialogYes ? -0.21666665f * m - 0.7166667f * (kGlideTicks - m)
                       : -0.7166667f * m - 0.21666665f * (kGlideTicks - m);
    }
    fDialogCursorY = y;

    TextureEntry* texture = holding      ? pRuleCursorTexture
                            : t <= 33.0f ? apTexture[kCursor2]
                                         : apTexture[kCursor3];
    RenderDevice* device = Shell().app.Device();
    if (!device || !nRuleCursorQuad || !texture) return;
    if (!WriteColouredQuad(nRuleCursorQuad, 0.5f, 0xFFFFFFFFu, kWholePicture)) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    device->SetTexture(0, texture->texture);
    DrawSheetQuad(nRuleCursorQuad, kMenuQuadFormat, kMenuQuadStride,
                  Matrix::Scaling(1.25f, 1.25f, 1.25f) * Matrix::Translation(-3.0f, y, -60.5f));
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
}

}  // namespace bex
