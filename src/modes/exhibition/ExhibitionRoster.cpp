#include <algorithm>

#include "frontend/FrontendObjects.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Main participants each match type needs, positions 0..n-1.
constexpr uint8_t kMainCount[ExhibitionScreen::kTypes] = {2, 4, 4, 3, 4, 4, 3, 4};

}  // namespace

bool ExhibitionScreen::RosterCompleteTest() const {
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

// A random pick becomes, by the game's random numbers, one of the preset ids its carousel could
// show that no other position holds; with none such, the lowest id no other position holds.
void ExhibitionScreen::ResolveRandomPicks() {
    for (int p = 0; p < kPositions; ++p) {
        const size_t i = static_cast<size_t>(p);
        if (abParticipant[i] != kRandomPick) continue;
        auto heldElsewhere = [&](uint8_t id) {
            for (size_t q = 0; q < abParticipant.size(); ++q) {
                if (q != i && abParticipant[q] == id) return true;
            }
            return false;
        };
        std::array<uint8_t, kLastPresetId + 1> candidates{};
        int count = 0;
        if (const SuperstarCarousel* carousel = apPresetCarousel[i].get()) {
            for (int e = 0; e < carousel->nCount && e < SuperstarCarousel::kEntries; ++e) {
                const uint8_t id = carousel->abEntry[static_cast<size_t>(e)];
                if (id > kLastPresetId || carousel->abDisabled[static_cast<size_t>(e)] ||
                    heldElsewhere(id))
                    continue;
                const auto end = candidates.begin() + count;
                if (std::find(candidates.begin(), end, id) == end)
                    candidates[static_cast<size_t>(count++)] = id;
            }
        }
        if (count > 0) {
            abParticipant[i] = candidates[static_cast<size_t>(Shell().random.Next() % count)];
            continue;
        }
        for (uint8_t id = 0; id <= kLastPresetId; ++id) {
            if (!heldElsewhere(id)) {
                abParticipant[i] = id;
                break;
            }
        }
    }
}

}  // namespace bex
