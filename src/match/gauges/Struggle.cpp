/*
 * Turns button presses into gauge changes while wrestlers are locked together or recovering. The
 * one held lowers its own Escape and the one holding raises it again, both by amounts that grow
 * with their Spirit and Momentum. Either side's presses may shake the partner's pad. ResetHitGauge
 * fills Escape to start a new contest, and nothing here limits it afterwards.
 */
#include <algorithm>

#include "engine/motion/MotionHeaders.h"
#include "match/gauges/GaugeSupport.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kRecoveryDecay = 0.2f;
constexpr float kRecoveryPerPress = 0.5f;
constexpr float kRecoveryCap = 4.0f;
constexpr uint8_t kStruggleHoldClass = 6;
constexpr int32_t kPinActionA = 42;
constexpr int32_t kPinActionB = 43;
constexpr int kPulseStrength = 48;

bool IsPadController(uint8_t controller) {
    return controller >= 1 && controller <= 4;
}

}  // namespace

void WrestlerSlots::ResetHitGauge(int slot) {
    if (WrestlerSlot* s = Live(slot)) s->status->Escape = Gauge::kFull;
}

void WrestlerSlots::Struggle(int slot, int presses, float weight) {
    WrestlerSlot* s = Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    // Body and Spirit run from minus full to full, so they are shifted to 0 to 1, and values below
    // the range count as 0.
    const float d = std::max(0.0f, (status.Body + Gauge::kFull) * Gauge::kHalfUnit);
    const float e = std::max(0.0f, (status.Spirit + Gauge::kFull) * Gauge::kHalfUnit);
    const float c = status.Momentum * Gauge::kUnit;
    // With all three terms at 0.5 and weight 1, g is 0.15 + 0.1 + 0.1 + 0.05 = 0.4. Even with the
    // gauges empty 0.1 remains, so a struggle still makes progress.
    const float g = (0.3f * d + 0.1f + 0.2f * c + 0.1f * e) * weight;
    // Escape drains with time even without presses. The press part is not scaled by the frame
    // time, since each press counts once.
    status.Escape -= g * Shell().frame.delta;
    status.Escape -= g * static_cast<float>(presses);
    PulseStruggle(slot, s->partner, presses);
}

void WrestlerSlots::PressHold(int slot, int presses, float weight) {
    WrestlerSlot* s = Live(slot);
    if (!s || s->partner == slot) return;
    WrestlerSlot* held = Live(s->partner);
    if (!held) return;
    const WrestlerStatus& own = *s->status;
    // Momentum and Spirit both at half give 0.225 + 0.1 + 0.225 = 0.55 for each press at weight 1.
    // Negative Spirit counts as 0, and without presses nothing is added.
    held->status->Escape += (0.45f * own.Momentum * Gauge::kUnit + 0.1f +
                             0.45f * std::max(0.0f, own.Spirit * Gauge::kUnit)) *
                            weight * static_cast<float>(presses);
    PulseStruggle(slot, s->partner, presses);
}

void WrestlerSlots::PulseStruggle(int slot, int partner, int presses) {
    const WrestlerSlot* s = Live(slot);
    const WrestlerSlot* other = Live(partner);
    if (!s || !other || partner == slot) return;
    const WrestlerStatus& status = *s->status;
    const DescB* move = status.move;
    const bool holding =
        status.action == kPinActionA || status.action == kPinActionB ||
        (move && move->kind == HitKind::kThrow && move->classByte == kStruggleHoldClass);
    // The pulse needs a pin action or a class 6 throw on the presser's side, a partner on a pad
    // and links that agree both ways. Controllers 1 to 4 map to pads 0 to 3.
    if (!holding || !IsPadController(other->controller) || s->partner != partner ||
        other->partner != slot)
        return;
    for (int i = 0; i < presses; ++i)
        Shell().pads.Vibrate(other->controller - 1, kPulseStrength);
}

void WrestlerSlots::MashRecovery(int slot, int presses) {
    WrestlerSlot* s = Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    // Out of breath, pressing does nothing.
    if (status.Spirit <= 0.0f) presses = 0;
    const float delta = Shell().frame.delta;
    // The rate falls by 0.2 per unit of frame time and each press adds 0.5, so one press a frame
    // nets 0.3. It still falls when Spirit is used up.
    status.RecoveryRate -= delta * kRecoveryDecay;
    status.RecoveryRate += static_cast<float>(presses) * delta * kRecoveryPerPress;
    status.RecoveryRate = std::clamp(status.RecoveryRate, 0.0f, kRecoveryCap);
}

}  // namespace bex
