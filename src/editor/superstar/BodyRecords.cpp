/*
 * Packs the look of the working wrestler into three records and writes those records out as bytes.
 * BuildBodyRecords fills them from the wrestler's parts, item blocks and accessories, and the
 * Write functions only copy what a record holds, so it has to run again after a change. The body
 * codes have one place for face or fourth head part and one for hair or mask, so the
 * head-and-extras record keeps all four.
 */
#include "editor/superstar/BodyRecords.h"

#include <algorithm>

#include "editor/superstar/AppearanceTables.h"

namespace bex {

namespace {

using Triple = std::array<uint8_t, 3>;

Triple SlotTriple(const PartAppearance& a, int slot) {
    const size_t s = static_cast<size_t>(slot);
    return {a.models[s], a.textures[s], a.colours[s]};
}

}  // namespace

PartAppearance AppearanceOf(const WorkingWrestler& wrestler) {
    PartAppearance appearance;
    appearance.models = wrestler.partModels;
    appearance.textures = wrestler.partTextures;
    // Colours are held by item block, not by part slot, and the two part ways from slot 3 on: slot
    // 4 reads block 5.
    for (int slot = 0; slot < kAppearancePartSlots; ++slot)
        appearance.colours[static_cast<size_t>(slot)] =
            wrestler.itemBlocks[static_cast<size_t>(PartSlotItemBlock(slot))].colour;
    appearance.bodyGender = wrestler.bodyGender;
    appearance.skin = wrestler.bodyByte;
    return appearance;
}

BodyPartCodes PackBodyPartCodes(const PartAppearance& a) {
    BodyPartCodes codes;
    codes.gender = a.bodyGender > 1 ? 1 : 0;
    codes.bodyType = a.skin;
    for (int slot = 0; slot < kAppearancePartSlots; ++slot) {
        const int triple = kPartSlotTriple[static_cast<size_t>(slot)];
        // The chest, slot 4, goes to triple 2. Head slots have -1 and are folded in below.
        if (triple >= 0) codes.parts[static_cast<size_t>(triple)] = SlotTriple(a, slot);
    }
    Triple face = SlotTriple(a, kFaceSlot);
    // A fourth head part takes the face's place. Its model counts from 1, with 0 for none, so
    // model 3 with texture 1 is stored as 2 and 0; the colour stays as it is.
    if (a.models[kFourthHeadPartSlot] != 0) {
        face = SlotTriple(a, kFourthHeadPartSlot);
        --face[0];
        --face[1];
    }
    codes.parts[kFaceTriple] = face;
    Triple hair = SlotTriple(a, kHairStyleSlot);
    // A mask replaces the hair and is numbered after the hair models: mask 2 becomes 33.
    if (a.models[kMaskSlot] != 0) {
        hair = SlotTriple(a, kMaskSlot);
        hair[0] = static_cast<uint8_t>(hair[0] + kMaskModelBase);
    }
    codes.parts[kHairTriple] = hair;
    // Copied after the mask has been folded in, so it repeats the model actually used.
    codes.parts[kMaskBodyCopyTriple] = {hair[0], 0, 0};
    codes.parts[kChestCopyTriple] = {a.models[kChestSlot], 0, 0};
    return codes;
}

void BuildBodyRecords(WorkingWrestler& wrestler) {
    wrestler.bodyPartCodes = PackBodyPartCodes(AppearanceOf(wrestler));
    for (size_t bone = 0; bone < kBoneItemBlock.size(); ++bone)
        wrestler.boneScales.bones[bone] =
            wrestler.itemBlocks[static_cast<size_t>(kBoneItemBlock[bone])].scale;
    HeadAndExtrasRecord& extras = wrestler.headAndExtras;
    extras.accessories = wrestler.accessories;
    for (size_t h = 0; h < HeadAndExtrasRecord::kHeadSlots; ++h) {
        extras.partModels[h] = wrestler.partModels[h];
        extras.partTextures[h] = wrestler.partTextures[h];
        // The table is needed for the fourth head part: index 3 reads block 4.
        extras.colours[h] = wrestler.itemBlocks[static_cast<size_t>(kHeadItemBlocks[h])].colour;
    }
}

void WriteBodyPartCodes(const BodyPartCodes& codes, std::span<uint8_t, 56> bytes) {
    bytes[0] = codes.gender;
    bytes[1] = codes.bodyType;
    // Two leading bytes, then three per triple, so triple 17 fills bytes 53 to 55, the last of the
    // 56.
    for (size_t t = 0; t < codes.parts.size(); ++t)
        std::copy(codes.parts[t].begin(), codes.parts[t].end(), bytes.begin() + 2 + 3 * t);
}

void WriteBoneScales(const BoneScaleRecord& scales,
                     std::span<uint8_t, BoneScaleRecord::kBytes> bytes) {
    // Three scales per bone: byte 4 is the second scale of bone 1. Negative scales keep their bit
    // pattern, so -50 is stored as 206.
    for (size_t i = 0; i < BoneScaleRecord::kBytes; ++i)
        bytes[i] = static_cast<uint8_t>(scales.bones[i / 3][i % 3]);
}

void WriteHeadAndExtras(const HeadAndExtrasRecord& extras,
                        std::span<uint8_t, HeadAndExtrasRecord::kBytes> bytes) {
    // Each copy starts where the last one ended, so the order of these calls is the byte layout.
    auto out = std::copy(extras.accessories.begin(), extras.accessories.end(), bytes.begin());
    out = std::copy(extras.partModels.begin(), extras.partModels.end(), out);
    out = std::copy(extras.partTextures.begin(), extras.partTextures.end(), out);
    std::copy(extras.colours.begin(), extras.colours.end(), out);
}

}  // namespace bex
