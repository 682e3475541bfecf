/*
 * Handles input on the controller page: stepping the selected player's device, capturing new keys
 * or buttons row by row, and closing the page. A running device cross-fade blocks all of this, and
 * a capture in progress takes the input before the page's own keys. Edits go into setups and reach
 * the input slots when Confirm calls ApplyControllerSetups. A refused key opens a message whose
 * clock is advanced by DrawKeyConflict, so capturing resumes only after that has been drawn to its
 * end.
 */
#include <cmath>

#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/options/OptionsScreen.h"
#include "shell/ShellObjects.h"
#include "shell/input/KeyNames.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kDeviceSe = 62;
constexpr int kConfirmCue = 19;
constexpr int kCancelCue = 11;
constexpr int kCrossFadeStep = 24;
constexpr int kFirstButtonRow = 4;
constexpr uint8_t kStartButton = 7;
constexpr float kMessageOpen = 30.0f;
constexpr float kMessageClose = 31.0f;

void PlayDeviceSe() {
    Shell().sound.PlaySe(kDeviceSe, 0, false);
}

}  // namespace

void OptionsScreen::UpdateControllerPage() {
    if (deviceChangeCounter != 0) {
        // At a delta of 1 the counter runs 1, 25, 49 and so on. The old device fades out below 255
        // and the new one fades in from there; 0 means no fade and lets input through again.
        const int step = static_cast<int>(std::trunc(kCrossFadeStep * Shell().frame.delta));
        const int next = deviceChangeCounter + step;
        deviceChangeCounter = static_cast<int16_t>(next > kCrossFadeEnd ? 0 : next);
        return;
    }
    if (capturing) {
        CaptureStep();
        return;
    }
    const int8_t direction = Frontend().menuInput.menuDirection[static_cast<size_t>(activePad & 3)];
    if (direction == MenuInput::kLeft || direction == MenuInput::kRight) {
        ChangeDevice(direction == MenuInput::kLeft ? -1 : 1);
        return;
    }
    const uint32_t pressed = Shell().pads.Pressed(static_cast<uint8_t>(activePad)) & kEdges;
    ControllerSetup& setup = Selected();
    if (pressed & kStart) {
        const uint8_t kind = Kind(setup);
        if (kind == kNoDevice || kind >= kDeviceKinds) return;
        // Copied before any key changes, because Escape in CaptureStep restores the whole setup
        // from it.
        backup = setup;
        capturing = 1;
        PlayDeviceSe();
        if (kind >= kController1) {
            // A controller's four direction rows are fixed axes, so its capture begins at the
            // first button row.
            row = kFirstButtonRow;
            // Counts button 7 as already down, so CaptureStep stores nothing for it until a
            // different reading has come in between.
            lastButton = kStartButton;
        } else {
            row = 0;
        }
    } else if (pressed & kConfirm) {
        // Confirm copies the setups into the input slots; Cancel below closes the page without
        // doing so.
        ClosePage(kConfirmCue);
        ApplyControllerSetups();
    } else if (pressed & kCancel) {
        ClosePage(kCancelCue);
    }
}

// Steps the kind until one the player may take that no other player has (any number of players
// may have none); the keys return to the new kind's defaults even when it is the old kind.
void OptionsScreen::ChangeDevice(int step) {
    ControllerSetup& setup = Selected();
    deviceChangeCounter = 1;
    fadeCopy = setup;
    // Adding kDeviceKinds keeps the sum from going negative: kind 0 with step -1 wraps to the last
    // kind.
    const auto stepKind = [&](int kind) { return (kind + step + kDeviceKinds) % kDeviceKinds; };
    int kind = stepKind(Kind(setup) % kDeviceKinds);
    // The passes try each kind once, with the old kind last, so the search ends even when nothing
    // else is free.
    for (int pass = 0; pass < kDeviceKinds; ++pass) {
        bool taken = false;
        for (int i = 0; i < kPlayers; ++i) {
            if (i != selectedPlayer && kind != kNoDevice &&
                Kind(setups[static_cast<size_t>(i)]) == kind)
                taken = true;
        }
        if (!taken && IsKindAvailable(static_cast<uint8_t>(kind))) break;
        kind = stepKind(kind);
    }
    setup.flag = static_cast<uint8_t>(kind);
    SetDefaultKeys(setup, setup.flag);
    PlayDeviceSe();
}

void OptionsScreen::CaptureStep() {
    ControllerSetup& setup = Selected();
    // While the conflict message shows, no key is captured. The exact comparison works because
    // DrawKeyConflict parks the clock at precisely 30, and a press then moves it to 31, where
    // closing starts.
    if (messageClock != 0.0f) {
        const uint32_t pressed = Shell().pads.Pressed(static_cast<uint8_t>(activePad)) & kEdges;
        if (messageClock == kMessageOpen && (pressed & (kConfirm | kCancel | kStart)))
            messageTimeline.Set(kMessageClose);
        return;
    }
    const InputDevices& input = Shell().app.input;
    const uint8_t key = input.Keyboard().firstNewKey;
    if (key == Key::kEscape) {
        setup = backup;
        capturing = 0;
        PlayMenuSound(kCancelCue);
        row = 0;
        return;
    }
    const uint8_t kind = Kind(setup);
    bool stored = false;
    if (row < kKeyRows && kind >= kKeyboard1 && kind <= kKeyboard2b) {
        if (key != 0 && IsAssignableKey(key)) {
            if (kind == kKeyboard1) {
                // If another row holds the key, that row takes this row's old key: with A on row 0
                // and D on row 3, pressing D on row 0 leaves A on row 3. The store below covers a
                // key that no row held.
                SwapKeyboardKey(key);
                stored = true;
            } else if (PlaceSharedKeyboardKey(key)) {
                stored = true;
            } else {
                // Another player's half of the keyboard has the key: the message opens and the row
                // stays, waiting for a different key.
                messageTimeline.Set(1.0f);
            }
            if (stored) {
                if (row < kFirstButtonRow) {
                    setup.directionKeys[row] = key;
                } else {
                    setup.buttonKeys[row - kFirstButtonRow] = key;
                }
            }
        }
    } else if (row >= kFirstButtonRow && row < kKeyRows && kind >= kController1 &&
               kind <= kController4) {
        previousButton = lastButton;
        const Joystick& pad = input.Joysticks()[static_cast<size_t>(kind - kController1)];
        lastButton = pad.attached ? static_cast<uint8_t>(pad.firstPressed) : 0;
        // A held button gives the same reading each frame and is stored once; the next row needs a
        // change of reading first.
        if (lastButton != 0 && lastButton != previousButton) {
            SwapControllerButton(lastButton);
            setup.buttonNumbers[row - kFirstButtonRow] = lastButton;
            stored = true;
        }
    }
    if (stored) {
        cursorMoveClock += 1.0f;
        ++row;
        PlayDeviceSe();
    }
    if (row >= kKeyRows) capturing = 0;
}

}  // namespace bex
