#include <cmath>

#include "frontend/draw/MatrixScratch.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

using namespace MatrixScratch;

constexpr float kIntroEnd = 60.0f;
// A row starts its intro once the row above has passed this.
constexpr float kIntroLead = 8.0f;
constexpr float kSlideEnd = 20.0f;
constexpr float kPlateCarouselMovesTurnEnd = 30.0f;

// The intros' common start: the plate spins in on X and Y while it comes to its row.
Matrix IntroSpin(float e, float y) {
    Matrix x, turn, row;
    return RotateX(x, 10.0f * e) * RotateY(turn, 5.0f * e) * Translate(row, 0.0f, y, 0.0f) *
           PlateListRotations();
}

// A list shifted by a along x and a tenth of it along z.
Matrix Shifted(float y, float a) {
    Matrix row, shift;
    return Translate(row, 0.0f, y, 0.0f) * Translate(shift, a, 0.0f, 0.1f * a) * PlateListPose();
}

// A list swung about Y by the angle at the radius, then shifted as above.
Matrix Turned(float y, float radius, float angle, float a) {
    Matrix row, depth, turn, shift;
    return Translate(row, 0.0f, y, 0.0f) * Translate(depth, 0.0f, 0.0f, -radius) *
           RotateY(turn, angle) * Translate(shift, a, 0.0f, 0.1f * a) * PlateListPose();
}

}  // namespace

void PlateCarousel::DrawIntroRows(const std::function<Matrix(float e, float y)>& pose) {
    if (!StartDraw()) return;
    DrawList(
        Layout::kFiveSlotsForOne,
        [&](const Slot& slot) {
            return pose(kIntroEnd - rowClocks[static_cast<size_t>(slot.index)], slot.y);
        },
        true, false);
    // From the bottom up, so that a row starts on the frame after the row above passed the lead.
    for (size_t k = rowClocks.size() - 1; k > 0; --k) {
        if (rowClocks[k - 1] > kIntroLead) AdvanceTo(rowClocks[k], kIntroEnd);
    }
    AdvanceTo(rowClocks[0], kIntroEnd);
    EndPlates();
}

void PlateCarousel::DrawIntro() {
    DrawIntroRows([](float e, float y) {
        const float m = std::ceil(e);
        const float p = e > 0.0f ? -0.01f * m * (m - 1.0f) : 0.0f;
        Matrix place;
        return IntroSpin(e, y) * Translate(place, -16.0f + p, 3.0f, -30.0f);
    });
}

void PlateCarousel::DrawIntroMain() {
    DrawIntroRows([](float e, float y) {
        Matrix place;
        return IntroSpin(e, y) * Translate(place, -16.0f, 3.0f - 49.0f / 3000.0f * e * e, -30.0f);
    });
}

void PlateCarousel::DrawClockList(const SlotPose& pose, float end, bool clampAtEnd) {
    if (!StartDraw()) return;
    DrawList(Layout::kOwnSinglePlate, pose, true, false);
    if (clampAtEnd) {
        AdvanceAndClamp(rowClocks[0], end);
    } else {
        AdvanceTo(rowClocks[0], end);
    }
    EndPlates();
}

void PlateCarousel::DrawSlideIn() {
    const float t = rowClocks[0];
    const float c = -0.1f * (kSlideEnd - t) * (kSlideEnd - t);
    DrawClockList([c](const Slot& slot) { return Shifted(slot.y, c); }, kSlideEnd, true);
}

void PlateCarousel::DrawSlideOut() {
    const float t = rowClocks[0];
    const float c = -0.1f * t * t;
    DrawClockList([c](const Slot& slot) { return Shifted(slot.y, c); }, kSlideEnd, false);
}

void PlateCarousel::DrawTurnIn() {
    const float t = rowClocks[0];
    const float b = kPlateCarouselMovesTurnEnd - t;
    const float a = b - 0.1f * b * b;
    const float radius = t < 10.0f ? 10.0f : 10.0f - 0.5f * (t - 10.0f);
    const float angle = t < 10.0f ? -180.0f : 9.0f * (t - 10.0f) - 180.0f;
    DrawClockList([=](const Slot& slot) { return Turned(slot.y, radius, angle, a); },
                  kPlateCarouselMovesTurnEnd, false);
}

void PlateCarousel::DrawTurnOut() {
    const float t = rowClocks[0];
    const float a = t - 0.1f * t * t;
    const float radius = t < 20.0f ? 0.5f * t : 10.0f;
    const float angle = t < 20.0f ? -9.0f * t : -180.0f;
    DrawClockList([=](const Slot& slot) { return Turned(slot.y, radius, angle, a); },
                  kPlateCarouselMovesTurnEnd, false);
}

}  // namespace bex
