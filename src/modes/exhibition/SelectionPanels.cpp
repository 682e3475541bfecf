#include "frontend/input/MenuInput.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/SelectionLayout.h"

namespace bex {

namespace {

using namespace selection;

// The panels' alpha outside the hold, by the main clock.
float MainPanelAlpha(float c) {
    if (c < 104.0f) return 0.0f;
    if (c < 114.0f) return (c - 104.0f) * 0.1f;
    if (c <= kMainHold) return 1.0f;
    if (c < 130.0f) return (130.0f - c) * 0.1f;
    return 0.0f;
}

float SecondsPanelAlpha(float c) {
    if (c < 200.0f) return 0.0f;
    if (c < 210.0f) return (c - 200.0f) * 0.1f;
    if (c <= kSecondsHold) return 1.0f;
    if (c < 250.0f) return (250.0f - c) * 0.1f;
    return 0.0f;
}

}  // namespace

// The carousel decides which superstar is chosen; the picture follows its turns rather than
// reading the pad itself, so a held direction cannot leave the two on different superstars.
void selection::FramePanel(RosterPicturePanel& panel, const SuperstarCarousel* carousel,
                           const PanelPlace& at, float alpha, uint8_t pad) {
    if (carousel && pad < MenuInput::kPads) {
        panel.Follow(carousel->GetCurrentIndex());
        pad = MenuInput::kPads;
    }
    panel.Frame(at.x, at.y, at.z, 0.0f, at.turn, 0.0f, alpha, pad);
}

namespace {

// One position's panel: at the hold by its source clock (the source menus run the edit panel),
// elsewhere the panel of its source with the phase's alpha. A panel at alpha 0 is not run.
void DrawPanel(ExhibitionScreen& s, int position, const PanelPlace& at, bool hold, float alpha) {
    const size_t p = static_cast<size_t>(position);
    const float t = s.afPickClock[p];
    RosterPicturePanel* panel = s.apPreviewPanel[p].get();
    SuperstarCarousel* carousel = s.apPresetCarousel[p].get();
    if (hold) {
        if (t != 0.0f && t < 60.0f) {
            s.RunEditPanel(position);
            return;
        }
        alpha = t == 0.0f ? 1.0f : (t - 60.0f) * 0.1f;
    } else if (t != 0.0f) {
        panel = s.apEditPanel[p].get();
        carousel = s.apEditCarousel[p].get();
    }
    if (!panel || alpha <= 0.0f) return;
    FramePanel(*panel, carousel, at, alpha, s.abSpinPad[p]);
}

}  // namespace

void ExhibitionScreen::DrawPanelsFour() {
    const float c = fClock;
    // Types 3 and 6 have no fourth participant.
    const int shown = bExhibitionType == 3 || bExhibitionType == 6 ? 3 : kMainPositions;
    for (int p = 0; p < shown; ++p)
        DrawPanel(*this, p, kFourPanels[static_cast<size_t>(p)], c == kMainHold, MainPanelAlpha(c));
}

void ExhibitionScreen::DrawPanelsTwo() {
    const float c = fClock;
    for (int p = 0; p < 2; ++p)
        DrawPanel(*this, p, kTwoPanels[static_cast<size_t>(p)], c == kMainHold, MainPanelAlpha(c));
}

void ExhibitionScreen::DrawPanelsSeconds() {
    const float c = fClock;
    if (c < 162.0f || c > 270.0f) return;
    for (int k = 0; k < 2; ++k)
        DrawPanel(*this, kMainPositions + k, kSecondsPanels[static_cast<size_t>(k)],
                  c == kSecondsHold, SecondsPanelAlpha(c));
}

}  // namespace bex
