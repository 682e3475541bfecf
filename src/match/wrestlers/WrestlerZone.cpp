/*
 * Sorts a wrestler's body point into a zone word and stores it in the status, where the rope push
 * reads it. The low byte says inside or outside, and the move flags can force inside. The high
 * byte collects a bit for each edge band or corner square that holds the point.
 */
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr float kRingEdge = 35.0f;
constexpr float kBandInner = 26.0f;
constexpr float kBandOuter = 42.5f;
constexpr float kCornerInner = 24.0f;
constexpr uint8_t kInside = 1;
constexpr uint8_t kOutside = 2;
// The corner top, the corner, the apron and the rope line count as inside.
constexpr uint32_t kCountsAsInside =
    MoveFlag::kCornerTop | MoveFlag::kInCorner | MoveFlag::kOnApron | MoveFlag::kRopeLine;

// Strictly between.
bool Between(float v, float low, float high) {
    return low < v && v < high;
}

// The bands overlap, so one point can set several bits. The limits are strict: a point exactly on
// one is not in the band.
struct Band {
    float xLow, xHigh, zLow, zHigh;
    uint8_t bit;
};

constexpr Band kBands[] = {
    {-kRingEdge, kRingEdge, kBandInner, kBandOuter, 1},
    {-kRingEdge, kRingEdge, -kBandOuter, -kBandInner, 4},
    {kBandInner, kBandOuter, -kRingEdge, kRingEdge, 2},
    {-kBandOuter, -kBandInner, -kRingEdge, kRingEdge, 8},
    {-kRingEdge, -kCornerInner, kCornerInner, kRingEdge, 16},
    {kCornerInner, kRingEdge, kCornerInner, kRingEdge, 32},
    {-kRingEdge, -kCornerInner, -kRingEdge, -kCornerInner, 128},
    {kCornerInner, kRingEdge, -kRingEdge, -kCornerInner, 64},
};

}  // namespace

uint16_t WrestlerSlots::ComputeRingZone(int slot) {
    WrestlerSlot* live = Live(slot);
    if (!live) return 0;
    WrestlerSlot& s = *live;
    const float x = s.bodyPoint.x;
    const float z = s.bodyPoint.z;

    const bool inside = Between(x, -kRingEdge, kRingEdge) && Between(z, -kRingEdge, kRingEdge);
    const uint8_t low = inside || (s.status->flags & kCountsAsInside) ? kInside : kOutside;
    uint8_t high = 0;
    for (const Band& band : kBands) {
        if (Between(x, band.xLow, band.xHigh) && Between(z, band.zLow, band.zHigh))
            high |= band.bit;
    }
    // At x 30, z 30 the bits 1, 2 and 32 are set, giving 0x2301. At x 0, z 38 the result is
    // 0x0102, or 0x0101 with the apron flag.
    s.status->zone = static_cast<uint16_t>(high << 8 | low);
    return s.status->zone;
}

}  // namespace bex
