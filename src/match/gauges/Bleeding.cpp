/*
 * Decides whether a hit makes the defender bleed and, if so, raises the bleed level and tints the
 * screen. Luck decides each hit, while an accumulator in the wrestler's status makes repeated hits
 * certain to succeed in the end.
 */
#include <algorithm>

#include "engine/EngineObjects.h"
#include "engine/motion/MotionHeaders.h"
#include "match/gauges/GaugeSupport.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kChanceRange = 64;
constexpr int kAccumulatorLimit = 128;
constexpr uint8_t kMaxLevel = 5;
constexpr float kTintHold = 5.0f;
constexpr float kTintReturnPerLevel = 5.0f;

}  // namespace

bool BleedByChance(WrestlerSlots& slots, int defender, int chance) {
    WrestlerSlot* s = slots.Live(defender);
    if (!s) return false;
    WrestlerStatus& status = *s->status;
    status.bleedAccumulator = static_cast<int16_t>(status.bleedAccumulator + chance);
    // A chance of 16 succeeds on about 16 draws in 64. From an empty accumulator, seven misses
    // leave 112 and the eighth hit reaches 128, which bleeds whatever was drawn.
    if (Shell().random.Next() % kChanceRange >= chance &&
        status.bleedAccumulator < kAccumulatorLimit) {
        status.bleedLevel = std::min(status.bleedLevel, kMaxLevel);
        return false;
    }
    status.bleedLevel = std::min<uint8_t>(status.bleedLevel + 1, kMaxLevel);
    status.bleedAccumulator = 0;
    // Redder at each level: green and blue 200, 150, 100, 50, 0.
    const auto c = static_cast<uint8_t>(256 - 50 * status.bleedLevel - 6);
    ScreenEffects& effects = Engine().effects;
    // Level 2 gives green and blue 150 and a last argument of (2 + 1) * 5 = 15.
    effects.Tint(255, c, c, kTintHold,
                 static_cast<float>(status.bleedLevel + 1) * kTintReturnPerLevel);
    effects.FadeTo(1.0f, 1.0f);
    return true;
}

bool WrestlerSlots::Bleed(int defender, const DescB* record) {
    return BleedByChance(*this, defender, record ? BleedChance(*record) : 0);
}

}  // namespace bex
