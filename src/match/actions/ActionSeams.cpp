#include "match/actions/ActionSeams.h"

#include <cmath>

#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr float kRingFloor = 12.0f;
constexpr float kApronEdge = 35.0f;

}  // namespace

float ActionGroundHeight(float x, float z) {
    return std::fabs(x) <= kApronEdge && std::fabs(z) <= kApronEdge ? kRingFloor : 0.0f;
}

bool HoldsTwoHandedItem(const WrestlerSlot&) {
    return false;
}

void StartAirborneReaction(WrestlerSlots&, int) {}

// Seam: the timed events of a move (flag masks, sounds, impacts) are not played yet.
void WrestlerSlots::RunMotionEvents(int) {}

// Seam: the gauges do not change yet.
void WrestlerSlots::UpdateGauges(int) {}

// Seam: held and carried items are not dropped yet.
void WrestlerSlots::DropItems(int, float) {}

}  // namespace bex
