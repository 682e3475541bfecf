#include <iterator>

#include "arena/items/ItemManager.h"

// Owner: draw-seams.
namespace bex {

ItemInstance* ItemManager::GiveItem(uint8_t, WrestlerSlot&, Skeleton*) {
    return nullptr;
}
void ItemManager::Remove(ItemInstance* item) {
    RemoveItem(item);
}
void ItemManager::HoldInHands(ItemInstance*, const Matrix&, const Matrix&) {}
bool ItemManager::IsItemNear(const Vec3&) const {
    return false;
}
ItemInstance* ItemManager::PickUpNearest(const Vec3&, WrestlerSlot&, Skeleton*) {
    return nullptr;
}
void ItemManager::Throw(ItemInstance*, const Vec3&, const Vec3&) {}
void ItemManager::Drop(ItemInstance*, const Vec3&, float) {}
void ItemManager::LetGo(ItemInstance*, const Vec3&, const Vec3&, float) {}
ItemInstance* ItemManager::Spawn(uint8_t, uint8_t, const Vec3&, const Vec3&, float) {
    return nullptr;
}
void ItemManager::PlaySound(ItemInstance*, int) {}
uint8_t ItemManager::ItemId(const ItemInstance*) const {
    return 255;
}
uint8_t ItemManager::HoldClass(const ItemInstance*) const {
    return 0;
}
uint8_t ItemManager::Power(const ItemInstance*) const {
    return 0;
}
uint8_t ItemManager::HitValue(const ItemInstance*) const {
    return 0;
}
uint8_t ItemManager::Mass(const ItemInstance*) const {
    return 0;
}
uint8_t ItemManager::HoldStyle(const ItemInstance*) const {
    return kNoHoldStyle;
}
int ItemManager::AttackNodes(const ItemInstance*, int, Vec3 (&)[2]) const {
    return 0;
}
void ItemManager::LooseItems(std::vector<LooseItem>&) {}
int32_t ItemManager::WornBySerial(const ItemInstance*, int) const {
    return 0;
}
void ItemManager::RememberWear(ItemInstance*, int, int32_t) {}
bool ItemManager::Wear(ItemInstance*, uint8_t) {
    return false;
}
void ItemManager::ItemViews(std::vector<ItemView>&) {}
void ItemManager::Push(ItemInstance*, const Vec3&) {}
ModelData* ItemManager::CarriedModel(uint8_t) {
    return nullptr;
}
uint8_t ItemManager::RuleMarker(const ItemInstance*) const {
    return 0;
}
float ItemManager::LocatorHeight(const ItemInstance&) const {
    return 0.0f;
}
bool ItemManager::CanPickUp(const ItemInstance&) const {
    return false;
}

float ItemManager::LocatorHeight(const LiveItemView& item) const {
    return item.header < headers.size() ? headers[item.header].footprintSize2 : 0.0f;
}

bool ItemManager::CanPickUp(const LiveItemView& item) const {
    if (item.header >= headers.size()) return false;
    const uint8_t kind = headers[item.header].kind;
    return kind < std::size(ItemKind::kFlags) && (ItemKind::kFlags[kind] & ItemKind::kCanPickUp);
}

}  // namespace bex
