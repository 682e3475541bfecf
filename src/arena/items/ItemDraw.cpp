#include "arena/items/ItemManager.h"

// Owner: draw-seams.
namespace bex {

void ItemManager::Draw() {}
void ItemManager::DrawSecondPass() {}

}  // namespace bex
