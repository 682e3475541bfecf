#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "frontend/menu/EditedSuperstarBlock.h"

namespace bex {

class RosterPicturePanel;
class SuperstarCarousel;

// The edited-superstar slot list that every select offers: entry 0 "Back", entries 1..16 the
// slots of the edit save, "Not In Use" beyond.
namespace edited_slots {
constexpr uint8_t kBack = 119;
constexpr uint8_t kHardDisk = 117;
constexpr uint8_t kFirstStorage = 109;
constexpr int kStorageDevices = 8;
constexpr uint8_t kNoData = 124;
constexpr uint8_t kNotInUse = 125;
constexpr int kFirstSlotEntry = 1;
}  // namespace edited_slots

// A storage ring's entries: "Back", the hard disk, the eight storage devices, "No Data" beyond.
void FillStorageList(std::span<uint8_t> list);
// The slot list before any edit save is read: "Back", sixteen "No Data", "Not In Use" beyond.
void ResetEditedSlotList(std::span<uint8_t> list);

using EditBlockSpan = std::span<uint8_t, EditedSuperstarBlock::kBytes>;

// Reads the edit save of the first device into the front end's edit buffer and copies it into
// `copy`. A missing file or a read the storage layer refused zeroes only `copy`: the shared
// buffer keeps what it held, so a later editor save cannot write a zeroed block back.
bool ReadEditSaveCopy(EditBlockSpan copy);

// Fills `list` from `copy`: a used slot shows its picture id and is the only kind of entry left
// enabled in `ring`; the rest read "No Data". The ring and the panel are handed the list. False
// when the copy has no tag (no slot offered).
bool FillEditedSlotList(std::span<const uint8_t, EditedSuperstarBlock::kBytes> copy,
                        std::span<uint8_t> list, SuperstarCarousel* ring,
                        RosterPicturePanel* panel);

// Both steps, as a select opens its slot list.
bool LoadEditedSlotList(EditBlockSpan copy, std::span<uint8_t> list, SuperstarCarousel* ring,
                        RosterPicturePanel* panel);

// The name line of list entry `index` holding `id`: "Back", "No Data", "Not In Use", or the
// slot's name; empty for an entry that is none of these.
std::string_view EditedSlotText(const EditedSuperstarBlock& block, uint8_t id, int index);

}  // namespace bex
