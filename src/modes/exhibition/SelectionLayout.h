#pragma once
#include <array>
#include <cmath>
#include <cstdint>

#include "common/Matrix.h"

namespace bex {

struct ModelData;
class ExhibitionScreen;
class RosterPicturePanel;
class SuperstarCarousel;

namespace selection {

struct Place {
    float x, y, z;
};
struct PanelPlace {
    float x, y, z, turn;
};

// Carousel centres, picture panels and stamps of the three layouts, by position.
constexpr std::array<Place, 4> kFourCentres = {
    {{-7.5f, 0.0f, -8.0f}, {-2.5f, 0.0f, -8.0f}, {2.5f, 0.0f, -8.0f}, {7.5f, 0.0f, -8.0f}}};
constexpr std::array<Place, 2> kTwoCentres = {{{-2.5f, 0.0f, -8.0f}, {2.5f, 0.0f, -8.0f}}};
constexpr std::array<Place, 2> kSecondsCentres = {{{-2.5f, 0.0f, -7.0f}, {2.5f, 0.0f, -7.0f}}};

constexpr std::array<PanelPlace, 4> kFourPanels = {{{-6.4f, 3.0f, -80.0f, -45.0f},
                                                    {-6.4f, -3.0f, -80.0f, -45.0f},
                                                    {6.4f, 3.0f, -80.0f, 45.0f},
                                                    {6.4f, -3.0f, -80.0f, 45.0f}}};
constexpr std::array<PanelPlace, 2> kTwoPanels = {
    {{-6.0f, 1.5f, -80.0f, -45.0f}, {6.0f, 1.5f, -80.0f, 45.0f}}};
constexpr std::array<PanelPlace, 2> kSecondsPanels = {
    {{-6.0f, 0.0f, -80.0f, 0.0f}, {6.0f, 0.0f, -80.0f, 0.0f}}};

constexpr std::array<Place, 4> kFourStamps = {
    {{-7.2f, 1.5f, -78.0f}, {-7.2f, -5.0f, -78.0f}, {7.2f, 1.5f, -78.0f}, {7.2f, -5.0f, -78.0f}}};
constexpr std::array<Place, 2> kTwoStamps = {{{-6.7f, 0.0f, -78.0f}, {6.7f, 0.0f, -78.0f}}};
constexpr std::array<Place, 2> kSecondsStamps = {{{-6.7f, -1.5f, -78.0f}, {6.7f, -1.5f, -78.0f}}};

constexpr float kMainHold = 120.0f;
constexpr float kSecondsHold = 240.0f;
constexpr float kListHold = 40.0f;

// The eased distance of every fly-in and fly-out: m(m - 1) / 2 with m = ceil(a), 0 for a <= 1.
inline float Eased(float a) {
    if (a <= 1.0f) return 0.0f;
    const float m = std::ceil(a);
    return m * (m - 1.0f) / 2.0f;
}

// -1 on the left side of a layout, 1 on the right.
inline float Side(float x) {
    return x < 0.0f ? -1.0f : 1.0f;
}

// The owner marker and the caption of a position on a window or the light band: nothing for a
// position the match type does not have.
void DrawPositionMarker(ExhibitionScreen& screen, int position, const Matrix& matrix);
// A picture panel beside its carousel: the picture turns with the carousel, never on its own.
void FramePanel(RosterPicturePanel& panel, const SuperstarCarousel* carousel, const PanelPlace& at,
                float alpha, uint8_t pad);
// Panel light switches, when the menu has its lights.
void PanelLight(bool on);

}  // namespace selection

}  // namespace bex
