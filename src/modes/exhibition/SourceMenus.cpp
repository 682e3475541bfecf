/*
 * Draws and frames the menus a position picks its superstar from: the preset carousel, then the
 * edit list with its picture panel. The position's afPickClock drives both, giving the alpha and
 * the menu to show, and the list takes input only at the hold. Nothing is drawn or framed while
 * the alpha is negative or the position has no place.
 */
#include <array>

#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/SelectionLayout.h"

namespace bex {

namespace {

using X = ExhibitionScreen;

constexpr uint8_t kSourceMenusBackEntry = 119;
using selection::kListHold;
using selection::PanelPlace;

// The place of a position in its layout, with the panel's turn (0 for a carousel); false for
// one the type does not place.
bool PlaceOf(const X& x, int position, bool panel, PanelPlace& out) {
    const auto from = [&](const auto& centres, const auto& panels, size_t i) {
        const selection::Place& c = centres[i];
        out = panel ? panels[i] : PanelPlace{c.x, c.y, c.z, 0.0f};
        return true;
    };
    // The seconds are tested before the type is looked at, so they are placed whatever the type;
    // taking off kMainPositions makes the first of them read entry 0.
    if (position >= X::kMainPositions && position < X::kPositions)
        return from(selection::kSecondsCentres, selection::kSecondsPanels,
                    static_cast<size_t>(position - X::kMainPositions));
    if (position < 0 || position >= X::kMainPositions || x.bExhibitionType >= X::kTypes)
        return false;
    if (x.bExhibitionType == 0) {
        if (position >= 2) return false;
        return from(selection::kTwoCentres, selection::kTwoPanels, static_cast<size_t>(position));
    }
    return from(selection::kFourCentres, selection::kFourPanels, static_cast<size_t>(position));
}

// The source menus' alpha by the source clock; negative where neither is drawn.
float SourceAlpha(float p) {
    // One menu is gone before the next appears: 21 gives 0.9, 27 gives 0.3, 30 gives 0, and from
    // there each tick adds a tenth. Between the hold and 51 nothing shows; 51 gives 0.9 again,
    // falling to 0.1 at 59.
    if (p >= 21.0f && p < 30.0f) return (30.0f - p) * 0.1f;
    if (p >= 30.0f && p < kListHold) return (p - 30.0f) * 0.1f;
    if (p == kListHold) return 1.0f;
    if (p >= 51.0f && p < 60.0f) return (60.0f - p) * 0.1f;
    return -1.0f;
}

// The exact comparisons need clocks that land on these very values. A list still fading, a set
// stamp or a running confirm clock each shuts the input off.
bool ListTakesInput(const X& x, int position) {
    const size_t i = static_cast<size_t>(position);
    return x.afPickClock[i] == kListHold && x.abStamp[i] == 0 && x.fConfirmClock == 0.0f;
}

}  // namespace

void ExhibitionScreen::DrawSourceCarousel(int position) {
    if (position < 0 || position >= kPositions) return;
    const size_t i = static_cast<size_t>(position);
    const float p = afPickClock[i];
    const float alpha = SourceAlpha(p);
    PanelPlace place{};
    if (p == 0.0f || alpha < 0.0f || !PlaceOf(*this, position, false, place)) return;
    SuperstarCarousel* carousel = nullptr;
    // The split follows SourceAlpha's ranges: the preset carousel fades out below 30, the edit
    // list owns the rest.
    if (p < 30.0f) {
        carousel = apPresetCarousel[i].get();
    } else if (p <= kListHold) {
        carousel = apEditCarousel[i].get();
        if (carousel) {
            // "Back" always leads out, whatever the save held.
            carousel->SetDisabledById(kSourceMenusBackEntry, 0);
            carousel->SetInputEnabled(ListTakesInput(*this, position) ? 1 : 0);
        }
    } else {
        carousel = apEditCarousel[i].get();
    }
    if (carousel) carousel->Draw(place.x, place.y, place.z, 0.0f, 0.0f, 0.0f, alpha, abSpinPad[i]);
}

void ExhibitionScreen::RunEditPanel(int position) {
    if (position < 0 || position >= kPositions) return;
    const size_t i = static_cast<size_t>(position);
    RosterPicturePanel* panel = apEditPanel[i].get();
    const float p = afPickClock[i];
    const float alpha = SourceAlpha(p);
    PanelPlace place{};
    if (!panel || p == 0.0f || alpha < 0.0f || !PlaceOf(*this, position, true, place)) return;
    if (p >= 30.0f && p <= kListHold) panel->SetInputEnabled(ListTakesInput(*this, position));
    selection::FramePanel(*panel, apEditCarousel[i].get(), place, alpha, abSpinPad[i]);
}

}  // namespace bex
