// Drawing the entrance list window: the colour picker, the animation list, the preset and
// item lists, the page number and the list cursor.
#include <cmath>
#include <cstdio>

#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/entrance/EntrancePageTable.h"
#include "editor/entrance/EntranceSettingsText.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuWindowFrame.h"

namespace bex {

namespace {

namespace layout = entrance_layout;

constexpr float kTopRow = 5.5f;
constexpr float kRowStep = 1.5f;
constexpr float kTextX = -5.5f;
constexpr float kSwatchWidth = 12.0f;
constexpr float kSwatchHeight = 1.2f;
constexpr float kColourLabelScale = 1.5f;
constexpr float kNameScale = 1.4f;
constexpr float kPageNumberX = 3.5f;
constexpr float kPageNumberY = -6.25f;
constexpr float kPageNumberScale = 1.2f;
constexpr float kCursorTop = 5.0f;
// Clock value up to which the second cursor picture is shown after a choice; past it the third one
// takes over.
constexpr float kChoiceMarkerEnd = 107.0f;

// Row 0 lies at 5.5 and row 3 at 1.0. Swatches, labels and names all take their height from here,
// so they stay in line.
float RowY(int row) {
    return kTopRow - kRowStep * static_cast<float>(row);
}

// The list texts fade out and back in with a page turn.
float TurnAlpha(const EditorClock& turn) {
    // A closed turn clock means no turn is running, so the text is fully visible.
    if (turn.IsClosed()) return 1.0f;
    // The clock is cut to whole steps and its sign dropped, so 3.7 and -3.7 both count as 3 and
    // give 0.4. The text is invisible at 5 and back to full at 10.
    const float t = std::fabs(std::trunc(turn.now));
    return t <= 5.0f ? 1.0f - 0.2f * t : 0.2f * (t - 5.0f);
}

// Hands out a pointer into the row without copying it, so the row must stay in place until the
// text has been added and must carry its own terminating zero.
const char* TextOf(const auto& row) {
    return row.data();
}

}  // namespace

// Draws whichever list the open page and its settings row call for, then the cursor over it. The
// animation and item lists only add strings, so the clearing before them and the flush after the
// page number belong here.
void EntranceCategory::DrawEntranceSubList() {
    const Matrix window = EntranceWindowMatrix(editor.panelWindows[kEntranceListWindow].get());
    ClearMenuDepth();
    const char kind = EntranceSubListKind();
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    // The picker clears and flushes the text itself, because its labels must follow its swatches.
    // It therefore also works without a text renderer, showing bare swatches, and it gets no page
    // number.
    if (kind == 'C') {
        DrawColourPicker();
    } else if (text) {
        text->Clear();
        if (kind == 'A') {
            DrawAnimationList();
        } else {
            DrawEntranceItemList();
        }
        DrawListPageNumber();
        text->Flush();
    }
    const EditorClock& clock = editor.entrancePageTimeline;
    const TextureEntry* marker = editor.textures[WrestlerEditor::kCursor1];
    // The marker changes picture after a choice on a list page: at 106 it is the second and at 108
    // the third. Colour pickers and animation lists opened from a settings row keep the first.
    if (IsEntranceListPage(editor.EntrancePage()) && clock.now > 105.0f)
        marker = editor.textures[clock.now <= kChoiceMarkerEnd ? WrestlerEditor::kCursor2
                                                               : WrestlerEditor::kCursor3];
    DrawEntranceCursorMarker(editor, marker, kCursorTop, kRowStep, window);
}

void EntranceCategory::DrawColourPicker() {
    const Matrix window = EntranceWindowMatrix(editor.panelWindows[kEntranceListWindow].get());
    // The row under the cursor is brightened only while the page clock is held at 75. While the
    // page is still moving, each swatch has the same alpha of 0.5.
    const bool held = editor.entrancePageTimeline.HeldAt(75);
    for (int colour = 0; colour < kEntranceColours; ++colour) {
        const float alpha = held && colour == editor.slotCursor ? 0.75f : 0.5f;
        // The unit quad is scaled first, then moved to its row, then placed in the window. With
        // the scaling last, the row offsets would be stretched too.
        DrawColourSwatch(static_cast<uint8_t>(colour), alpha,
                         Matrix::Scaling(kSwatchWidth, kSwatchHeight, 1.0f) *
                             Matrix::Translation(0.0f, RowY(colour), layout::kDepth) * window);
    }
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    if (!text) return;
    text->Clear();
    for (int colour = 0; colour < kEntranceColours; ++colour) {
        // The labels use twice the swatches' depth offset, so the two do not share a plane.
        text->AddString(EntranceColourName(static_cast<uint8_t>(colour)),
                        Matrix::Translation(0.0f, RowY(colour), 2.0f * layout::kDepth) * window,
                        kColourLabelScale, layout::kWhite, MenuTextRenderer::kCentre);
    }
    text->Flush();
}

void EntranceCategory::DrawAnimationList() {
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    const uint8_t page = editor.EntrancePage();
    const EntrancePageInfo& info = EntrancePageOf(page);
    // A page without a name function has no animations to list, so nothing is added.
    if (!text || !info.animationName) return;
    const Matrix window = EntranceWindowMatrix(editor.panelWindows[kEntranceListWindow].get());
    const uint32_t colour = EntranceArgb(0xFFFFFF, TurnAlpha(editor.pageTurnClock));
    for (int row = 0; row < WrestlerEditor::kListRows; ++row) {
        const char* name =
            info.animationName(WrestlerEditor::kListRows * editor.listPage + row, page);
        // The name function returns null past its table's end, which leaves the remaining rows of
        // the last page empty.
        if (!name) continue;
        text->AddString(name, Matrix::Translation(kTextX, RowY(row), layout::kDepth) * window,
                        kNameScale, colour, 0);
    }
}

void EntranceCategory::DrawEntranceItemList() {
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    const uint8_t page = editor.EntrancePage();
    const EntrancePageInfo& info = EntrancePageOf(page);
    if (!text) return;
    const Matrix window = EntranceWindowMatrix(editor.panelWindows[kEntranceListWindow].get());
    const float alpha = TurnAlpha(editor.pageTurnClock);
    // Follows the same rule as ItemCount in the choice code: presets and name lists have their own
    // counts and another kind of page has none. The two must agree, or a row could be shown that
    // cannot be stored.
    const size_t count =
        info.kind == EntrancePageKind::kPresets
            ? editor.lists.entrancePresetCount
            : (info.kind == EntrancePageKind::kItemList
                   ? editor.lists.entranceCounts[static_cast<size_t>(info.itemList)]
                   : 0u);
    for (int row = 0; row < WrestlerEditor::kListRows; ++row) {
        const size_t item = static_cast<size_t>(WrestlerEditor::kListRows * editor.listPage + row);
        // Rows are in order, so the first one past the count ends a partly filled last page.
        if (item >= count) break;
        const char* name = nullptr;
        float itemAlpha = alpha;
        // A locked item keeps its row but hides its name, at half the current alpha: 0.3 when the
        // turn fade stands at 0.6. The same test makes ApplyEntranceListItem refuse it.
        if (!IsEntranceItemUnlocked(static_cast<uint8_t>(item))) {
            name = "????";
            itemAlpha *= 0.5f;
        } else if (info.kind == EntrancePageKind::kPresets) {
            name = TextOf(editor.lists.EntrancePreset(item).name);
        } else {
            name = TextOf(editor.lists.entranceNames[static_cast<size_t>(info.itemList)][item]);
        }
        text->AddString(name, Matrix::Translation(kTextX, RowY(row), layout::kDepth) * window,
                        kNameScale, EntranceArgb(0xFFFFFF, itemAlpha), 0);
    }
}

// Only adds its line to the text; the caller clears before and flushes after.
void EntranceCategory::DrawListPageNumber() {
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    if (!text) return;
    const Matrix window = EntranceWindowMatrix(editor.panelWindows[kEntranceListWindow].get());
    char line[16] = {};
    // The remainders keep both numbers to two digits, so the longest line, "99 / 99", fits the
    // buffer easily. The stored page counts from zero, hence the added one.
    std::snprintf(line, sizeof(line), "%d / %d", (editor.listPage + 1) % 100,
                  EntranceListPageCount() % 100);
    // Uses the same fade as the names, so the number and the list disappear and return together.
    text->AddString(line, Matrix::Translation(kPageNumberX, kPageNumberY, layout::kDepth) * window,
                    kPageNumberScale, EntranceArgb(0xFFFFFF, TurnAlpha(editor.pageTurnClock)), 0);
}

}  // namespace bex
