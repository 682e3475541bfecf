// The slot grid of the save window (pictures, bars, captions, the name and date of one slot),
// the save model above it, and the cursor of the grid and of the question window.
#include <algorithm>
#include <array>
#include <cstdio>

#include "editor/WrestlerEditor.h"
#include "editor/save/SaveScreen.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/shared/MenuModelDraw.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Everything here is placed relative to a window's matrix, so pictures, text, model and cursor
// move with the window as it opens and closes. Pictures, bars and cursor share one dynamic quad
// that is rewritten for each draw. The cursor step serves both the sixteen-slot grid and the two
// rows of the question, telling them apart by whether the clock is at 60. Cursor position and
// glide clock belong to the editor, so other screens can move them between frames.
constexpr size_t kSaveSlotListSaveWindow = 8;
constexpr size_t kSaveSlotListQuestionWindow = 9;
constexpr size_t kSaveModel = 2;
constexpr int kColumns = 8;
constexpr float kColumnWidth = 3.5f;
constexpr float kFirstColumn = -12.25f;
constexpr float kFirstRow = 3.5f;
constexpr float kSecondRow = -0.5f;
constexpr float kPictureScale = 1.75f;
constexpr float kCursorScale = 1.25f;
constexpr float kCursorLeft = -1.5f;
constexpr float kCursorDepth = -0.1f;
constexpr float kGlideTicks = 6.0f;
constexpr int kMoveCue = 17;
constexpr int8_t kUp = 8;
constexpr int8_t kDown = 2;
constexpr int8_t kLeft = 4;
constexpr int8_t kRight = 6;

// A sheet holds five cells each way, so one cell spans 0.2 of the texture.
SheetCell Cell(float u, float v) {
    return {u, v, u + 0.2f, v + 0.2f};
}

// Slot 10 is column 2 of the second row: 2 * 3.5 - 12.25 = -5.25 across and -0.5 down.
std::array<float, 2> SlotXY(int slot) {
    return {static_cast<float>(slot % kColumns) * kColumnWidth + kFirstColumn,
            slot < kColumns ? kFirstRow : kSecondRow};
}

Matrix SlotPlace(int slot) {
    const std::array<float, 2> xy = SlotXY(slot);
    return Matrix::Translation(xy[0], xy[1], 0.0f);
}

// The callers here return on a null window before they draw with the result.
Matrix WindowMatrix(const MenuWindowFrame* window) {
    Matrix placement;
    if (window) window->GetMatrix(placement);
    return placement;
}

void DrawPicture(WrestlerEditor& editor, const TextureEntry* texture, const SheetCell& cell,
                 float alpha, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = editor.buffers[WrestlerEditor::kDynamicQuad];
    if (!device || !texture || !quad) return;
    // The quad is overwritten on each call, so it has to be drawn before the next picture is
    // written. If the write fails, nothing is drawn.
    if (!WriteColouredQuad(quad, 0.5f, VertexColour(1.0f, 1.0f, 1.0f, alpha), cell)) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(editor.material);
    device->SetTexture(0, texture->texture);
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride, world);
}

}  // namespace

void SaveScreen::DrawSaveModel() {
    const MenuWindowFrame* save = editor.panelWindows[kSaveSlotListSaveWindow].get();
    if (!save) return;
    // The offset is applied first and the window's matrix after it, which keeps the model 7.25
    // above the window's centre wherever the window stands.
    DrawMenuModel(editor.models[kSaveModel],
                  Matrix::Translation(0.0f, 7.25f, 0.0f) * WindowMatrix(save));
}

