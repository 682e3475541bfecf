/*
 * Moves the menu window through its opening and closing on one clock. Opening slides the caps in
 * from the left, unrolls the body between them and then raises the tab; closing folds the caps
 * together and sends them right while body and tab leave to the left. Each frame is drawn from the
 * clock's value on entry, and the clock advances afterwards. Reset must come before either move,
 * as it sets both clock and previousClock, which decide when the sound cue plays.
 */
#include <cmath>

#include "common/MathConstants.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/MenuWindowTypes.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The caps arrive at 20, the body unrolls until 30, the tab rises until 40.
constexpr float kCapsArrive = 20.0f;
constexpr float kBodyUnrolled = 30.0f;
// The closing body leaves the picture at 25.
constexpr float kBodyGone = 25.0f;
// 20 ticks make 90 degrees, so sine reaches 1 and cosine 0 exactly when the caps arrive.
constexpr float kDegreesPerTick = 4.5f;
// How far left of the centre line the window starts and leaves.
constexpr float kOffStage = 30.0f;
// After 10 ticks of rising, 5.25 + 10 * 0.15 = 6.75, which is kTabHeight, so the tab meets its
// resting place without a jump.
constexpr float kTabStart = 5.25f;
constexpr float kTabRisePerTick = 0.15f;

float SinTicks(float t) {
    return std::sin(kDegreesPerTick * t * kRadiansPerDegree);
}

float CosTicks(float t) {
    return std::cos(kDegreesPerTick * t * kRadiansPerDegree);
}

// Moves a clock on by the frame delta up to its end.
void Advance(float& clock, float& previous, float end) {
    if (clock >= end) return;
    // Keeps the value before the step, so that the next draw can tell whether a cue's time was
    // crossed.
    previous = clock;
    clock += Shell().frame.delta;
    if (clock >= end) clock = end;
}

}  // namespace

void MenuWindowFrame::DrawOpening() {
    const float t = clock;
    const float depth = Row().depth;
    BeginDraw();
    DrawTabOpening();
    if (t < kCapsArrive) {
        // Both caps shift alike. For width 14 and x 0 the shift is 37 at t = 0 and about 10.8 at t
        // = 10.
        const float shift = (1.0f - SinTicks(t)) * (width / 2.0f + x + kOffStage);
        DrawCaps(x - shift, x - shift);
    } else {
        DrawCaps(x, x);
    }
    Matrix scale, shift;
    if (t >= kBodyUnrolled) {
        DrawBody(MatrixScratch::Translate(shift, x, y, depth));
    } else if (t >= kCapsArrive) {
        MatrixScratch::Scale(scale, 0.1f * (t - kCapsArrive), 1.0f, 1.0f);
        // Moving the centre while scaling holds the left edge still. At t = 25 with width 14 the
        // scale is 0.5 and the centre x - 3.5, so the body spans x - 7 to x.
        MatrixScratch::Translate(shift, x - 0.05f * width * (kBodyUnrolled - t), y, depth);
        DrawBody(scale * shift);
    }
    // Sounds in the one draw where the clock has passed 1.
    if (t < kCapsArrive && previousClock < 1.0f && t >= 1.0f) PlayMenuSound(kOpeningCue);
    Advance(clock, previousClock, kOpeningEnd);
    EndDraw();
}

void MenuWindowFrame::DrawClosing() {
    const float t = clock;
    const float depth = Row().depth;
    BeginDraw();
    DrawTabClosing();
    if (t < kCapsArrive && previousClock < 0.0f && t >= 0.0f) PlayMenuSound(kClosingCue);
    const float fold = 1.0f - CosTicks(t);
    if (t < kCapsArrive) {
        // Only the left cap moves, until at t = 20 it stands beside the right one.
        DrawCaps(x + fold * width, x);
    } else if (t < kClosingEnd) {
        // Carries the folded pair right; at t = 30 its middle would be at 30, whatever x and width
        // are.
        const float f = (kOffStage - x - width / 2.0f) * (t - kCapsArrive) * 0.1f;
        DrawCaps(x + width + f, x + f);
    }
    if (t < kBodyGone) {
        Matrix body;
        // Past t = 20 the cosine turns negative, so fold exceeds 1 and the body keeps moving left.
        const float leave = fold * (width / 2.0f + x + kOffStage);
        DrawBody(MatrixScratch::Translate(body, x - leave, y, depth));
    }
    Advance(clock, previousClock, kClosingEnd);
    EndDraw();
}

void MenuWindowFrame::DrawTabOpening() {
    if (!HasTab() || clock <= kBodyUnrolled) return;
    DrawTabAt(x, y + kTabStart + kTabRisePerTick * (clock - kBodyUnrolled));
}

void MenuWindowFrame::DrawTabClosing() {
    if (!HasTab() || clock >= kCapsArrive) return;
    // The same shift as the body's, so the tab stays above it while both leave.
    DrawTabAt(x - (1.0f - CosTicks(clock)) * (width / 2.0f + x + kOffStage), y + kTabHeight);
}

}  // namespace bex
