// Storing the row under the cursor of an entrance list, picker or preset list, and where a
// list opens.
#include <algorithm>

#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/entrance/EntrancePageTable.h"

namespace bex {

namespace {

// Item pages list their name list's rows, the preset page its presets.
size_t ItemCount(const EditLists& lists, uint8_t page) {
    const EntrancePageInfo& info = EntrancePageOf(page);
    if (info.kind == EntrancePageKind::kPresets) return lists.entrancePresetCount;
    if (info.kind != EntrancePageKind::kItemList) return 0;
    return lists.entranceCounts[static_cast<size_t>(info.itemList)];
}

uint8_t PagesFor(size_t rows) {
    // An empty list still has its one page, so that no turn runs past it.
    return static_cast<uint8_t>(std::max<size_t>(1, (rows + kListRows - 1) / kListRows));
}

}  // namespace

char EntranceCategory::EntranceSubListKind() const {
    const uint8_t page = editor.EntrancePage();
    if (page == kFogPage || page == kVideoWallPage) return 'C';
    if (EntrancePageOf(page).animation == nullptr) return 0;
    if (subListRow == 1) return 'C';
    if (subListRow == 2) return 'A';
    return 0;
}

bool EntranceCategory::ApplyEntranceChoice() {
    switch (EntranceSubListKind()) {
        case 'C':
            StoreEntranceColour();
            return true;
        case 'A':
            return StoreEntranceAnimation();
        default:
            return ApplyEntranceListItem();
    }
}

void EntranceCategory::StoreEntranceColour() {
    const uint8_t page = editor.EntrancePage();
    const EntrancePageInfo& info = EntrancePageOf(page);
    size_t slot = 0;
    if (page == kVideoWallPage) {
        slot = subListRow >= 1 ? subListRow - 1u : 0u;
    } else if (info.colourColumns > 1) {
        slot = colourColumn;
    }
    if (slot >= info.colours.size() || info.colours[slot] == nullptr) return;
    EntranceBytes bytes = editor.Entrance();
    (bytes.*info.colours[slot])() = static_cast<uint8_t>(editor.slotCursor);
}

bool EntranceCategory::StoreEntranceAnimation() {
    const uint8_t page = editor.EntrancePage();
    const EntrancePageInfo& info = EntrancePageOf(page);
    const int item = editor.slotCursor + WrestlerEditor::kListRows * editor.listPage;
    if (!info.animation || !info.animationName || !info.animationName(item, page)) return false;
    EntranceBytes bytes = editor.Entrance();
    (bytes.*info.animation)() = static_cast<uint8_t>(item);
    return true;
}

bool EntranceCategory::ApplyEntranceListItem() {
    const uint8_t page = editor.EntrancePage();
    const EntrancePageInfo& info = EntrancePageOf(page);
    const int item = editor.slotCursor + WrestlerEditor::kListRows * editor.listPage;
    if (item < 0 || item > 255 || !IsEntranceItemUnlocked(static_cast<uint8_t>(item))) return false;
    if (static_cast<size_t>(item) >= ItemCount(editor.lists, page)) return false;
    EntranceBytes bytes = editor.Entrance();
    if (info.kind == EntrancePageKind::kPresets) {
        bytes.All() = editor.lists.EntrancePreset(static_cast<size_t>(item)).entranceBytes;
        // As the edit save's read would leave it on a device that cannot draw moving spots.
        if (!HasShaderCapability()) bytes.SpotType() = 0;
        return true;
    }
    if (info.kind != EntrancePageKind::kItemList) return false;
    (bytes.*info.item)() = static_cast<uint8_t>(item);
    return true;
}

uint8_t EntranceCategory::EntranceListPageCount() const {
    const uint8_t page = editor.EntrancePage();
    if (IsEntranceListPage(page)) return PagesFor(ItemCount(editor.lists, page));
    if (page == kSlopePage && EntranceSubListKind() == 'A') return 2;
    return 1;
}

void EntranceCategory::PlaceListCursorOnValue() {
    editor.listPage = 0;
    editor.slotCursor = 0;
    const uint8_t page = editor.EntrancePage();
    const EntrancePageInfo& info = EntrancePageOf(page);
    if (info.kind != EntrancePageKind::kItemList) return;
    EntranceBytes bytes = editor.Entrance();
    // A preset or foreign record may hold a row the list lacks: the list opens at its top.
    const uint8_t value = (bytes.*info.item)();
    if (value >= ItemCount(editor.lists, page)) return;
    editor.listPage = static_cast<uint8_t>(value / WrestlerEditor::kListRows);
    editor.slotCursor = static_cast<int8_t>(value % WrestlerEditor::kListRows);
}

}  // namespace bex
