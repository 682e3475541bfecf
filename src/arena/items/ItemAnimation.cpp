#include "arena/items/ItemInstance.h"

// Owner: frame.
namespace bex {

void ItemInstance::Animate() {}
void ItemInstance::UpdateParts() {}
void ItemPart::Morph() {}

}  // namespace bex
