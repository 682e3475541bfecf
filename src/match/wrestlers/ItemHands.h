#pragma once
#include <cstdint>

#include "common/Matrix.h"

namespace bex {

struct ItemInstance;
struct Skeleton;
struct WrestlerSlot;

// The items a wrestler holds, as the arena's item manager gives and takes them.
class ItemHands {
public:
    virtual ~ItemHands() = default;
    // The new item in the wrestler's hands, or null.
    virtual ItemInstance* GiveItem(uint8_t id, WrestlerSlot& wrestler, Skeleton* skeleton) = 0;
    // Takes the item out of the world; nothing for null.
    virtual void Remove(ItemInstance* item) = 0;
    // The held item takes the matrices of the two item-hand bones; nothing until items live.
    virtual void HoldInHands(ItemInstance*, const Matrix&, const Matrix&) {}
};

}  // namespace bex
