#pragma once
#include <cstdint>

namespace bex {

class WrestlerSlots;
struct DescB;
struct WrestlerStatus;

namespace Gauge {
// The start of Body, Spirit and Momentum, and the size of a full Escape or Stun.
constexpr float kFull = 10000.0f;
// A gauge of 10000 as 1.
constexpr float kUnit = 0.0001f;
// Body or Spirit from -10000..10000 as 0..1.
constexpr float kHalfUnit = 0.00005f;
constexpr float kStunCap = 30000.0f;
}  // namespace Gauge

namespace HitKind {
constexpr uint8_t kStrike = 1;
constexpr uint8_t kThrow = 2;
}  // namespace HitKind

// Ability rows the gauges and the damage read: damage dealt, damage taken, recovery.
namespace Ability {
constexpr int kStrikeDealt = 0;
constexpr int kThrowDealt = 1;
constexpr int kHoldDealt = 2;
// Strikes of classes 2 and 66.
constexpr int kHeavyStrikeDealt = 3;
constexpr int kItemDealt = 4;
constexpr int kStrikeTaken = 5;
constexpr int kThrowTaken = 6;
constexpr int kHoldTaken = 7;
constexpr int kHeavyStrikeTaken = 8;
constexpr int kItemTaken = 9;
constexpr int kBodyRecovery = 12;
constexpr int kSpiritRecovery = 13;
}  // namespace Ability

// 1 + 0.02 v of the ability's value v; 1 without an ability block.
float AbilityGain(const WrestlerStatus& status, int ability);
// 1 - 0.02 v.
float AbilityGuard(const WrestlerStatus& status, int ability);
// The weight factor of the ability block; one that is not above 0 counts as 1, so that it can
// divide.
float WeightFactor(const WrestlerStatus& status);
// The strike's or throw's own bleed chance; 0 for other kinds.
uint8_t BleedChance(const DescB& record);
// The bleed step with the chance given (a strike with an item bleeds by the item's chance).
bool BleedByChance(WrestlerSlots& slots, int defender, int chance);

}  // namespace bex
