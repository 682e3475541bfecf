#include "arena/items/ItemManager.h"

// Owner: headers-layouts.
namespace bex {

void ItemManager::LoadDefaultLayout() {
    LoadDefaultLayoutFile();
}
void ItemManager::LoadRandomLayouts() {
    LoadRandomLayoutFiles();
}
bool ItemManager::LoadDefaultLayoutFile() {
    return false;
}
bool ItemManager::LoadRandomLayoutFiles() {
    return false;
}
bool ItemManager::LoadLayout(const char*, bool) {
    return false;
}
bool ItemManager::LoadBoxPlacement(const char*, const Vec3&, float, bool) {
    return false;
}
std::vector<std::string> ItemManager::RandomLayoutNames() {
    return {};
}
ItemHeaderSlot& ItemManager::BoxSlot(const std::string&) {
    boxSlots_.push_back(std::make_unique<ItemHeaderSlot>());
    return *boxSlots_.back();
}

}  // namespace bex
