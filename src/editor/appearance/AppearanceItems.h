#pragma once
#include <cstdint>

namespace bex {

// The branch chosen on the appearance mode carousel.
enum AppearanceMode : uint8_t {
    kNoAppearanceMode = 0,
    kBodyPartsMode = 1,
    kAccessoriesMode = 2,
};

// The body part group chosen on the parts carousel (plate p >= 2 gives group p - 1).
enum AppearanceGroup : uint8_t {
    kNoAppearanceGroup = 0,
    kHeadGroup = 1,
    kBodyGroup = 2,
    kRightArmGroup = 3,
    kLeftArmGroup = 4,
    kRightLegGroup = 5,
    kLeftLegGroup = 6,
    kAppearanceGroups = 7,
};

// The tabs of a part page; Color / Pattern is edited in place on the tab row.
enum PartPageTab : uint8_t {
    kModelTab = 0,
    kTextureTab = 1,
    kScaleTab = 2,
    kColourTab = 3,
    kPartPageTabs = 4,
};

// The carousel whose plate opens an item.
enum class AppearanceMenu : uint8_t { kNone, kParts, kAccessories, kGroup };

// What an item page shows: a list (presets, skin swatches, an accessory list) or the part tabs.
enum class AppearancePage : uint8_t { kNone, kList, kPart };

inline constexpr int kAppearanceItems = 31;  // 1..30; 0 is "no page open"
inline constexpr uint8_t kEasySettingItem = 1;
inline constexpr uint8_t kSkinColourItem = 2;
inline constexpr uint8_t kFirstPartItem = 3;
inline constexpr uint8_t kLastHeadItem = 7;
inline constexpr uint8_t kLastBodyPartItem = 21;
inline constexpr uint8_t kFirstAccessoryItem = 22;
inline constexpr uint8_t kWeaponItem = 27;
inline constexpr uint8_t kNeckItem = 28;
inline constexpr uint8_t kLastAppearanceItem = 30;

inline constexpr uint8_t TabBit(PartPageTab tab) {
    return static_cast<uint8_t>(1u << tab);
}
inline constexpr uint8_t kAllTabs = 0x0F;

// One row of the item table: how the item is reached and what it edits. -1 where the item has
// none.
struct AppearanceItemRow {
    // Under "Menu\plate_tex\CSS_app\"; null when no plate opens the item.
    const char* plate = nullptr;
    AppearanceMenu menu = AppearanceMenu::kNone;
    // For a group plate, the group; otherwise none.
    AppearanceGroup group = kNoAppearanceGroup;
    int8_t partSlot = -1;
    int8_t accessory = -1;
    int8_t itemBlock = -1;
    // The "EDnn" (or, for accessories, "EA0n") list number of each body set.
    int8_t maleList = -1;
    int8_t femaleList = -1;
    int8_t previewPart = -1;
    AppearancePage page = AppearancePage::kNone;
    // PartPageTab bits a part page accepts.
    uint8_t tabs = 0;
};

// The row of item 1..30; an empty row for 0 and anything past 30.
const AppearanceItemRow& AppearanceItemInfo(int item);

// The item a group plate opens (the body's last three plates are the neck and shoulders); 0 for
// a plate or group that opens none.
uint8_t GroupPlateItem(AppearanceGroup group, int plate);

// The five head items share one scale; these are their item blocks.
inline constexpr int kHeadScaleBlocks = 5;
inline constexpr bool IsHeadItem(int item) {
    return item >= kFirstPartItem && item <= kLastHeadItem;
}

}  // namespace bex
