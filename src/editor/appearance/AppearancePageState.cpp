// What the open appearance item edits: its part slot, item block, accessory list, preview part,
// and the counts its lists page through.
#include <algorithm>

#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceItems.h"
#include "editor/preview/PreviewWrestler.h"

namespace bex {

namespace {

// Translates the open item into the data it edits, through its row in the item table. A negative
// index in that row means the item has no such data, and the lookups answer with null, an empty
// list or 0. Counts read from loaded lists are cut to the size of their arrays, because paging and
// confirming rely on them as bounds. The preview and scale steps build on the same lookups.
constexpr size_t kHeadBlocks[] = {0, 1, 2, 3, 4};

}  // namespace

// The range is tested before the tab is turned into a bit, as the slot cursor is passed in
// unchecked.
bool AppearanceCategory::IsTabAvailable(int tab) const {
    if (tab < 0 || tab >= kPartPageTabs) return false;
    const AppearanceItemRow& row = AppearanceItemInfo(appearanceItem);
    return (row.tabs & TabBit(static_cast<PartPageTab>(tab))) != 0;
}

ItemBlock* AppearanceCategory::CurrentItemBlock() {
    const int block = AppearanceItemInfo(appearanceItem).itemBlock;
    if (block < 0 || block >= kItemBlocks) return nullptr;
    return &editor.wrestler.itemBlocks[static_cast<size_t>(block)];
}

// The result is a view into the editor's lists, not a copy, so it should not be kept across a
// reload.
std::span<const AccessoryRow> AppearanceCategory::CurrentAccessoryList() const {
    const int list = AppearanceItemInfo(appearanceItem).accessory;
    if (list < 0 || list >= kAccessoryListCount) return {};
    const AccessoryLists& a = editor.lists.accessories;
    // The count comes from the list file's table and can claim more rows than the list holds.
    const size_t count = a.counts[static_cast<size_t>(list)];
    // The last list number means the weapons, which have an array of their own. A count of 10 over
    // an array of 8 rows would give 8.
    if (list == kAccessoryListCount - 1)
        return std::span<const AccessoryRow>(a.weapons).first(std::min(count, a.weapons.size()));
    const auto& rows = a.lists[static_cast<size_t>(list)];
    return std::span<const AccessoryRow>(rows).first(std::min(count, rows.size()));
}

int AppearanceCategory::PreviewPartOfItem() const {
    return AppearanceItemInfo(appearanceItem).previewPart;
}

int AppearanceCategory::CurrentModel() const {
    const int slot = AppearanceItemInfo(appearanceItem).partSlot;
    return slot < 0 ? 0 : editor.wrestler.partModels[static_cast<size_t>(slot)];
}

int AppearanceCategory::CurrentTexture() const {
    const int slot = AppearanceItemInfo(appearanceItem).partSlot;
    return slot < 0 ? 0 : editor.wrestler.partTextures[static_cast<size_t>(slot)];
}

// Bodies 0 and 1 use the male presets, 2 and above the female ones. A negative model count becomes
// 0 and so gives no pages.
int AppearanceCategory::ListEntryCount() const {
    if (appearanceItem == kEasySettingItem) {
        const AppearancePresetTable& table =
            editor.wrestler.bodyGender > 1 ? editor.lists.femalePresets : editor.lists.malePresets;
        return std::min<int>(table.count, kPresetRows);
    }
    if (AppearanceItemInfo(appearanceItem).accessory >= 0)
        return static_cast<int>(CurrentAccessoryList().size());
    return std::clamp(editor.lists.partModels.rowCount, 0, static_cast<int>(kPartModelRows));
}

int AppearanceCategory::CurrentTextureCount() const {
    const int model = CurrentModel();
    // A preset or a record can name a model past the loaded list: it has no textures.
    if (model >= editor.lists.partModels.rowCount || model >= static_cast<int>(kPartModelRows))
        return 0;
    return std::min<int>(editor.lists.partModels.variantCounts[static_cast<size_t>(model)],
                         kPartVariants);
}

void AppearanceCategory::CopyHeadScale() {
    const ItemBlock* block = CurrentItemBlock();
    if (!block || !IsHeadItem(appearanceItem)) return;
    // Copied out first, since the source block may be among those written in the loop.
    const auto scale = block->scale;
    for (size_t b : kHeadBlocks)
        editor.wrestler.itemBlocks[b].scale = scale;
}

// Shows a row without storing it. With model 4 and texture 2 worn, model row 4 shows (4, 2) and
// row 5 shows (5, 0), because a texture number belongs to its own model. On the texture tab row 1
// shows (4, 1).
void AppearanceCategory::PreviewListRow(int row) {
    const int part = PreviewPartOfItem();
    if (part < 0) return;
    if (partPageTab == kTextureTab) {
        editor.Preview().ReplacePart(part, CurrentModel(), row);
    } else if (row == CurrentModel()) {
        editor.Preview().ReplacePart(part, CurrentModel(), CurrentTexture());
    } else {
        editor.Preview().ReplacePart(part, row, 0);
    }
}

}  // namespace bex
