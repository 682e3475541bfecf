#include "arena/items/ItemManager.h"

// Owner: instance.
namespace bex {

ItemInstance* ItemManager::FindNearestItem(const Vec3&) const {
    return nullptr;
}
ItemInstance* ItemManager::PickUpNearest(const Vec3&, int, float, float) {
    return nullptr;
}
ItemInstance* ItemManager::GiveItem(int32_t, float, float) {
    return nullptr;
}
void ItemManager::Shake(float) {}

}  // namespace bex
