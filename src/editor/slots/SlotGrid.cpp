// The cursor of the slot grid: two rows of eight slots, left and right wrapping within the
// row, up and down switching rows, a 6-tick glide between places.
#include "editor/WrestlerEditor.h"
#include "editor/slots/CursorGlide.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr size_t kSlotWindow = 8;
constexpr int kColumns = 8;
constexpr int kMoveCue = 17;
constexpr int8_t kSlotGridUp = 8;
constexpr int8_t kSlotGridDown = 2;
constexpr int8_t kLeft = 4;
constexpr int8_t kRight = 6;
constexpr float kSlotGridCursorScale = 1.25f;
// Just in front of the slot pictures.
constexpr float kSlotGridCursorDepth = -0.2f;

// The slot the direction leads to from `slot`; the slot itself for any other code.
int8_t Neighbour(int8_t slot, int8_t direction) {
    // Slot 11 is row 1, column 3. The callers keep slots in 0..15, so the row is 0 or 1.
    const int row = slot / kColumns;
    const int column = slot % kColumns;
    switch (direction) {
        case kSlotGridUp:
        case kSlotGridDown:
            // With two rows, up and down both lead to the other one: 11 goes to 3 and 3 to 11.
            return static_cast<int8_t>((1 - row) * kColumns + column);
        case kLeft:
            // Adding kColumns before the remainder keeps it from going negative: slot 8 has column
            // 0, (0 + 7) % 8 is 7, and the cursor lands on 15.
            return static_cast<int8_t>(row * kColumns + (column + kColumns - 1) % kColumns);
        case kRight:
            return static_cast<int8_t>(row * kColumns + (column + 1) % kColumns);
        default:
            return slot;
    }
}

float CursorX(int8_t slot) {
    // Columns are 3.5 apart and centred on 0, then moved 1.5 to the left: column 0 is at -13.75
    // and column 7 at 10.75.
    return static_cast<float>(slot % kColumns) * 3.5f - 12.25f - 1.5f;
}

float CursorY(int8_t slot) {
    return slot < kColumns ? 3.5f : -0.5f;
}

}  // namespace

void WrestlerEditor::DrawSlotGrid() {
    // Other parts of the editor use slotCursor too, so both places are brought into range before a
    // position or a neighbour is worked out from them.
    if (slotCursor < 0 || slotCursor >= 2 * kColumns) slotCursor = 0;
    if (previousSlotCursor < 0 || previousSlotCursor >= 2 * kColumns)
        previousSlotCursor = slotCursor;
    // Moves wait for the last glide to end and for the delete question to close, which reads the
    // same up and down directions.
    if (cursorGlideClock.IsClosed() && deleteDialogTimeline.IsClosed() &&
        controllingPad < PadState::kPads) {
        const int8_t direction = Frontend().menuInput.menuDirection[controllingPad];
        const int8_t next = Neighbour(slotCursor, direction);
        if (next != slotCursor) {
            previousSlotCursor = slotCursor;
            slotCursor = next;
            cursorGlideClock.Set(1);
            PlayMenuSound(kMoveCue);
        }
    }

    // A wrap glides across the whole row: from slot 7 to slot 0, x runs from 10.75 to -13.75.
    const float x =
        cursor_glide::Between(cursorGlideClock, CursorX(previousSlotCursor), CursorX(slotCursor));
    const float y =
        cursor_glide::Between(cursorGlideClock, CursorY(previousSlotCursor), CursorY(slotCursor));
    // Makes both places equal at the end of the glide. The delete question runs its own cursor on
    // the same glide clock, and with equal places that leaves the grid cursor still.
    if (cursor_glide::Advance(cursorGlideClock, Shell().frame.delta))
        previousSlotCursor = slotCursor;

    RenderDevice* device = Shell().app.Device();
    const MenuWindowFrame* window = panelWindows[kSlotWindow].get();
    TextureEntry* cursor = textures[kCursor1];
    if (!device || !window || !cursor || !buffers[kDynamicQuad]) return;
    Matrix placement;
    window->GetMatrix(placement);
    DrawMenuPictureQuad(*device, buffers[kDynamicQuad], material, *cursor,
                        Matrix::Scaling(kSlotGridCursorScale, kSlotGridCursorScale, 1.0f) *
                            Matrix::Translation(x, y, kSlotGridCursorDepth) * placement);
}

}  // namespace bex
