// What every profile page shares: its clock and holds, its windows, the way back to the menu,
// the cursor's quad and the remembered confirm.
#include "editor/profile/ProfileCategory.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Supplies the steps shared by the profile pages: finding and advancing a page's clock, showing a
// window by it, taking a confirm, and drawing the cursor. The clocks belong to the editor and are
// handed out by reference, so what one method sets the others see. A confirm pressed during a
// cursor glide is kept in pendingConfirms, one entry per screen, until a later call can take it.
constexpr float kCursorScale = 1.25f;

}  // namespace

// A page number outside 1 to kProfilePages falls back to page 1, so a valid clock is returned for
// every input.
EditorClock& ProfileCategory::ProfilePageClock(int page) {
    if (page < 1 || page > kProfilePages) page = 1;
    return editor.categoryClocks[static_cast<size_t>(WrestlerEditor::kProfileClock + page)];
}

// Returns true just once, in the call that reaches the end; after that the clock is closed and the
// answer is false. Callers can hang their clean-up on it.
bool ProfileCategory::StepPageClock(EditorClock& clock, std::span<const float> holds, float end) {
    if (clock.IsClosed()) return false;
    clock.Step(Shell().frame.delta, holds, holds);
    if (clock.now < end) return false;
    clock.Close();
    return true;
}

// Draws nothing before opens or after closed, nor for a window that doesn't exist. With 30, 60,
// 60, 90 it opens from 30, stands fully open at 60 and closes up to 90.
void ProfileCategory::RunPageWindow(size_t window, const EditorClock& clock,
                                    const PageWindowSpan& span) {
    if (window >= editor.panelWindows.size() || !editor.panelWindows[window]) return;
    MenuWindowFrame& frame = *editor.panelWindows[window];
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

// Leaves the page's own clock running; the caller moves that past its hold so the page can still
// close.
void ProfileCategory::ClosePageToMenu() {
    ProfilePage() = 0;
    editor.inputLockClock.Set(1);
    editor.pageClock.Set(1);
}

ProfileCategory::PageConfirm ProfileCategory::TakePageConfirm(ProfileScreen screen) {
    uint8_t& pending = pendingConfirms[screen];
    const bool gliding = !editor.cursorGlideClock.IsClosed();
    if (editor.PressedEdges() & (menu_keys::kConfirm | menu_keys::kStart)) {
        // The press is kept, not dropped, because the cursor is still on its way. Further presses
        // before the glide ends leave it at one confirm.
        if (gliding) {
            pending = 1;
            return PageConfirm::kNone;
        }
        // A new press replaces a remembered one, so the two don't count twice.
        pending = 0;
        return PageConfirm::kNow;
    }
    if (!pending || gliding) return PageConfirm::kNone;
    pending = 0;
    return PageConfirm::kPending;
}

// With choice 60 and cursor3From 90, tick 60 gives the first cursor, 75 the second and 90 the
// third. Setting cursor2Through keeps the second at exactly 90.
WrestlerEditor::Texture ProfileCategory::PageCursorTexture(float t, float choice, float cursor3From,
                                                           bool cursor2Through) {
    if (t <= choice) return WrestlerEditor::kCursor1;
    if (t < cursor3From || (cursor2Through && t == cursor3From)) return WrestlerEditor::kCursor2;
    return WrestlerEditor::kCursor3;
}

void ProfileCategory::DrawPageCursor(const Matrix& world, WrestlerEditor::Texture texture) {
    RenderDevice* device = Shell().app.Device();
    TextureEntry* cursor = editor.textures[texture];
    if (!device || !cursor || !editor.buffers[WrestlerEditor::kDynamicQuad]) return;
    // Clearing the depth first keeps what is already drawn from hiding the cursor.
    ClearMenuDepth();
    DrawMenuPictureQuad(*device, editor.buffers[WrestlerEditor::kDynamicQuad], editor.material,
                        *cursor, Matrix::Scaling(kCursorScale, kCursorScale, 1.0f) * world);
}

void ProfileCategory::DrawPageCursorInWindow(size_t window, float x, float y, float z,
                                             WrestlerEditor::Texture texture) {
    DrawPageCursor(Matrix::Translation(x, y, z) * editor.PageWindowMatrix(window), texture);
}

}  // namespace bex
