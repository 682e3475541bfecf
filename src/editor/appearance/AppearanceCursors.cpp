// The cursors of the appearance pages: list rows, tabs, skin swatches and scale axes. Each
// moves only while its page holds and the glide is idle, and glides over 6 ticks.
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceItems.h"
#include "editor/slots/CursorGlide.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr size_t kCursorListWindow = 2;
constexpr size_t kCursorTabWindow = 4;
// While either of these buttons is held the cursor does not step.
constexpr uint32_t kShoulderBits = PadBit::kButton6 | PadBit::kButton7;
constexpr int8_t kUp = 8;
constexpr int8_t kDown = 2;
constexpr int kMoveCue = 17;
constexpr float kCursorX = -7.0f;
constexpr float kCursorDepth = -0.1f;
constexpr float kCursorScale = 1.25f;

struct CursorLine {
    int rows;
    float top;
    float step;
};

constexpr CursorLine kListLine{WrestlerEditor::kListRows, 5.0f, 1.5f};
constexpr CursorLine kTabLine{kPartPageTabs, 4.75f, 3.5f};
constexpr CursorLine kSkinLine{3, 4.25f, 4.25f};
constexpr CursorLine kScaleLine{3, 3.25f, 3.5f};

// One step of a cursor over `rows` places with wrap; true when it moved.
bool StepCursor(WrestlerEditor& editor, int rows, bool holding) {
    // The pad number is checked before it is used as an index into the pads and the menu
    // directions. A glide still running also refuses the step, so moves cannot pile up.
    if (!holding || !editor.cursorGlideClock.IsClosed() ||
        editor.controllingPad >= PadState::kPads ||
        (Shell().pads.Held(editor.controllingPad) & kShoulderBits) != 0)
        return false;
    const int8_t direction = Frontend().menuInput.menuDirection[editor.controllingPad];
    int next = editor.slotCursor;
    if (direction == kDown) {
        // Both ends wrap: with the four tabs, down from 3 goes to 0 and up from 0 goes to 3.
        next = next >= rows - 1 ? 0 : next + 1;
    } else if (direction == kUp) {
        next = next <= 0 ? rows - 1 : next - 1;
    } else {
        return false;
    }
    // The old place must be saved before the cursor is overwritten, because DrawCursor glides from
    // it to the new one. Setting the clock starts that glide and blocks further steps until it is
    // closed again.
    editor.previousSlotCursor = editor.slotCursor;
    editor.slotCursor = static_cast<int8_t>(next);
    editor.cursorGlideClock.Set(1);
    PlayMenuSound(kMoveCue);
    return true;
}

void DrawCursor(WrestlerEditor& editor, size_t windowIndex, const CursorLine& line) {
    const auto place = [&](int cursor) {
        return line.top - line.step * static_cast<float>(cursor);
    };
    const float y = cursor_glide::Between(editor.cursorGlideClock, place(editor.previousSlotCursor),
                                          place(editor.slotCursor));
    // The glide advances before the checks below can return, so it still finishes when there is
    // nothing to draw with. Both places are then made equal, and the cursor rests on its row.
    if (cursor_glide::Advance(editor.cursorGlideClock, Shell().frame.delta))
        editor.previousSlotCursor = editor.slotCursor;
    RenderDevice* device = Shell().app.Device();
    const MenuWindowFrame* window = editor.panelWindows[windowIndex].get();
    TextureEntry* cursor = editor.textures[WrestlerEditor::kCursor1];
    if (!device || !window || !cursor || !editor.buffers[WrestlerEditor::kDynamicQuad]) return;
    Matrix placement;
    window->GetMatrix(placement);
    ClearMenuDepth();
    DrawMenuPictureQuad(*device, editor.buffers[WrestlerEditor::kDynamicQuad], editor.material,
                        *cursor,
                        Matrix::Scaling(kCursorScale, kCursorScale, 1.0f) *
                            Matrix::Translation(kCursorX, y, kCursorDepth) * placement);
}

}  // namespace

void AppearanceCategory::ListCursorStep() {
    const bool part = AppearanceItemInfo(appearanceItem).page == AppearancePage::kPart;
    // Part pages hold at 75 and list pages at 45. The exact comparison admits a step only while
    // the clock is stopped on that value, and a page turn blocks it too.
    const bool holding =
        AppearancePageClock().now == (part ? 75.0f : 45.0f) && editor.pageTurnClock.IsClosed();
    if (StepCursor(editor, kListLine.rows, holding)) {
        const int row = editor.ListRowIndex();
        // A preset is applied as soon as the cursor reaches it, without waiting for a confirm.
        // Part pages only preview the row, and other lists do nothing more here.
        if (appearanceItem == kEasySettingItem) {
            ApplyAppearancePreset(row);
        } else if (part) {
            PreviewListRow(row);
        }
    }
    DrawCursor(editor, kCursorListWindow, kListLine);
}

void AppearanceCategory::TabCursorStep() {
    // The tab row takes steps at the earlier hold of 45, before a tab's own page is reached at 75,
    // and only while the model tab is the current one.
    const bool holding = AppearancePageClock().now == 45.0f && partPageTab == kModelTab;
    StepCursor(editor, kTabLine.rows, holding);
    DrawCursor(editor, kCursorTabWindow, kTabLine);
}

void AppearanceCategory::SkinCursorStep() {
    StepCursor(editor, kSkinLine.rows, AppearancePageClock().now == 45.0f);
    DrawCursor(editor, kCursorListWindow, kSkinLine);
}

void AppearanceCategory::ScaleCursorStep() {
    // The scale axes share the list window but wait for the later hold at 75.
    StepCursor(editor, kScaleLine.rows, AppearancePageClock().now == 75.0f);
    DrawCursor(editor, kCursorListWindow, kScaleLine);
}

}  // namespace bex
