#pragma once
#include <cstdint>
#include <vector>

#include "match/wrestlers/ItemHands.h"

namespace bex {

// The arena's items. Live items are not built yet: giving an item answers none and removing
// does nothing; both are recorded.
class ItemManager : public ItemHands {
public:
    struct GiveCall {
        uint8_t id = 0;
        uint8_t slot = 0;
        const Skeleton* skeleton = nullptr;
    };

    ItemInstance* GiveItem(uint8_t id, WrestlerSlot& wrestler, Skeleton* skeleton) override;
    void Remove(ItemInstance* item) override;
    // Every held item's world matrix becomes the identity.
    void ResetHeldMatrices();

    std::vector<GiveCall> gives;
    std::vector<const ItemInstance*> removes;
};

}  // namespace bex
