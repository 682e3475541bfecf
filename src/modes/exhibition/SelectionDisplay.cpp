/*
 * Runs the stamp counters in abStamp for the two selection phases. Each frame method steps the
 * counters of both groups, then sets those of its own group to 1 for filled positions when the
 * clock crosses 110 or 230. The drawing methods are empty except DrawStamp, which steps one
 * counter.
 */
#include "modes/exhibition/ExhibitionScreen.h"

// Stand-ins until the selection display is built: no drawing and no input, only the stamps
// the timeline around the phases needs.

namespace bex {

void ExhibitionScreen::CountStamp(int position) {
    uint8_t& stamp = abStamp[static_cast<size_t>(position)];
    // A stamp at 0 or kStampDown stands still. Past this test 18 becomes 19, and 19 becomes 0,
    // which ends the count.
    if (stamp == 0 || stamp == kStampDown) return;
    stamp = stamp >= 19 ? 0 : static_cast<uint8_t>(stamp + 1);
}

void ExhibitionScreen::SelectMainFrame() {
    for (int p = 0; p < kPositions; ++p)
        CountStamp(p);
    // Starting comes after counting, so a new stamp still reads 1 at the end of this frame.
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

void ExhibitionScreen::DrawFacesFour() {}
void ExhibitionScreen::DrawFacesTwo() {}
void ExhibitionScreen::DrawFacesSeconds() {}
void ExhibitionScreen::DrawPanelsFour() {}
void ExhibitionScreen::DrawPanelsTwo() {}
void ExhibitionScreen::DrawPanelsSeconds() {}
void ExhibitionScreen::DrawFramesFour() {}
void ExhibitionScreen::DrawFramesTwo() {}
void ExhibitionScreen::DrawFramesSeconds() {}
void ExhibitionScreen::DrawLightsFour() {}
void ExhibitionScreen::DrawLightsTwo() {}
void ExhibitionScreen::DrawLightsSeconds() {}
void ExhibitionScreen::DrawStamp(float, float, float, int position) {
    CountStamp(position);
}

}  // namespace bex
