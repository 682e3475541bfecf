#include "arena/items/ItemManager.h"

// Owner: frame.
namespace bex {

void ItemManager::Frame() {}
void ItemManager::AddPathHits(ItemInstance&, const Vec3&) {}
void ItemManager::SpawnDebris(const std::array<ItemDebrisEntry, 4>&, const Vec3&, float, float,
                              float, float) {}

}  // namespace bex
