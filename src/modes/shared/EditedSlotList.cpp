/*
 * Builds the entry id lists that a select's storage ring and edited-superstar ring show. The edit
 * save goes from the storage device into the shared edit buffer and on into the caller's copy,
 * where the used records are checked; the slot list is then filled from that copy alone. Reading
 * must therefore come before filling, the order LoadEditedSlotList keeps.
 */
#include "modes/shared/EditedSlotList.h"

#include <algorithm>
#include <iterator>

#include "frontend/menu/CheckedEditSave.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace edited_slots;
constexpr int kSlots = EditedSuperstarBlock::kSlots;
// The storage entry chosen never changes which file is read.
constexpr int kSaveDevice = 0;

}  // namespace

// Entries 2..9 get the ids 109..116. Each write is bounded by the list's size, so a short list is
// cut off rather than overrun.
void FillStorageList(std::span<uint8_t> list) {
    std::fill(list.begin(), list.end(), kNoData);
    const uint8_t head[] = {kBack, kHardDisk};
    for (size_t e = 0; e < list.size() && e < std::size(head); ++e)
        list[e] = head[e];
    for (int k = 0; k < kStorageDevices; ++k) {
        const size_t entry = std::size(head) + static_cast<size_t>(k);
        if (entry < list.size()) list[entry] = static_cast<uint8_t>(kFirstStorage + k);
    }
}

void ResetEditedSlotList(std::span<uint8_t> list) {
    std::fill(list.begin(), list.end(), kNotInUse);
    for (size_t e = 0; e < list.size() && e <= static_cast<size_t>(kSlots); ++e)
        list[e] = e == 0 ? kBack : kNoData;
}

bool ReadEditSaveCopy(EditBlockSpan copy) {
    StorageDevices& storage = Shell().storage;
    const std::span<uint8_t> shared = Shell().settings.EditBuffer();
    // The sizes are compared first because the std::copy below writes shared.size() bytes into
    // `copy`. The read is tried only once the file is known to exist.
    const bool read = shared.size() == copy.size() && storage.SaveExists(kSaveDevice, kEditSave) &&
                      storage.ReadSave(kSaveDevice, kEditSave);
    if (read) {
        std::copy(shared.begin(), shared.end(), copy.begin());
        // Each used record is checked here, once per read, and kept checked: the selects draw
        // from the copy every frame and must not report a foreign record every frame.
        const EditedSuperstarBlock block(copy);
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!block.SlotUsed(slot)) continue;
            const EditedRecordBytes checked = CheckedEditRecord(block, slot);
            std::copy(checked.begin(), checked.end(),
                      copy.begin() +
                          static_cast<std::ptrdiff_t>(EditedSuperstarBlock::RecordOffset(slot)));
        }
    } else {
        std::fill(copy.begin(), copy.end(), uint8_t{0});
    }
    return read;
}

bool FillEditedSlotList(std::span<const uint8_t, EditedSuperstarBlock::kBytes> copy,
                        std::span<uint8_t> list, SuperstarCarousel* ring,
                        RosterPicturePanel* panel) {
    const EditedSuperstarBlock block(copy);
    const bool tagged = block.HasTag();
    std::fill(list.begin(), list.end(), kNotInUse);
    if (!list.empty()) list[0] = kBack;
    // Entries enabled by an earlier opening must not stay choosable over "No Data".
    if (ring) ring->DisableAll();
    for (int k = 0; k < kSlots; ++k) {
        const size_t entry = static_cast<size_t>(kFirstSlotEntry + k);
        if (entry >= list.size()) break;
        // Without the tag the slot's status is not asked for and the slot counts as empty. With
        // it, a status below kEmptySlot is the picture id to show; anything from there up becomes
        // "No Data".
        const uint8_t status =
            tagged ? CheckedSlotStatus(block, k) : EditedSuperstarBlock::kEmptySlot;
        const bool used = status < EditedSuperstarBlock::kEmptySlot;
        list[entry] = used ? status : kNoData;
        // The ring numbers its entries as the list does, so slot 0 is re-enabled as entry 1.
        if (used && ring) ring->SetDisabled(static_cast<int>(entry), 0);
    }
    // The length handed to the ring is capped at kEntries, so a longer list reaches it only in
    // part.
    const int length = static_cast<int>(std::min<size_t>(list.size(), SuperstarCarousel::kEntries));
    if (ring) ring->SetEntries(list.data(), length);
    if (panel) panel->SetIds(list.data());
    return tagged;
}

bool LoadEditedSlotList(EditBlockSpan copy, std::span<uint8_t> list, SuperstarCarousel* ring,
                        RosterPicturePanel* panel) {
    // The result can be dropped: a failed read has already zeroed `copy`, and the caller is told
    // about the tag instead.
    ReadEditSaveCopy(copy);
    return FillEditedSlotList(copy, list, ring, panel);
}

// A used slot's id is its picture and does not tell which slot it is, so the name is found by
// position: entry 1 is slot 0, entry 16 is slot 15.
std::string_view EditedSlotText(const EditedSuperstarBlock& block, uint8_t id, int index) {
    if (id == kBack) return "Back";
    if (id == kNoData) return "No Data";
    if (id == kNotInUse) return "Not In Use";
    // Only the sixteen slot entries name a slot.
    if (id >= EditedSuperstarBlock::kEmptySlot || index < kFirstSlotEntry ||
        index >= kFirstSlotEntry + kSlots)
        return {};
    return CheckedSlotName(block, index - kFirstSlotEntry);
}

}  // namespace bex
