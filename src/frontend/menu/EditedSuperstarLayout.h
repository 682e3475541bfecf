#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace bex {

// Where each field of the edit save lies. The readers in EditedSuperstarBlock.h and the editor's
// packing both take their offsets from here.
namespace edit_block {
inline constexpr size_t kBytes = 7696;
inline constexpr int kSlots = 16;
inline constexpr size_t kLeadingReserved = 0;  // 4 bytes, written back as read
inline constexpr size_t kTag = 4;              // "KOFD1130" and its zero
inline constexpr size_t kTagBytes = 9;
inline constexpr size_t kStatuses = 13;
inline constexpr size_t kNames = 29;
inline constexpr size_t kNameBytes = 21;
inline constexpr size_t kDates = 365;
inline constexpr size_t kDateBytes = 6;
inline constexpr size_t kReserved461 = 461;
inline constexpr size_t kRecords = 462;
inline constexpr size_t kTrailingReserved = 7694;  // 2 bytes
// The slot directory the editor keeps a copy of: tag, statuses, names and dates.
inline constexpr size_t kDirectory = kTag;
inline constexpr size_t kDirectoryBytes = kReserved461 - kTag;
}  // namespace edit_block

namespace edit_record {
inline constexpr size_t kBytes = 452;
inline constexpr size_t kName = 0;        // 21
inline constexpr size_t kShortName = 21;  // 11
inline constexpr size_t kNickname = 32;   // 26
inline constexpr size_t kNicknameIndex = 58;
inline constexpr size_t kGender = 59;
inline constexpr size_t kPictureId = 60;
inline constexpr size_t kRelatedIds = 61;     // 4
inline constexpr size_t kRelationKinds = 65;  // 4
inline constexpr size_t kFaction = 69;        // 6
inline constexpr size_t kReserved75 = 75;
inline constexpr size_t kSignBoards = 76;  // 4 x 16 bits
inline constexpr size_t kVoice = 84;
inline constexpr size_t kReserved85 = 85;
inline constexpr size_t kBodyPartCodes = 86;  // 56
inline constexpr size_t kBoneScales = 142;    // 54
inline constexpr size_t kAbilities = 196;     // 14
inline constexpr size_t kHeightFeet = 210;
inline constexpr size_t kHeightInches = 211;
inline constexpr size_t kWeightLbs = 212;  // 16 bits
inline constexpr size_t kRemainingPoints = 214;
inline constexpr size_t kPointBudget = 215;
inline constexpr size_t kMoveIds = 216;        // 84 x 16 bits
inline constexpr size_t kEntranceBytes = 384;  // 49
inline constexpr size_t kHeadAndExtras = 433;  // 18
inline constexpr size_t kReserved451 = 451;

inline constexpr size_t kNameBytes = 21;
inline constexpr size_t kShortNameBytes = 11;
inline constexpr size_t kNicknameBytes = 26;
inline constexpr size_t kFactionBytes = 6;
inline constexpr int kRelated = 4;
inline constexpr int kSignBoardCount = 4;
inline constexpr int kAbilityCount = 14;
inline constexpr int kMoveCount = 84;
inline constexpr int kEntranceCount = 49;
// The profile bytes the editor stages before it copies them (0..85), and the ability and body
// bytes (196..215).
inline constexpr size_t kProfileBytes = kBodyPartCodes;
inline constexpr size_t kAbilityBytes = kMoveIds - kAbilities;
}  // namespace edit_record

// x, y, z scale of the 18 bones, each -50..50 (0 natural size): head, neck, chest, left
// shoulder, upper arm, forearm, hand, right shoulder, upper arm, forearm, hand, waist, left
// thigh, lower leg, foot, right thigh, lower leg, foot.
struct BoneScaleRecord {
    static constexpr int kBones = 18;
    static constexpr size_t kBytes = 54;
    std::array<std::array<int8_t, 3>, kBones> bones{};
};

// What the editor keeps beside the body codes to restore the four head slots exactly: the six
// accessories (255 none), then model, texture and colour of hair, face, mask and fourth head
// part. The match reads only the accessories.
struct HeadAndExtrasRecord {
    static constexpr size_t kBytes = 18;
    static constexpr int kAccessories = 6;
    static constexpr int kHeadSlots = 4;
    std::array<uint8_t, kAccessories> accessories{};
    std::array<uint8_t, kHeadSlots> partModels{};
    std::array<uint8_t, kHeadSlots> partTextures{};
    std::array<uint8_t, kHeadSlots> colours{};
};

}  // namespace bex
