#include "frontend/FrontendObjects.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "shell/ShellObjects.h"

// The participant phases and the match loader as they stand until their own work replaces
// them: no drawing and no input, only what the timeline around them needs.

namespace bex {

void ExhibitionScreen::CountStamp(int position) {
    uint8_t& stamp = abStamp[static_cast<size_t>(position)];
    if (stamp == 0 || stamp == kStampDown) return;
    stamp = stamp >= 19 ? 0 : static_cast<uint8_t>(stamp + 1);
}

void ExhibitionScreen::SelectMainFrame() {
    for (int p = 0; p < kPositions; ++p)
        CountStamp(p);
    if (clockTimeline.Crossed(110.0f)) {
        for (int p = 0; p < kMainPositions; ++p) {
            if (abParticipant[static_cast<size_t>(p)] != kEmpty)
                abStamp[static_cast<size_t>(p)] = 1;
        }
    }
}

void ExhibitionScreen::SelectSecondsFrame() {
    for (int p = 0; p < kPositions; ++p)
        CountStamp(p);
    if (clockTimeline.Crossed(230.0f)) {
        for (int p = kMainPositions; p < kPositions; ++p) {
            if (abParticipant[static_cast<size_t>(p)] != kEmpty)
                abStamp[static_cast<size_t>(p)] = 1;
        }
    }
}

void ExhibitionScreen::DrawLineupHeader() {}

void ExhibitionScreen::LoadMatch() {
    ++loadCalls;
    loadedParticipant = abParticipant;
    Frontend().menu.ReleaseForExhibitionMatch();
    Shell().root.state = RootState::kInitHall;
}

}  // namespace bex
