// Quitting the tournament from the side selection through a Yes/No question, and the auto-save
// that every way out of a visit passes.
#include <functional>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/shared/YesNoGlide.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
// The same message number as the side selection's window shows, so the text stays the same when
// the question opens over it.
constexpr int kQuitMessage = 116;
constexpr int kQuestionMessage = 119;
constexpr int kQuitQuestionToggleCue = 9;
constexpr int kQuitQuestionAnswerCue = 10;
constexpr int kQuitQuestionBackCue = 11;
constexpr int kQuitQuestionLeaveMovie = 0;
constexpr float kQuestionHold = 3030.0f;
constexpr float kYesY = -1.3f;
constexpr float kNoY = -4.3f;

// The panel light is on only while the callback runs. Without a lights object the callback still
// draws.
void WithPanelLight(const std::function<void()>& draw) {
    GameMenu& menu = Frontend().menu;
    if (menu.lights) menu.lights->EnablePanelLight();
    draw();
    if (menu.lights) menu.lights->DisablePanelLight();
}

}  // namespace

// Keeps the side selection's message window standing behind the question from 3000 and closes it
// from 3100 to 3120.
void TournamentScreen::DrawQuitMessage() {
    const float t = fMainClock;
    GameMenu& menu = Frontend().menu;
    if (pMessageWindow && t >= 3000.0f && t <= 3120.0f) {
        MenuWindowFrame& window = *pMessageWindow;
        if (t < 3100.0f) {
            window.Draw();
        } else {
            if (mainClock.Crossed(3100.0f)) window.Reset();
            window.DrawClosing();
        }
        if (menu.messageText) {
            Matrix placement;
            window.GetMatrix(placement);
            menu.messageText->SetBoxSize(30.0f, 5.0f);
            WithPanelLight([&] {
                menu.messageText->DrawMessage3D(
                    kQuitMessage, Matrix::Translation(0.0f, 0.0f, -0.01f) * placement, 1.0f);
            });
        }
    }
    // Outside the window's condition, so the question is still answered when there is no message
    // window.
    QuitDialog();
}

// The clock carries the question: it opens from 3000, waits for an answer at 3030, closes from
// 3040, and acts on bDialogYes when 3070 is crossed. The keys only set the answer and let the
// clock go on.
void TournamentScreen::QuitDialog() {
    const float t = fMainClock;
    // Stands before the window check, so the clock is sent on even without a dialog window. Yes
    // goes to 3080, where AutoSaveStep waits; No returns to 400, the hold of the side selection.
    if (mainClock.Crossed(3070.0f)) {
        if (bDialogYes) {
            Frontend().menuMovies.PlayEntry(kQuitQuestionLeaveMovie);
            mainClock.Set(3080.0f);
        } else {
            mainClock.Set(400.0f);
        }
        bDialogYes = 1;
        return;
    }
    if (!pDialogWindow || t < 3000.0f || t >= 3070.0f) return;
    MenuWindowFrame& window = *pDialogWindow;
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    if (t < kQuestionHold) {
        if (mainClock.Crossed(3001.0f)) {
            window.Reset();
            // Each question starts on No, so a confirm without moving the cursor keeps the
            // tournament.
            bDialogYes = 0;
        }
        window.DrawOpening();
    } else if (t < 3040.0f) {
        window.Draw();
        // Keys count only at the hold and while the cursor rests, so an answer cannot be given
        // halfway through a glide.
        if (HeldAt(kQuestionHold) && fDialogCursorMove == 0.0f) {
            const uint32_t pressed =
                bMenuPad < PadState::kPads ? Shell().pads.Pressed(bMenuPad) & kEdges : 0;
            if (pressed & (kConfirm | kStart)) {
                PlayMenuSound(kQuitQuestionAnswerCue);
                // One tick is enough to leave the hold. The clock then runs through 3030 to 3040,
                // where DrawQuitCursor shows its other cursor pictures.
                mainClock.Advance(1.0f);
            } else if (pressed & kCancel) {
                // Cancel answers No whatever the cursor shows, and ten ticks take the clock from
                // 3030 straight to 3040, where the window closes.
                bDialogYes = 0;
                PlayMenuSound(kQuitQuestionBackCue);
                mainClock.Advance(10.0f);
            }
        }
    } else {
        if (mainClock.Crossed(3041.0f)) window.Reset();
        window.DrawClosing();
    }
    GameMenu& menu = Frontend().menu;
    if (menu.messageText) {
        MessageText& text = *menu.messageText;
        Matrix placement;
        window.GetMatrix(placement);
        text.centred = 1;
        text.SetBoxSize(13.0f, 5.0f);
        WithPanelLight([&] {
            // Placed in the window's own space and then multiplied by its matrix, so the text
            // moves with the window as it opens and closes.
            text.DrawMessage3D(kQuestionMessage, Matrix::Translation(0.0f, 2.5f, 0.0f) * placement,
                               1.0f);
        });
        text.DrawString3D("Yes", Matrix::Translation(0.0f, -1.0f, -0.1f) * placement, 1.5f, 1.0f);
        text.DrawString3D("No", Matrix::Translation(0.0f, -4.0f, -0.1f) * placement, 1.5f, 1.0f);
    }
    if (t >= kQuestionHold && t < 3040.0f) DrawQuitCursor();
}

void TournamentScreen::DrawQuitCursor() {
    const float t = fMainClock;
    const bool holding = HeldAt(kQuestionHold);
    const int8_t direction =
        bMenuPad < PadState::kPads ? Frontend().menuInput.menuDirection[bMenuPad] : 0;
    // A true result flips the answer before the two ends are chosen, so the glide runs from the
    // old answer to the new one. From No to Yes it goes from -4.3 to -1.3.
    if (yes_no_glide::Step(fDialogCursorMove, holding, direction, Shell().frame.delta)) {
        bDialogYes = bDialogYes ? 0 : 1;
        PlayMenuSound(kQuitQuestionToggleCue);
    }
    const float to = bDialogYes ? kYesY : kNoY;
    const float from = bDialogYes ? kNoY : kYesY;
    fQuitCursorY = yes_no_glide::Y(fDialogCursorMove, from, to);
    TextureEntry* texture = holding        ? pRuleCursorTexture
                            : t <= 3033.0f ? apTexture[kCursor2]
                                           : apTexture[kCursor3];
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = anQuad[kFlatQuad];
    // The rule panel is needed for its material, so without it no cursor is drawn, though the
    // answer above has already been updated.
    if (!device || !quad || !texture || !pRulePanel) return;
    // Scaled about its own centre, as the editing's question scales its cursor: scaled after the
    // move it would stand below the window, away from Yes and No.
    DrawMenuPictureQuad(
        *device, quad, pRulePanel->tabMaterial, *texture,
        Matrix::Scaling(1.25f, 1.25f, 1.25f) * Matrix::Translation(-3.0f, fQuitCursorY, -60.5f));
}

// Holds the clock at 715 and 3080 until the save is done. With auto-save off the clock moves on at
// once and the save flow is not called; otherwise the flow is called each frame until it returns
// true.
void TournamentScreen::AutoSaveStep() {
    if (!HeldAt(715.0f) && !HeldAt(3080.0f)) return;
    ShellObjects& shell = Shell();
    if (shell.settings.AutoSave() != 1 || shell.saveFlow.AutoSave()) mainClock.Advance(1.0f);
}

}  // namespace bex
