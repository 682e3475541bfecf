/*
 * Draws the superstar carousels of the three layouts along the main clock: they fly in, rest,
 * stand at the hold and fly out. Each layout method first updates which entries are disabled, even
 * in frames that draw nothing, and then chooses the phase from fClock. Outside the hold
 * DrawBySource draws one carousel per position, preset or edit; exactly at the hold DrawAtHold
 * lets the position's own pick clock decide. The point light is on for the whole of each method.
 */
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/LoadSlots.h"
#include "modes/exhibition/SelectionLayout.h"

namespace bex {

namespace {

using namespace selection;

constexpr uint8_t kSelectionFacesNoneEntry = 101;

// The point light stays on for every carousel of a layout.
class PointLight {
public:
    PointLight() {
        if (MenuLights* lights = Frontend().menu.lights.get()) lights->EnablePointLight();
    }
    // Runs on each way out of a layout method, so the early returns below need no light switch of
    // their own.
    ~PointLight() {
        if (MenuLights* lights = Frontend().menu.lights.get()) lights->DisablePointLight();
    }
    PointLight(const PointLight&) = delete;
    PointLight& operator=(const PointLight&) = delete;
};

// How far a fly-out has carried a position's carousel: x outwards and the base angle, for the
// preset carousel and (half as far) the edit carousel.
struct FlyOut {
    float presetX, presetAngle, editX, editAngle;
};

// One position's carousel outside the hold: the carousel of its source, moved by dx outwards.
void DrawBySource(ExhibitionScreen& s, int position, const Place& centre, float dx, float angle,
                  float editDx, float editAngle) {
    const size_t p = static_cast<size_t>(position);
    // The side makes a positive distance point outwards: 10 moves a centre at -7.5 to -17.5 and
    // one at 7.5 to 17.5. The angle is not mirrored, so both sides turn the same way.
    const float side = Side(centre.x);
    // A pick clock resting exactly on kListHold means the edit carousel is the one in view; any
    // other value draws the preset one.
    const bool list = s.afPickClock[p] == kListHold;
    SuperstarCarousel* carousel = list ? s.apEditCarousel[p].get() : s.apPresetCarousel[p].get();
    if (!carousel) return;
    const float moved = list ? editDx : dx;
    carousel->Draw(centre.x + side * moved, centre.y, centre.z, list ? editAngle : angle, 0.0f,
                   0.0f, 1.0f, s.abSpinPad[p]);
}

// One position at the hold: the preset carousel at rest, the source menus while the list runs,
// then the preset carousel fading in again.
void DrawAtHold(ExhibitionScreen& s, int position, const Place& centre) {
    const size_t p = static_cast<size_t>(position);
    const float t = s.afPickClock[p];
    SuperstarCarousel* preset = s.apPresetCarousel[p].get();
    if (t == 0.0f || t >= 60.0f) {
        // The fade runs over ten steps of the pick clock: 60 gives 0, 65 gives 0.5 and 70 gives 1.
        const float alpha = t == 0.0f ? 1.0f : (t - 60.0f) * 0.1f;
        if (preset)
            preset->Draw(centre.x, centre.y, centre.z, 0.0f, 0.0f, 0.0f, alpha, s.abSpinPad[p]);
        return;
    }
    s.DrawSourceCarousel(position);
}

}  // namespace

void ExhibitionScreen::DrawFacesFour() {
    PointLight light;
    const bool threeOnly = bExhibitionType == 3 || bExhibitionType == 6;
    for (size_t p = 0; p < kMainPositions; ++p) {
        SuperstarCarousel* preset = apPresetCarousel[p].get();
        if (!preset) continue;
        preset->DisableLockedSuperstars();
        // The fourth carousel is still drawn for these types, but with its entries disabled.
        if (threeOnly && p == 3) preset->DisableAll();
    }
    const float c = fClock;
    if (c < 44.0f) return;
    if (c < 88.0f) {
        // Show-all is on during the fly-in and taken back at the hold. The loops walk the whole
        // arrays, so the seconds' carousels are switched as well.
        for (auto& carousel : apPresetCarousel) {
            if (carousel) carousel->SetShowAll(1);
        }
        for (auto& carousel : apEditCarousel) {
            if (carousel) carousel->SetShowAll(1);
        }
        // The distance shrinks to 0 as the clock nears the end. At 44 the outer pair has 44 * 43 /
        // 2 = 946, or 94.6 units out, and the inner pair 36 * 35 / 2 = 630, or 31.5. The inner
        // pair is at rest from 79, the outer from 87.
        const float outer = Eased(88.0f - c);
        const float inner = Eased(80.0f - c);
        for (int p : {0, 3, 1, 2}) {
            const bool isOuter = p == 0 || p == 3;
            const float d = isOuter ? outer : inner;
            const float dx = (isOuter ? 0.1f : 0.05f) * d;
            const float angle = (isOuter ? -0.2f : -0.1f) * d;
            DrawBySource(*this, p, kFourCentres[static_cast<size_t>(p)], dx, angle, dx, angle);
        }
        return;
    }
    if (c < kMainHold) {
        for (int p = 0; p < kMainPositions; ++p)
            DrawBySource(*this, p, kFourCentres[static_cast<size_t>(p)], 0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    // An exact comparison: the pick menus get their turn only while the clock stands on kMainHold
    // itself.
    if (c == kMainHold) {
        for (auto& carousel : apPresetCarousel) {
            if (carousel) carousel->SetShowAll(0);
        }
        for (auto& carousel : apEditCarousel) {
            if (carousel) carousel->SetShowAll(0);
        }
        for (int p = 0; p < kMainPositions; ++p)
            DrawAtHold(*this, p, kFourCentres[static_cast<size_t>(p)]);
        return;
    }
    if (c > 150.0f) return;
    const float outer = Eased(c - 120.0f);
    const float inner = Eased(c - 126.0f);
    for (int p = 0; p < kMainPositions; ++p) {
        const bool isOuter = p == 0 || p == 3;
        const float d = isOuter ? outer : inner;
        // At 150 an outer preset carousel is 0.2 * 435 = 87 units out and an inner one 0.125 * 276
        // = 34.5. Edit carousels go half as far on the outer positions and 0.4 times as far on the
        // inner ones.
        const FlyOut f = isOuter ? FlyOut{0.2f * d, -0.4f * d, 0.1f * d, -0.2f * d}
                                 : FlyOut{0.125f * d, -0.2f * d, 0.05f * d, -0.1f * d};
        DrawBySource(*this, p, kFourCentres[static_cast<size_t>(p)], f.presetX, f.presetAngle,
                     f.editX, f.editAngle);
    }
}

void ExhibitionScreen::DrawFacesTwo() {
    PointLight light;
    for (size_t p = 0; p < 2; ++p) {
        if (apPresetCarousel[p]) apPresetCarousel[p]->DisableLockedSuperstars();
    }
    const float c = fClock;
    if (c < 44.0f || c > 150.0f) return;
    for (int p = 0; p < 2; ++p) {
        const Place& centre = kTwoCentres[static_cast<size_t>(p)];
        if (c == kMainHold) {
            DrawAtHold(*this, p, centre);
            continue;
        }
        // Stays 0 from 88 up to the hold, so the last call of the loop also draws the carousels at
        // rest. Both positions move like the inner pair of the four-position layout.
        float d = 0.0f;
        if (c < 88.0f) {
            d = Eased(80.0f - c);
            DrawBySource(*this, p, centre, 0.05f * d, -0.1f * d, 0.05f * d, -0.1f * d);
            continue;
        }
        if (c > kMainHold) d = Eased(c - 126.0f);
        DrawBySource(*this, p, centre, 0.125f * d, -0.2f * d, 0.05f * d, -0.1f * d);
    }
}

void ExhibitionScreen::DrawFacesSeconds() {
    PointLight light;
    for (int k = 0; k < 2; ++k) {
        const int p = kMainPositions + k;
        SuperstarCarousel* preset = apPresetCarousel[static_cast<size_t>(p)].get();
        if (!preset) continue;
        // Enabled again first, because the slot's owner is looked up anew each frame; a negative
        // slot leaves the entry enabled.
        preset->SetDisabledById(kSelectionFacesNoneEntry, 0);
        // A second that belongs to a player cannot be left empty.
        const int slot = PositionLoadSlot(bExhibitionType, p);
        if (slot >= 0 && abSlotPad[static_cast<size_t>(slot)] < kPads)
            preset->SetDisabledById(kSelectionFacesNoneEntry, 1);
        preset->DisableLockedSuperstars();
    }
    const float c = fClock;
    if (c < 162.0f || c > 270.0f) return;
    for (int k = 0; k < 2; ++k) {
        const int p = kMainPositions + k;
        const Place& centre = kSecondsCentres[static_cast<size_t>(k)];
        if (c == kSecondsHold) {
            DrawAtHold(*this, p, centre);
        } else if (c < 196.0f) {
            // At 162 the distance is 34 * 33 / 2 = 561, which is 28.05 units out. The angle is
            // positive here, unlike in the other fly-ins.
            const float d = Eased(196.0f - c);
            DrawBySource(*this, p, centre, 0.05f * d, 0.1f * d, 0.05f * d, 0.1f * d);
        } else {
            // Zero up to 246, so the carousels rest on either side of the hold before they leave.
            // At 270 it is 300, or 37.5 units out.
            const float d = c > 245.0f ? Eased(c - 245.0f) : 0.0f;
            DrawBySource(*this, p, centre, 0.125f * d, -0.2f * d, 0.125f * d, -0.2f * d);
        }
    }
}

}  // namespace bex
