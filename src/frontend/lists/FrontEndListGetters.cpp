#include "frontend/lists/FrontEndLists.h"
#include "frontend/menu/GameMenu.h"

namespace bex {

namespace {
constexpr char kLocked[] = "????";

bool InRows(int index) {
    return index >= 0 && index < FrontEndLists::kEntranceRows;
}

// No file lists the museum's order: the presets in roster-id order.
constexpr std::array<uint8_t, FrontEndLists::kMuseumEntries> MuseumTable() {
    // Filled at compile time with the identity order: entry 0 gives id 0 and entry 46 gives id 46.
    std::array<uint8_t, FrontEndLists::kMuseumEntries> table{};
    for (size_t n = 0; n < table.size(); ++n)
        table[n] = static_cast<uint8_t>(n);
    return table;
}
constexpr std::array<uint8_t, FrontEndLists::kMuseumEntries> kMuseumOrder = MuseumTable();
}  // namespace

uint8_t FrontEndLists::RosterAt(int place) const {
    // The fallback 101 is also a text entry, so a place outside the order shows as "NONE".
    return place >= 0 && place < kRosterOrder ? rosterOrder_[static_cast<size_t>(place)]
                                              : kNoneText;
}

uint8_t FrontEndLists::MuseumOrder(int entry) {
    return entry >= 0 && entry < kMuseumEntries ? kMuseumOrder[static_cast<size_t>(entry)] : 255;
}

const MenuTextMesh& FrontEndLists::Text(int entry) const {
    // Static, because the function returns a reference that must outlive the call.
    static const MenuTextMesh kEmpty{};
    return entry >= 0 && entry < kTexts ? texts_[static_cast<size_t>(entry)] : kEmpty;
}

const MenuTextMesh& FrontEndLists::GetNameText(uint8_t rosterId) const {
    // The roster id doubles as the text entry, since BuildNameTexts stores preset names at 0 to
    // 46.
    return GameMenu::IsSuperstarUnlocked(rosterId) ? Text(rosterId) : Text(kLockedText);
}

const char* FrontEndLists::GetFinisherName(uint8_t rosterId) const {
    // Finishers have 50 rows, the heights and weights 47, so ids 47 to 49 pass here but give an
    // empty height and weight.
    if (rosterId >= kFinishers) return "";
    return GameMenu::IsSuperstarUnlocked(rosterId) ? finishers_[rosterId].data() : kLocked;
}

const char* FrontEndLists::GetHeightText(uint8_t rosterId) const {
    if (rosterId >= kPresets) return "";
    return GameMenu::IsSuperstarUnlocked(rosterId) ? heights_[rosterId].c_str() : kLocked;
}

const char* FrontEndLists::GetWeightText(uint8_t rosterId) const {
    if (rosterId >= kPresets) return "";
    return GameMenu::IsSuperstarUnlocked(rosterId) ? weights_[rosterId].c_str() : kLocked;
}

const char* FrontEndLists::GetEntMovName(int index) const {
    // The slot can be returned as a C string because CopyToSlot leaves its last byte NUL.
    return InRows(index) ? entMov_[static_cast<size_t>(index)].data() : "";
}

const char* FrontEndLists::GetEntMscName(int index) const {
    return InRows(index) ? entMsc_[static_cast<size_t>(index)].data() : "";
}

const char* FrontEndLists::GetEntMotName(int index) const {
    return InRows(index) ? entMot_[static_cast<size_t>(index)].data() : "";
}

const char* FrontEndLists::GetEntFreName(int index) const {
    return InRows(index) ? entFre_[static_cast<size_t>(index)].data() : "";
}

}  // namespace bex
