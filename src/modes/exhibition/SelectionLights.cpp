/*
 * Draws the light band with its position markers and the four flashing pop-ups around it. The
 * three layout methods share the same two steps and differ in the time script, marker heights,
 * pop-up places and first position they pass in. BandPlace turns the clock into the band's offset,
 * and the markers are drawn under the band's matrix so that they move with it. The flashes follow
 * the same script but are placed in viewport coordinates.
 */
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/widgets/PopupBox.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/SelectionLayout.h"
#include "modes/shared/MenuModelDraw.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace selection;

constexpr float kBandZ = -83.6f;
constexpr size_t kBandModel = 1;
constexpr size_t kBandShadowModel = 3;
constexpr float kSlideStep = 2.2f;

// The band's script on the main clock: slide in, shake, rest, slide out; the flashes stand
// from their start to their end and begin closing at their close time.
struct BandTimes {
    // The first five times must rise in this order, since BandPlace tests them one after the
    // other.
    float slideIn, shake, rest, slideOut, gone;
    float flashStart, flashClose, flashEnd;
};
constexpr BandTimes kMainBand = {70.0f, 90.0f, 100.0f, 125.0f, 145.0f, 110.0f, 121.0f, 130.0f};
constexpr BandTimes kSecondsBand = {180.0f, 200.0f, 210.0f, 245.0f, 265.0f, 210.0f, 241.0f, 250.0f};

struct FlashPoint {
    int32_t x, y;
};
// The four 22-wide pop-ups of the four-position layout, then the four 18-wide ones.
constexpr std::array<FlashPoint, 4> kFourFlashes = {
    {{163, 158}, {413, 158}, {163, 290}, {413, 290}}};
constexpr std::array<FlashPoint, 4> kTwoFlashes = {
    {{218, 157}, {358, 157}, {218, 291}, {358, 291}}};
constexpr size_t kFourFlashPopups = 0;
// The two-position and seconds' layouts share pop-ups 4 to 7; their flash times, 110 to 130 and
// 210 to 250, do not overlap.
constexpr size_t kTwoFlashPopups = 4;

// Where the band stands this frame; false while it is not drawn. The shake takes two numbers
// of the game's generator, x then y, every frame it runs.
bool BandPlace(const BandTimes& times, float c, float& x, float& y) {
    x = 0.0f;
    y = 0.0f;
    if (c < times.slideIn || c >= times.gone) return false;
    if (c < times.shake) {
        // The offset is 2.2 times 1 + 1/2 + ... + 1/left, so the steps grow as the band arrives.
        // With the main script, 87 gives 4.03, 88 gives 3.3, 89 gives 2.2, and at 90 the shake
        // takes over.
        const int left = static_cast<int>(times.shake - c);
        float sum = 0.0f;
        for (int n = 1; n <= left; ++n)
            sum += 1.0f / static_cast<float>(n);
        x = kSlideStep * sum;
    } else if (c < times.rest) {
        GameRandom& random = Shell().random;
        // A number ending in 7 gives 0.07. Two separate statements fix which number goes to x and
        // which to y.
        x = static_cast<float>(random.Next() % 10) * 0.01f;
        y = static_cast<float>(random.Next() % 10) * 0.01f;
    } else if (c >= times.slideOut) {
        // Slow at first, then faster: for the main band 126 still gives 0, 127 gives 0.05 and 144
        // gives 0.05 * 171 = 8.55.
        x = 0.05f * Eased(c - times.slideOut);
    }
    return true;
}

void DrawBand(ExhibitionScreen& s, const BandTimes& times, const std::array<float, 4>& markerY,
              int firstPosition, int positions) {
    float x = 0.0f;
    float y = 0.0f;
    // Returns before the light is switched on, so the on and off calls below stay paired.
    if (!BandPlace(times, s.fClock, x, y)) return;
    const Matrix band = Matrix::Translation(x, y, kBandZ);
    PanelLight(true);
    DrawMenuModel(s.apLightModel[kBandShadowModel], band);
    DrawMenuModel(s.apLightModel[kBandModel], band);
    for (int k = 0; k < positions; ++k) {
        DrawPositionMarker(s, firstPosition + k,
                           Matrix::Scaling(1.2f, 1.2f, 1.0f) *
                               Matrix::Translation(0.0f, markerY[static_cast<size_t>(k)], -0.3f) *
                               band);
    }
    PanelLight(false);
}

void DrawFlashes(ExhibitionScreen& s, const BandTimes& times,
                 const std::array<FlashPoint, 4>& points, size_t firstPopup) {
    for (size_t k = 0; k < points.size(); ++k) {
        PopupBox* popup = s.apCornerPopup[firstPopup + k].get();
        if (!popup) continue;
        // Both crossings are handled before the drawing, so a pop-up restarts ahead of its first
        // draw. Closing begins nine steps before the end in both scripts, which leaves the pop-up
        // time to close.
        if (s.clockTimeline.Crossed(times.flashStart)) popup->Restart();
        if (s.clockTimeline.Crossed(times.flashClose)) popup->Close();
    }
    const float c = s.fClock;
    if (c < times.flashStart || c >= times.flashEnd) return;
    RenderDevice* device = Shell().app.Device();
    TextureEntry* light = s.apLightTexture[0];
    if (device) device->SetTexture(0, light ? light->texture : nullptr);
    const Viewport& viewport = Engine().camera.secondViewport;
    for (size_t k = 0; k < points.size(); ++k) {
        PopupBox* popup = s.apCornerPopup[firstPopup + k].get();
        if (!popup) continue;
        // The points count from the viewport's corner: with the viewport at x = 100, a point at
        // 163 is drawn at 263.
        popup->Draw2D(static_cast<int32_t>(viewport.x) + points[k].x,
                      static_cast<int32_t>(viewport.y) + points[k].y, 1.0f, 1);
    }
}

constexpr std::array<float, 4> kFourMarkers = {4.5f, 1.5f, -1.5f, -4.5f};
// The last two heights only fill the array; both layouts that use it draw two markers.
constexpr std::array<float, 4> kTwoMarkers = {1.5f, -1.5f, 0.0f, 0.0f};

}  // namespace

void ExhibitionScreen::DrawLightsFour() {
    DrawBand(*this, kMainBand, kFourMarkers, 0, kMainPositions);
    DrawFlashes(*this, kMainBand, kFourFlashes, kFourFlashPopups);
}

void ExhibitionScreen::DrawLightsTwo() {
    DrawBand(*this, kMainBand, kTwoMarkers, 0, 2);
    DrawFlashes(*this, kMainBand, kTwoFlashes, kTwoFlashPopups);
}

// Markers start at kMainPositions, so the first second stands at height 1.5 and the other at -1.5.
void ExhibitionScreen::DrawLightsSeconds() {
    DrawBand(*this, kSecondsBand, kTwoMarkers, kMainPositions, 2);
    DrawFlashes(*this, kSecondsBand, kTwoFlashes, kTwoFlashPopups);
}

}  // namespace bex
