#include "frontend/menu/EditedSuperstarBlock.h"

#include <algorithm>
#include <cstring>

namespace bex {

namespace {
const std::array<uint8_t, EditedSuperstarRecord::kBytes> kEmptyRecord{};
}

std::string_view EditedSuperstarRecord::Text(size_t offset, size_t size) const {
    const auto* begin = reinterpret_cast<const char*>(bytes_.data() + offset);
    return {begin, static_cast<size_t>(std::find(begin, begin + size, '\0') - begin)};
}

std::array<uint8_t, EditedSuperstarRecord::kItems> EditedSuperstarRecord::ItemSet() const {
    std::array<uint8_t, kItems> items{};
    std::copy_n(bytes_.begin() + 433, kItems, items.begin());
    return items;
}

bool EditedSuperstarBlock::HasTag() const {
    return std::memcmp(bytes_.data() + kTagOffset, kTag, sizeof(kTag)) == 0;
}

uint8_t EditedSuperstarBlock::SlotStatus(int slot) const {
    return IsSlot(slot) ? bytes_[kStatusOffset + static_cast<size_t>(slot)] : kEmptySlot;
}

std::string_view EditedSuperstarBlock::SlotName(int slot) const {
    if (!IsSlot(slot)) return {};
    const auto* begin = reinterpret_cast<const char*>(bytes_.data() + kNameOffset +
                                                      kSlotNameBytes * static_cast<size_t>(slot));
    return {begin, static_cast<size_t>(std::find(begin, begin + kSlotNameLength, '\0') - begin)};
}

EditedSuperstarRecord EditedSuperstarBlock::Record(int slot) const {
    if (!IsSlot(slot)) return EditedSuperstarRecord(kEmptyRecord);
    return EditedSuperstarRecord(
        bytes_.subspan(RecordOffset(slot)).first<EditedSuperstarRecord::kBytes>());
}

}  // namespace bex
