// Drawing the entrance list window: the colour picker, the animation list, the preset and
// item lists, the page number and the list cursor.
#include <cmath>
#include <cstdio>

#include "editor/WrestlerEditor.h"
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
constexpr float kChoiceMarkerEnd = 107.0f;

float RowY(int row) {
    return kTopRow - kRowStep * static_cast<float>(row);
}

// The list texts fade out and back in with a page turn.
float TurnAlpha(const EditorClock& turn) {
    if (turn.IsClosed()) return 1.0f;
    const float t = std::fabs(std::trunc(turn.now));
    return t <= 5.0f ? 1.0f - 0.2f * t : 0.2f * (t - 5.0f);
}

const char* TextOf(const auto& row) {
    return row.data();
}

}  // namespace

void WrestlerEditor::DrawEntranceSubList() {
    const Matrix window = EntranceWindowMatrix(panelWindows[kEntranceListWindow].get());
    ClearMenuDepth();
    const char kind = EntranceSubListKind();
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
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
    const EditorClock& clock = entrancePageTimeline;
    const TextureEntry* marker = textures[kCursor1];
    if (IsEntranceListPage(EntrancePage()) && clock.now > 105.0f)
        marker = textures[clock.now <= kChoiceMarkerEnd ? kCursor2 : kCursor3];
    DrawEntranceCursorMarker(*this, marker, kCursorTop, kRowStep, window);
}

void WrestlerEditor::DrawColourPicker() {
    const Matrix window = EntranceWindowMatrix(panelWindows[kEntranceListWindow].get());
    const bool held = entrancePageTimeline.HeldAt(75);
    for (int colour = 0; colour < kEntranceColours; ++colour) {
        const float alpha = held && colour == slotCursor ? 0.75f : 0.5f;
        DrawColourSwatch(static_cast<uint8_t>(colour), alpha,
                         Matrix::Scaling(kSwatchWidth, kSwatchHeight, 1.0f) *
                             Matrix::Translation(0.0f, RowY(colour), layout::kDepth) * window);
    }
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    if (!text) return;
    text->Clear();
    for (int colour = 0; colour < kEntranceColours; ++colour) {
        text->AddString(EntranceColourName(static_cast<uint8_t>(colour)),
                        Matrix::Translation(0.0f, RowY(colour), 2.0f * layout::kDepth) * window,
                        kColourLabelScale, layout::kWhite, MenuTextRenderer::kCentre);
    }
    text->Flush();
}

void WrestlerEditor::DrawAnimationList() {
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    const uint8_t page = EntrancePage();
    const EntrancePageInfo& info = EntrancePageOf(page);
    if (!text || !info.animationName) return;
    const Matrix window = EntranceWindowMatrix(panelWindows[kEntranceListWindow].get());
    const uint32_t colour = EntranceArgb(0xFFFFFF, TurnAlpha(pageTurnClock));
    for (int row = 0; row < kListRows; ++row) {
        const char* name = info.animationName(kListRows * listPage + row, page);
        if (!name) continue;
        text->AddString(name, Matrix::Translation(kTextX, RowY(row), layout::kDepth) * window,
                        kNameScale, colour, 0);
    }
}

void WrestlerEditor::DrawEntranceItemList() {
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    const uint8_t page = EntrancePage();
    const EntrancePageInfo& info = EntrancePageOf(page);
    if (!text) return;
    const Matrix window = EntranceWindowMatrix(panelWindows[kEntranceListWindow].get());
    const float alpha = TurnAlpha(pageTurnClock);
    const size_t count = info.kind == EntrancePageKind::kPresets
                             ? lists.entrancePresetCount
                             : (info.kind == EntrancePageKind::kItemList
                                    ? lists.entranceCounts[static_cast<size_t>(info.itemList)]
                                    : 0u);
    for (int row = 0; row < kListRows; ++row) {
        const size_t item = static_cast<size_t>(kListRows * listPage + row);
        if (item >= count) break;
        const char* name = nullptr;
        float itemAlpha = alpha;
        if (!IsEntranceItemUnlocked(static_cast<uint8_t>(item))) {
            name = "????";
            itemAlpha *= 0.5f;
        } else if (info.kind == EntrancePageKind::kPresets) {
            name = TextOf(lists.EntrancePreset(item).name);
        } else {
            name = TextOf(lists.entranceNames[static_cast<size_t>(info.itemList)][item]);
        }
        text->AddString(name, Matrix::Translation(kTextX, RowY(row), layout::kDepth) * window,
                        kNameScale, EntranceArgb(0xFFFFFF, itemAlpha), 0);
    }
}

void WrestlerEditor::DrawListPageNumber() {
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    if (!text) return;
    const Matrix window = EntranceWindowMatrix(panelWindows[kEntranceListWindow].get());
    char line[16] = {};
    std::snprintf(line, sizeof(line), "%d / %d", (listPage + 1) % 100,
                  EntranceListPageCount() % 100);
    text->AddString(line, Matrix::Translation(kPageNumberX, kPageNumberY, layout::kDepth) * window,
                    kPageNumberScale, EntranceArgb(0xFFFFFF, TurnAlpha(pageTurnClock)), 0);
}

}  // namespace bex
