/*
 * Records gives and removals in two lists instead of carrying them out, and answers lookups on
 * live item views from the headers.
 */
#include "arena/items/ItemManager.h"

#include <iterator>

#include "match/wrestlers/WrestlerSlot.h"

namespace bex {

ItemInstance* ItemManager::GiveItem(uint8_t id, WrestlerSlot& wrestler, Skeleton* skeleton) {
    gives.push_back({id, wrestler.id, skeleton});
    // The request is only queued, so each caller gets null.
    return nullptr;
}

void ItemManager::Remove(ItemInstance* item) {
    removes.push_back(item);
}

float ItemManager::LocatorHeight(const LiveItemView& item) const {
    return item.header < headers.size() ? headers[item.header].footprintSize2 : 0.0f;
}

bool ItemManager::CanPickUp(const LiveItemView& item) const {
    if (item.header >= headers.size()) return false;
    const uint8_t kind = headers[item.header].kind;
    // The size test comes first, so an unknown kind never indexes the flag table.
    return kind < std::size(kKindFlags) && (kKindFlags[kind] & kCanPickUp);
}

// Placeholder until live items are built: no item is held.
void ItemManager::ResetHeldMatrices() {}

}  // namespace bex
