/*
 * Draws the share bar and the match clock of the display. DrawBar walks the rules' gauge order and
 * lays one coloured segment per shown slot from left to right, with its label, flag mark and
 * highlight on top. DrawClock turns the match clock into minutes and seconds and draws them digit
 * by digit. Both place their quads through DrawFixed and count on GaugeHud::Draw having bound the
 * buffer and the gauge picture and set the screen offset; each chooses its own texture stage
 * operations.
 */
#include <algorithm>
#include <cmath>

#include "arena/hud/GaugeHud.h"
#include "arena/hud/GaugeHudParts.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// Five edges bound four frame pieces, each piece starting where the last one ends.
constexpr float kFrameEdges[5] = {48, 188, 320, 452, 592};
constexpr float kBarLeft = 78;
constexpr float kBarRight = 566;
constexpr float kBarLength = kBarRight - kBarLeft;
constexpr uint8_t kPulseStep = 15;
constexpr uint8_t kComputer = 5;
constexpr uint32_t kWhite = 0xFFFFFF;

// Indexed by the digit. The widest is 18, which is also the distance between the right edges of
// units and tens (573 - 555, 526 - 508), so neighbouring digits can touch but not overlap.
constexpr float kDigitWidths[10] = {18, 10, 15, 13, 15, 14, 15, 13, 14, 15};
constexpr float kSecondsUnitsRight = 573;
constexpr float kSecondsTensRight = 555;
constexpr float kMinutesUnitsRight = 526;
constexpr float kMinutesTensRight = 508;
// One sixtieth: 60 clock ticks make a second.
constexpr float kTicksToSeconds = 0.016666668f;
}  // namespace

void GaugeHud::StepPulse() {
    if (pulseUp) {
        pulseAlpha = static_cast<uint8_t>(pulseAlpha + kPulseStep);
        if (pulseAlpha == 255) pulseUp = 0;
    } else {
        pulseAlpha = static_cast<uint8_t>(pulseAlpha - kPulseStep);
        if (pulseAlpha == 0) pulseUp = 1;
    }
}

void GaugeHud::DrawBar() {
    const MatchRules& rules = Match().rules;
    const WrestlerSlots& wrestlers = Match().wrestlers;
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice& device = *Shell().app.Device();

    SetStage(Stage::kTextureOnly, Stage::kModulate);
    for (size_t i = 0; i < 4; ++i)
        DrawFixed(GaugeQuad::kFrame[i], kFrameEdges[i], 412, kFrameEdges[i + 1], 442, 0xFFFFFFFFu);
    // Stepped outside the loop, so the highlight moves once per drawn bar however many slots show
    // it, and those slots pulse together.
    StepPulse();

    float x = kBarLeft;
    for (const uint8_t slot : rules.gaugeOrder) {
        // The first value that is not a slot ends the order; entries after it are not looked at.
        if (slot >= kSlots) break;
        const MatchRules::PerSlotRecord& record = rules.perSlot[slot];
        if (!record.shown) continue;
        // Shares come from the rules' arithmetic: out of 0..1 they would run past the frame,
        // and a NaN would pass the clamp.
        const float share = std::isnan(record.share) ? 0.0f : record.share;
        const float width = std::clamp(share, 0.0f, 1.0f) * kBarLength;
        if (x >= kBarRight) break;
        // Shares that add up to more than 1 are cut at the bar's end. Segments that stop short of
        // it give up one pixel as a gap: two shares of 0.5 give 78 to 321 and 322 to 566.
        float right = std::min(x + width, kBarRight);
        if (right != kBarRight) right -= 1.0f;

        SetStage(Stage::kModulate, Stage::kModulate);
        DrawFixed(GaugeQuad::kShare, x, 420, right, 434, WithAlpha(kSlotColours[slot], 0x7F));

        SetStage(Stage::kTextureOnly, Stage::kTextureOnly);
        const float centre = x + width / 2.0f;
        const bool second = rules.participantFlags[slot] & ParticipantFlag::kOutsideRing;
        const uint8_t controller = wrestlers.slots[slot].controller;
        // The label moves down 9 pixels to make room for the mark drawn above it for the same
        // flag.
        const float labelTop = second ? 427.0f : 418.0f;
        if (controller >= 1 && controller <= 4) {
            // A quad takes four vertices, so controllers 1 to 4 select consecutive quads;
            // controller 3 starts 8 vertices after the first label.
            DrawFixed(GaugeQuad::kPadLabel + 4u * (controller - 1u), centre - 10.0f, labelTop,
                      centre + 10.0f, labelTop + 17.0f, 0xFFFFFFFFu);
        } else if (controller == kComputer) {
            DrawFixed(GaugeQuad::kComputerLabel, centre - 14.5f, labelTop, centre + 14.5f,
                      labelTop + 17.0f, 0xFFFFFFFFu);
        }
        if (second)
            DrawFixed(GaugeQuad::kSecondMark, centre - 6.5f, 411, centre + 6.5f, 425, 0xFFFFFFFFu);

        SetStage(Stage::kTextureOnly, Stage::kModulate);
        if (record.specialReady) {
            // This blend multiplies what is already on screen by the highlight's colour plus its
            // alpha, so the segment and label beneath show through. Normal alpha blending has to
            // come back before the next slot is drawn.
            device.SetRenderState(RenderState::SrcBlend,
                                  static_cast<uint32_t>(BlendFactor::DestColor));
            device.SetRenderState(RenderState::DestBlend,
                                  static_cast<uint32_t>(BlendFactor::SrcAlpha));
            DrawFixed(GaugeQuad::kHighlight, x, 407, right, 447, WithAlpha(kWhite, pulseAlpha));
            graphics.SetAlphaBlend();
        }
        // Advances by the full width, not from the trimmed right edge, so the gaps do not add up.
        x += width;
    }
}

void GaugeHud::DrawClock() {
    SetStage(Stage::kTextureOnly, Stage::kTextureOnly);
    DrawFixed(GaugeQuad::kClockFrame, 474, 36, 592, 99, 0xFFFFFFFFu);
    DrawFixed(GaugeQuad::kColon, 529, 63, 537, 83, 0xFFFFFFFFu);
    const float clock = Match().rules.matchClock;
    // A NaN clock reads as 0, as a negative one does.
    const float seconds = clock > 0.0f ? std::floor(clock * kTicksToSeconds) : 0.0f;
    // 100 minutes or more show 99:59.
    const uint32_t total = seconds >= 6000.0f ? 5999u : static_cast<uint32_t>(seconds);
    // The cap at 5999 keeps minutes and seconds within 99 and 59, hence each digit within 0 to 9.
    // A clock of 5430 ticks is 90 whole seconds and shows 1:30.
    const uint32_t minutes = total / 60;
    const uint32_t secs = total % 60;
    // Digits are aligned on their right edge and grow to the left: a 1 in the seconds units covers
    // 563 to 573, a 0 covers 555 to 573.
    auto digit = [this](uint32_t d, float right) {
        DrawFixed(GaugeQuad::kDigit + 4 * d, right - kDigitWidths[d], 65, right, 85, 0xFFFFFFFFu);
    };
    digit(secs % 10, kSecondsUnitsRight);
    digit(secs / 10, kSecondsTensRight);
    digit(minutes % 10, kMinutesUnitsRight);
    // Below ten minutes the leading zero is left out, while the seconds keep theirs.
    if (minutes >= 10) digit(minutes / 10, kMinutesTensRight);
}

}  // namespace bex
