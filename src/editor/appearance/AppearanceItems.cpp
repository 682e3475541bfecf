/*
 * Holds the fixed table that tells, for each appearance item, which menu plate opens it, which
 * slots and lists it edits and which tabs its page offers. Small constexpr builders fill the rows,
 * so that the fields a kind of item lacks are set to -1 in one place. The position in the table is
 * the item number, so rows cannot be moved or inserted without changing the item constants and the
 * group tables. Lookups check their range and fall back to the empty row or to item 0.
 */
#include "editor/appearance/AppearanceItems.h"

#include <array>
#include <cstddef>

namespace bex {

namespace {

using M = AppearanceMenu;
using P = AppearancePage;
constexpr uint8_t kModelAndScale = TabBit(kModelTab) | TabBit(kScaleTab);
constexpr uint8_t kScaleOnly = TabBit(kScaleTab);

// Without a plate the menu and the group are both cleared, whatever group was passed. Item 7 is
// such a row: it names the head group, yet no group plate leads to it.
constexpr AppearanceItemRow Part(const char* plate, AppearanceGroup group, int8_t slot,
                                 int8_t block, int8_t male, int8_t female, int8_t preview,
                                 uint8_t tabs = kAllTabs) {
    return {plate,
            plate ? M::kGroup : M::kNone,
            plate ? group : kNoAppearanceGroup,
            slot,
            -1,
            block,
            male,
            female,
            preview,
            P::kPart,
            tabs};
}

// The number n serves as the accessory index and as the list number of both body sets.
constexpr AppearanceItemRow Accessory(const char* plate, int8_t n) {
    return {plate, M::kAccessories, kNoAppearanceGroup, -1, n, -1, n, n, -1, P::kList, 0};
}

// These rows have an item block but no part slot or model list, so scale is the one tab they
// accept.
constexpr AppearanceItemRow Shoulder(const char* plate, int8_t block) {
    return {plate, M::kGroup, kBodyGroup, -1, -1, block, -1, -1, -1, P::kPart, kScaleOnly};
}

// Items 8..21 read the list of the same number for both body sets; item 7 has its own.
const std::array<AppearanceItemRow, kAppearanceItems> kItems = {{
    {},
    {"p_easy_settings", M::kParts, kNoAppearanceGroup, -1, -1, -1, -1, -1, -1, P::kList, 0},
    {"p_skin_color", M::kParts, kNoAppearanceGroup, -1, -1, -1, -1, -1, -1, P::kList, 0},
    Part("p_hair_style", kHeadGroup, 0, 0, 17, 17, 17),
    Part("p_face", kHeadGroup, 1, 1, 8, 8, 16),
    Part("p_mask", kHeadGroup, 2, 2, 18, 18, 18),
    {nullptr, M::kNone, kNoAppearanceGroup, -1, -1, 3, -1, -1, -1, P::kNone, 0},
    Part(nullptr, kHeadGroup, 3, 4, 19, 17, 19, kModelAndScale),
    Part("p_chest", kBodyGroup, 4, 5, 0, 0, 0),
    Part("p_waist", kBodyGroup, 5, 6, 1, 1, 7),
    Part("p_right_u_arm", kRightArmGroup, 6, 7, 5, 5, 4),
    Part("p_right_f_arm", kRightArmGroup, 7, 8, 6, 6, 5),
    Part("p_right_hand", kRightArmGroup, 8, 9, 7, 7, 6),
    Part("p_left_u_arm", kLeftArmGroup, 9, 10, 2, 2, 1),
    Part("p_left_f_arm", kLeftArmGroup, 10, 11, 3, 3, 2),
    Part("p_left_hand", kLeftArmGroup, 11, 12, 4, 4, 3),
    Part("p_right_thigh", kRightLegGroup, 12, 13, 12, 12, 11),
    Part("p_right_leg_v", kRightLegGroup, 13, 14, 13, 13, 12),
    Part("p_right_foot", kRightLegGroup, 14, 15, 14, 14, 13),
    Part("p_left_thigh", kLeftLegGroup, 15, 16, 9, 9, 8),
    Part("p_left_leg_v", kLeftLegGroup, 16, 17, 10, 10, 9),
    Part("p_left_foot", kLeftLegGroup, 17, 18, 11, 11, 10),
    Accessory("p_head_g", 0),
    Accessory("p_face", 1),
    Accessory("p_neck", 2),
    Accessory("p_shoulder", 3),
    Accessory("p_body_s", 4),
    Accessory("p_f_weapon", 5),
    Shoulder("p_neck", 19),
    Shoulder("p_r_shoulder", 20),
    Shoulder("p_l_shoulder", 21),
}};

// The first item of each group's plates, by AppearanceGroup.
constexpr std::array<uint8_t, kAppearanceGroups> kGroupFirstItem = {0, 3, 8, 10, 13, 16, 19};
// The body counts five plates, although only its first two items, 8 and 9, follow each other in
// the table.
constexpr std::array<uint8_t, kAppearanceGroups> kGroupPlates = {0, 3, 5, 3, 3, 3, 3};

}  // namespace

const AppearanceItemRow& AppearanceItemInfo(int item) {
    if (item < 0 || item >= kAppearanceItems) return kItems[0];
    return kItems[static_cast<std::size_t>(item)];
}

uint8_t GroupPlateItem(AppearanceGroup group, int plate) {
    // The group is checked before it indexes the plate counts. Group 0 has no plates, so it gives
    // 0 for any plate.
    if (group >= kAppearanceGroups || plate < 0 || plate >= kGroupPlates[group]) return 0;
    // Body plates 2 to 4 continue at items 28 to 30. Elsewhere the plate is added to the group's
    // first item, so plate 2 of the right arm gives 10 + 2 = 12.
    if (group == kBodyGroup && plate >= 2) return static_cast<uint8_t>(plate + kNeckItem - 2);
    return static_cast<uint8_t>(kGroupFirstItem[group] + plate);
}

}  // namespace bex
