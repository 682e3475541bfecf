#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "editor/superstar/WorkingWrestler.h"

namespace bex {

// An appearance as the body codes are packed from it: model, texture and colour of each part
// slot, the body set (1 male, 2 female) and the skin type. The preview, its partner and the
// save all pack through PackBodyPartCodes, so each builds the part list a match would.
struct PartAppearance {
    std::array<uint8_t, kAppearancePartSlots> models{};
    std::array<uint8_t, kAppearancePartSlots> textures{};
    std::array<uint8_t, kAppearancePartSlots> colours{};
    uint8_t bodyGender = 1;
    uint8_t skin = 0;
};

// The wrestler's appearance; each slot's colour is that of its item block.
PartAppearance AppearanceOf(const WorkingWrestler& wrestler);
// A mask replaces the hair in its body file (as model + 31, repeated in the mask triple) and a
// fourth head part replaces the face (its numbers counted from 1).
BodyPartCodes PackBodyPartCodes(const PartAppearance& appearance);
// The wrestler's body codes, bone scales and head-and-extras record, as the save writes them.
void BuildBodyRecords(WorkingWrestler& wrestler);

// The 56 record bytes of the codes.
void WriteBodyPartCodes(const BodyPartCodes& codes, std::span<uint8_t, 56> bytes);
void WriteBoneScales(const BoneScaleRecord& scales,
                     std::span<uint8_t, BoneScaleRecord::kBytes> bytes);
void WriteHeadAndExtras(const HeadAndExtrasRecord& extras,
                        std::span<uint8_t, HeadAndExtrasRecord::kBytes> bytes);

}  // namespace bex
