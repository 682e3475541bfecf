/*
 * Keeps the Stun gauge: landed moves fill it by rank, Momentum drains it over time, and TakeStun
 * empties it once it is full. AddStun leaves its sum unlimited, so the hit code that calls it, or
 * the next DecayStun, must clamp it. The smaller HoldDamage sum is added to here in the same way.
 */
#include <algorithm>
#include <array>

#include "engine/motion/MotionHeaders.h"
#include "match/gauges/GaugeSupport.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kStunDecay = 2.0f;

// The order must match both stun tables, because the position found here is used as the index into
// them.
constexpr std::array<char, 7> kRanks = {'S', 'A', 'B', 'C', 'D', 'E', 'F'};
// Each rank a strike 0.8 times and a throw 0.9 times the one before it.
constexpr std::array<float, 7> kStrikeStun = {5000.0f, 4000.0f, 3200.0f, 2560.0f,
                                              2048.0f, 1638.4f, 1310.72f};
constexpr std::array<float, 7> kThrowStun = {5000.0f, 4500.0f,  4050.0f, 3645.0f,
                                             3280.5f, 2952.45f, 2657.2f};

float StunFor(const DescB& record) {
    const auto rank = std::find(kRanks.begin(), kRanks.end(), static_cast<char>(record.rank));
    // An unknown rank adds no stun, as does a move that is neither strike nor throw.
    if (rank == kRanks.end()) return 0.0f;
    const size_t row = static_cast<size_t>(rank - kRanks.begin());
    if (record.kind == HitKind::kStrike) return kStrikeStun[row];
    if (record.kind == HitKind::kThrow) return kThrowStun[row];
    return 0.0f;
}

}  // namespace

void WrestlerSlots::AddStun(int defender, const DescB* record, ItemInstance*) {
    WrestlerSlot* s = Live(defender);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    if (record) status.Stun += StunFor(*record);
    // The flag wipes the whole gauge, including stun from earlier blows, and so must be tested
    // after the addition.
    if (status.flags & MoveFlag::kStunCheck) status.Stun = 0.0f;
}

void WrestlerSlots::DecayStun(int slot) {
    WrestlerSlot* s = Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    // Decay is proportional to Momentum: at full Momentum it is 2 per unit of frame time, and at
    // none the stun stays.
    status.Stun -= status.Momentum * Gauge::kUnit * Shell().frame.delta * kStunDecay;
    status.Stun = std::clamp(status.Stun, 0.0f, Gauge::kStunCap);
}

// A true answer spends the gauge, so a second call straight after returns false.
bool WrestlerSlots::TakeStun(int slot) {
    WrestlerSlot* s = Live(slot);
    if (!s || s->status->Stun < Gauge::kFull) return false;
    s->status->Stun = 0.0f;
    return true;
}

void WrestlerSlots::AddHoldDamage(int slot, float amount) {
    if (WrestlerSlot* s = Live(slot)) s->status->HoldDamage += amount;
}

}  // namespace bex
