// The delete question of the slot grid: opens on "No"; a Yes empties the slot and writes the
// edit save at once, then tells whether the write went through.
#include <algorithm>
#include <array>

#include "editor/WrestlerEditor.h"
#include "editor/slots/CursorGlide.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr size_t kDeleteWindow = 11;
// The single stop of the dialog's clock, where the question waits for an answer. The times just
// after it, 41 to 50, fade the question out before the answer takes effect.
constexpr float kHold[] = {40};
constexpr float kEnd = 140.0f;
constexpr int kConfirmSe = 69;
constexpr int kWrittenSe = 67;
constexpr int kNotWrittenSe = 48;
constexpr int kToggleCue = 9;
// These values live in requests[kDeleteAnswer]. DeleteSaveDialog and DrawDeleteCursor share that
// entry, and DeleteSlot puts it back to 0, which is kNo.
constexpr uint8_t kYes = 1;
constexpr uint8_t kNo = 0;
constexpr int8_t kUp = 8;
constexpr int8_t kDown = 2;
constexpr float kCursorX = -3.0f;
// Cursor heights for the two answers. The cursor is drawn without the window's matrix, so these
// are not in the same space as the line offsets in kQuestion, although both pairs lie 2 apart.
constexpr float kYesY = -2.5f;
constexpr float kNoY = -4.5f;
constexpr float kCursorDepth = -60.5f;
constexpr float kCursorScale = 1.25f;
constexpr float kTextScale = 1.4f;
constexpr float kTextDepth = -0.1f;

struct DialogLine {
    const char* text;
    float y;
};

constexpr DialogLine kQuestion[] = {{"Are you sure you want to", 3.25f},
                                    {"delete this save?", 1.5f},
                                    {"Yes", -1.5f},
                                    {"No", -3.5f}};

// White with the alpha of a fade in over [in, in + 10), full to out - 10 and out over
// [out - 10, out).
uint32_t FadeColour(float d, float in, float out) {
    // The smaller distance to either end sets the alpha, so one expression covers both fades. With
    // in 30 and out 50, d = 35 gives min(5, 15) * 0.1 = 0.5, an alpha byte of 127. Outside the
    // range the distance is negative and clamps to 0.
    const float alpha = std::clamp(std::min(d - in, out - d) * 0.1f, 0.0f, 1.0f);
    return static_cast<uint32_t>(alpha * 255.0f) << 24 | 0x00FFFFFFu;
}

}  // namespace

// Runs one frame of the question on its own clock: opening below 40, question and result from 40
// to 100, closing until the clock passes 140. SlotMenuInput calls it while that clock is open and
// calls DrawDeleteCursor straight after it, so a toggle made there is first read here in the next
// frame.
void WrestlerEditor::DeleteSaveDialog() {
    EditorClock& d = deleteDialogTimeline;
    MenuWindowFrame* window = panelWindows[kDeleteWindow].get();
    const uint8_t answer = requests[kDeleteAnswer];
    if (d.now < 40.0f) {
        // The answer is not set on opening. Cancel writes kNo, and DeleteSlot clears a Yes once it
        // has tried the write, which is what lets the next question start on "No".
        if (d.Crossed(1)) {
            if (window) window->Reset();
            deleteResult = 0;
        }
        if (window) window->DrawOpening();
    } else if (d.now < 100.0f) {
        if (window) window->Draw();
        // Keys count only while the cursor is at rest, so a press during the glide between the two
        // answers is ignored.
        if (d.Crossed(40) && cursorGlideClock.IsClosed()) {
            const uint32_t pressed = PressedEdges();
            if (pressed & (menu_keys::kConfirm | menu_keys::kStart)) {
                // Leaves the hold at 40 without acting yet. The clock then runs on to 50, where
                // the answer is carried out, and the question fades out on the way: at 41 its
                // alpha is already down to 0.9.
                d.Set(41);
                deleteResult = 0;
                Shell().sound.PlaySe(kConfirmSe, 0, false);
            } else if (pressed & menu_keys::kCancel) {
                // Jumping to 100 passes over 50, so nothing is deleted, and it also ends the text,
                // which is drawn only below 100.
                d.Set(100);
                requests[kDeleteAnswer] = kNo;
                deleteResult = 0;
                if (window) window->Reset();
            }
        } else if (d.Crossed(50) && answer == kYes) {
            // Runs before the text below is chosen, so the result is known by the first frame that
            // shows it. A false return covers both a slot out of range and a failed write, and
            // both read as "Delete failed."
            deleteResult = DeleteSlot(currentSlot) ? 1 : 0;
            Shell().sound.PlaySe(deleteResult ? kWrittenSe : kNotWrittenSe, 0, false);
        } else if (d.Crossed(50)) {
            // A confirmed "No" skips the stretch from 50 to 100, so no result message appears for
            // it.
            d.Set(100);
            if (window) window->Reset();
        }
    } else {
        if (window && d.Crossed(100)) window->Reset();
        if (window) window->DrawClosing();
    }

    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    // The text starts at 30, ten ticks before the window has finished opening, so that its fade in
    // is complete exactly at the hold: at 40 the question has min(10, 10) * 0.1 = 1.
    if (text && window && d.now > 30.0f && d.now < 100.0f) {
        Matrix placement;
        window->GetMatrix(placement);
        text->Clear();
        text->SetBoxSize(15.0f, 2.0f);
        const auto add = [&](const char* line, float y, uint32_t colour) {
            // The line's offset is applied first and the window's matrix second, which keeps the
            // text in place relative to the window.
            text->AddString(line, Matrix::Translation(0.0f, y, kTextDepth) * placement, kTextScale,
                            colour, MenuTextRenderer::kCentre);
        };
        // At exactly 50 the question is still chosen, but with alpha 0, so the change to the
        // result text cannot be seen.
        if (d.now <= 50.0f) {
            for (const DialogLine& line : kQuestion)
                add(line.text, line.y, FadeColour(d.now, 30.0f, 50.0f));
        } else {
            add(deleteResult ? "Delete complete." : "Delete failed.", 0.0f,
                FadeColour(d.now, 50.0f, 100.0f));
        }
        text->Flush();
    }

    // The clock moves after the window and text are drawn, so both use the time tested above.
    // DrawDeleteCursor runs later in the frame and sees the new time.
    d.Step(Shell().frame.delta, kHold, kHold);
    if (d.now > kEnd) {
        // Closing the clock hands input back to the slot grid, since SlotMenuInput goes no further
        // than this dialog while the clock is open.
        d.Close();
        deleteResult = 0;
    }
}

