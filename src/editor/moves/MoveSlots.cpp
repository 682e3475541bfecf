// The moves category's tree, lists and slots: where the menu path leads, which records the
// current group holds, and what a confirm in the list window puts into the move slots.
#include "editor/MovePlateCounts.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/MoveTree.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

constexpr int kRowsPerPage = 8;
constexpr int kFirstLeafCarousel = move_plates::kLevel3Nodes + move_plates::kLevel4Nodes;

}  // namespace

int8_t MoveCategory::MoveLevel4Node() const {
    return static_cast<int8_t>(move_tree::Level4Node(moveMenuPath));
}

int8_t MoveCategory::MoveLevel5Node() const {
    return static_cast<int8_t>(move_tree::Level5Node(moveMenuPath));
}

int8_t MoveCategory::CurrentMoveGroup() const {
    return static_cast<int8_t>(move_tree::GroupAt(moveMenuPath));
}

uint16_t MoveCategory::MoveGroupSize() const {
    return MoveGroupCount(editor.moveHeaders, CurrentMoveGroup());
}

MoveRecordView MoveCategory::MoveRecordAt(uint16_t index) const {
    return MoveRecordIn(editor.moveHeaders, CurrentMoveGroup(), index);
}

uint8_t MoveCategory::MoveListPageCount() const {
    const int rows = movePresetMode ? editor.lists.movePresetCount : MoveGroupSize();
    const auto pages = static_cast<uint8_t>(rows / kRowsPerPage + (rows % kRowsPerPage ? 1 : 0));
    return pages == 0 ? 1 : pages;
}

PlateCarousel* MoveCategory::SingleSlotCarousel() const {
    return editor.moveControlCarousels[0].get();
}

PlateCarousel* MoveCategory::MoveLeafCarousel() const {
    if (CurrentMoveGroup() == kNoMoveNode) return nullptr;
    const int leaf = MoveLevel5Node();
    if (leaf == kNoMoveNode) return SingleSlotCarousel();
    return editor.movePlateCarousels[static_cast<size_t>(kFirstLeafCarousel + leaf)].get();
}

int MoveCategory::CurrentMoveSlot() const {
    const int group = CurrentMoveGroup();
    if (group == kNoMoveNode) return kNoMoveNode;
    int plate = 0;
    if (MoveLevel5Node() != kNoMoveNode) {
        const PlateCarousel* leaf = MoveLeafCarousel();
        plate = leaf ? leaf->GetCurrent() : 0;
    }
    // A carousel standing past its group's slots names no slot.
    if (plate < 0 || plate >= move_tree::SlotCount(group)) return kNoMoveNode;
    return move_tree::FirstSlot(group) + plate;
}

uint16_t MoveCategory::AssignedMoveIndex() const {
    const int slot = CurrentMoveSlot();
    return slot == kNoMoveNode ? 0 : editor.wrestler.moveIds[static_cast<size_t>(slot)];
}

void MoveCategory::PlaceListCursorOnAssigned() {
    uint16_t index = 0;
    if (!movePresetMode) {
        index = AssignedMoveIndex();
        // An id past the group's table (only a preset can leave one) opens the first page.
        if (index >= MoveGroupSize()) index = 0;
    }
    editor.listPage = static_cast<uint8_t>(index / kRowsPerPage);
    editor.slotCursor = static_cast<int8_t>(index % kRowsPerPage);
    editor.previousSlotCursor = editor.slotCursor;
}

bool MoveCategory::SpecialMoveAllowed() const {
    return move_tree::SpecialSlot(CurrentMoveSlot());
}

bool MoveCategory::AssignMoveFromList() {
    const auto index = static_cast<uint16_t>(editor.slotCursor + kRowsPerPage * editor.listPage);
    if (index >= MoveGroupSize()) return false;
    const int slot = CurrentMoveSlot();
    if (slot == kNoMoveNode) return false;
    if (MoveRecordAt(index).Special() && !SpecialMoveAllowed()) return false;
    editor.wrestler.moveIds[static_cast<size_t>(slot)] = index;
    return true;
}

void MoveCategory::ApplyMovePreset() {
    // A negative row or one past the table reads the all-zero row.
    const int row = editor.listPage * kRowsPerPage + editor.slotCursor;
    const MovePresetRow& preset =
        editor.lists.MovePreset(row < 0 ? kPresetRows : static_cast<size_t>(row));
    editor.wrestler.moveIds = preset.moveIds;
}

}  // namespace bex
