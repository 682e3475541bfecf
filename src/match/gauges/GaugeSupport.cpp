/*
 * Turns a wrestler's ability block and a move record into the factors and chances that the gauge
 * code multiplies by.
 */
#include "match/gauges/GaugeSupport.h"

#include <cmath>

#include "engine/motion/MotionHeaders.h"
#include "match/wrestlers/WrestlerRecords.h"
#include "match/wrestlers/WrestlerStatus.h"

namespace bex {

namespace {

constexpr float kAbilityStep = 0.02f;

float AbilityValue(const WrestlerStatus& status, int ability) {
    // A missing block or an index outside the table reads as level 0, which makes both factors
    // exactly 1.
    if (!status.abilities || ability < 0 || ability >= AbilityBlock::kAbilities) return 0.0f;
    return static_cast<float>(status.abilities->levels[ability]);
}

}  // namespace

float AbilityGain(const WrestlerStatus& status, int ability) {
    return 1.0f + kAbilityStep * AbilityValue(status, ability);
}

float AbilityGuard(const WrestlerStatus& status, int ability) {
    // Level 10 gives 0.8 here and 1.2 in AbilityGain.
    return 1.0f - kAbilityStep * AbilityValue(status, ability);
}

float WeightFactor(const WrestlerStatus& status) {
    const float weight = status.abilities ? status.abilities->weight : 1.0f;
    // Infinity and NaN also become 1.
    return std::isfinite(weight) && weight > 0.0f ? weight : 1.0f;
}

uint8_t BleedChance(const DescB& record) {
    if (record.kind == HitKind::kStrike) return record.bleedChance;
    // Keeps the low byte only: 0x0132 gives 0x32, or 50.
    if (record.kind == HitKind::kThrow) return static_cast<uint8_t>(record.BleedWord() & 0xFF);
    return 0;
}

}  // namespace bex
