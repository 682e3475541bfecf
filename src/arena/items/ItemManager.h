#pragma once
#include <cstdint>
#include <vector>

#include "common/Vector.h"
#include "match/wrestlers/ItemHands.h"

namespace bex {

// The arena's items. Live items are not built yet: giving an item answers none and removing
// does nothing; both are recorded.
class ItemManager : public ItemHands {
public:
    // What the gauge display's locators read of a live item.
    struct LiveItemView {
        Vec3 position;
        // The ground under the item, where it rests.
        float groundHeight = 0.0f;
        // 0 free, 1 held, 2 flying, 3 breaking.
        uint8_t state = 0;
        bool hasSecondModel = false;
        // Index into headers.
        uint32_t header = 0;
    };
    // What the locators read of an item header.
    struct HeaderView {
        uint8_t kind = 0;
        float footprintSize2 = 0.0f;
    };
    // The kind's property byte (kinds 0..5); 0x02: it can be picked up.
    static constexpr uint8_t kKindFlags[6] = {0x09, 0x03, 0x0F, 0x0B, 0x0F, 0x19};
    static constexpr uint8_t kCanPickUp = 0x02;

    struct GiveCall {
        uint8_t id = 0;
        uint8_t slot = 0;
        const Skeleton* skeleton = nullptr;
    };

    ItemInstance* GiveItem(uint8_t id, WrestlerSlot& wrestler, Skeleton* skeleton) override;
    void Remove(ItemInstance* item) override;
    // Every held item's world matrix becomes the identity.
    void ResetHeldMatrices();

    // The live items in list order; none until live items are built.
    const std::vector<LiveItemView>& LiveItems() const { return liveItems; }
    // How high over its rest the item's locator floats: the header's footprint size 2.
    // 0 for an item whose header is unknown.
    float LocatorHeight(const LiveItemView& item) const;
    // The item's kind can be picked up; false for an unknown header or kind.
    bool CanPickUp(const LiveItemView& item) const;

    std::vector<LiveItemView> liveItems;
    std::vector<HeaderView> headers;
    std::vector<GiveCall> gives;
    std::vector<const ItemInstance*> removes;
};

}  // namespace bex