void SaveScreen::DrawSlotList() {
    ClearMenuDepth();
    const MenuWindowFrame* save = editor.panelWindows[kSaveSlotListSaveWindow].get();
    if (!save) return;
    const Matrix placement = WindowMatrix(save);
    // The slot menu fades the pictures out as it closes; the save screens keep them opaque.
    float alpha = 1.0f;
    if (editor.saveMenuTimeline.now <= 0.0f) {
        const float t = editor.mainTimeline.now;
        // At 365 the pictures are half transparent, (370 - 365) * 0.1 = 0.5, and after 370 they
        // are gone. The bars below ignore this value and stay opaque.
        alpha = t < 360.0f ? 1.0f : t <= 370.0f ? (370.0f - t) * 0.1f : 0.0f;
    }
    const Matrix pictureScale = Matrix::Scaling(kPictureScale, kPictureScale, 1.0f);
    for (int slot = 0; slot < edit_block::kSlots; ++slot) {
        float u = 0.0f;
        float v = 0.0f;
        // The slot's status chooses the picture: the call returns the sheet and fills in the
        // cell's corner on it.
        const int sheet = editor.SetPictureCell(editor.slotDirectory.Status(slot), u, v);
        DrawPicture(editor,
                    editor.textures[WrestlerEditor::kPictures1 + static_cast<size_t>(sheet)],
                    Cell(u, v), alpha, pictureScale * SlotPlace(slot) * placement);
    }
    // The bars are 28 wide, the same as eight columns of 3.5.
    const Matrix barScale = Matrix::Scaling(28.0f, 1.0f, 1.0f);
    DrawPicture(editor, editor.textures[WrestlerEditor::kColourBar0], kWholePicture, 1.0f,
                barScale * Matrix::Translation(0.0f, -3.0f, 0.0f) * placement);
    DrawPicture(editor, editor.textures[WrestlerEditor::kColourBar0 + 1], kWholePicture, 1.0f,
                barScale * Matrix::Translation(0.0f, -4.5f, 0.0f) * placement);

    MessageText* text = Frontend().menu.messageText.get();
    if (!text) return;
    text->SetBoxSize(13.0f, 1.5f);
    text->DrawString3D("SUPERSTAR NAME", Matrix::Translation(-9.0f, -3.1f, 0.0f) * placement, 1.2f,
                       1.0f);
    text->DrawString3D("LAST UPDATE", Matrix::Translation(-9.0f, -4.6f, 0.0f) * placement, 1.2f,
                       1.0f);
    text->DrawString3D("AREA SELECT", Matrix::Translation(0.0f, 7.1f, 0.0f) * placement, 1.4f,
                       1.0f);
    // Past 60 the cursor counts the rows of a question, so the name and date must come from the
    // chosen slot. Otherwise they follow the cursor across the grid.
    const bool editing = editor.MainHeldAt(150) && editor.saveMenuTimeline.now > 60.0f;
    const int shown = editing ? editor.currentSlot : editor.slotCursor;
    // A cursor outside the sixteen slots shows no name or date, and the directory is not asked for
    // it.
    if (shown < 0 || shown >= edit_block::kSlots) return;
    const auto name = editor.slotDirectory.Name(shown);
    if (name[0] != 0) {
        // The extra zeroed byte ends the string even when the name fills all of its bytes.
        char line[edit_block::kNameBytes + 1] = {};
        std::copy(name.begin(), name.end(), line);
        text->DrawString3D(line, Matrix::Translation(-2.0f, -3.1f, 0.0f) * placement, 1.2f, 1.0f);
    }
    const auto date = editor.slotDirectory.Date(shown);
    MenuTextRenderer* queue = Frontend().menu.textRenderer.get();
    if (date[0] != 0 && queue) {
        // Emptied before and flushed straight after, so the date is drawn now, with this window,
        // and without text queued earlier.
        queue->Clear();
        editor.DrawSaveDate(date, Matrix::Translation(-2.0f, -4.6f, 0.0f) * placement, 0xFFFFFFFFu);
        queue->Flush();
    }
}

