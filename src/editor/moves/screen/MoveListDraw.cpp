// The texts of the moves' list window (move names, preset names, page numbers) and its row
// cursor with the cursor's input.
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/moves/MoveCategory.h"
#include "editor/moves/preview/MovePreview.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MenuTextRenderer.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Eight rows at this step run from 5.5 down to -5.0, in the window's own coordinates.
constexpr float kTopRow = 5.5f;
constexpr float kRowStep = 1.5f;
constexpr float kTextX = -5.5f;
constexpr float kTextDepth = -0.1f;
constexpr float kRowBoxWidth = 13.5f;
constexpr float kRowBoxHeight = 1.5f;
constexpr float kRowSize = 1.5f;
// A special move where the slot takes none is listed faint.
constexpr float kRefusedAlpha = 0.3f;
constexpr float kPageX = 3.5f;
constexpr float kPageY = -6.25f;
constexpr float kPageStep = 1.2f;
constexpr float kPageSize = 1.2f;
// The cursor uses the same row step as the texts but starts 0.4 lower, so row 7 puts it at -5.4. A
// change of kRowStep moves both together.
constexpr float kCursorTop = 5.1f;
constexpr float kCursorX = -7.0f;
constexpr float kCursorDepth = 0.1f;
constexpr float kCursorHalf = 1.0f;
constexpr float kCursorScale = 1.25f;
constexpr float kHold = 45.0f;
constexpr float kChoiceShown = 48.0f;
constexpr int kRows = 8;
constexpr int8_t kDown = 2;
constexpr int8_t kUp = 8;
constexpr int kCursorCue = 17;

float RowY(int row) {
    return kTopRow - kRowStep * static_cast<float>(row);
}

// The window matrix comes last in the product, so a row's place is relative to the window and
// follows it as it moves. An empty text or a missing renderer queues nothing.
void QueueRow(const std::string& text, int row, float alpha, const Matrix& window) {
    MenuTextRenderer* queue = Frontend().menu.textRenderer.get();
    if (!queue || text.empty()) return;
    queue->SetBoxSize(kRowBoxWidth, kRowBoxHeight);
    queue->AddString(text.c_str(), Matrix::Translation(kTextX, RowY(row), kTextDepth) * window,
                     kRowSize, VertexColour(1.0f, 1.0f, 1.0f, alpha), 0);
}

// "07", "12": two digits at least.
std::string PageText(int number) {
    char text[8] = {};
    // The zero is added by hand below ten: 7 gives "07", 12 gives "12" and 100 keeps its three
    // digits. snprintf cuts anything longer than seven characters to fit the buffer.
    std::snprintf(text, sizeof text, number < 10 ? "0%d" : "%d", number);
    return text;
}

}  // namespace

// Maps the visible rows to entries of the current move group: row 3 of page 2 is entry 3 + 8 * 2 =
// 19. The loop ends at the group's size, so a last page may show fewer than eight names.
void MoveCategory::DrawMoveListNames() {
    const Matrix window = editor.PageWindowMatrix(kMoveListWindow);
    const float alpha = editor.PageTurnAlpha();
    const uint16_t size = MoveGroupSize();
    const bool specialAllowed = SpecialMoveAllowed();
    for (int row = 0; row < kRows; ++row) {
        const int index = row + kRows * editor.listPage;
        if (index >= size) break;
        const MoveRecordView move = MoveRecordAt(static_cast<uint16_t>(index));
        // A refused move is still listed; its alpha is multiplied with the page-turn alpha, so it
        // fades along with the other rows while a page turns.
        const bool refused = move.Special() && !specialAllowed;
        QueueRow(move.DisplayName(), row, refused ? alpha * kRefusedAlpha : alpha, window);
    }
}

void MoveCategory::DrawMovePresetNames() {
    const Matrix window = editor.PageWindowMatrix(kMoveListWindow);
    const float alpha = editor.PageTurnAlpha();
    for (int row = 0; row < kRows; ++row) {
        const size_t preset = static_cast<size_t>(row + kRows * editor.listPage);
        if (preset >= editor.lists.movePresetCount) break;
        const auto& name = editor.lists.MovePreset(preset).name;
        // The name is a fixed array that may be full without a terminator, so strnlen limits the
        // length to the array's size.
        QueueRow(std::string(name.data(), strnlen(name.data(), name.size())), row, alpha, window);
    }
}

