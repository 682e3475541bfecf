#include "arena/items/ItemInstance.h"

// Owner: instance.
namespace bex {

void ItemInstance::UpdateMatrices() {}
void ItemInstance::Push(float, float, float) {}
void ItemInstance::Drop(float, float, float, float) {}
void ItemInstance::Throw(const Vec3&, const Vec3&) {}
void ItemInstance::PlaySound(int) {}
bool ItemInstance::Damage(uint8_t, float, float, float, float) {
    return false;
}
bool ItemInstance::Wear(uint8_t) {
    return false;
}

}  // namespace bex
