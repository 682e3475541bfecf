// What every profile page shares: its clock and holds, its windows, the way back to the menu,
// the cursor's glide and quad, the remembered confirm, and the page turn with its fade.
#include <cmath>

#include "editor/WrestlerEditor.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kCameraBits = PadBit::kButton6 | PadBit::kButton7;
constexpr float kCursorScale = 1.25f;
constexpr float kTurnMiddle = 5.0f;
constexpr float kTurnEnd = 10.0f;

}  // namespace

EditorClock& WrestlerEditor::ProfilePageClock(int page) {
    if (page < 1 || page > kProfilePages) page = 1;
    return categoryClocks[static_cast<size_t>(kProfileClock + page)];
}

bool WrestlerEditor::StepPageClock(EditorClock& clock, std::span<const float> holds, float end) {
    if (clock.IsClosed()) return false;
    clock.Step(Shell().frame.delta, holds, holds);
    if (clock.now < end) return false;
    clock.Close();
    return true;
}

void WrestlerEditor::RunPageWindow(size_t window, const EditorClock& clock,
                                   const PageWindowSpan& span) {
    if (window >= panelWindows.size() || !panelWindows[window]) return;
    MenuWindowFrame& frame = *panelWindows[window];
    const float t = clock.now;
    if (t >= span.opens && t < span.open) {
        if (clock.Crossed(span.opens)) frame.Reset();
        frame.DrawOpening();
    } else if (t >= span.open && t <= span.closes) {
        frame.Draw();
    } else if (t > span.closes && t <= span.closed) {
        frame.DrawClosing();
    }
}

void WrestlerEditor::ResetPageWindow(size_t window) {
    if (window < panelWindows.size() && panelWindows[window]) panelWindows[window]->Reset();
}

Matrix WrestlerEditor::PageWindowMatrix(size_t window) const {
    Matrix placement;
    if (window < panelWindows.size() && panelWindows[window])
        panelWindows[window]->GetMatrix(placement);
    return placement;
}

void WrestlerEditor::ClosePageToMenu() {
    ProfilePage() = 0;
    inputLockClock.Set(1);
    pageClock.Set(1);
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

WrestlerEditor::PageConfirm WrestlerEditor::TakePageConfirm(ProfileScreen screen) {
    uint8_t& pending = profilePendingConfirm[screen];
    const bool gliding = !cursorGlideClock.IsClosed();
    if (PressedEdges() & (menu_keys::kConfirm | menu_keys::kStart)) {
        if (gliding) {
            pending = 1;
            return PageConfirm::kNone;
        }
        pending = 0;
        return PageConfirm::kNow;
    }
    if (!pending || gliding) return PageConfirm::kNone;
    pending = 0;
    return PageConfirm::kPending;
}

WrestlerEditor::Texture WrestlerEditor::PageCursorTexture(float t, float choice, float cursor3From,
                                                          bool cursor2Through) {
    if (t <= choice) return kCursor1;
    if (t < cursor3From || (cursor2Through && t == cursor3From)) return kCursor2;
    return kCursor3;
}

void WrestlerEditor::DrawPageCursor(const Matrix& world, Texture texture) {
    RenderDevice* device = Shell().app.Device();
    TextureEntry* cursor = textures[texture];
    if (!device || !cursor || !buffers[kDynamicQuad]) return;
    ClearMenuDepth();
    DrawMenuPictureQuad(*device, buffers[kDynamicQuad], material, *cursor,
                        Matrix::Scaling(kCursorScale, kCursorScale, 1.0f) * world);
}

void WrestlerEditor::DrawPageCursorInWindow(size_t window, float x, float y, float z,
                                            Texture texture) {
    DrawPageCursor(Matrix::Translation(x, y, z) * PageWindowMatrix(window), texture);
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
