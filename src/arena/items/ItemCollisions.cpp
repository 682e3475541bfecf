#include "arena/items/ItemManager.h"

// Owner: frame.
namespace bex {

bool ItemManager::CollideItems(ItemInstance&, ItemInstance&) {
    return false;
}

}  // namespace bex