void MoveCategory::DrawMoveListPageNumbers() {
    MenuTextRenderer* queue = Frontend().menu.textRenderer.get();
    if (!queue) return;
    const Matrix window = editor.PageWindowMatrix(kMoveListWindow);
    const uint32_t colour = VertexColour(1.0f, 1.0f, 1.0f, editor.PageTurnAlpha());
    // listPage counts from 0 and is shown from 1: page 0 of 12 reads "01 / 12". The three parts
    // are queued separately at x 3.5, 4.7 and 5.9, which keeps the slash in place whatever the
    // digits.
    const std::string parts[] = {PageText(editor.listPage + 1), " / ",
                                 PageText(MoveListPageCount())};
    queue->SetBoxSize(kRowBoxWidth, kRowBoxHeight);
    for (size_t k = 0; k < std::size(parts); ++k) {
        const float x = kPageX + kPageStep * static_cast<float>(k);
        queue->AddString(parts[k].c_str(), Matrix::Translation(x, kPageY, kTextDepth) * window,
                         kPageSize, colour, 0);
    }
}

// Handles the cursor's input and then draws it, so a press changes the target row in the same
// frame. The input part comes before the drawing checks and works even if the quad or texture is
// absent.
void MoveCategory::DrawMoveListCursor() {
    const EditorClock& clock = MoveListWindowClock();
    const bool held = clock.HeldAt(kHold);
    // A new step waits until the window's clock is held and the last glide has finished, so steps
    // cannot pile up.
    if (held && editor.cursorGlideClock.IsClosed() && editor.PageDirectionsFree()) {
        const int8_t direction = editor.PageDirection();
        // Up is done by adding kRows - 1, which avoids a negative remainder: row 0 gives 7, and
        // row 3 gives 10 % 8 = 2. Down from row 7 gives 8 % 8 = 0.
        if (direction == kDown || direction == kUp) {
            // Every page has eight rows, also a last one with fewer moves.
            editor.slotCursor = static_cast<int8_t>(
                (editor.slotCursor + (direction == kDown ? 1 : kRows - 1)) % kRows);
            editor.StartCursorGlide();
            PlayMenuSound(kCursorCue);
            // The preview has to be told of the new row, so this comes after slotCursor has
            // changed.
            editor.MoveScene().Select();
        }
    }
    // Blends between the old and the new row: from row 2 at 2.1 to row 3 at 0.6, a fraction of 0.5
    // gives 1.35. A wrap from row 0 to 7 glides down across the whole list.
    const float from = kCursorTop - kRowStep * static_cast<float>(editor.previousSlotCursor);
    const float to = kCursorTop - kRowStep * static_cast<float>(editor.slotCursor);
    const float y = from + (to - from) * editor.CursorGlideFraction();
    // Stepped after the fraction is read and before the returns below, so the glide goes on, and
    // input is freed again, even when nothing can be drawn.
    editor.StepCursorGlide();

    const WrestlerEditor::Texture look = held                        ? WrestlerEditor::kCursor1
                                         : clock.now <= kChoiceShown ? WrestlerEditor::kCursor2
                                                                     : WrestlerEditor::kCursor3;
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = editor.buffers[WrestlerEditor::kDynamicQuad];
    const TextureEntry* cursor = editor.textures[look];
    if (!device || !quad || !cursor) return;
    // The dynamic quad is refilled for each draw; if that fails the cursor is left out for this
    // frame.
    if (!WriteColouredQuad(quad, kCursorHalf, 0xFFFFFFFFu, kWholePicture)) return;
    ClearMenuDepth();
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(editor.material);
    device->SetTexture(0, cursor->texture);
    // Scaling comes before the translation, so it enlarges the picture around its own centre and
    // leaves kCursorX and y as they are.
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                  Matrix::Scaling(kCursorScale, kCursorScale, 1.0f) *
                      Matrix::Translation(kCursorX, y, kCursorDepth) *
                      editor.PageWindowMatrix(kMoveListWindow));
}

}  // namespace bex
