#include "arena/items/ItemManager.h"

// Owner: headers-layouts.
namespace bex {

bool ItemManager::MaskBit(size_t, uint8_t) const {
    return false;
}
void ItemManager::SetMaskBit(size_t, uint8_t) {}
void ItemManager::StoreMasks() {}
bool ItemManager::MarkItemUsed(int32_t) {
    return false;
}
bool ItemManager::IsItemUsed(int32_t) const {
    return false;
}
bool ItemManager::IsItemNew(int32_t) const {
    return false;
}
bool ItemManager::UnlockItem(int32_t) {
    return false;
}
void ItemManager::CommitItemUnlocks() {}
void ItemManager::Release() {
    DeleteAllItems();
}
void ItemManager::ReleaseHeaders() {
    DeleteAllItems();
    for (ItemHeaderSlot& slot : headers_) {
        ItemHeader::ReleaseModel(slot, 0);
        ItemHeader::ReleaseModel(slot, 1);
    }
    headers_.clear();
    headersLoaded_ = false;
}

}  // namespace bex
