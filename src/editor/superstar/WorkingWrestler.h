#pragma once
#include <array>
#include <cstdint>

#include "editor/superstar/AppearanceData.h"
#include "frontend/menu/EditedSuperstarLayout.h"
#include "match/body/EditPartList.h"

namespace bex {

// The four profile texts, NUL-terminated in their fields.
struct ProfileTexts {
    std::array<char, edit_record::kNameBytes> name{};
    std::array<char, edit_record::kShortNameBytes> shortName{};
    std::array<char, edit_record::kNicknameBytes> nickname{};
    std::array<char, edit_record::kFactionBytes> faction{};
};

// The superstar being edited: what every category changes, what the save packs into a record
// and the preview is built from. Value-initialised: a fresh one is all zero.
struct WorkingWrestler {
    // Profile.
    ProfileTexts profile;
    // What the name pages undo to; kept equal to `profile` when set up or unpacked.
    ProfileTexts profileBackup;
    uint8_t editPosition = 0;
    uint8_t editPositionSpare = 0;
    // Record bytes 0..85 as the save stages them.
    std::array<uint8_t, edit_record::kProfileBytes> profileStaging{};
    uint8_t nicknameIndex = 0;
    uint8_t gender = 0;
    uint8_t pictureId = 0;
    uint8_t pictureCopy = 0;
    // The first four are saved.
    std::array<uint8_t, 6> relatedIds{};
    std::array<uint8_t, 6> relationKinds{};
    std::array<uint16_t, edit_record::kSignBoardCount> signBoards{};
    // 1..10; the record holds voice - 1.
    uint8_t voice = 0;
    uint8_t allySlotCell = 0;
    uint8_t cardRosterId = 0;
    uint8_t signSlotCell = 0;
    uint8_t cardView = 0;
    uint8_t cardFlipCounter = 0;
    uint16_t cardPosition = 0;

    // Abilities and body.
    // Record bytes 196..215 as the save stages them.
    std::array<uint8_t, edit_record::kAbilityBytes> abilityStaging{};
    std::array<uint8_t, edit_record::kAbilityCount> abilities{};
    uint8_t remainingPoints = 0;
    uint8_t pointBudget = 0;
    uint8_t heightFeet = 0;
    uint8_t heightInches = 0;
    uint16_t weightLbs = 0;
    // Ability page bytes the reset leaves alone, then its two flags.
    std::array<uint8_t, 4> abilityPageBytes{};
    std::array<uint8_t, 2> abilityPageFlags{};
    // 1 male body set, 2 female.
    uint8_t bodyGender = 0;
    // The scale page's copy of item block 1's scale.
    std::array<int8_t, 3> scaleBackup{};
    // Skin type 0..2.
    uint8_t bodyByte = 0;
    // Built at save time.
    BodyPartCodes bodyPartCodes;
    BoneScaleRecord boneScales;

    // Appearance.
    std::array<uint8_t, 64> appearanceUnlockMask{};
    // 0: no model.
    std::array<uint8_t, kAppearancePartSlots> partModels{};
    std::array<uint8_t, kAppearancePartSlots> partTextures{};
    std::array<uint8_t, kAccessoryCount> accessories{};
    std::array<ItemBlock, kItemBlocks> itemBlocks{};

    // Moves and entrance.
    std::array<uint16_t, edit_record::kMoveCount> moveIds{};
    std::array<uint8_t, edit_record::kEntranceCount> entranceBytes{};
    std::array<uint8_t, edit_record::kEntranceCount> entranceBackup{};
    uint8_t entranceSpare = 0;
    // Built at save time.
    HeadAndExtrasRecord headAndExtras;
};

}  // namespace bex
