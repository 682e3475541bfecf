// What the list pages of every category share: their windows, the pad's direction while no
// camera button is held, the cursor's glide and the page turn with its fade.
#include <cmath>

#include "editor/WrestlerEditor.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kCameraBits = PadBit::kButton6 | PadBit::kButton7;
constexpr float kTurnMiddle = 5.0f;
constexpr float kTurnEnd = 10.0f;

}  // namespace

void WrestlerEditor::ResetPageWindow(size_t window) {
    if (window < panelWindows.size() && panelWindows[window]) panelWindows[window]->Reset();
}

Matrix WrestlerEditor::PageWindowMatrix(size_t window) const {
    Matrix placement;
    if (window < panelWindows.size() && panelWindows[window])
        panelWindows[window]->GetMatrix(placement);
    return placement;
}

bool WrestlerEditor::PageDirectionsFree() const {
    return controllingPad >= PadState::kPads ||
           (Shell().pads.Held(controllingPad) & kCameraBits) == 0;
}

int8_t WrestlerEditor::PageDirection() const {
    return controllingPad < PadState::kPads ? Frontend().menuInput.menuDirection[controllingPad]
                                            : int8_t{5};
}

void WrestlerEditor::StepCursorGlide() {
    EditorClock& glide = cursorGlideClock;
    if (glide.IsClosed()) return;
    // Held one frame at its end so that the cursor is seen at its new place before it rests.
    if (glide.now >= 6.0f) {
        glide.Close();
        previousSlotCursor = slotCursor;
        return;
    }
    glide.Advance(Shell().frame.delta);
    if (glide.now > 6.0f) glide.Set(6.0f);
}

float WrestlerEditor::CursorGlideFraction() const {
    return cursorGlideClock.IsClosed() ? 1.0f : cursorGlideClock.now / 6.0f;
}

void WrestlerEditor::StartPageTurn(int direction) {
    const float sign = direction < 0 ? -1.0f : 1.0f;
    pageTurnClock.now = sign;
    pageTurnClock.previous = sign * 0.5f;
}

int WrestlerEditor::StepPageTurn() {
    EditorClock& turn = pageTurnClock;
    if (turn.IsClosed()) return 0;
    const float sign = turn.now < 0.0f ? -1.0f : 1.0f;
    const float before = std::fabs(turn.now);
    const bool heldAtMiddle =
        before == kTurnMiddle && std::fabs(turn.previous) == kTurnMiddle - 0.5f;
    // The middle holds for one frame whatever the frame's length.
    float after = before + Shell().frame.delta;
    if (!heldAtMiddle && before < kTurnMiddle && after >= kTurnMiddle) {
        turn.now = sign * kTurnMiddle;
        turn.previous = sign * (kTurnMiddle - 0.5f);
        return static_cast<int>(sign);
    }
    if (after >= kTurnEnd) {
        turn.Close();
        return 0;
    }
    turn.previous = turn.now;
    turn.now = sign * after;
    return 0;
}

float WrestlerEditor::PageTurnAlpha() const {
    if (pageTurnClock.IsClosed()) return 1.0f;
    const float n = std::floor(std::fabs(pageTurnClock.now));
    return n <= kTurnMiddle ? 1.0f - 0.2f * n : 0.2f * (n - kTurnMiddle);
}

}  // namespace bex
