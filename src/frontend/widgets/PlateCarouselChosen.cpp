/*
 * Draws the frames in which the current plate leaves the list for the front, comes back, or parts
 * from the list sideways. The other plates go first through DrawList, then DrawChosenPlate puts
 * the current one on top, and chosenClock advances last, so the first frame shows the start pose.
 * The five methods share that clock and none rewinds it: it must be back at 0, as after Reset,
 * before the next animation.
 */
#include <cmath>

#include "common/MathConstants.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace MatrixScratch;

constexpr float kChosenEnd = 45.0f;
constexpr float kTurnEnd = 30.0f;

float Sin(float degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}

float Cos(float degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}

// The chosen plate at u: one turn about X and Y while it leaves its row at y0, untilts and swings
// towards the viewer, ending in front of it at (0, 9, -45).
Matrix ChosenPose(float u, float y0) {
    // Grows from 0 to 1, as 2 * 45 is 90 degrees, and carries the plate from its row to the front.
    const float s = Sin(2.0f * u);
    // Zero at both ends and full halfway: at u = 22.5 z is -30 - 7.5 - 30 = -67.5.
    const float swing = Sin(4.0f * u);
    const float w = 30.0f * swing * swing;
    const float left = kChosenEnd - u;
    Matrix a, b, c, d, e, f, g;
    // Factors act from left to right: spin, row, tilt, place. At u = 0 the tilt angles are 30, -38
    // and -12, those of the list pose.
    return RotateX(a, 360.0f * s) * RotateY(b, 1.0f - 360.0f * Cos(2.0f * u)) *
           Translate(c, 0.0f, (1.0f - s) * y0, 0.0f) * RotateX(d, 0.6666667f * left) *
           RotateY(e, -0.8444445f * left) * RotateZ(f, -0.2666667f * left) *
           Translate(g, -16.0f * (1.0f - s), 3.0f + 6.0f * s, -30.0f - u / 3.0f - w);
}

// The chosen plate at u of the turning variant: a spin about X, ending at (-13, 11, -45).
Matrix ChosenTurnPose(float u, float y0) {
    const float s = Sin(3.0f * u);
    const float left = kTurnEnd - u;
    Matrix a, b, c, d, e, f;
    // 12 * 30 is one full turn, so the end needs no case of its own.
    return RotateX(a, 12.0f * u) * Translate(b, 0.0f, (1.0f - s) * y0, 0.0f) * RotateX(c, left) *
           RotateY(d, -1.2666667f * left) * RotateZ(e, -0.4f * left) *
           Translate(f, 3.0f * s - 16.0f, 8.0f * s + 3.0f, -30.0f - 0.5f * u);
}

// The row offset comes before the tilt, so the rows follow the tilted list.
Matrix InRow(float y) {
    Matrix row;
    return Translate(row, 0.0f, y, 0.0f) * PlateListPose();
}

}  // namespace

void PlateCarousel::DrawChosen() {
    if (!StartDraw()) return;
    const float u = chosenClock;
    // Plate 0 keeps its last placement while it stands in this list.
    DrawList(
        Layout::kFiveSlotsForOne, [](const Slot& slot) { return InRow(slot.y); }, true, true, true);
    Matrix placement;
    // The exact test works because AdvanceAndClamp stores the end value itself. The formula would
    // leave 1 degree about Y here, since the cosine term is gone.
    if (u == kChosenEnd) {
        Translate(placement, 0.0f, 9.0f, -45.0f);
    } else {
        placement = ChosenPose(u, CurrentRowY(Layout::kFiveSlotsForOne));
    }
    DrawChosenPlate(placement, true);
    AdvanceAndClamp(chosenClock, kChosenEnd);
    EndPlates();
}

// Runs DrawChosen's path backwards: clock 0 gives u = 45, clock 45 gives u = 0 at the row.
void PlateCarousel::DrawReturn() {
    if (!StartDraw()) return;
    DrawList(
        Layout::kFiveSlotsForOne, [](const Slot& slot) { return InRow(slot.y); }, false, true);
    DrawChosenPlate(ChosenPose(kChosenEnd - chosenClock, CurrentRowY(Layout::kFiveSlotsForOne)),
                    false);
    AdvanceAndClamp(chosenClock, kChosenEnd);
    EndPlates();
}

// The layout must be the same in both calls, or a lone plate would start from another height than
// the list gives it.
void PlateCarousel::DrawChosenTurn() {
    if (!StartDraw()) return;
    DrawList(
        Layout::kOwnSinglePlate, [](const Slot& slot) { return InRow(slot.y); }, true, true);
    DrawChosenPlate(ChosenTurnPose(chosenClock, CurrentRowY(Layout::kOwnSinglePlate)), true);
    AdvanceAndClamp(chosenClock, kTurnEnd);
    EndPlates();
}

void PlateCarousel::DrawReturnTurn() {
    if (!StartDraw()) return;
    DrawList(
        Layout::kOwnSinglePlate, [](const Slot& slot) { return InRow(slot.y); }, false, true);
    DrawChosenPlate(ChosenTurnPose(kTurnEnd - chosenClock, CurrentRowY(Layout::kOwnSinglePlate)),
                    false);
    AdvanceAndClamp(chosenClock, kTurnEnd);
    EndPlates();
}

void PlateCarousel::DrawSplitAway() {
    const float u = chosenClock;
    // Once the clock is clamped at 30 nothing is drawn. The test stands before StartDraw so that
    // no states are set without EndPlates.
    if (u >= kTurnEnd || !StartDraw()) return;
    const float x = -0.1f * u * u;
    DrawList(
        Layout::kFiveSlotsForOne,
        [x](const Slot& slot) {
            Matrix row;
            return Translate(row, x, slot.y, 0.0f) * PlateListPose();
        },
        false, true);
    const float m = std::ceil(u);
    // Sum of whole steps that each grow by 0.125: at u = 10, 0.0625 * 10 * 9 = 5.625, while the
    // list is at x = -10.
    const float q = u > 0.0f ? 0.0625f * m * (m - 1.0f) : 0.0f;
    Matrix placement;
    DrawChosenPlate(Translate(placement, q, 9.0f, -45.0f), false);
    AdvanceAndClamp(chosenClock, kTurnEnd);
    EndPlates();
}

}  // namespace bex
