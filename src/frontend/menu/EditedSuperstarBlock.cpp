/*
 * Decodes the edit save image in place, one record or slot field at a time. The block picks a
 * slot's status, name, date or record from the image, and the record then cuts texts, body codes
 * and scales out of its own bytes. Both classes hold only a span, so the buffer must outlive them
 * and the texts they return. Slot and part numbers are checked before they become offsets; the
 * values read are passed on without a range check.
 */
#include "frontend/menu/EditedSuperstarBlock.h"

#include <algorithm>
#include <cstring>

#include "shell/save/EditSaveTag.h"

namespace bex {

namespace {
// Lives as long as the program because a record keeps only a span: Record can return a view of it
// for a bad slot without dangling.
const std::array<uint8_t, EditedSuperstarRecord::kBytes> kEmptyRecord{};
}

// When no zero is found, std::find returns the end of the range, so the length becomes the full
// size: a short name without its zero gives all 11 characters.
std::string_view EditedSuperstarRecord::Text(size_t offset, size_t size) const {
    const auto* begin = reinterpret_cast<const char*>(bytes_.data() + offset);
    return {begin, static_cast<size_t>(std::find(begin, begin + size, '\0') - begin)};
}

std::array<uint8_t, EditedSuperstarRecord::kItems> EditedSuperstarRecord::ItemSet() const {
    std::array<uint8_t, kItems> items{};
    std::copy_n(bytes_.begin() + 433, kItems, items.begin());
    return items;
}

std::array<uint8_t, 3> EditedSuperstarRecord::PartTriple(int k) const {
    if (!InRange(k, kBodyParts)) return {};
    // The triples start after the gender and skin bytes at 86 and 87. Part 17 begins at 88 + 51 =
    // 139 and ends at 141, just before the bone scales at 142.
    const size_t at = 88 + 3 * static_cast<size_t>(k);
    return {bytes_[at], bytes_[at + 1], bytes_[at + 2]};
}

BodyPartCodes EditedSuperstarRecord::PartCodes() const {
    ::bex::BodyPartCodes codes;
    codes.gender = BodyGenderFlag();
    codes.bodyType = SkinType();
    for (int k = 0; k < kBodyParts; ++k)
        codes.parts[static_cast<size_t>(k)] = PartTriple(k);
    return codes;
}

BoneScaleRecord EditedSuperstarRecord::BoneScales() const {
    BoneScaleRecord scales;
    // Three bytes per bone in x, y, z order: i = 5 fills bones[1][2] from byte 147. The cast
    // restores the sign, so a stored 206 reads as -50.
    for (size_t i = 0; i < BoneScaleRecord::kBytes; ++i)
        scales.bones[i / 3][i % 3] = static_cast<int8_t>(bytes_[edit_record::kBoneScales + i]);
    return scales;
}

HeadAndExtrasRecord EditedSuperstarRecord::HeadAndExtras() const {
    HeadAndExtrasRecord extras;
    // The 18 bytes split 6 + 4 + 4 + 4. The first six are the same bytes ItemSet returns.
    const uint8_t* at = bytes_.data() + edit_record::kHeadAndExtras;
    std::copy_n(at, 6, extras.accessories.begin());
    std::copy_n(at + 6, 4, extras.partModels.begin());
    std::copy_n(at + 10, 4, extras.partTextures.begin());
    std::copy_n(at + 14, 4, extras.colours.begin());
    return extras;
}

bool EditedSuperstarBlock::HasTag() const {
    return HasEditSaveTag(bytes_);
}

// Reads the raw byte without looking at the tag; SlotUsed combines the two.
uint8_t EditedSuperstarBlock::SlotStatus(int slot) const {
    return IsSlot(slot) ? bytes_[kStatusOffset + static_cast<size_t>(slot)] : kEmptySlot;
}

std::string_view EditedSuperstarBlock::SlotName(int slot) const {
    if (!IsSlot(slot)) return {};
    const auto* begin = reinterpret_cast<const char*>(bytes_.data() + kNameOffset +
                                                      kSlotNameBytes * static_cast<size_t>(slot));
    return {begin, static_cast<size_t>(std::find(begin, begin + kSlotNameLength, '\0') - begin)};
}

std::array<uint8_t, edit_block::kDateBytes> EditedSuperstarBlock::SlotDate(int slot) const {
    std::array<uint8_t, edit_block::kDateBytes> date{};
    if (IsSlot(slot))
        std::copy_n(
            bytes_.begin() + static_cast<long>(edit_block::kDates +
                                               edit_block::kDateBytes * static_cast<size_t>(slot)),
            date.size(), date.begin());
    return date;
}

std::array<uint8_t, 4> EditedSuperstarBlock::LeadingReserved() const {
    return {bytes_[0], bytes_[1], bytes_[2], bytes_[3]};
}

std::array<uint8_t, 2> EditedSuperstarBlock::TrailingReserved() const {
    return {bytes_[edit_block::kTrailingReserved], bytes_[edit_block::kTrailingReserved + 1]};
}

EditedSuperstarRecord EditedSuperstarBlock::Record(int slot) const {
    if (!IsSlot(slot)) return EditedSuperstarRecord(kEmptyRecord);
    // Slot 15 starts at 462 + 452 * 15 = 7242 and ends at 7694, where the two trailing reserved
    // bytes begin.
    return EditedSuperstarRecord(
        bytes_.subspan(RecordOffset(slot)).first<EditedSuperstarRecord::kBytes>());
}

}  // namespace bex
