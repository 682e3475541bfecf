#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr float kFullGauge = 10000.0f;
constexpr float kCalmHeat = 1.0f;
constexpr float kWildHeat = 3.0f;

// Within low..high; a value that is not a number gives low.
float Clamp(float v, float low, float high) {
    if (!(v >= low)) return low;
    return v < high ? v : high;
}

}  // namespace

void WrestlerSlots::UpdateCrowdHeat() {
    const MatchRules& rules = Match().rules;
    // With nobody in play the crowd is calm rather than a division by zero.
    float heat = kCalmHeat;
    if (rules.inPlayCount > 0) {
        const float average = rules.gaugeSum / (rules.inPlayCount * kFullGauge);
        heat = Clamp(20.0f * (average - 1.0f), kCalmHeat, kWildHeat);
    }
    ScreenEffects& effects = Engine().effects;
    effects.heat = heat;
    effects.baseLevel = Clamp(0.2f * heat, 0.1f, 0.3f);
    for (int i = 0; i < 3; ++i)
        effects.levelFactors[i] = 1.0f;
    audienceExcited = 1;
}

}  // namespace bex
