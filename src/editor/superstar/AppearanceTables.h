#pragma once
#include <array>
#include <cstdint>

#include "editor/superstar/AppearanceData.h"
#include "frontend/menu/EditedSuperstarLayout.h"

namespace bex {

// The body-code triple of each part slot (the triples do not follow the editor's part order);
// -1 for the four head slots, which fold into triples 0 and 1 and are kept whole in the
// head-and-extras record.
inline constexpr std::array<int8_t, kAppearancePartSlots> kPartSlotTriple = {
    -1, -1, -1, -1, 2, 9, 6, 7, 8, 3, 4, 5, 13, 14, 15, 10, 11, 12};
inline constexpr int kFaceTriple = 0;
inline constexpr int kHairTriple = 1;
inline constexpr int kMaskBodyCopyTriple = 16;
inline constexpr int kChestCopyTriple = 17;
// Mask models follow the hair models in the hair file's numbering.
inline constexpr int kMaskModelBase = 31;

// The bone-scale triple each item block reads back: the five head blocks share the head's.
inline constexpr std::array<int8_t, kItemBlocks> kItemBlockScaleTriple = {
    0, 0, 0, 0, 0, 2, 11, 8, 9, 10, 4, 5, 6, 15, 16, 17, 12, 13, 14, 1, 7, 3};
// The item block each bone is saved from: the face for the head, the neck and shoulder items
// (blocks 19, 20, 21) for theirs.
inline constexpr std::array<int8_t, BoneScaleRecord::kBones> kBoneItemBlock = {
    1, 19, 5, 21, 10, 11, 12, 20, 7, 8, 9, 6, 16, 17, 18, 13, 14, 15};
// The item blocks of hair, face, mask and fourth head part, whose colours the head-and-extras
// record keeps.
inline constexpr std::array<int8_t, HeadAndExtrasRecord::kHeadSlots> kHeadItemBlocks = {0, 1, 2, 4};

}  // namespace bex
