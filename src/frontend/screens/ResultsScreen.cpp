/*
 * Copies what the loader hands over into the screen's own six-slot arrays.
 */
#include "frontend/screens/ResultsScreen.h"

#include <algorithm>
#include <cstring>

#include "common/DebugText.h"

namespace bex {

// Six bytes are read whatever the caller holds, so the pointer must cover them.
void ResultsScreen::SetPresenceIds(const uint8_t* ids) {
    std::copy_n(ids, presenceIds.size(), presenceIds.begin());
}

void ResultsScreen::SetOwners(const uint8_t* newOwners) {
    std::copy_n(newOwners, owners.size(), owners.begin());
}

void ResultsScreen::SetPictureIds(const uint8_t* ids) {
    std::copy_n(ids, pictureIds.size(), pictureIds.begin());
}

void ResultsScreen::SetEntrantName(int8_t slot, const char* name) {
    if (slot < 0 || slot >= static_cast<int8_t>(names.size())) {
        DebugLine("ResultsScreen::SetEntrantName: no load slot %d", slot);
        return;
    }
    std::array<char, kNameBytes>& target = names[static_cast<size_t>(slot)];
    // Clearing first ends a shortened name with a NUL and leaves the slot blank for a null name.
    target.fill('\0');
    if (name) std::strncpy(target.data(), name, kNameBytes - 1);
}

}  // namespace bex
