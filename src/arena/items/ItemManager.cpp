#include "arena/items/ItemManager.h"

#include "match/wrestlers/WrestlerSlot.h"

namespace bex {

ItemInstance* ItemManager::GiveItem(uint8_t id, WrestlerSlot& wrestler, Skeleton* skeleton) {
    gives.push_back({id, wrestler.id, skeleton});
    return nullptr;
}

void ItemManager::Remove(ItemInstance* item) {
    removes.push_back(item);
}

// Placeholder until live items are built: no item is held.
void ItemManager::ResetHeldMatrices() {}

}  // namespace bex
