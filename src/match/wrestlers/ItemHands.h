#pragma once
#include <cstdint>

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
};

}  // namespace bex
