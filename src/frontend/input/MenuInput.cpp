/*
 * Turns the pads' state into what the menus read, and puts the shared camera back in its fixed
 * place. UpdateRepeat compares each pad's direction with the one stored by its previous call, so
 * it belongs once in a frame: a second call would see no change and wipe out a new press.
 */
#include "frontend/input/MenuInput.h"

#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr float kRepeatTicks = 30.0f;
constexpr float kStickDeadZone = 0.1f;
constexpr uint32_t kMenuButtons = 0x39E0;

bool StickMoved(float axis) {
    return axis >= kStickDeadZone || axis <= -kStickDeadZone;
}
}  // namespace

void MenuInput::ResetCamera() {
    CameraRecord& record = Match().stage.camera->record;
    record.eye = Vec3{0.0f, 0.0f, -100.0f};
    record.target = Vec3{0.0f, 0.0f, 0.0f};
}

void MenuInput::UpdateRepeat() {
    ShellObjects& shell = Shell();
    for (int pad = 0; pad < kPads; ++pad) {
        const auto d = static_cast<int8_t>(shell.pads.Pad(pad).direction);
        const auto k = static_cast<size_t>(pad);
        if (d != lastDirection[k]) {
            repeatTimer[k] = 0.0f;
            menuDirection[k] = d;
        } else {
            menuDirection[k] = kNone;
            if (d != kNone) {
                // With a delta of 1, a direction is reported on the frame it changes, stays silent
                // for 29 frames and is reported again from the 30th.
                if (repeatTimer[k] < kRepeatTicks) repeatTimer[k] += shell.frame.delta;
                // Held long enough: reported every frame, with no interval.
                if (repeatTimer[k] >= kRepeatTicks) menuDirection[k] = d;
            }
        }
        lastDirection[k] = d;
    }
}

int MenuInput::GetActivePad() const {
    const PadState& pads = Shell().pads;
    int firstInUse = -1;
    for (int pad = 0; pad < kPads; ++pad) {
        const PadRecord& record = pads.Pad(pad);
        if (!record.connected) continue;
        if (firstInUse < 0) firstInUse = pad;
        const bool sticks = StickMoved(record.stickX) || StickMoved(record.stickY) ||
                            StickMoved(record.stick2X) || StickMoved(record.stick2Y);
        // The lowest-numbered connected pad with input wins, even if a higher one is also in use.
        if (sticks || record.direction != kNone || (record.held[0] & kMenuButtons)) return pad;
    }
    // With no input anywhere the first connected pad is taken, and pad 0 when none is connected.
    return firstInUse < 0 ? 0 : firstInUse;
}

}  // namespace bex
