#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/LoadSlots.h"
#include "modes/exhibition/SelectionLayout.h"
#include "modes/shared/MenuModelDraw.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace selection;

constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr size_t kUpLeft = 0;
constexpr size_t kLowLeft = 1;
constexpr size_t kUpRight = 2;
constexpr size_t kLowRight = 3;
constexpr size_t kProfileWindow = 4;

// Where a caption stands on its window: its distance from the window's inner edge, its height
// from the window's edge nearest the screen's middle, and its size. The four-position windows
// stand in the screen's corners, partly outside it: their captions keep to the inner part, a
// little smaller, or the names run off the screen.
struct CaptionPlace {
    float inset, rise, scale;
};
constexpr CaptionPlace kCaption = {2.0f, 1.2f, 1.0f};
constexpr CaptionPlace kCornerCaption = {0.4f, 0.85f, 0.8f};

struct WindowPlace {
    size_t model;
    float x, y, z;
    CaptionPlace caption;
};

constexpr std::array<WindowPlace, 4> kFourWindows = {
    {{kUpLeft, -7.1f, 6.4f, -78.5f, kCornerCaption},
     {kLowLeft, -7.1f, -6.4f, -78.5f, kCornerCaption},
     {kUpRight, 7.1f, 6.4f, -78.5f, kCornerCaption},
     {kLowRight, 7.1f, -6.4f, -78.5f, kCornerCaption}}};
constexpr std::array<WindowPlace, 2> kTwoWindows = {
    {{kLowLeft, -6.1f, -1.5f, -78.5f, kCaption}, {kLowRight, 6.1f, -1.5f, -78.5f, kCaption}}};
constexpr std::array<WindowPlace, 2> kSecondsWindows = {
    {{kLowLeft, -6.4f, -3.0f, -79.5f, kCaption}, {kLowRight, 6.4f, -3.0f, -79.5f, kCaption}}};
constexpr WindowPlace kProfilePlace = {kProfileWindow, 0.0f, -3.5f, -78.5f, kCaption};

// How far the main layouts' windows stand outside their places; negative while none is drawn.
float MainWindowOffset(float c) {
    if (c < 62.0f || c > 150.0f) return -1.0f;
    if (c < 76.0f) return 0.05f * Eased(76.0f - c);
    if (c < 136.0f) return 0.0f;
    return 0.05f * Eased(c - 136.0f);
}

float SecondsWindowOffset(float c) {
    if (c < 180.0f || c > 270.0f) return -1.0f;
    if (c < 200.0f) return 0.025f * Eased(200.0f - c);
    if (c < 250.0f) return 0.0f;
    return 0.04f * Eased(c - 250.0f);
}

// A corner window turned towards the middle, with the position's marker and caption on it.
void DrawWindow(ExhibitionScreen& s, int position, const WindowPlace& at, float offset) {
    const float side = Side(at.x);
    const bool up = at.model == kUpLeft || at.model == kUpRight;
    const float rise = up ? 1.0f : -1.0f;
    const Matrix world = Matrix::RotationY(side * 45.0f * kDegrees) *
                         Matrix::Translation(at.x + side * offset, at.y, at.z);
    // The marker and caption switch the panel light off behind them.
    PanelLight(true);
    DrawMenuModel(s.apWindowModel[at.model], world);
    DrawPositionMarker(s, position,
                       Matrix::Scaling(0.9f, 0.9f, 1.0f) *
                           Matrix::Translation(side * 3.4f, rise * 2.4f, -0.25f) * world);
    if (PositionLoadSlot(s.bExhibitionType, position) < 0) return;
    const CaptionPlace& caption = at.caption;
    s.DrawPositionCaption(
        position, Matrix::Scaling(caption.scale, caption.scale, 1.0f) *
                      Matrix::Translation(side * caption.inset, rise * caption.rise, -0.25f) *
                      world);
}

// The one-on-one's profile window: the superstar under the marker, from the edit list while
// that position's list is open.
void DrawProfileWindow(ExhibitionScreen& s, float offset) {
    const Matrix world =
        Matrix::Translation(kProfilePlace.x, kProfilePlace.y - offset, kProfilePlace.z);
    PanelLight(true);
    DrawMenuModel(s.apWindowModel[kProfilePlace.model], world);
    const int position = s.bSelectCursor < 2 ? s.bSelectCursor : 0;
    const size_t p = static_cast<size_t>(position);
    const Matrix text = Matrix::Translation(0.0f, 0.0f, -0.25f) * world;
    if (s.afPickClock[p] == kListHold) {
        if (s.apEditCarousel[p])
            s.DrawSuperstarProfile(s.apEditCarousel[p]->GetCurrentIndex(), position, text);
    } else if (s.apPresetCarousel[p]) {
        s.DrawPresetProfile(s.apPresetCarousel[p]->GetCurrentId(), text);
    }
}

}  // namespace

namespace selection {

void DrawPositionMarker(ExhibitionScreen& screen, int position, const Matrix& matrix) {
    const int slot = PositionLoadSlot(screen.bExhibitionType, position);
    if (slot < 0) return;
    screen.DrawOwnerMarker(matrix, screen.abSlotPad[static_cast<size_t>(slot)],
                           static_cast<uint8_t>(slot));
}

void PanelLight(bool on) {
    MenuLights* lights = Frontend().menu.lights.get();
    if (!lights) return;
    if (on) {
        lights->EnablePanelLight();
    } else {
        lights->DisablePanelLight();
    }
}

}  // namespace selection

void ExhibitionScreen::DrawFramesFour() {
    const float offset = MainWindowOffset(fClock);
    if (offset < 0.0f) return;
    for (int p = 0; p < kMainPositions; ++p)
        DrawWindow(*this, p, kFourWindows[static_cast<size_t>(p)], offset);
    PanelLight(false);
}

void ExhibitionScreen::DrawFramesTwo() {
    const float offset = MainWindowOffset(fClock);
    if (offset < 0.0f) return;
    for (int p = 0; p < 2; ++p)
        DrawWindow(*this, p, kTwoWindows[static_cast<size_t>(p)], offset);
    DrawProfileWindow(*this, offset);
    PanelLight(false);
}

void ExhibitionScreen::DrawFramesSeconds() {
    if (clockTimeline.Crossed(199.0f)) {
        for (size_t p = kMainPositions; p < kPositions; ++p) {
            if (apPresetCarousel[p]) abProfileId[p] = apPresetCarousel[p]->GetCurrentId();
        }
    }
    const float offset = SecondsWindowOffset(fClock);
    if (offset < 0.0f) return;
    for (int k = 0; k < 2; ++k)
        DrawWindow(*this, kMainPositions + k, kSecondsWindows[static_cast<size_t>(k)], offset);
    PanelLight(false);
}

}  // namespace bex
