#include "frontend/menu/CheckedEditSave.h"

#include <algorithm>

#include "common/DebugText.h"

namespace bex {

namespace {

struct TextField {
    const char* name;
    size_t offset;
    size_t characters;
};

constexpr TextField kTextFields[] = {
    {"name", 0, 20}, {"short name", 21, 10}, {"nickname", 32, 25}, {"faction", 69, 5}};

}  // namespace

uint8_t CheckedSlotStatus(const EditedSuperstarBlock& block, int slot) {
    if (slot < 0 || slot >= EditedSuperstarBlock::kSlots || !block.HasTag())
        return EditedSuperstarBlock::kEmptySlot;
    const uint8_t status = block.SlotStatus(slot);
    if (status > EditedSuperstarBlock::kEmptySlot) {
        DebugLine("Edit.bin: slot %d status %d is out of range; the slot reads as empty", slot,
                  status);
        return EditedSuperstarBlock::kEmptySlot;
    }
    return status;
}

std::string_view CheckedSlotName(const EditedSuperstarBlock& block, int slot) {
    return block.SlotName(slot);
}

EditedRecordBytes CheckedEditRecord(const EditedSuperstarBlock& block, int slot) {
    if (slot < 0 || slot >= EditedSuperstarBlock::kSlots) {
        DebugLine("Edit.bin: slot %d has no record; an empty one is used", slot);
        return {};
    }
    return CheckedEditRecord(block.Record(slot).Bytes(), "Edit.bin", slot);
}

EditedRecordBytes CheckedEditRecord(std::span<const uint8_t, EditedSuperstarRecord::kBytes> record,
                                    const char* where, int slot) {
    EditedRecordBytes copy{};
    std::copy(record.begin(), record.end(), copy.begin());
    for (const TextField& field : kTextFields) {
        const auto begin = copy.begin() + static_cast<long>(field.offset);
        const auto end = begin + static_cast<long>(field.characters);
        if (std::find(begin, end, uint8_t{0}) != end) continue;
        if (*end != 0)
            DebugLine("%s: slot %d %s has no end within %zu characters; it is cut there", where,
                      slot, field.name, field.characters);
        *end = 0;
    }
    return copy;
}

}  // namespace bex
