#pragma once
#include <cstdint>

#include "common/Vector.h"

namespace bex {

class WrestlerSlots;
struct DescB;
struct WrestlerSlot;
struct WrestlerStatus;

// What the walking, running, circling and turning handlers share.

// The converted value of the speed ability; 0 without abilities.
float SpeedAbility(const WrestlerStatus& status);
// The speed ability plays the motion faster: motion time gains its share of this tick.
void QuickenMotion(WrestlerStatus& status);
// Base move n, or its variant for a wrestler holding an item in both hands.
int GaitBase(const WrestlerSlot& slot, int n);
// A step of the distance toward the direction (0 is +z).
Vec3 StepToward(float direction, float distance);
// The wrestler attends to another wrestler who is in the match.
bool HasOpponent(const WrestlerSlots& slots, const WrestlerSlot& slot);
// Whole ticks up to the middle of the record's motion; 0 without a motion.
int HalfLength(const DescB* move);
uint32_t MoveType(const WrestlerStatus& status);
// Reset, commit the root motion and start base move n; true when it started.
bool SwitchToBase(WrestlerSlots& slots, int slot, int n);

}  // namespace bex
