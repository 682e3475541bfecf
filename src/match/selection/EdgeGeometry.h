#pragma once
#include <array>
#include <cstdint>

#include "common/Vector.h"

namespace bex {

struct DescB;
class WrestlerSlots;
struct WrestlerSlot;
struct WrestlerStatus;

// The ring's sides (0 +z, 1 +x, 2 -z, 3 -x) and corners (0 (-x, +z), 1 (+x, +z), 2 (+x, -z),
// 3 (-x, -z)) as the edge handlers see them, and the command's directions (keypad codes, 8 +z,
// 6 +x) against them. A side or corner outside 0..3 indexes none of the tables below: callers
// test IsSideOrCorner first.
namespace edge {

constexpr int kNeutral = 5;
constexpr uint32_t kButton1 = 0x40;

// From inside the ring, the push toward each side's ropes.
constexpr std::array<int, 4> kTowardSide{8, 6, 2, 4};
// From the ropes or the apron of each side, the push toward the middle of the ring.
constexpr std::array<int, 4> kTowardRing{2, 4, 8, 6};
// The diagonal push toward each corner.
constexpr std::array<int, 4> kTowardCorner{7, 9, 3, 1};

inline bool IsSideOrCorner(int n) {
    return n >= 0 && n <= 3;
}
// The zone word's bit for the ropes of a side and for a corner.
inline uint16_t RopeBit(int side) {
    return static_cast<uint16_t>(0x100u << side);
}
inline uint16_t CornerBit(int corner) {
    return static_cast<uint16_t>(0x1000u << corner);
}

// The angle in 0..2 pi of the quadrant rule: root yaw + facing + n x pi / 2 for side or corner
// n. Facing the side's ropes (or the corner post) gives 0 for a side, pi / 4 for a corner.
float QuadrantAngle(const WrestlerSlot& s, int n);
// The quarter of an angle in 0..2 pi: 0 below pi / 4 and from 7 pi / 4, then 1, 2, 3 at
// pi / 4, 3 pi / 4 and 5 pi / 4.
int Quarter(float angle);
// Whether an angle (brought into 0..2 pi) + side x pi / 2 lies in the given quarter: quarter 0
// is pointing at that side's ropes from inside the ring, quarter 2 pointing away from them.
bool PointsAt(float angle, int side, int quarter = 0);

// At least `depth` from the ring's middle toward the side's ropes, and within `along` of the
// side's middle along them.
bool NearRopes(const Vec3& p, int side, float depth, float along);
// The coordinate along a side, growing the way a wrestler walks clockwise seen from above
// (side 0 +x, 1 -z, 2 -x, 3 +z).
float AlongSide(const Vec3& p, int side);
// The push of a direction code along a side: 1 clockwise, -1 the other way, 0 straight at or
// away from the ring.
int PushAlongSide(int direction, int side);

// Move type 8.
bool Running(const WrestlerStatus& status);
// Record n of the first or second table of the slot's set; none past its end or without a set.
const DescB* FirstTableRecord(const WrestlerSlot& s, int n);
const DescB* SecondTableRecord(const WrestlerSlot& s, int n);
// The wrestler's next action with its record.
void Start(WrestlerStatus& status, int32_t action, const DescB* record);
// The partner byte names another loaded wrestler.
bool HasPartner(const WrestlerSlots& slots, int slot);

}  // namespace edge

}  // namespace bex
