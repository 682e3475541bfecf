#include "arena/items/ItemManager.h"

// Owner: frame.
namespace bex {

void ItemManager::UpdateItem(ItemInstance&) {}
void ItemInstance::MoveWithWalls(const Vec3&) {}

}  // namespace bex
