/*
 * Keeps the line-up: it tells whether the main positions are filled and which pad may act, empties
 * the positions when the rules are confirmed, and settles random picks before the match is loaded.
 * All of it works on the screen's abParticipant and abSlotPad arrays.
 */
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/shared/RandomPick.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Main participants each match type needs, positions 0..n-1.
constexpr uint8_t kMainCount[ExhibitionScreen::kTypes] = {2, 4, 4, 3, 4, 4, 3, 4};

}  // namespace

bool ExhibitionScreen::RosterCompleteTest() const {
    // Also guards the table index below. For a valid type only kEmpty counts as open, so a random
    // pick passes; type 3 looks at positions 0 to 2 and ignores position 3.
    if (bExhibitionType >= kTypes) return false;
    for (int p = 0; p < kMainCount[bExhibitionType]; ++p) {
        if (abParticipant[static_cast<size_t>(p)] == kEmpty) return false;
    }
    return true;
}

bool ExhibitionScreen::PadMayAct(uint8_t pad) const {
    bool anyOwner = false;
    for (uint8_t owner : abSlotPad) {
        if (owner == pad) return true;
        if (owner < kPads) anyOwner = true;
    }
    // With no slot owned by a pad, any pad may act. Once pad 1 owns one, pad 0 is refused.
    return !anyOwner;
}

void ExhibitionScreen::ClearParticipants() {
    for (int p = 0; p < kPositions; ++p) {
        const size_t i = static_cast<size_t>(p);
        if (apPresetCarousel[i]) apPresetCarousel[i]->EnableAll();
        if (apEditCarousel[i]) apEditCarousel[i]->SetIndex(0);
        abStamp[i] = 0;
        abParticipant[i] = kEmpty;
        pickTimelines[i].Set(0.0f);
    }
    for (auto& panel : apEditPanel) {
        if (panel) panel->SetCurrent(0);
    }
}

// A random pick becomes one of the preset ids its carousel could show that no other position
// holds.
void ExhibitionScreen::ResolveRandomPicks() {
    for (int p = 0; p < kPositions; ++p) {
        const size_t i = static_cast<size_t>(p);
        if (abParticipant[i] != kRandomPick) continue;
        const auto heldElsewhere = [&](uint8_t id) {
            // Reads the live array, so a second random pick already sees the id the first one was
            // given.
            for (size_t q = 0; q < abParticipant.size(); ++q) {
                if (q != i && abParticipant[q] == id) return true;
            }
            return false;
        };
        const uint8_t id =
            ResolveRandomPick(apPresetCarousel[i].get(), Shell().random, heldElsewhere);
        // When no id is found the position stays a random pick.
        if (id != random_pick::kNone) abParticipant[i] = id;
    }
}

}  // namespace bex