// Reads a direction only while no glide runs; otherwise it carries the glide on. It then draws the
// cursor between its old and new place.
void SaveScreen::CursorStep() {
    const bool grid = editor.saveMenuTimeline.Crossed(60);
    // Without a valid pad the direction is 5, which matches none of the four moves.
    const int8_t direction = editor.controllingPad < PadState::kPads
                                 ? Frontend().menuInput.menuDirection[editor.controllingPad]
                                 : 5;
    if (editor.cursorGlideClock.IsClosed()) {
        // An open delete dialog stops new moves on the grid, while a glide already begun still
        // finishes.
        if (!grid || editor.deleteDialogTimeline.IsClosed()) {
            int next = editor.slotCursor;
            if (grid) {
                const int column = editor.slotCursor % kColumns;
                if (direction == kUp || direction == kDown) {
                    // With two rows, up and down do the same: slot 3 goes to 11 and slot 11 to 3.
                    next = editor.slotCursor < kColumns ? editor.slotCursor + kColumns
                                                        : editor.slotCursor - kColumns;
                } else if (direction == kLeft) {
                    // Left and right wrap within their row: left from 8 goes to 15, right from 7
                    // goes to 0.
                    next = column == 0 ? editor.slotCursor + kColumns - 1 : editor.slotCursor - 1;
                } else if (direction == kRight) {
                    next = column == kColumns - 1 ? editor.slotCursor - kColumns + 1
                                                  : editor.slotCursor + 1;
                }
            } else if (direction == kUp || direction == kDown) {
                next = editor.slotCursor == 0 ? 1 : 0;
            }
            if (next != editor.slotCursor) {
                editor.previousSlotCursor = editor.slotCursor;
                editor.slotCursor = static_cast<int8_t>(next);
                PlayMenuSound(kMoveCue);
                // The cursor's number changes at once; only the drawn place lags behind, starting
                // one tick into the glide.
                editor.cursorGlideClock.Set(1.0f);
            }
        }
    } else if (editor.cursorGlideClock.now >= kGlideTicks) {
        // This frame only ends the glide, so a held direction moves the cursor again on the next
        // frame at the earliest.
        editor.cursorGlideClock.Close();
        editor.previousSlotCursor = editor.slotCursor;
    } else {
        editor.cursorGlideClock.Advance(Shell().frame.delta);
        // Kept at 6 so the blend below cannot carry the cursor past its target.
        if (editor.cursorGlideClock.now > kGlideTicks) editor.cursorGlideClock.now = kGlideTicks;
    }

    // The question at 90 is the message window's; its cursor is that window's own.
    if (editor.saveMenuTimeline.Crossed(90)) return;
    // At rest the cursor stands on its place, wherever the screen last put it.
    const float g = editor.cursorGlideClock.IsClosed() ? kGlideTicks : editor.cursorGlideClock.now;
    const auto place = [&](int cursor) {
        if (grid) {
            const std::array<float, 2> slot = SlotXY(cursor);
            return std::array<float, 2>{slot[0] + kCursorLeft, slot[1]};
        }
        // Row 0 stands at -1.4 and row 1 at -4.4.
        return std::array<float, 2>{-3.0f, -1.4f - 3.0f * static_cast<float>(cursor)};
    };
    const std::array<float, 2> to = place(editor.slotCursor);
    const std::array<float, 2> from = place(editor.previousSlotCursor);
    // From slot 0 to slot 1 the ends are -13.75 and -10.25, so at tick 3 the cursor is at -12. At
    // 6 the old place has no weight, so an outdated previous cursor does no harm at rest.
    const float x = ((kGlideTicks - g) * from[0] + g * to[0]) / kGlideTicks;
    const float y = ((kGlideTicks - g) * from[1] + g * to[1]) / kGlideTicks;
    const MenuWindowFrame* window =
        editor.panelWindows[grid ? kSaveSlotListSaveWindow : kSaveSlotListQuestionWindow].get();
    if (!window) return;
    // In front of the window's face, as its text is; behind it the cursor would not be seen.
    DrawPicture(editor, editor.textures[WrestlerEditor::kCursor1], kWholePicture, 1.0f,
                Matrix::Scaling(kCursorScale, kCursorScale, kCursorScale) *
                    Matrix::Translation(x, y, kCursorDepth) * WindowMatrix(window));
}

}  // namespace bex
