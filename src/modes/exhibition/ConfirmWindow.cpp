/*
 * Runs the yes/no question window from one clock that also serves as its state. The window opens
 * up to 30, holds there for an answer, stays drawn until 40, closes until 70 and then acts on the
 * answer. The clock rests at 0 until other code moves it. The cursor is drawn from 30 up to 40 and
 * changes the answer only during the hold.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kPressCue = 10;
constexpr int kToggleCue = 9;
constexpr int kStartQuestion = 64;
constexpr int kBackQuestion = 65;
constexpr int kYesMovie = 1;
constexpr float kAnswerHold = 30.0f;
constexpr float kReadAt = 70.0f;

}  // namespace

void ExhibitionScreen::RunConfirmWindow() {
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    const float c = fConfirmClock;
    const bool holding = c == kAnswerHold && confirmTimeline.Crossed(kAnswerHold);
    if (c < kAnswerHold) {
        // Each opening starts on No, whatever answer the last one left behind.
        if (confirmTimeline.Crossed(1.0f)) {
            if (pConfirmWindow) pConfirmWindow->Reset();
            bConfirmAnswer = 0;
        }
        if (pConfirmWindow) pConfirmWindow->DrawOpening();
    } else if (holding) {
        if (pConfirmWindow) pConfirmWindow->Draw();
        const uint32_t pressed = Shell().pads.Pressed(bActivePad) & kEdges;
        if (fMenuFade == 0.0f && PadMayAct(bActivePad)) {
            if (pressed & (kConfirm | kStart)) {
                // Moving the clock off 30 ends the hold. A confirm leaves nine ticks before the
                // closing starts at 40, a cancel from 39 only one.
                confirmTimeline.Set(31.0f);
                PlayMenuSound(kPressCue);
            } else if (pressed & kCancel) {
                bConfirmAnswer = 0;
                confirmTimeline.Set(39.0f);
                PlayMenuSound(kBackCue);
            }
        }
    } else if (c < 40.0f) {
        if (pConfirmWindow) pConfirmWindow->Draw();
    } else if (c < kReadAt) {
        if (confirmTimeline.Crossed(40.0f) && pConfirmWindow) pConfirmWindow->Reset();
        if (pConfirmWindow) pConfirmWindow->DrawClosing();
    }
    // Tested apart from the chain above, which draws nothing from 70 on. The clock goes back to 0
    // and the return skips the advance, so the window stays at rest.
    if (confirmTimeline.Crossed(kReadAt)) {
        if (bConfirmAnswer == 1) {
            // Off the hold by one tick: 120 to 121, 240 to 241.
            clockTimeline.Advance(1.0f);
            Frontend().menuMovies.PlayEntry(kYesMovie);
            for (uint8_t& stamp : abStamp) {
                if (stamp != 0) stamp = kStampLifting;
            }
            // Random picks are settled only when the match is to start, not when Yes answers the
            // question about going back.
            if (bBackRequest == 0) ResolveRandomPicks();
        }
        confirmTimeline.Set(0.0f);
        bConfirmAnswer = 1;
        return;
    }

    GameMenu& menu = Frontend().menu;
    if (menu.messageText && pConfirmWindow) {
        MessageText& text = *menu.messageText;
        Matrix window;
        // The texts are placed relative to the window and multiplied by its matrix, so they move
        // with it as it opens and closes.
        pConfirmWindow->GetMatrix(window);
        text.centred = 1;
        text.SetBoxSize(13.0f, 5.0f);
        if (menu.lights) menu.lights->EnablePanelLight();
        text.DrawMessage3D(bBackRequest ? kBackQuestion : kStartQuestion,
                           Matrix::Translation(0.0f, 3.0f, -0.1f) * window, 1.0f);
        if (menu.lights) menu.lights->DisablePanelLight();
        text.DrawString3D("Yes", Matrix::Translation(0.0f, -1.0f, -0.1f) * window, 1.5f, 1.0f);
        text.DrawString3D("No", Matrix::Translation(0.0f, -4.0f, -0.1f) * window, 1.0f, 1.0f);
    }
    if (fConfirmClock >= kAnswerHold && fConfirmClock < 40.0f) ConfirmCursor();
    const bool rests = fConfirmClock == 0.0f;
    // Worked out again because a press above may have moved the clock from 30 to 31 or 39, which
    // lets it advance in this same frame.
    const bool holds = fConfirmClock == kAnswerHold && confirmTimeline.Crossed(kAnswerHold);
    if (!rests && !holds) {
        confirmTimeline.Advance(Shell().frame.delta);
        // A long frame could step over 30, from 29 to 31 for instance. Setting the clock back to
        // exactly 30 makes the equality tests for the hold succeed.
        if (confirmTimeline.Crossed(kAnswerHold)) confirmTimeline.Set(kAnswerHold);
    }
}

// Any direction flips the answer, as there are only two rows. The fade set to 1 blocks further
// input until it has run down to 0, so a held direction cannot toggle every frame.
void ExhibitionScreen::ConfirmCursor() {
    const bool holding = fConfirmClock == kAnswerHold && confirmTimeline.Crossed(kAnswerHold);
    const int8_t direction = MenuDirection(bActivePad);
    if (holding && fMenuFade == 0.0f && PadMayAct(bActivePad) && direction != 0) {
        bConfirmAnswer = bConfirmAnswer ? 0 : 1;
        fMenuFade = 1.0f;
        PlayMenuSound(kToggleCue);
    } else {
        AdvanceMenuFade();
    }
    const float yes = -1.25f;
    const float no = -4.25f;
    // The cursor gets the row it leaves and the row it goes to: for Yes, from -4.25 to -1.25.
    const float to = bConfirmAnswer ? yes : no;
    const float from = bConfirmAnswer ? no : yes;
    TextureEntry* texture = holding                  ? apCursorTexture[0]
                            : fConfirmClock <= 33.0f ? apCursorTexture[1]
                                                     : apCursorTexture[2];
    DrawHandCursor(-3.0f, from, to, texture);
}

}  // namespace bex
