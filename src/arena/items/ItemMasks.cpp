#include "arena/items/ItemManager.h"
#include "shell/ShellObjects.h"

namespace bex {

// The bit of header index i is bit i % 32 of the little-endian word i / 32, which is bit i % 8
// of byte i / 8.
bool ItemManager::MaskBit(size_t offset, uint8_t index) const {
    return (masks_[offset + index / 8u] >> (index % 8u) & 1u) != 0;
}

void ItemManager::SetMaskBit(size_t offset, uint8_t index) {
    masks_[offset + index / 8u] =
        static_cast<uint8_t>(masks_[offset + index / 8u] | 1u << (index % 8u));
}

void ItemManager::StoreMasks() {
    Shell().settings.SetUnlockBits(masks_);
}

// Others change the record's bits between matches (the museum marks items seen, a mode's
// rewards mark items used): read them again before changing one, so that storing the masks
// never writes back a stale copy.
void ItemManager::RefreshMasks() {
    if (!maskDirty_) Shell().settings.GetUnlockBits(masks_);
}

bool ItemManager::MarkItemUsed(int32_t id) {
    RefreshMasks();
    const uint8_t index = FindHeader(id);
    if (index == kNoHeader || MaskBit(0, index)) return false;
    SetMaskBit(0, index);
    maskDirty_ = true;
    return true;
}

bool ItemManager::IsItemUsed(int32_t id) const {
    const uint8_t index = FindHeader(id);
    return index != kNoHeader && MaskBit(0, index);
}

bool ItemManager::IsItemNew(int32_t id) const {
    const uint8_t index = FindHeader(id);
    return index != kNoHeader && MaskBit(0, index) && !MaskBit(kUnlockedOffset, index);
}

bool ItemManager::UnlockItem(int32_t id) {
    RefreshMasks();
    if (!IsItemNew(id)) return false;
    SetMaskBit(kUnlockedOffset, FindHeader(id));
    StoreMasks();
    Shell().settings.MarkChanged();
    maskDirty_ = false;
    return true;
}

void ItemManager::CommitItemUnlocks() {
    if (!maskDirty_) return;
    StoreMasks();
    Shell().settings.MarkChanged();
    maskDirty_ = false;
}

void ItemManager::Release() {
    DeleteAllItems();
    instanceCount_ = 0;
    // Only a change not yet stored is written: the record may hold newer bits than the copy.
    CommitItemUnlocks();
    // Item models sit in no cache: whatever the match loaded is freed here.
    for (ItemHeaderSlot& slot : headers_) {
        ItemHeader::ReleaseModel(slot, 0);
        ItemHeader::ReleaseModel(slot, 1);
    }
    for (const std::unique_ptr<ItemHeaderSlot>& slot : boxSlots_) {
        ItemHeader::ReleaseModel(*slot, 0);
        ItemHeader::ReleaseModel(*slot, 1);
    }
}

void ItemManager::ReleaseHeaders() {
    // An empty header file still counts as loaded until here, so it can be loaded again.
    if (headers_.empty() && !head_) {
        headersLoaded_ = false;
        return;
    }
    Release();
    headers_.clear();
    boxSlots_.clear();
    masks_.fill(0);
    headersLoaded_ = false;
}

}  // namespace bex