void WrestlerEditor::DrawDeleteCursor() {
    const EditorClock& d = deleteDialogTimeline;
    if (d.now < 40.0f || d.now > 50.0f) return;
    uint8_t& answer = requests[kDeleteAnswer];
    const bool holding = d.HeldAt(40);
    // The bound on controllingPad keeps the index into menuDirection in range. Requiring the hold
    // means that a confirmed answer can no longer be changed before it is read at 50.
    if (holding && cursorGlideClock.IsClosed() && controllingPad < PadState::kPads) {
        const int8_t direction = Frontend().menuInput.menuDirection[controllingPad];
        if (direction == kUp || direction == kDown) {
            answer = answer == kYes ? kNo : kYes;
            cursorGlideClock.Set(1);
            PlayMenuSound(kToggleCue);
        }
    }
    // With two answers the old place must be the other one, so none is stored. After a toggle to
    // Yes the glide starts at 1 and the first y is -4.5 * 5/6 - 2.5 * 1/6, about -4.17.
    const float to = answer == kYes ? kYesY : kNoY;
    const float from = answer == kYes ? kNoY : kYesY;
    const float y = cursor_glide::Between(cursorGlideClock, from, to);
    cursor_glide::Advance(cursorGlideClock, Shell().frame.delta);

    // The picture follows the clock: the first while the question waits, the second up to 43 once
    // it has been confirmed, the third until 50.
    TextureEntry* cursor = holding          ? textures[kCursor1]
                           : d.now <= 43.0f ? textures[kCursor2]
                                            : textures[kCursor3];
    RenderDevice* device = Shell().app.Device();
    if (!device || !cursor || !buffers[kDynamicQuad]) return;
    ClearMenuDepth();
    DrawMenuPictureQuad(*device, buffers[kDynamicQuad], material, *cursor,
                        Matrix::Scaling(kCursorScale, kCursorScale, 1.0f) *
                            Matrix::Translation(kCursorX, y, kCursorDepth));
}

// Empties the slot in the edit block first and writes the save second, because WriteSave is handed
// no data of its own. Returns whether the write succeeded.
bool WrestlerEditor::DeleteSlot(int slot) {
    if (slot < 0 || slot >= edit_block::kSlots) return false;
    auto& block = Frontend().menu.editBuffer;
    const auto k = static_cast<size_t>(slot);
    uint8_t& status = block[edit_block::kStatuses + k];
    // The spans are views into the block, so filling or restoring them changes the block itself.
    // That is why separate copies are taken before anything is cleared.
    const auto name = std::span(block).subspan(edit_block::kNames + edit_block::kNameBytes * k,
                                               edit_block::kNameBytes);
    const auto date = std::span(block).subspan(edit_block::kDates + edit_block::kDateBytes * k,
                                               edit_block::kDateBytes);
    const auto record = std::span(block).subspan(edit_record::kBytes * k + edit_block::kRecords,
                                                 edit_record::kBytes);

    // What the slot held, given back when the file cannot be written: memory then says what
    // the file still says.
    const uint8_t oldStatus = status;
    std::array<uint8_t, edit_block::kNameBytes> oldName{};
    std::array<uint8_t, edit_block::kDateBytes> oldDate{};
    std::array<uint8_t, edit_record::kBytes> oldRecord{};
    std::copy(name.begin(), name.end(), oldName.begin());
    std::copy(date.begin(), date.end(), oldDate.begin());
    std::copy(record.begin(), record.end(), oldRecord.begin());

    status = SlotDirectoryMirror::kEmpty;
    std::fill(name.begin(), name.end(), uint8_t{0});
    std::fill(date.begin(), date.end(), uint8_t{0});
    std::fill(record.begin(), record.end(), uint8_t{0});
    const bool written = Shell().storage.WriteSave(Shell().saveFlow.editDevice, kEditSave);
    if (!written) {
        status = oldStatus;
        std::copy(oldName.begin(), oldName.end(), name.begin());
        std::copy(oldDate.begin(), oldDate.end(), date.begin());
        std::copy(oldRecord.begin(), oldRecord.end(), record.begin());
    }

    // Done after success and failure alike, so the directory the grid reads always matches the
    // block. After a success SlotMenuInput finds an empty status here and refuses to open or
    // delete the slot again.
    std::copy_n(block.begin() + edit_block::kDirectory, slotDirectory.bytes.size(),
                slotDirectory.bytes.begin());
    requests[kDeleteAnswer] = 0;
    return written;
}

}  // namespace bex
